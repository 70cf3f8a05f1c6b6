/*
 * Judges typed texts against the expected numbers box by box, then sums the boxes up for the row.
 */
#include "regles/verification.h"

#include <algorithm>

bool texteJuste(const QString &texte, int attendu) { return texte == QString::number(attendu); }

QList<bool> casesJustes(const QStringList &textes, const QList<int> &valeurs)
{
    QList<bool> justes;
    justes.reserve(textes.size());
    for (qsizetype k = 0; k < textes.size(); ++k)
        justes.append(k < valeurs.size() && texteJuste(textes.at(k), valeurs.at(k)));
    return justes;
}

bool rangeeJuste(const QStringList &textes, const QList<int> &valeurs)
{
    const QList<bool> justes = casesJustes(textes, valeurs);
    // Without the size test, "3" against 3 and 5 would pass: its only box is right.
    return textes.size() == valeurs.size() && std::all_of(justes.begin(), justes.end(), [](bool j) { return j; });
}
