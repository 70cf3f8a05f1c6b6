#pragma once
// The class folders opened lately with « Classe › Ouvrir une autre classe… »,
// newest first, kept in the program's settings (~/.config/Suites/suites.conf,
// key classesRecentes) beside the dossierClasse setting, which they never change.

#include <QString>
#include <QStringList>

namespace classesRecentes {

inline constexpr int nombreMax = 6;

// Those that are still folders.
QStringList lire();
// Puts the folder first (absolute, without its closing separator).
void retenir(const QString &dossier);

} // namespace classesRecentes
