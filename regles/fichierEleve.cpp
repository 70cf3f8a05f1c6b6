#include "regles/fichierEleve.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

namespace fichierEleve {

QString chemin(const QString &dossierEleves, const QString &nom) { return dossierEleves + nom; }

Contenu lire(const QString &chemin) { return depuisLignes(chemin, lireLignes(chemin)); }

QStringList lireLignes(const QString &chemin)
{
    fichierTexte::Bornes bornes;
    bornes.tailleMax = 4 * 1024 * 1024;
    bornes.ligneMax = 4 * 1024;
    bornes.controlesRefuses = true;
    bornes.lienRefuse = true;
    return fichierTexte::lireLignes(chemin, bornes);
}

Contenu depuisLignes(const QString &chemin, const QStringList &lignes)
{
    const auto refus = [&chemin](const QString &raison) {
        return ErreurSuites(QStringLiteral("Le fichier de l'élève « %1 » ne peut pas être chargé : %2 "
                                           "Ouvrez-le avec un éditeur de texte et mettez sur sa deuxième ligne "
                                           "le niveau de l'élève (un nombre entier), puis recommencez.")
                                .arg(fichierTexte::nomAffiche(chemin), raison));
    };
    if (lignes.size() < 2)
        throw refus(QStringLiteral("il n'a pas de deuxième ligne pour le niveau."));
    Contenu c;
    try {
        c.niveau = plateforme::versEntier(lignes.at(1));
    } catch (const ErreurSuites &) {
        // A line no longer than a level can be written ("-2147483648") is
        // quoted, so the teacher sees the slip; a longer one may come from
        // another file than a pupil's, and none of that is ever shown.
        if (lignes.at(1).size() <= 11)
            throw refus(QStringLiteral("sa deuxième ligne « %1 » n'est pas un niveau (nombre entier).")
                            .arg(lignes.at(1)));
        throw refus(QStringLiteral("sa deuxième ligne n'est pas un niveau (nombre entier)."));
    }
    c.historique = lignes.mid(2);
    c.derniereLigne = lignes.constLast();
    return c;
}

QStringList nouveau(const QString &niveauTexte) { return {marqueur, niveauTexte, entete}; }

QStringList avecResultat(int niveau, const QStringList &historique, const QString &ligneResultat)
{
    QStringList lignes;
    lignes.reserve(historique.size() + 3);
    lignes << marqueur << QString::number(niveau);
    lignes += historique;
    lignes << ligneResultat;
    return lignes;
}

QStringList lignesHistorique(const QTextDocument &document)
{
    QStringList lignes;
    lignes.reserve(document.blockCount());
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        lignes.append(b.text());
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}

QString texteHistorique(const QStringList &historique) { return historique.join(QLatin1Char('\n')); }

} // namespace fichierEleve
