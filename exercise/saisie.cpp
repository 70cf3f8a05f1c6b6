#include "exercise/saisie.h"

#include <algorithm>

bool caractereAdmis(QChar c)
{
    return c == QChar(8) || c == QChar(13) || c == QLatin1Char('.')
        || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void filtrerTouche(QChar &c)
{
    if (c != QLatin1Char('\t') && !caractereAdmis(c))
        c = QChar();
}

namespace {
// A font of 0 points or less does not exist; only absurd box counts get there.
int auMoinsUnPoint(int points) { return std::max(points, 1); }
} // namespace

int taillePolice(int nbCaracteres, int nbCases, int tailleActuelle)
{
    switch (nbCaracteres) {
    case 1:
        return auMoinsUnPoint(55 - nbCases);
    case 2:
        return auMoinsUnPoint(47 - nbCases);
    case 3:
        return auMoinsUnPoint(40 - nbCases);
    default:
        return tailleActuelle;
    }
}

int tailleDepart(int nbCases) { return taillePolice(2, nbCases, 0); }
