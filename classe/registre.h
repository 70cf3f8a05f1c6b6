#pragma once
// The register is the pupils folder itself: every file in it is a pupil. What
// a name must be to become a pupil's file, on the disk it will live on.

#include "classe/dossierClasse.h"

#include <QString>
#include <QStringList>

namespace registre {

// What the name field shows before a name is typed; never a pupil's name.
inline const QString inviteInscription = QStringLiteral("Inscrire nouveau joueur ici.");

// Names of the pupils' files of the folder, sorted as a French reader
// expects (accents and case only break ties, « bob », « Émile », « zoé »;
// numbers by value), in one order whatever the file system. Folders (the
// parameter folder, the working folder of saves) never count, nor do the
// files that nomCache says are no pupil. A folder that cannot be read gives
// no name. They come in the order of ordreNoms::trier.
QStringList listerEleves(const DossierClasse &dossier);

// A file that is not a pupil although it lies in the pupils' folder: hidden
// files (a leading dot, or hidden by Windows), what systems and editors
// leave on shared folders and USB keys (Thumbs.db, desktop.ini, .DS_Store,
// ._Paul, Paul~, ~$Paul, *.swp, *.tmp, lock files…).
bool nomCache(const QString &nom);

// A name that could lead a path out of the class folder names no file: the
// pupil's files are only ever looked for under names without a separator.
bool nomSansSeparateur(const QString &nom);

#ifdef Q_OS_WIN
inline constexpr bool reglesWindows = true;
#else
inline constexpr bool reglesWindows = false;
#endif

// Two names are one file on a share or under Windows when their keys are
// equal: composed (NFC) and case-folded.
QString cleNom(const QString &nom);

struct Refus
{
    bool refuse = false;
    // Why, for the user; empty when the refusal stays silent.
    QString message;
};

// The tests of a registration, in their order: empty, a single blank, the
// prompt, a path separator (all silent), then blanks at either end (said: two
// names differing only there would look alike in the list, and trimming them
// silently would register another name than the one typed), what a file
// name cannot hold on this system or on Windows (device names, its forbidden
// characters, a final dot or blank: refused on every system, since a class
// folder moves between PCs), invisible or direction-changing characters,
// letters of alphabets that do not go together, a name the list would hide
// (said), a pupil file of that very name already there (silent), then a
// pupil whose name is the same file on a share or under Windows (said,
// naming him: « paul » beside « Paul »).
// windows: the path length limits of Windows rather than this system's,
// checked here on any system for the tests.
Refus examinerNom(const QString &nom, const QString &invite, const DossierClasse &dossier,
                  bool windows = reglesWindows);

// The same tests for a name the teacher gives (a new name, a move into this
// class): a refused name throws ErreurSuites, with the registration's
// message, or `silencieux` where a registration says nothing, then `suite`.
void exigerNom(const QString &nom, const DossierClasse &dossier, const QString &silencieux, const QString &suite);

// The file-system part of the tests above, the characters included: an empty
// text when a file of this name, and its parameter file, can be made in
// this class folder, here and on Windows.
QString obstacle(const QString &nom, const DossierClasse &dossier, bool windows = reglesWindows);

} // namespace registre
