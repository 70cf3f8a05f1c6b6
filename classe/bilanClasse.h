#pragma once
// The class at a glance: for every pupil of the folder, what the teacher looks
// at first. Read through the same reader as the game, so a file the game
// cannot load shows here with the same reason; it never hides the others.

#include "regles/lecteurParties.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

struct BilanEleve
{
    QString nom;
    QString erreur; // why the pupil's file cannot be read; the rest is then empty
    int niveau = 0;
    bool individuel = false; // element 0 of the parameter file is not "non"
    QString erreurParametres; // the parameter file exists but cannot be read
    QList<PartieLue> parties;    // every game line, unreadable ones included, oldest first
    int nbParties = 0;        // readable game lines
    int nbIllisibles = 0;
    std::optional<PartieLue> derniere; // the last readable game
    std::optional<int> meilleur;
    std::optional<double> moyenneCinq; // over the last five readable games
    // A game on the levels with 10 points or more among the last five
    // readable games: the pupil went up a level lately.
    bool passageRecent = false;
};

namespace bilanClasse {

// How many of the last games the average and the recent pass look at.
inline constexpr int recentes = 5;

// The pupil's row; a lecteur shared over a class reads dates once.
BilanEleve bilanEleve(const QString &dossierEleves, const QString &dossierParam, const QString &nom,
                      LecteurParties &lecteur);

// One row per pupil, in the order of the pupil chooser.
QList<BilanEleve> chargerClasse(const QString &dossierEleves, const QString &dossierParam);

// The figures of a pupil's games (count, last, best, average, recent pass).
void resumer(BilanEleve &b);

} // namespace bilanClasse
