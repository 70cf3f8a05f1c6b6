#pragma once
// The rules of the individual parameter set that need no window: the range a
// row needs, what the panel's fields may hold, and the check of a whole set
// before a game is played with it (a set may come from a hand-edited file).

#include "regles/parametresIndividuels.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace reglesParam {

inline constexpr int nbCasesMinimum = 5;
inline constexpr int nbCasesMaximum = 8;
// Every share in this range leaves at least one given and one blank box in a
// row of 5 to 8 boxes, so the row maker always finds its boxes.
inline constexpr int pourcentVidesMinimum = 1;
inline constexpr int pourcentVidesMaximum = 80;
// The step and the lowest number are what three typed digits can say; larger
// values would let the range rule overflow.
inline constexpr int plafondEcart = 999;
inline constexpr int plafondMini = 999;
inline constexpr int marge = 15;
// The highest "to" the panel's rule gives from its own lists: "from" 999, eight
// boxes of the largest listed step (10). A set check must take what the rule gives.
inline constexpr int plafondMaxi = plafondMini + nbCasesMaximum * 10 + marge;

// A step from 1 to 999, a lowest number from 0 to 999, a highest number of 0
// or more; nothing for any other text.
std::optional<int> lireEcart(const QString &texte);
std::optional<int> lireMini(const QString &texte);
std::optional<int> lireMaxi(const QString &texte);

// The range a to b is wide enough for n boxes of step s when it leaves at
// least 15 start values: b − a ≥ n × s + 15.
bool etendueSuffisante(int nbCases, int ecart, int mini, int maxi);
// The smallest highest number that the rule accepts.
int plancherMaxi(int nbCases, int ecart, int mini);

// The four lines shown when the highest number typed is too small.
QString messageTropPetit(const QString &texteMaxi, int minimum);

// A field whose text is not a number it may hold.
QString messageRefus(const QString &champ, const QString &texte, const QString &attendu,
                     const QString &remplacement);

// A set made playable: the texts that cannot be played are replaced, and each
// replacement is told in one French line.
struct Controle
{
    ParametresIndividuels parametres;
    int nbCases = nbCasesMinimum;
    int ecart = 1;
    int pourcentVides = 60;
    int mini = 0;
    int maxi = 99;
    QStringList corrections;
};
Controle controler(const ParametresIndividuels &parametres);

} // namespace reglesParam
