#pragma once
// The class table for a spreadsheet, as French spreadsheets read CSV: UTF-8
// with a BOM (or accents come out wrong), ';' between fields (',' is the
// decimal comma), CR LF after each row. A second file beside it holds every
// result line, one row per game.

#include "classe/bilanClasse.h"
#include "regles/dureePartie.h"
#include "regles/periode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

namespace exportClasse {

// Writes the file whole (temporary file, then rename). Throws ErreurSuites
// naming the file, with the reason in French.
void ecrireEntier(const QString &chemin, const QByteArray &octets);

// The path with this extension added when it does not end with it already
// (« classe » gives « classe.csv »).
QString avecExtension(const QString &chemin, const QString &extension);

// A text field: quoted when it holds ';', '"', CR or LF, or starts or ends
// with a blank (a spreadsheet would drop it); '"' doubled inside. A text a
// spreadsheet would run as a formula (a leading '=', '+', '-', '@', tab or
// CR: a pupil named « =2+3 », a line « =HYPERLINK(…) ») is quoted with an
// apostrophe first inside the quotes, so that it shows as the text it is.
QString champ(const QString &texte);

// One cell: a text, neutralised as above, or a number or a date the program
// wrote itself, left for the spreadsheet to read as one (-3 stays a number);
// a "number" that is not written as one is a text all the same.
struct Cellule
{
    Cellule() = default;
    Cellule(const QString &t) : texte(t) {}
    static Cellule nombre(const QString &t)
    {
        Cellule c(t);
        c.estNombre = true;
        return c;
    }
    QString texte;
    bool estNombre = false;
};

// The bytes of a CSV file: BOM, rows joined by ';', each ended by CR LF.
QByteArray csv(const QList<QList<Cellule>> &rangees);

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

// The exit codes of the commands with no window (--exporter, --rapport), as
// suites --help and the manual page give them; 2 (a wrong option or class
// folder) is given before, by the command line.
inline constexpr int sortieReussie = 0;
inline constexpr int sortieEchec = 1; // no pupils folder, a file in it, a file that cannot be written

using Ecriture = std::function<void(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                                    const Periode &periode)>;

// What the commands with no window share: the pupils folder must exist and
// the file must not land in it; the class is read over the period (the
// class's own dates for « classe »), then ecrire writes. Messages in French
// go to erreurs; returns sortieReussie or sortieEchec.
int sansFenetre(const QString &dossierEleves, const QString &dossierParam, const Periode &periode,
                const QString &fichier, QTextStream &erreurs, const Ecriture &ecrire);

// For « suites --exporter FICHIER.csv »: both files, over the period; needs
// no display. « .csv » is added to a name without it; a bare name typed
// inside the class folder is written beside it (horsDeLaClasse).
int exporterEnLigneDeCommande(const QString &dossierEleves, const QString &dossierParam, const QString &fichierCsv,
                              QTextStream &erreurs, const Periode &periode = Periode());

} // namespace exportClasse
