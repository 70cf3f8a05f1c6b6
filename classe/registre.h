#pragma once
// The register is the pupils folder itself: every file in it is a pupil. What
// a name must be to become a pupil's file, on the disk it will live on.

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
// no name.
QStringList listerEleves(const QString &dossierEleves);

// A file that is not a pupil although it lies in the pupils' folder: hidden
// files (a leading dot, or hidden by Windows), what systems and editors
// leave on shared folders and USB keys (Thumbs.db, desktop.ini, .DS_Store,
// ._Paul, Paul~, ~$Paul, *.swp, *.tmp, lock files…).
bool nomCache(const QString &nom);

// The order of listerEleves.
void trier(QStringList &noms);

#ifdef Q_OS_WIN
inline constexpr bool reglesWindows = true;
#else
inline constexpr bool reglesWindows = false;
#endif

struct Refus
{
    bool refuse = false;
    // Why, for the user; empty when the refusal stays silent.
    QString message;
};

// The tests of a registration, in their order: empty, a single blank, the
// prompt, a path separator (all silent), then blanks at either end (said: two
// names differing only there would look alike in the list, and trimming them
// silently would register another name than the one typed), what the file
// system cannot hold and a name the list would hide (said), then a pupil
// file of that name already there (silent).
// windows: also refuse what Windows cannot hold (device names, its forbidden
// characters, a final dot or blank), checked here on any system for the tests.
Refus examinerNom(const QString &nom, const QString &invite, const QString &dossierEleves,
                  const QString &dossierParam, bool windows = reglesWindows);

// The file-system part of the tests above: an empty text when a file of this
// name, and its parameter file, can be made in these folders.
QString obstacle(const QString &nom, const QString &dossierParam, bool windows = reglesWindows);

} // namespace registre
