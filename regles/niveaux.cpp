/*
 * Holds the ladder of levels as a constant table and derives from it the row settings, the clock
 * tick and the teacher's descriptions. Every lookup goes through ligneNiveau, which gives nullptr
 * off the ladder; callers either bring the level onto it first or handle the null. The captions
 * and the clock bonus stand apart from the table and work only on what they are given.
 */
#include "regles/niveaux.h"

namespace {

// Short names for the table's second column. The columns follow Niveau: row 9 is increasing by 5,
// 6 boxes, 50 % blank, from 0 to 99, a tick of 2200 ms, operator shown.
constexpr Sens C = Sens::Croissant, D = Sens::Decroissant;

// Pairs of levels share their settings except for the direction, save where
// the ladder's authors chose otherwise (30, 32, 50, 52).
constexpr Niveau table[niveauMaximum] = {
    {1, C, 1, 5, 40, 0, 99, 2000, true},    {2, D, 1, 5, 40, 0, 99, 2000, true},
    {3, C, 2, 5, 40, 0, 99, 2000, true},    {4, D, 2, 5, 40, 0, 99, 2000, true},
    {5, C, 1, 7, 60, 0, 99, 2000, true},    {6, D, 1, 7, 60, 0, 99, 2000, true},
    {7, C, 2, 7, 60, 0, 99, 2000, false},   {8, D, 2, 7, 60, 0, 99, 2000, false},
    {9, C, 5, 6, 50, 0, 99, 2200, true},    {10, D, 5, 6, 50, 0, 99, 2200, true},
    {11, C, 10, 6, 50, 0, 99, 2200, true},  {12, D, 10, 6, 50, 0, 99, 2200, true},
    {13, C, 5, 8, 60, 0, 99, 2400, true},   {14, D, 5, 8, 60, 0, 99, 2400, true},
    {15, C, 10, 8, 60, 0, 99, 2400, false}, {16, D, 10, 8, 60, 0, 99, 2400, false},
    {17, C, 3, 7, 60, 0, 99, 2200, true},   {18, D, 3, 7, 60, 0, 99, 2200, true},
    {19, C, 4, 7, 60, 0, 99, 2200, true},   {20, D, 4, 7, 60, 0, 99, 2200, true},
    {21, C, 6, 8, 60, 0, 99, 2600, true},   {22, D, 6, 8, 60, 0, 99, 2600, true},
    {23, C, 7, 8, 60, 0, 99, 2600, true},   {24, D, 7, 8, 60, 0, 99, 2600, true},
    {25, C, 8, 8, 60, 0, 99, 2600, true},   {26, D, 8, 8, 60, 0, 99, 2600, true},
    {27, C, 9, 8, 60, 0, 99, 2600, true},   {28, D, 9, 8, 60, 0, 99, 2600, true},
    {29, C, 1, 8, 60, 0, 199, 2400, true},  {30, D, 1, 8, 60, 0, 199, 2200, true},
    {31, C, 2, 8, 60, 0, 199, 2200, false}, {32, D, 2, 8, 60, 0, 199, 3200, false},
    {33, C, 5, 8, 60, 0, 199, 2400, false}, {34, D, 5, 8, 60, 0, 199, 2400, false},
    {35, C, 10, 8, 60, 0, 199, 2200, false}, {36, D, 10, 8, 60, 0, 199, 2200, false},
    {37, C, 3, 8, 60, 0, 199, 2400, false}, {38, D, 3, 8, 60, 0, 199, 2400, false},
    {39, C, 4, 8, 60, 0, 199, 2400, false}, {40, D, 4, 8, 60, 0, 199, 2400, false},
    {41, C, 1, 8, 70, 0, 999, 2400, true},  {42, D, 1, 8, 70, 0, 999, 2400, true},
    {43, C, 2, 8, 70, 0, 999, 2400, true},  {44, D, 2, 8, 70, 0, 999, 2400, true},
    {45, C, 5, 8, 70, 0, 999, 2600, false}, {46, D, 5, 8, 70, 0, 999, 2600, false},
    {47, C, 10, 8, 70, 0, 999, 2600, false}, {48, D, 10, 8, 70, 0, 999, 2600, false},
    {49, C, 3, 8, 70, 0, 999, 2800, false}, {50, D, 3, 8, 60, 0, 999, 2800, false},
    {51, C, 4, 8, 70, 0, 999, 2800, false}, {52, D, 4, 8, 60, 0, 999, 2800, false},
};

} // namespace

const Niveau *ligneNiveau(int niveau)
{
    if (niveau < 1 || niveau > niveauMaximum)
        return nullptr;
    // The row is found by position, not by numero: level 1 is at index 0, so the rows must stay in
    // order without gaps.
    return &table[niveau - 1];
}

QString descriptionNiveau(int niveau)
{
    // Only the top is brought back: 53 reads row 52, while 0 stays 0 and gets the null handled
    // below.
    const Niveau *n = ligneNiveau(qMin(niveau, niveauMaximum));
    if (!n)
        return QStringLiteral("hors de l'échelle des niveaux (de 1 à %1)").arg(niveauMaximum);
    // %2 stands twice and one arg fills both: level 14 gives « suites décroissantes de 5 en 5, 8
    // cases, de 0 à 99 ».
    const QString texte = QStringLiteral("suites %1 de %2 en %2, %3 cases, de %4 à %5")
                              .arg(sens::motPluriel(n->sens))
                              .arg(n->ecart)
                              .arg(n->nbCases)
                              .arg(n->mini)
                              .arg(n->maxi);
    // appliquerNiveau lowers such a level to the last row before playing it.
    if (niveau > niveauMaximum)
        return QStringLiteral("joué comme le niveau %1, %2").arg(niveauMaximum).arg(texte);
    return texte;
}

QString significationNiveau(int niveau)
{
    // The number shown is the one asked for, even off the ladder: 53 gives « Niveau 53 : joué
    // comme le niveau 52, » and then row 52.
    return QStringLiteral("Niveau %1 : %2").arg(niveau).arg(descriptionNiveau(niveau));
}

ReglagesRangee rangeeDuNiveau(int niveau)
{
    const Niveau &n = *ligneNiveau(niveauJouable(niveau));
    // The order is that of ReglagesRangee, not of Niveau: boxes come before the step here. Both
    // are int, so swapping them would still compile.
    return {n.nbCases, n.ecart, n.pourcentVides, n.sens, n.mini, n.maxi, n.operateur};
}

int intervalleDuNiveau(int niveau) { return ligneNiveau(niveauJouable(niveau))->intervalle; }

QString legendeNiveau(const QString &joueur, int niveau)
{
    return QStringLiteral(" Compléter des suites de nombres. Tu es ") + joueur
           + QStringLiteral(" et tu joues au niveau ") + QString::number(niveau) + QLatin1Char('.');
}

QString legendeParametres(const QString &joueur)
{
    return QStringLiteral(" Compléter des suites de nombres. Tu es ") + joueur
           + QStringLiteral(" et tu joues avec tes paramètres.");
}

QString legendeJeu(const EleveEnJeu &eleve)
{
    // The level is shown as stored, without niveauJouable, so a pupil at 53 reads 53 in the
    // caption.
    return eleve.parametres.individuels() ? legendeParametres(eleve.nom) : legendeNiveau(eleve.nom, eleve.niveau);
}

int cumulApresPartie(int cumul, int intervalle)
{
    // Integer arithmetic: at 2000 ms the bonus goes 200, 400, 600, then stops at 666 instead of
    // 800. A larger bonus brought to a shorter interval is cut down as well: 800 at 2000 ms
    // becomes 666.
    cumul += intervalle * 10 / 100;
    if (cumul > intervalle / 3)
        cumul = intervalle / 3;
    return cumul;
}
