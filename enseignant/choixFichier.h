#pragma once
// The « save as » chooser of the teacher's windows. Tests replace it so that
// nothing waits on a dialog.

#include <QString>

#include <functional>

class QWidget;

namespace choixFichier {

// Returns the file chosen, or an empty text when the teacher gave up.
using Choix = std::function<QString(QWidget *parent, const QString &titre, const QString &proposition,
                                    const QString &filtre)>;

QString enregistrerSous(QWidget *parent, const QString &titre, const QString &proposition, const QString &filtre);

// Replaces the dialog (nullptr puts it back); returns the previous one.
Choix remplacer(Choix choix);

} // namespace choixFichier
