#include "regles/rangee.h"

#include "commun/erreur.h"
#include "commun/hasard.h"
#include "commun/messages.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// A start value never repeats one of the four before it, keeps 5 away from
// the last one and stays in the range.
constexpr int ecartMinimal = 5;
// Three remembered values plus the nine around the last one: at most 12
// candidates are ever refused by the history.
constexpr int refusesAuPlus = 3 + 2 * (ecartMinimal - 1) + 1;
// Draws before the rest is chosen in one go. Reached with a chance below
// one in a million even in the narrowest range accepted.
constexpr int tiragesAuPlus = 1000;

struct Bornes
{
    qint64 bas;  // smallest start value that can be drawn
    qint64 haut; // M: start values are drawn below it
};

Bornes bornesDepart(const ReglagesRangee &r)
{
    return {std::max<qint64>(r.mini, 0), qint64(r.maxi) - qint64(r.nbCases) * r.ecart};
}

bool departRefuse(qint64 candidat, const DepartsRecents &derniers, int mini)
{
    return candidat == derniers[0] || candidat == derniers[1] || candidat == derniers[2]
        || std::abs(candidat - derniers[3]) < ecartMinimal || candidat < mini;
}

// The one draw that ends a long run of refusals: uniform over the values the
// history leaves, as the refused draws would have been.
int departParmiLesAdmis(const Bornes &b, const DepartsRecents &derniers, Hasard &hasard)
{
    QList<qint64> exclus{derniers[0], derniers[1], derniers[2]};
    for (qint64 v = qint64(derniers[3]) - (ecartMinimal - 1); v <= qint64(derniers[3]) + ecartMinimal - 1; ++v)
        exclus.append(v);
    std::sort(exclus.begin(), exclus.end());
    exclus.erase(std::unique(exclus.begin(), exclus.end()), exclus.end());
    exclus.removeIf([&](qint64 v) { return v < b.bas || v >= b.haut; });
    qint64 v = b.bas + hasard.tirer(int(b.haut - b.bas - exclus.size()));
    for (qint64 e : exclus)
        if (e <= v)
            ++v;
    return int(v);
}

int tirerDepart(const ReglagesRangee &r, const DepartsRecents &derniers, Hasard &hasard)
{
    const Bornes b = bornesDepart(r);
    qint64 candidat = 0; // tested before any draw
    for (int n = 0; departRefuse(candidat, derniers, r.mini); ++n) {
        if (n == tiragesAuPlus)
            return departParmiLesAdmis(b, derniers, hasard);
        candidat = hasard.tirer(int(b.haut));
    }
    return int(candidat);
}

// Box numbers 1 to nbCases - 1, each at most once: the last box is always to
// be found.
QList<int> tirerRemplies(int nbCases, int nbRemplies, Hasard &hasard)
{
    QList<int> remplies(nbRemplies, 0);
    for (int j = 0; j < nbRemplies; ++j) {
        int numero = 0;
        for (int n = 0; numero == 0 || dansListe(numero, remplies); ++n) {
            if (n == tiragesAuPlus) {
                QList<int> libres;
                for (int k = 1; k < nbCases; ++k)
                    if (!dansListe(k, remplies))
                        libres.append(k);
                numero = libres.at(hasard.tirer(int(libres.size())));
                break;
            }
            numero = hasard.tirer(nbCases);
        }
        remplies[j] = numero;
    }
    return remplies;
}

QString refus(const QString &raison)
{
    return messages::lignes({QStringLiteral("Ces paramètres ne permettent pas de proposer une suite."), raison});
}

} // namespace

int nombreRemplies(int nbCases, int pourcentVides)
{
    const qint64 n = (100 - qint64(pourcentVides)) * nbCases / 100;
    return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool dansListe(int x, const QList<int> &liste)
{
    for (int v : liste) {
        if (v == x)
            return true;
        if (v == 0)
            return false;
    }
    return false;
}

QString refusRangee(const ReglagesRangee &etat)
{
    if (etat.nbCases < 0)
        return refus(QStringLiteral("Le nombre de cases (%1) n'est pas valide.").arg(etat.nbCases));
    if (etat.ecart < 1)
        return refus(QStringLiteral("L'écart entre les nombres (%1) doit être d'au moins 1.").arg(etat.ecart));
    const int nbRemplies = nombreRemplies(etat.nbCases, etat.pourcentVides);
    if (nbRemplies < 0)
        return refus(QStringLiteral("%1 % de cases vides, c'est plus que toutes les cases.").arg(etat.pourcentVides));
    if (etat.nbCases > 0 && nbRemplies > etat.nbCases - 1)
        return refus(QStringLiteral("Avec %1 % de cases vides, il ne reste aucune case à compléter.")
                         .arg(etat.pourcentVides));
    const Bornes b = bornesDepart(etat);
    if (b.haut - b.bas < refusesAuPlus + 1)
        return refus(QStringLiteral("De %1 à %2, il n'y a pas assez de place pour %3 cases d'écart %4 :")
                         .arg(etat.mini)
                         .arg(etat.maxi)
                         .arg(etat.nbCases)
                         .arg(etat.ecart)
                     + messages::finDeLigne
                     + QStringLiteral("le plus grand nombre doit être au moins %1.")
                           .arg(b.bas + qint64(etat.nbCases) * etat.ecart + refusesAuPlus + 1));
    return {};
}

Rangee faireRangee(const ReglagesRangee &reglages, DepartsRecents &derniers, Hasard &hasard)
{
    if (const QString raison = refusRangee(reglages); !raison.isEmpty())
        throw ErreurSuites(raison);

    Rangee r;
    r.depart = tirerDepart(reglages, derniers, hasard);
    derniers = {derniers[1], derniers[2], derniers[3], r.depart};

    const int n = reglages.nbCases;
    const bool croissante = reglages.sens == Sens::Croissant;
    r.valeurs.resize(n);
    for (int i = 0; i < n; ++i)
        r.valeurs[croissante ? i : n - 1 - i] = r.depart + i * reglages.ecart;

    r.remplies = tirerRemplies(n, nombreRemplies(n, reglages.pourcentVides), hasard);
    return r;
}
