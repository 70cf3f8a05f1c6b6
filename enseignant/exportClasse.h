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
void verifierDestination(const DossierClasse &classe, const QString &fichierCsv);

// Writes both files, each whole (temporary file, then rename). Throws
// ErreurSuites naming the file that could not be written.
void exporterClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                    const QString &fichierCsv);

} // namespace exportClasse
