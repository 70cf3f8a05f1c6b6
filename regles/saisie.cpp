/*
 * Decides which characters and keys a box takes and how large its figures are. Single characters
 * may include backspace and Enter, while whole texts are held to digits and full stops by
 * chiffreOuPoint.
 */
#include "regles/saisie.h"

#include <algorithm>
#include <iterator>

bool caractereAdmis(QChar c)
{
    return c == toucheEffacer || c == toucheEntree || c == QLatin1Char('.')
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void filtrerTouche(QChar &c)
{
    if (c != QLatin1Char('\t') && !caractereAdmis(c))
        c = QChar();
}

namespace {
bool chiffreOuPoint(QChar c) { return c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')); }
} // namespace

bool texteAdmis(const QString &texte) { return std::all_of(texte.begin(), texte.end(), chiffreOuPoint); }

QString texteFiltre(const QString &texte)
{
    QString reste;
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(reste), chiffreOuPoint);
    return reste;
}

bool toucheAdmise(const QString &texteTouche, bool raccourci)
{
    // all_of is true for an empty text, which lets through keys that carry none.
    if (raccourci || std::all_of(texteTouche.begin(), texteTouche.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return true;
    return texteTouche.size() == 1 && chiffreOuPoint(texteTouche.at(0));
}

namespace {
// A font of 0 points or less does not exist; only absurd box counts get there.
int auMoinsUnPoint(int points) { return std::max(points, 1); }
} // namespace

int taillePolice(int nbCaracteres, int nbCases, int tailleActuelle)
{
    switch (nbCaracteres) {
    case 1:
        // In a row of 5 boxes, one figure gets 50 points, two get 42 and three get 35.
        return auMoinsUnPoint(55 - nbCases);
    case 2:
        return auMoinsUnPoint(47 - nbCases);
    case 3:
        return auMoinsUnPoint(40 - nbCases);
    default:
        return tailleActuelle;
    }
}

// The 0 is never used: two characters always take the case 2 branch.
int tailleDepart(int nbCases) { return taillePolice(2, nbCases, 0); }
