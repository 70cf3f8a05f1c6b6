#pragma once
// What the suites of the commands, the parameter panel and the whole game
// share: a registered pupil made on disk, and the screen the window shows.

#include "app/Unit1.h"
#include "outils.h"

#include <QPushButton>
#include <QTimer>

// A pupil file as registration leaves it, and the pupil in play.
inline void eleveInscrit(TForm1 &f, const QString &nom, int niveau = 1)
{
    ecrireOctets(f.etat().dossierEleves + nom,
                 "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes r\xC3\xA9sultats :\r\n");
    f.etat().joueur = nom;
    f.etat().niveau = niveau;
}

// The screens as the panels, the two game buttons and the clock define them;
// "?" when the window matches none of them.
inline QString ecran(const TForm1 &f)
{
    const bool entree = !f.Entree->isHidden(), fini = !f.Fini->isHidden();
    const bool commencer = !f.BitBtn8->isHidden(), verifier = !f.BitBtn6->isHidden();
    const bool horloge = f.Timer2->isActive();
    if (entree && !fini && !horloge)
        return QStringLiteral("depart");
    if (!entree && !fini && commencer && !verifier && !horloge)
        return QStringLiteral("prepare");
    if (!entree && !fini && !commencer && verifier && horloge)
        return QStringLiteral("en jeu");
    if (!entree && fini && !commencer && !verifier && !horloge)
        return QStringLiteral("fini");
    return QStringLiteral("?");
}

// The nine lines of a parameter file, without their ends.
inline QStringList lignesParam(const TForm1 &f, const QString &nom)
{
    const QByteArray octets = octetsDe(f.etat().dossierParam + nom + QStringLiteral(".param"));
    QStringList lignes = QString::fromUtf8(octets).split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}
