#pragma once
// A pupil's two files on the disk: his file (regles/fichierEleve says what
// its lines mean) and his parameter file (regles/fichierParam). Reads need
// no lock: a save replaces a file whole by a rename. The locked writes are
// classe/enregistrement's.

#include "regles/fichierEleve.h"
#include "regles/parametresIndividuels.h"

#include <QString>
#include <QStringList>

namespace fichiersEleve {

// The lines of the pupil's file, refused at once (ErreurSuites naming the
// file, quoting none of it) when it cannot be a pupil's: larger than any
// history (4 Mo is some 80,000 games), a line far longer than a result line,
// control characters (a binary file), or a link to another file.
QStringList lignesEleve(const QString &chemin);

// What the pupil's file says; throws ErreurSuites naming the file when it
// cannot be read or loaded.
fichierEleve::Contenu lireEleve(const QString &chemin);
// The same from the lines of the file at this path, already read.
fichierEleve::Contenu contenu(const QString &chemin, const QStringList &lignes);

// The set of a parameter file. Throws ErreurSuites when the file cannot be read.
ParametresIndividuels lireParametres(const QString &chemin);
// Throws ErreurSuites; the previous file is then untouched.
void ecrireParametres(const QString &chemin, const ParametresIndividuels &parametres);

} // namespace fichiersEleve
