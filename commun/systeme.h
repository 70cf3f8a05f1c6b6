#pragma once
// The calls whose answer differs from Windows to Linux, each made with the
// system's own means: systeme.cpp for Linux and the other Unix systems,
// systemeWindows.cpp for Windows. Nothing above the ground calls the system
// itself.

#include <QByteArray>
#include <QString>

#include <system_error>

class QFile;

namespace plateforme {

// Puts the name `vers` on the file `depuis`, replacing a file of that name,
// in one step; under Windows the move is on the disk before it returns
// (write-through), as a synced folder is elsewhere. The error is the
// system's own; numeroErreur reads it.
std::error_code remplacerFichier(const QString &depuis, const QString &vers);

// Every byte written to this open file is on the disk (fsync,
// FlushFileBuffers), not only in the system's cache.
bool versDisque(QFile &fichier);

// The errno value an error of the system stands for: under Windows, its own
// codes (a file another program has open, a full disk…) read as the errno the
// messages are written for.
int numeroErreur(const std::error_code &erreur);

// A refusal the system gives for a moment only, beyond those errno tells:
// under Windows "access denied" while another program removes or replaces
// the file.
bool refusMomentane(const std::error_code &erreur);

// Changes at each start of this PC and only then: Linux's boot id, the
// count of starts Windows keeps; empty where the system keeps neither.
QByteArray demarragePoste();

// Where a user's own files go: the home folder, and the Documents folder
// under Windows, where a teacher looks for them.
QString dossierPersonnel();

} // namespace plateforme
