#pragma once
// The ladder of 52 built-in levels and the rules around it that need no window.

#include "regles/etatJeu.h"

#include <QString>

struct Niveau
{
    int numero;
    Sens sens;
    int ecart;
    int nbCases;
    int pourcentVides;
    int mini;
    int maxi;
    int intervalle; // ms between two ticks of the game clock
    bool operateur; // operator label shown
};

constexpr int niveauMaximum = 52;
// A level game with this many points or more steps the pupil up one level.
constexpr int pointsPourMonter = 10;

// Row of the table for levels 1 to 52, nullptr for any other number.
const Niveau *ligneNiveau(int niveau);

// What a level asks, for the teacher, from its row of the ladder:
// « suites décroissantes de 5 en 5, 8 cases, de 0 à 99 ». A level above the
// ladder is played as the last one and says so; one below it has no row.
QString descriptionNiveau(int niveau);
// « Niveau 14 : suites décroissantes de 5 en 5, 8 cases, de 0 à 99 ».
QString significationNiveau(int niveau);

// The rung a level read is played at: a level beyond the ladder (hand-edited,
// or 53 after passing 52) plays as its nearest end, 1 or 52.
constexpr int niveauJouable(int niveau)
{
    return niveau < 1 ? 1 : niveau > niveauMaximum ? niveauMaximum : niveau;
}

// What a level asks of the row, and the tick of its game clock in ms, from
// its row of the ladder; the level must be on it (niveauJouable).
ReglagesRangee rangeeDuNiveau(int niveau);
int intervalleDuNiveau(int niveau);

// The caption shown while a pupil plays (the level form also when chosen).
QString legendeNiveau(const QString &joueur, int niveau);
QString legendeParametres(const QString &joueur);
QString legendeJeu(const EleveEnJeu &eleve);

// The bonus after a level game recorded with 1 to 9 points: 10 % of the
// interval more, never past a third of it.
int cumulApresPartie(int cumul, int intervalle);
