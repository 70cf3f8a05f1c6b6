#pragma once
// What a box of the row accepts and how large its figures are drawn, with no
// widget.

#include <QChar>

// Digits, the full stop, backspace and carriage return: all a box may take.
bool caractereAdmis(QChar c);

// Replaces a refused character by the null character, which the box drops.
// Tab is left alone: it moves the focus and never reaches the box's text.
void filtrerTouche(QChar &c);

// Font size in points of a box holding nbCaracteres characters in a row of
// nbCases boxes: fewer boxes and fewer figures, larger type. An empty box or
// a longer text keeps the size it has.
int taillePolice(int nbCaracteres, int nbCases, int tailleActuelle);

// The size a new box starts at: that of two figures.
int tailleDepart(int nbCases);
