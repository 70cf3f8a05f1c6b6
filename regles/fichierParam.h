#pragma once
// The pupil's parameter file: the nine texts of the set, one a line.

#include "regles/etatJeu.h"

#include <QString>
#include <QStringList>

namespace fichierParam {

// A new pupil plays the levels; note the blank share of 40, not the 60 that the
// set holds at start-up.
Parametres nouvelEleve();

QString chemin(const QString &dossierParam, const QString &nom);

// A name that could lead the path out of the folder names no file.
bool nomSansSeparateur(const QString &nom);

// Throws ErreurSuites; the previous file is then untouched.
void ecrire(const QString &chemin, const Parametres &parametres);

// Nine lines in index order; missing lines give empty texts, extra lines are
// ignored. Throws ErreurSuites when the file cannot be read.
Parametres lire(const QString &chemin);

// The same from lines already read.
Parametres depuisLignes(const QStringList &lignes);

} // namespace fichierParam
