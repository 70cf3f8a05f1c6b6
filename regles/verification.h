#pragma once
// Checking a row, with no widget: a box is right when its text is the
// expected number written in decimal, character for character.

#include <QList>
#include <QString>
#include <QStringList>

// "07" and "7." are not 7: the texts are compared, no number is read.
bool texteJuste(const QString &texte, int attendu);

// One answer per box, box k at k - 1. Boxes without an expected number
// (more texts than numbers) are wrong.
QList<bool> casesJustes(const QStringList &textes, const QList<int> &valeurs);

// The whole row is right: every box, and at least as many boxes as numbers.
bool rangeeJuste(const QStringList &textes, const QList<int> &valeurs);
