#pragma once
// The platform layer: the few calls that differ from one system to another,
// and nothing else. Each system has its own file (plateforme_posix.cpp,
// plateforme_windows.cpp); the rest of the program calls them here.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <system_error>

namespace plateforme {

// Puts a folder's entries on the disk (a rename just made in it), so that
// the new name survives a power cut. Nothing to do on Windows, where the
// file system records renames itself; a folder that cannot be synced (some
// network file systems) is left as the system keeps it.
void synchroniserDossier(const QString &dossier);

// Puts the data written to an open file (its system handle) on the disk
// before it is renamed into place (fsync, FlushFileBuffers). False when the
// system refuses.
bool versDisque(int descripteur);

// Puts the name `vers` on the file `depuis`, replacing a file of that name,
// in one step; under Windows the move is on the disk before it returns
// (write-through), as the folder's sync makes it elsewhere. The error is the
// system's own: numeroErreur reads it.
std::error_code remplacerFichier(const QString &depuis, const QString &vers);

// The errno value an error of the system stands for: under Windows its own
// codes (a file another program has open, a full disk, a share gone) read as
// the errno the messages are written for.
int numeroErreur(const std::error_code &ec);

// The error of the system call that failed last in this thread: errno, or
// under Windows its own code (which Qt's file calls leave there, not in
// errno). erreurEffacee() clears it before a call.
std::error_code derniereErreur();
void erreurEffacee();

// When the process of that number started, as the system tells it (under
// Windows its creation time); empty where the system does not tell, or the
// process is gone.
QByteArray debutProcessus(qint64 pid);

// A process of this number runs on this PC (one of another user counts).
bool processusVivant(qint64 pid);

// Asks the file system for the file's size and date as they are on the disk
// now, rather than as this PC last saw them. A network file system may keep
// a file's size for a second (a FUSE client such as smbnetfs does): a file
// another PC has just replaced would then be read cut at its old size. Only
// Linux can be asked that; elsewhere nothing is done.
void rafraichir(const QString &chemin);

// The system's own codes for a file another program has open right now
// (Windows: access denied, sharing or lock violation); the codes every
// system shares are judged by fichierTexte::occupe.
bool refusPassager(const std::error_code &ec);

// Changes at each start of this PC and only then: Linux's boot id, the count
// of starts Windows keeps; empty where the system keeps neither.
QByteArray demarragePoste();

// Where a user's own files go: the home folder, and under Windows the
// Documents folder, where a teacher looks for them.
QString dossierPersonnel();

// Gives a file or folder just made in the class the sharing of its model:
// the folder it was made in, or the file it replaces. From a folder it takes
// the group and, where that folder lets its group write, the group's read
// and write (and, for a folder, the setgid bit that passes the group on);
// from a replaced file, its group and its mode. Several accounts of one PC
// share a class through a group, whatever each account's umask. A group
// this account is not in is left as it is. Nothing to do on Windows, where
// what is made in a folder takes the folder's rights.
void partagerComme(const QString &chemin, const QString &modele);

// The file belongs to another account of this PC than the one this program
// runs as. Always false on Windows, where rights do not follow the owner.
bool aUnAutreCompte(const QString &chemin);

} // namespace plateforme
