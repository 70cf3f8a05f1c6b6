#pragma once
// The class table for a spreadsheet, as French spreadsheets read CSV: UTF-8
// with a BOM (or accents come out wrong), ';' between fields (',' is the
// decimal comma), CR LF after each row. A second file beside it holds every
// result line, one row per game.

#include "classe/bilanClasse.h"
#include "regles/dureePartie.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace exportClasse {

// A field quoted when it holds ';', '"', CR or LF, or starts or ends with a
// blank (a spreadsheet would drop it); '"' doubled inside.
QString champ(const QString &texte);

// The bytes of a CSV file: BOM, rows joined by ';', each ended by CR LF.
QByteArray csv(const QList<QStringList> &rangees);

// One row per pupil, in the order given (the chooser's), after the header.
QByteArray csvClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees);

// One row per game line: pupil, date, form, level, kind of sequence, range,
// points, and the line itself when it cannot be read. A pupil whose file
// cannot be read has one row saying why.
QByteArray csvParties(const QList<BilanEleve> &classe);

// Beside the class file: « classe.csv » gives « classe-parties.csv ».
QString cheminParties(const QString &fichierCsv);

// Refuses (ErreurSuites) a CSV file inside the pupils folder: every file
// there is a pupil, and the export would show in the chooser.
void verifierDestination(const QString &dossierEleves, const QString &fichierCsv);

// Writes both files, each whole (temporary file, then rename). Throws
// ErreurSuites naming the file that could not be written.
void exporterClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                    const QString &fichierCsv);

// Where the command line writes a CSV file: as given, or beside the class
// folder for a bare file name typed inside that folder. A path that names
// the class folder is left as it is, for verifierDestination to refuse.
QString horsDeLaClasse(const QString &dossierEleves, const QString &fichierCsv);

// For « suites --exporter FICHIER.csv »: reads the class and writes both
// files (beside the class folder rather than in it, said on erreurs); needs
// no display. Returns 0, or 1 with a French message on erreurs when the
// class folder is missing or a file cannot be written.
int exporterEnLigneDeCommande(const QString &dossierEleves, const QString &dossierParam,
                              const QString &fichierCsv, QTextStream &erreurs);

} // namespace exportClasse
