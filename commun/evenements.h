#pragma once
// The designer's key-press, double-click and exit events, which Qt's widgets
// do not give as signals. The callbacks run inside the event filter; a caller
// runs its handler through boites::executer as every other event does.

#include <QChar>
#include <functional>

class QWidget;

namespace evenements {

// The typed character, which the callback may change; a character turned
// into the null character never reaches the widget.
void surTouche(QWidget *w, std::function<void(QChar &)> rappel);
void surDoubleClic(QWidget *w, std::function<void()> rappel);
// The focus leaves the widget for another control of the window.
void surSortie(QWidget *w, std::function<void()> rappel);

} // namespace evenements
