#pragma once
// What a screen reader is told when a control's name or description changes
// on its own (the new score, a checked box, the end of a game). Any screen
// may announce; nothing here knows the window.

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace annonces {

// Sets a control's name or description and tells assistive tools it changed.
void annoncerNom(QWidget *w, const QString &nom);
void annoncerDescription(QWidget *w, const QString &description);

// What sends those changes to assistive tools; a test puts a recorder in
// its place (they are only sent while a tool listens) and gets the previous one.
using Envoi = std::function<void(QObject *, QAccessible::Event)>;
Envoi remplacerEnvoi(Envoi envoi);

} // namespace annonces
