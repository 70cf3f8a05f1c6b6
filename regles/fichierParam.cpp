#include "regles/fichierParam.h"

#include "commun/fichierTexte.h"

namespace fichierParam {

Parametres nouvelEleve()
{
    return {QStringLiteral("non"), QStringLiteral("1"), QStringLiteral("C"),
            QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("40"),
            QStringLiteral("0"), QStringLiteral("99"), QStringLiteral("oui")};
}

QString chemin(const QString &dossierParam, const QString &nom)
{
    return dossierParam + nom + QStringLiteral(".param");
}

bool nomSansSeparateur(const QString &nom)
{
    return !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\'));
}

void ecrire(const QString &chemin, const Parametres &parametres)
{
    QStringList lignes;
    for (const QString &p : parametres)
        lignes.append(p);
    fichierTexte::ecrireLignes(chemin, lignes);
}

Parametres lire(const QString &chemin) { return depuisLignes(fichierTexte::lireLignes(chemin)); }

Parametres depuisLignes(const QStringList &lignes)
{
    Parametres p;
    for (int i = 0; i < int(p.size()); ++i)
        p[size_t(i)] = i < lignes.size() ? lignes.at(i) : QString();
    return p;
}

} // namespace fichierParam
