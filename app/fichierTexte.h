#pragma once
// Plain text files of the program: UTF-8, CR LF after every line, always
// written whole. A save goes to a temporary file in a hidden working folder
// beside the target and is renamed over it only once every byte is on disk, so
// a failed save leaves the previous file exactly as it was.

#include <QString>
#include <QStringList>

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
// copy of the program on a shared folder and is left alone.
void nettoyerTravail(const QString &dossier, int ageSecondes);

// A regular file (not a folder) at this path.
bool fichierExiste(const QString &chemin);

} // namespace fichierTexte
