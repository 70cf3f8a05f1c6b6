#pragma once
// The parameter set in the tests, line by line as its file holds it.

#include "regles/fichierParam.h"

// A parameter set as the nine lines of its file, the set nine lines give, and
// one line changed as a hand edit of the file would change it.
inline QStringList lignesDuJeu(const ParametresIndividuels &p) { return fichierParam::versLignes(p); }
inline ParametresIndividuels jeuDeLignes(const QStringList &lignes) { return fichierParam::depuisLignes(lignes); }
inline void poserLigne(ParametresIndividuels &p, int ligne, const QString &texte)
{
    QStringList lignes = lignesDuJeu(p);
    lignes[ligne] = texte;
    p = jeuDeLignes(lignes);
}
