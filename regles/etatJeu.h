#pragma once
// The state of one run of the program, shared by every part of the game under
// the names below. It lives as long as the window and is only touched on the
// GUI thread.

#include "commun/couleur.h"
#include "regles/parametresIndividuels.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>

struct EtatJeu
{
    static constexpr std::array<int, 7> largeurs{1000, 985, 608, 980, 966, 945, 326};
    static constexpr quint32 couleurCaseLcl = 0x00FEDFAA;
    static QColor couleurCase() { return couleurLcl(couleurCaseLcl); }
    ParametresIndividuels parametres;
    int ecart = 1;
    int nbRemplies = 4;
    int pourcentVides = 40;
    int attente = 0;
    // The face the boxes were designed with, also that of a pupil who chose none.
    static inline const QString policeDessinee = QStringLiteral("Arial");
    QString police = policeDessinee;
    QString sens = QStringLiteral("C");
    bool operateur = true; // the operator label shown
    int niveau = 1;
    int enregistre = 0;
    QColor couleurJauge; // invalid until the first game starts
    int nbCases = 0;
    QList<int> valeurs;
    QString typeSuite;
    QString libelleOperateur;
    int points = 0;
    int ticsJeu = 0;
    int mini = 0;
    int maxi = 0;
    int intervalle = 0;
    int cumul = 0;
    QString joueur;
    QString ligne;
    std::array<int, 4> derniers{0, 0, 0, 0};
};
