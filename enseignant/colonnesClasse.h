#pragma once
// The columns of the class table, shared by the window's table and the
// spreadsheet export, so that both say the same thing in the same words.

#include "classe/bilanClasse.h"
#include "regles/dureePartie.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace colonnesClasse {

// The first three are those a spreadsheet user looks for first.
enum Colonne {
    Eleve,
    Niveau,
    Parties,
    Individuel,
    DerniereDate,
    DernierPoints,
    Meilleur,
    Moyenne,
    Passage,
    Duree,
    Illisibles,
    Erreur,
    // Added after the others, so that a spreadsheet reading the export by
    // column keeps its columns; the table shows them after the level
    // (ordreAffiche).
    NiveauDebut,
    NiveauFin,
    NiveauxGagnes,
    Nombre
};

// The columns in the order the table shows them.
const QList<int> &ordreAffiche();

// The full title (the spreadsheet's header, the table's tooltip).
QString titre(int colonne);
// The table's header, short enough for the class to fit on a school screen.
QString titreCourt(int colonne);

// The text shown (and exported): numbers in French (6,4), dates as
// dd/MM/yyyy when they could be read, as written otherwise.
QString texte(const BilanEleve &b, const DureePartie &duree, int colonne);

// What the column sorts by: numbers as numbers, dates as dates; an empty
// value (a file that cannot be read, no game yet) sorts first.
QVariant cle(const BilanEleve &b, const DureePartie &duree, int colonne);

// A date for the teacher: dd/MM/yyyy when read, the text as written otherwise.
QString date(const PartieLue &p);

// A number with the French decimal comma, one decimal at most.
QString decimal(double valeur);

} // namespace colonnesClasse
