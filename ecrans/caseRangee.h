#pragma once
// A box of the row as the other parts see it: its colour is its background
// (the Base role of its palette), which is also what marks a given box.

#include <QColor>

class QLineEdit;

// The colour of a given box ($FEDFAA), the boxes to fill being white.
QColor couleurDonnee();

QColor couleurDe(const QLineEdit *boite);
void colorer(QLineEdit *boite, const QColor &couleur);

// Font size of the box's figures, in points.
int taillePoints(const QLineEdit *boite);
void mettreTaille(QLineEdit *boite, int points);
