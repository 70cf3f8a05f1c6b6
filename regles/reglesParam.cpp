/*
 * Reads the numeric texts of a parameter set, checks them against their ranges and, in controler,
 * replaces those that cannot be played. entierEntre gives nothing for a refused text; corriger
 * builds on it to return a number in range and record what changed. The range rule, nbCases ×
 * ecart + marge, is written in both plancherMaxi and etendueSuffisante, which must agree.
 */
#include "regles/reglesParam.h"

#include "commun/erreur.h"
#include "commun/messages.h"
#include "commun/nombres.h"

#include <algorithm>
#include <limits>

namespace reglesParam {
namespace {

// A text versEntier throws on and a number out of range give the same empty result.
std::optional<int> entierEntre(const QString &texte, int bas, int haut)
{
    try {
        const int valeur = nombres::versEntier(texte);
        if (valeur >= bas && valeur <= haut)
            return valeur;
    } catch (const ErreurSuites &) {
    }
    return std::nullopt;
}

// Keeps a text that already says a playable value, so that "007" stays as the
// teacher wrote it; anything else becomes the corrected value, and is told.
int corriger(QString &texte, const QString &nom, int bas, int haut, int siIllisible, QStringList &corrections)
{
    if (const auto v = entierEntre(texte, bas, haut))
        return *v;
    int valeur = siIllisible;
    try {
        // A number out of range goes to the nearest bound, so 12 boxes become 8; if versEntier
        // throws, valeur keeps siIllisible.
        valeur = std::clamp(nombres::versEntier(texte), bas, haut);
    } catch (const ErreurSuites &) {
    }
    // Recorded before texte is overwritten, so that the message quotes the text as it was.
    corrections.append(QStringLiteral("%1 « %2 » devient %3.").arg(nom, texte).arg(valeur));
    texte = QString::number(valeur);
    return valeur;
}

} // namespace

std::optional<int> lireEcart(const QString &texte) { return entierEntre(texte, 1, plafondEcart); }

std::optional<int> lireMini(const QString &texte) { return entierEntre(texte, 0, plafondMini); }

std::optional<int> lireMaxi(const QString &texte) { return entierEntre(texte, 0, std::numeric_limits<int>::max()); }

// With 5 boxes of step 1 from 0, this gives 0 + 5 + 15 = 20.
int plancherMaxi(int nbCases, int ecart, int mini) { return mini + nbCases * ecart + marge; }

bool etendueSuffisante(int nbCases, int ecart, int mini, int maxi) { return maxi - mini >= nbCases * ecart + marge; }

QString messageTropPetit(const QString &texteMaxi, int minimum)
{
    return messages::lignes({QStringLiteral("Le nombre choisi est trop petit."),
                             QStringLiteral("Il faut réduire le nombre de gauche"),
                             QStringLiteral("ou choisir un nombre supérieur à ") + texteMaxi + QStringLiteral("."),
                             QStringLiteral("Je conseille un minimum de ") + QString::number(minimum) + QStringLiteral(".")});
}

QString messageRefus(const QString &champ, const QString &texte, const QString &attendu,
                     const QString &remplacement)
{
    return QStringLiteral("%1 « %2 » n'est pas %3 : il est remplacé par %4.").arg(champ, texte, attendu, remplacement);
}

Controle controler(const ParametresIndividuels &parametres)
{
    Controle c;
    c.parametres = parametres;
    ParametresIndividuels &p = c.parametres;
    QStringList &dit = c.corrections;
    c.nbCases = corriger(p.nbCases, QStringLiteral("Le nombre de cases"), nbCasesMinimum, nbCasesMaximum, nbCasesMinimum, dit);
    c.ecart = corriger(p.ecart, QStringLiteral("L'écart"), 1, plafondEcart, 1, dit);
    c.pourcentVides = corriger(p.pourcentVides, QStringLiteral("Le pourcentage de cases vides"), pourcentVidesMinimum, pourcentVidesMaximum, 60, dit);
    c.mini = corriger(p.mini, QStringLiteral("Le nombre de gauche"), 0, plafondMini, 0, dit);
    // The highest number follows the rule of the panel; past what the panel
    // can give, the numbers would no longer fit the boxes.
    const int plancher = plancherMaxi(c.nbCases, c.ecart, c.mini);
    // std::clamp in corriger needs a lower bound no higher than the upper one, hence the max: 8
    // boxes of step 999 from 0 give a floor of 8007, above plafondMaxi (1094), and 8007 is then
    // the only value accepted.
    c.maxi = corriger(p.maxi, QStringLiteral("Le nombre de droite"), plancher, std::max(plafondMaxi, plancher), plancher,
                   dit);
    return c;
}

} // namespace reglesParam
