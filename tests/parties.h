#pragma once
// Plays the game to a state through its commands, as a pupil or a teacher
// would: rows found right, ticks of the clock, a game already recorded. The
// engine is never written into (tests/partieEssai.h only reads it).

#include "fenetreTest.h"
#include "ecrans/caseRangee.h"

#include <QLineEdit>

// The boxes of the row, box 1 first; a given box is drawn in its colour.
inline QList<QLineEdit *> casesDe(FenetreTest &f)
{
    QList<QLineEdit *> l;
    for (int k = 1; k <= f.etat().rangee.nbCases; ++k)
        l.append(f.caseRangee(k));
    return l;
}

inline bool estDonnee(const QLineEdit *c) { return couleurDe(c) == couleurDonnee(); }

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
        f.partie().ticPause();
}

// n rows found right, each after its pause: n points more.
inline void marquer(FenetreTest &f, int n)
{
    for (int i = 0; i < n; ++i) {
        repondreJuste(f);
        f.verifierRangee();
        finirPause(f);
    }
}

// The game clock ticks n times.
inline void laisserPasser(FenetreTest &f, int tics)
{
    for (int i = 0; i < tics; ++i)
        f.partie().ticHorloge();
}

// A game whose line is written already and that goes on: a right row, the
// parameter panel opened (which records the game so far), then « Ne rien
// changer ».
inline void partieDejaEnregistree(FenetreTest &f)
{
    marquer(f, 1);
    f.partie().ouvrirParametres();
    f.partie().neRienChanger();
}
