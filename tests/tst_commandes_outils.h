#pragma once
// What the suites of the commands, the parameter panel, the results and the
// whole game share: a fixed day, a registered pupil made on disk, and the
// screen the window shows.

#include "fenetreTest.h"
#include "outils.h"
#include "parties.h"
#include "regles/ligneResultat.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The day the result lines of these suites are dated.
inline const QDate jourFixe(2024, 12, 14);

// What every test function of these suites starts from: the bench of
// outils.h, and the result lines dated on the fixed day while it lasts.
struct BancJourFixe : Banc
{
    BancJourFixe() { m_jour = ligneResultat::remplacerJour([] { return jourFixe; }); }
    ~BancJourFixe() { ligneResultat::remplacerJour(std::move(m_jour)); }

private:
    ligneResultat::SourceDate m_jour;
};

// A pupil file as registration leaves it, at this level, and the pupil
// chosen by typing the name into the chooser.
inline void eleveInscrit(FenetreTest &f, const QString &nom, int niveau = 1)
{
    ecrireOctets(f.classe().dossier().racine() + nom,
                 "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes r\xC3\xA9sultats :\r\n");
    f.ComboBox1->setEditText(nom);
    QCOMPARE(f.etat().eleve.nom, nom);
    QCOMPARE(f.etat().eleve.niveau, niveau);
}

// The screens as the panels, the two game buttons and the clock define them;
// "?" when the window matches none of them.
inline QString ecran(const FenetreTest &f)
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

// Types the number of every blank box of the row, as a pupil does, then
// presses "Vérifier".
inline void repondreAuClavier(FenetreTest &f)
{
    for (int k = 1; k <= f.etat().rangee.nbCases; ++k) {
        QLineEdit *c = f.caseRangee(k);
        QVERIFY(c);
        if (!c->isReadOnly())
            QTest::keyClicks(c, QString::number(f.etat().valeurs.at(k - 1)));
    }
    QTest::mouseClick(f.BitBtn6, Qt::LeftButton);
}

// The nine lines of a parameter file, without their ends.
inline QStringList lignesParam(const FenetreTest &f, const QString &nom)
{
    const QByteArray octets = octetsDe(f.classe().dossier().param() + nom + QStringLiteral(".param"));
    QStringList lignes = QString::fromUtf8(octets).split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.constLast().isEmpty())
        lignes.removeLast();
    return lignes;
}
