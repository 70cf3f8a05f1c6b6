#pragma once
// The pupil's parameter file: the nine texts of the set, one a line. The only
// place where the set meets its text form; the file itself is read and
// written by the class folder (classe/fichiersEleve).

#include "regles/parametresIndividuels.h"

#include <QString>
#include <QStringList>

namespace fichierParam {

// A new pupil plays the levels; note the blank share of 40, not the 60 that the
// set holds at start-up.
ParametresIndividuels nouvelEleve();

// Nine lines in file order; missing lines give empty texts, extra lines are
// ignored. And the nine lines of a set.
ParametresIndividuels depuisLignes(const QStringList &lignes);
QStringList versLignes(const ParametresIndividuels &parametres);

} // namespace fichierParam
