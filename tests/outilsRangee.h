#pragma once
// What the row's test suites share: a window with a fixed random seed, and
// the boxes of its row as a pupil sees them.

#include "fenetreTest.h"
#include "ecrans/caseRangee.h"
#include "outils.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

inline const QColor blanc = couleurLcl(0x00FFFFFF);
inline const QColor vert = couleurLcl(0x0000FF00);
inline const QColor rouge = couleurLcl(0x000000FF);

// The bench of outils.h, with a window whose draws can be replayed.
struct FenetreDeTest : Banc
{
    explicit FenetreDeTest(quint32 graine = 2024) { form->essai().hasard().fixer(graine); }
};

inline QList<QLineEdit *> casesDe(FenetreTest &f)
{
    QList<QLineEdit *> l;
    for (int k = 1; k <= f.etat().nbCases; ++k)
        l.append(f.caseRangee(k));
    return l;
}

inline bool estDonnee(const QLineEdit *c) { return couleurDe(c) == EtatJeu::couleurCase(); }

// The level prepared as "Jouer" does, then started as "Commencer" does.
// A game is always a pupil's: with none chosen, one is registered and chosen
// as in « Qui joue ? ».
inline void commencerNiveau(FenetreTest &f, int niveau)
{
    if (f.etat().joueur.isEmpty()) {
        f.partie().inscrire(QStringLiteral("Essai"));
        f.partie().choisirEleve(QStringLiteral("Essai"));
    }
    f.etat().niveau = niveau;
    f.essai().preparer();
    f.partie().commencer();
}

// Types the right number into every blank box.
inline void repondreJuste(FenetreTest &f)
{
    const QList<QLineEdit *> cases = casesDe(f);
    for (qsizetype k = 0; k < cases.size(); ++k)
        if (!estDonnee(cases.at(k)))
            cases.at(k)->setText(QString::number(f.etat().valeurs.at(k)));
}

// The pause after a right row, tick by tick.
inline void finirPause(FenetreTest &f)
{
    for (int i = 0; i < dureePartie::ticsPause; ++i)
        f.essai().ticPause();
}
