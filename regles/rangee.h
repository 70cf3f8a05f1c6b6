#pragma once
// Making one row, with no widget: the numbers of the sequence, the boxes shown
// already filled and the start value, drawn from the row's settings, the
// start values of the last rows and the random generator. The window writes
// the result into its boxes.

#include "regles/etatJeu.h"

#include <QList>
#include <QString>

class Hasard;

struct Rangee
{
    QList<int> valeurs;  // valeurs[k - 1] belongs in box k, in either direction
    QList<int> remplies; // numbers (from 1) of the given boxes, in the order drawn
    int depart = 0;      // the smallest number of the row
};

// Given boxes of a row: the share that is not blank, the remainder dropped.
int nombreRemplies(int nbCases, int pourcentVides);

// True when x is among the entries of liste before its first 0.
bool dansListe(int x, const QList<int> &liste);

// Why these settings cannot give a row, in French for the teacher, or an
// empty text when they can. Settings that pass always give a row at once:
// at least 13 start values to draw from, so the history never refuses them
// all, and at least one blank box besides the given ones.
QString refusRangee(const ReglagesRangee &reglages);

// Draws the next row and moves its start value into derniers. Throws
// ErreurSuites, before any draw, when refusRangee refuses the settings.
// Every loop is bounded.
Rangee faireRangee(const ReglagesRangee &reglages, DepartsRecents &derniers, Hasard &hasard);
