#include "regles/reglesParam.h"

#include "commun/plateforme.h"

#include <algorithm>
#include <limits>

namespace reglesParam {
namespace {

std::optional<int> entierEntre(const QString &texte, int bas, int haut)
{
    try {
        const int valeur = plateforme::versEntier(texte);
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
        valeur = std::clamp(plateforme::versEntier(texte), bas, haut);
    } catch (const ErreurSuites &) {
    }
    corrections.append(QStringLiteral("%1 « %2 » devient %3.").arg(nom, texte).arg(valeur));
    texte = QString::number(valeur);
    return valeur;
}

} // namespace

std::optional<int> lirePas(const QString &texte) { return entierEntre(texte, 1, pasMaximum); }

std::optional<int> lireDe(const QString &texte) { return entierEntre(texte, 0, deMaximum); }

std::optional<int> lireA(const QString &texte) { return entierEntre(texte, 0, std::numeric_limits<int>::max()); }

int minimumA(int cases, int pas, int de) { return de + cases * pas + marge; }

bool etendueSuffisante(int cases, int pas, int de, int a) { return a - de >= cases * pas + marge; }

QString lignes(const QStringList &morceaux) { return morceaux.join(QChar(13)); }

QString messageTropPetit(const QString &texteA, int minimum)
{
    return lignes({QStringLiteral("Le nombre choisi est trop petit."),
                   QStringLiteral("Il faut réduire le nombre de gauche"),
                   QStringLiteral("ou choisir un nombre supérieur à ") + texteA + QStringLiteral("."),
                   QStringLiteral("Je conseille un minimum de ") + QString::number(minimum) + QStringLiteral(".")});
}

QString messageRefus(const QString &champ, const QString &texte, const QString &attendu,
                     const QString &remplacement)
{
    return QStringLiteral("%1 « %2 » n'est pas %3 : il est remplacé par %4.").arg(champ, texte, attendu, remplacement);
}

Controle controler(const Parametres &parametres)
{
    Controle c;
    c.parametres = parametres;
    Parametres &p = c.parametres;
    QStringList &dit = c.corrections;
    c.cases = corriger(p[4], QStringLiteral("Le nombre de cases"), casesMinimum, casesMaximum, casesMinimum, dit);
    c.pas = corriger(p[3], QStringLiteral("L'écart"), 1, pasMaximum, 1, dit);
    c.vides = corriger(p[5], QStringLiteral("Le pourcentage de cases vides"), videsMinimum, videsMaximum, 60, dit);
    c.de = corriger(p[6], QStringLiteral("Le nombre de gauche"), 0, deMaximum, 0, dit);
    // The highest number follows the rule of the panel; past what the panel
    // can give, the numbers would no longer fit the boxes.
    const int plancher = minimumA(c.cases, c.pas, c.de);
    c.a = corriger(p[7], QStringLiteral("Le nombre de droite"), plancher, std::max(aMaximum, plancher), plancher,
                   dit);
    return c;
}

} // namespace reglesParam
