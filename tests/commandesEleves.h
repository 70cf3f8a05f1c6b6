#pragma once
// The teacher's commands on the class of tst_gestionEleves, by name, as the
// test runs them and as the helper program runs them to be killed halfway:
// Paul's level set to 12, Paul and Zoé archived back to level 1, Paul renamed
// Paulo, moved to the other class, removed.

#include "classe/gestionEleves.h"

#include <QDate>
#include <QString>
#include <QStringList>

inline const QStringList commandesEleves{QStringLiteral("niveau"), QStringLiteral("archiver"),
                                         QStringLiteral("renommer"), QStringLiteral("deplacer"),
                                         QStringLiteral("retirer")};

// False for a name that is no command.
inline bool lancerCommande(const QString &commande, const QString &dossier, const QString &autre, const QDate &jour)
{
    const QString paul = QStringLiteral("Paul");
    if (commande == QLatin1String("niveau"))
        gestionEleves::changerNiveau(DossierClasse(dossier), paul, 12);
    else if (commande == QLatin1String("archiver"))
        gestionEleves::archiver(DossierClasse(dossier), {paul, QStringLiteral("Zoé")}, true, jour);
    else if (commande == QLatin1String("renommer"))
        gestionEleves::renommer(DossierClasse(dossier), paul, QStringLiteral("Paulo"));
    else if (commande == QLatin1String("deplacer"))
        gestionEleves::deplacer(DossierClasse(dossier), paul, autre);
    else if (commande == QLatin1String("retirer"))
        gestionEleves::retirer(DossierClasse(dossier), paul, jour);
    else
        return false;
    return true;
}
