#pragma once
// The state of one game, by kind: what the row is, the clock, the pupil in
// play, and the score. It lives as long as the window and is only touched on
// the GUI thread; what the screens show of it they make themselves.

#include "regles/parametresIndividuels.h"
#include "regles/sens.h"

#include <QList>
#include <QString>

#include <array>

// What a row is: the level's row of the ladder, or the pupil's own set.
struct ReglagesRangee
{
    int nbCases = 0;
    int ecart = 1;
    int pourcentVides = 40;
    Sens sens = Sens::Croissant;
    int mini = 0;
    int maxi = 0;
    bool operateur = true; // the operator label shown

    // The range of every level, and of the first row made at start-up.
    static constexpr int miniDessine = 0;
    static constexpr int maxiDessine = 99;
};

// The game clock and the pause after a right row, in ticks.
struct HorlogeJeu
{
    // The designed tick of the game clock, in ms, until a level sets it.
    static constexpr int intervalleDessine = 2000;
    int intervalle = 0; // the level's tick, in ms
    int cumul = 0;      // the slower clock's bonus after a poor game, in ms
    int ticsJeu = 0;    // ticks of the game clock since the game started
    int attente = 0;    // ticks of the pause after a right row
};

// The pupil in play.
struct EleveEnJeu
{
    // The face the boxes were designed with, also that of a pupil who chose none.
    static inline const QString policeDessinee = QStringLiteral("Arial");
    QString nom; // empty while no pupil is chosen
    int niveau = 1;
    ParametresIndividuels parametres;
    QString police = policeDessinee;
    QString derniereLigne; // of his file, as last read
};

// The start values of the last rows: a new one never repeats the three
// before it, and keeps away from the last one.
using DepartsRecents = std::array<int, 4>;

struct EtatJeu
{
    ReglagesRangee rangee;
    HorlogeJeu horloge;
    EleveEnJeu eleve;
    int points = 0;
    bool enregistre = false; // the game has its line already
    QList<int> valeurs;      // valeurs[k - 1] belongs in box k
    int nbRemplies = 4;
    DepartsRecents derniers{0, 0, 0, 0};
};
