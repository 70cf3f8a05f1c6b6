#pragma once
// The class at a glance: for every pupil of the folder, what the teacher looks
// at first. Read through the same reader as the game, so a file the game
// cannot load shows here with the same reason; it never hides the others.

#include "classe/dossierClasse.h"
#include "regles/lecteurParties.h"
#include "regles/periode.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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
    std::optional<double> moyenne;     // over every readable game (of the period)
    // A game on the levels with 10 points or more among the last five
    // readable games: the pupil went up a level lately.
    bool passageRecent = false;
    // The level the pupil stood at when the period began and when it ended:
    // the level of his first game on the levels from that day on, the file's
    // level when none came after. None when he had played no game on the
    // levels by the period's end (he came later, or plays his own parameters).
    std::optional<int> niveauDebut, niveauFin;
    std::optional<int> niveauxGagnes() const
    {
        return niveauDebut && niveauFin ? std::optional<int>(*niveauFin - *niveauDebut) : std::nullopt;
    }
};

namespace bilanClasse {

// How many of the last games the average and the recent pass look at.
inline constexpr int recentes = 5;

// The pupil's row; a lecteur shared over a class reads dates once.
BilanEleve bilanEleve(const DossierClasse &classe, const QString &nom, LecteurParties &lecteur);

// One row per pupil, in the order of the pupil chooser.
QList<BilanEleve> chargerClasse(const DossierClasse &classe);
// The same for an archive of the class (a folder in the class's own form),
// whose pupils' parameters are read from the class itself.
QList<BilanEleve> chargerArchive(const DossierClasse &archive, const DossierClasse &classe);

// The figures of a pupil's games (count, last, best, average, recent pass).
void resumer(BilanEleve &b);

// The levels at the period's start and end (niveauDebut, niveauFin), from
// all of the pupil's games.
void situerNiveaux(BilanEleve &b, const QList<PartieLue> &toutes, const Periode &periode);

// The class seen over a period: each pupil's games of the period and their
// figures, his levels at its start and end; the level stays the one of the
// file, the level now.
QList<BilanEleve> restreindre(const QList<BilanEleve> &classe, const Periode &periode);
// The same for one pupil.
void restreindre(BilanEleve &b, const Periode &periode);

// The class read one pupil at a time, in the chooser's order, each seen over
// the period then dropped: what reads a whole class for a file (the export,
// the report from the command line) holds one pupil's games at a time,
// whatever the size of the class. Returns the pupils' names.
QStringList noms(const DossierClasse &classe);
void parcourir(const DossierClasse &classe, const QStringList &noms, const Periode &periode,
               const std::function<void(BilanEleve &b, int partiesEnTout)> &chacun);

} // namespace bilanClasse
