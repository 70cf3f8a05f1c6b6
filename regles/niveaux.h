#pragma once
// The ladder of 52 built-in levels and the rules around it that need no window.

#include "regles/etatJeu.h"

#include <QString>

struct Niveau
{
    int numero;
    char sens; // 'C' increasing, 'D' decreasing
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

// What leniveau does to the state before the clock and the row: lowers a level
// above the ladder, applies its row (or the defaults alone below 1) and gives
// the clock interval of the game, intervalle + cumul.
int appliquerNiveau(EtatJeu &etat);

// The caption shown while a pupil plays (the level form also when chosen).
QString legendeNiveau(const QString &joueur, int niveau);
QString legendeParametres(const QString &joueur);
QString legendeJeu(const EtatJeu &etat);

QString typeSuitePour(const EtatJeu &etat);

// The bonus after a level game recorded with 1 to 9 points: 10 % of the
// interval more, never past a third of it.
int cumulApresPartie(int cumul, int intervalle);
