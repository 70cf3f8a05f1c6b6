#pragma once
// Plain text files of the program: UTF-8, CR LF after every line, always
// written whole. A save goes to a temporary file in a hidden working folder
// beside the target and is renamed over it only once every byte is on disk, so
// a failed save leaves the previous file exactly as it was.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <system_error>

class QFileDevice;

namespace fichierTexte {

// Name of the hidden working folder of a save, inside the target's folder. The
// pupil listing passes over folders, so an interrupted save never shows there.
inline constexpr const char *dossierTravail = ".ecriture";

// Lines without their ends; CR LF, LF alone and CR alone all end a line, and a
// final line end does not make an empty last line. Throws ErreurSuites.
QStringList lireLignes(const QString &chemin);

// Replaces the file by these lines, each followed by CR LF. Throws ErreurSuites
// naming the file; the previous file is then untouched.
void ecrireLignes(const QString &chemin, const QStringList &lignes);

// Splits a text into lines as lireLignes does.
QStringList decouper(const QString &texte);

// Removes what saves interrupted long ago (a crash, a power cut) left in the
// working folder of this folder. A younger file may be the save of another
// copy of the program on a shared folder and is left alone. Ages are judged
// by the clock of the disk that holds the folder (a file server may not agree
// with this PC), and the locks of saves are never touched.
void nettoyerTravail(const QString &dossier, int ageSecondes);

// The time of the clock of the disk that holds this folder (a working folder:
// the file is briefly there), read as the date
// of a small file written there and removed at once; an invalid date when
// nothing can be written there.
QDateTime heureDisque(const QString &dossier);

// Why a file operation failed and what to do, in French, from the error the
// system gave (an errno value, or an error code mapped to one).
QString raison(int numeroErreur);
QString raison(const std::error_code &erreur);
// The system's own error when there is one; Qt's code of the file otherwise
// (on Windows the file calls leave errno alone). Never Qt's English text.
QString raisonFichier(const QFileDevice &f, int numeroErreur);

// The path of a file as the teacher finds it: absolute, with the system's
// separators.
QString nomAffiche(const QString &chemin);

// A regular file (not a folder) at this path.
bool fichierExiste(const QString &chemin);

} // namespace fichierTexte
