#pragma once
// The pupil's parameter file: the nine texts of the set, one a line. The only
// place where the set meets its text form.

#include "regles/parametresIndividuels.h"

#include <QString>
#include <QStringList>

namespace fichierParam {

// A new pupil plays the levels; note the blank share of 40, not the 60 that the
// set holds at start-up.
ParametresIndividuels nouvelEleve();

QString chemin(const QString &dossierParam, const QString &nom);

// A name that could lead the path out of the folder names no file.
bool nomSansSeparateur(const QString &nom);

// Throws ErreurSuites; the previous file is then untouched.
void ecrire(const QString &chemin, const ParametresIndividuels &parametres);

// Nine lines in file order; missing lines give empty texts, extra lines are
// ignored. Throws ErreurSuites when the file cannot be read.
ParametresIndividuels lire(const QString &chemin);

// The same from lines already read, and the nine lines of a set.
ParametresIndividuels depuisLignes(const QStringList &lignes);
QStringList versLignes(const ParametresIndividuels &parametres);

} // namespace fichierParam
