#pragma once
// Every write of the class folder. Each one holds the lock of its file, works
// from the file as it is on the disk at that moment (another PC may have
// written it since it was shown) and is all or nothing: a failure throws
// ErreurSuites, in French, and leaves the files as they were.

#include "classe/dossierClasse.h"
#include "regles/fichierEleve.h"
#include "regles/parametresIndividuels.h"

#include <QString>

#include <optional>

namespace enregistrement {

// Records one game: the line (built by the caller, naming the level played)
// is added after the lines the file holds now, hand-edited ones included, and
// a won game sets the level to one above the rung the level read now is
// played at (niveauJouable: a level beyond the ladder never overflows, and
// 53 is the most stored); any other game leaves it as read. Returns what was
// written, for the window to show. A missing or unreadable file is an error
// and nothing is written. niveauChoisi: the level the pupil moved to with the
// menu (« Niveau précédent », « Niveau suivant ») since the file was read,
// which then stands in place of the level read; the menu's choice is kept
// that way, and nothing else of what the program holds. niveauLu: the level
// the file gave when the game began; when the file holds another level now
// (the teacher set one, another PC saved a won game of this pupil), that
// level stands as it is: the game's line is added, and neither the menu's
// choice nor the win moves it.
fichierEleve::Contenu enregistrerPartie(const DossierClasse &dossier, const QString &nom,
                                        const QString &ligneResultat, bool niveauGagne,
                                        std::optional<int> niveauChoisi = std::nullopt,
                                        std::optional<int> niveauLu = std::nullopt);

// The level the pupil plays next, set by the teacher: only the level line
// changes, under the same lock and from the file as it is now.
fichierEleve::Contenu changerNiveau(const DossierClasse &dossier, const QString &nom, int niveau);

// Registers a new pupil: the parameter file (the default set), then the
// pupil file (level 1), so that a listed pupil always has parameters. False,
// with nothing written, when the pupil file exists already.
bool inscrire(const DossierClasse &dossier, const QString &nom);

// Replaces the pupil's parameter file.
void sauverParametres(const DossierClasse &dossier, const QString &nom, const ParametresIndividuels &parametres);

// The pupil's set. A missing file (a registration cut short, a file removed
// by hand) means the default set, never another pupil's, and the file is made
// again with it; *cree then says so. When it cannot be made (a read-only
// folder), the default set is still given, for this game only.
ParametresIndividuels lireParametres(const DossierClasse &dossier, const QString &nom, bool *cree = nullptr);

} // namespace enregistrement
