#pragma once
// The folder chooser of the teacher's commands (another class folder). Tests
// replace it so that nothing waits on a dialog.

#include <QString>

#include <functional>

class QWidget;

namespace choixDossier {

// Returns the folder chosen, or an empty text when the teacher gave up.
using Choix = std::function<QString(QWidget *parent, const QString &titre)>;

QString choisir(QWidget *parent, const QString &titre);

// Replaces the dialog (nullptr puts it back); returns the previous one.
Choix remplacer(Choix choix);

} // namespace choixDossier
