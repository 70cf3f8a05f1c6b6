#pragma once
// What the row's test suites share: a window with a fixed random seed, and
// the boxes of its row as a pupil sees them.

#include "fenetreTest.h"
#include "commun/couleur.h"
#include "ecrans/caseRangee.h"
#include "outils.h"
#include "parties.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

inline const QColor blanc = couleurLcl(0x00FFFFFF);
inline const QColor vert = couleurLcl(0x0000FF00);
inline const QColor rouge = couleurLcl(0x000000FF);

// The bench of outils.h, with a window whose draws can be replayed.
struct FenetreDeTest : Banc
{
    explicit FenetreDeTest(quint32 graine = 2024) { form->essai().fixerHasard(graine); }
};

// A game of this level prepared by "Jouer", then started by "Commencer"
// unless told otherwise. A game is always a pupil's: with none chosen, one
// is registered as in « Qui joue ? »; his file then says this level, and he
// is chosen.
inline void commencerNiveau(FenetreTest &f, int niveau, bool commencer = true)
{
    QString nom = f.etat().eleve.nom;
    if (nom.isEmpty()) {
        nom = QStringLiteral("Essai");
        f.partie().inscrire(nom);
    }
    QFile fichier(f.classe().dossier().eleve(nom));
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fichier.write("*_*\r\n" + QByteArray::number(niveau) + "\r\nTes r\xC3\xA9sultats :\r\n");
    fichier.close();
    f.partie().choisirEleve(nom);
    f.partie().jouer();
    if (commencer)
        f.partie().commencer();
}
