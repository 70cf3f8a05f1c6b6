#include "regles/fichierEleve.h"

#include "commun/erreur.h"
#include "commun/nombres.h"

namespace fichierEleve {

Contenu depuisLignes(const QString &fichier, const QStringList &lignes)
{
    const auto refus = [&fichier](const QString &raison) {
        return ErreurSuites(QStringLiteral("Le fichier de l'élève « %1 » ne peut pas être chargé : %2 "
                                           "Ouvrez-le avec un éditeur de texte et mettez sur sa deuxième ligne "
                                           "le niveau de l'élève (un nombre entier), puis recommencez.")
                                .arg(fichier, raison));
    };
    if (lignes.size() < 2)
        throw refus(QStringLiteral("il n'a pas de deuxième ligne pour le niveau."));
    Contenu c;
    try {
        c.niveau = nombres::versEntier(lignes.at(1));
    } catch (const ErreurSuites &) {
        // A line no longer than a level can be written ("-2147483648") is
        // quoted, so the teacher sees the slip; a longer one may come from
        // another file than a pupil's, and none of that is ever shown.
        if (lignes.at(1).size() <= nombres::chiffresEntierMax)
            throw refus(QStringLiteral("sa deuxième ligne « %1 » n'est pas un niveau (nombre entier).")
                            .arg(lignes.at(1)));
        throw refus(QStringLiteral("sa deuxième ligne n'est pas un niveau (nombre entier)."));
    }
    c.historique = lignes.mid(2);
    c.derniereLigne = lignes.constLast();
    return c;
}

QStringList nouveau(const QString &niveauTexte) { return {marqueur, niveauTexte, entete}; }

QString texteHistorique(const QStringList &historique) { return historique.join(QLatin1Char('\n')); }

} // namespace fichierEleve
