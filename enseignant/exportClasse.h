#pragma once
// The class table for a spreadsheet, as French spreadsheets read CSV: UTF-8
// with a BOM (or accents come out wrong), ';' between fields (',' is the
// decimal comma), CR LF after each row. A second file beside it holds every
// result line, one row per game.

#include "classe/bilanClasse.h"
#include "commun/aCote.h"
#include "commun/fichierTexte.h"
#include "regles/dureePartie.h"
#include "regles/periode.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

#include <functional>
#include <memory>

namespace exportClasse {

// Writes the file whole (temporary file beside it, sync, rename). Throws
// ErreurSuites naming the file, with the reason in French; refuses a link or
// a path that is no ordinary file.
void ecrireEntier(const QString &chemin, const QByteArray &octets);
// The same, written as it is made (fichierTexte::EcritureEntiere).
std::unique_ptr<fichierTexte::EcritureEntiere> ouvrirEntier(const QString &chemin);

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

// Whether champ() quotes this text.
bool besoinDeGuillemets(QStringView texte);

// The rows of a CSV file as they are made, in UTF-8 (the BOM first), cell
// after cell, handed on in pieces of about 64 KB: a whole class's games are
// never held at once.
class Lignes
{
public:
    explicit Lignes(std::function<void(const QByteArray &)> vider);

    void texte(QStringView t); // neutralised as champ() says
    void nombre(QStringView t); // as Cellule::nombre
    void cellule(const Cellule &c);
    void entier(int n) { nombre(QString::number(n)); }
    void vide() { separer(); }
    // A cell made beforehand (celluleFaite), for what repeats from row to row.
    void faite(const QByteArray &octets);
    static QByteArray celluleFaite(const Cellule &c);
    // Cells made beforehand, each after its ';', that end every row.
    void ajouterFin(const QByteArray &octets) { m_tampon += octets; }
    void finRangee();
    // What is made so far goes on; at the end, the rest.
    void vider();

private:
    static constexpr qsizetype taillePaquet = 64 * 1024;
    void separer();
    void utf8(QStringView t);

    std::function<void(const QByteArray &)> m_vider;
    QStringEncoder m_versUtf8{QStringEncoder::Utf8};
    QByteArray m_tampon;
    int m_cellules = 0;
};

// The bytes of a CSV file: BOM, rows joined by ';', each ended by CR LF.
QByteArray csv(const QList<QList<Cellule>> &rangees);

// What a file holds, said in it and in the name it is first offered: the
// class, the archive read (its label; empty for the class itself), the
// period, and the day the file is made.
struct Provenance
{
    QString classe;
    QString archive;
    Periode periode;
    QDate jour;
};
// « Cette période (du 04/01/2027 au 12/02/2027) », « Archive du 01/07/2026 —
// Toutes les parties ».
QString decrire(const Provenance &p);
// « VORLAN, période du 04-01-2027 au 12-02-2027, export du 19-03-2027.csv »,
// quoi being « export » or « bilans »: a name with no character a file name
// refuses, that says what the file holds.
QString nomDeFichier(const Provenance &p, const QString &quoi, const QString &extension);

// One row per pupil, in the order given (the chooser's), after the header.
// Every row ends with what the file holds (decrire) and the day it is made,
// after the columns a spreadsheet already reads by their place.
QByteArray csvClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                     const Provenance &provenance = {});

// One row per game line: pupil, date, form, level, kind of sequence, range,
// points, and the line itself when it cannot be read, then what the file
// holds and its day as above. A pupil whose file cannot be read has one row
// saying why.
QByteArray csvParties(const QList<BilanEleve> &classe, const Provenance &provenance = {});

// Beside the class file: « classe.csv » gives « classe-parties.csv ».
QString cheminParties(const QString &fichierCsv);

// Refuses (ErreurSuites) a CSV file inside the pupils folder: every file
// there is a pupil, and the export would show in the chooser.
void verifierDestination(const DossierClasse &classe, const QString &fichierCsv);

// The header and the rows of each file, as csvClasse and csvParties make them.
void ecrireEnteteClasse(Lignes &l);
void ecrireRangeeClasse(Lignes &l, const BilanEleve &b, const DureePartie &duree, const QByteArray &fin);
void ecrireEnteteParties(Lignes &l);
void ecrireRangeesParties(Lignes &l, const BilanEleve &b, const QByteArray &fin);

// Writes both files, row by row as they are made, each into its temporary
// file; both take their names once every row is on disk. Throws ErreurSuites
// naming the file that could not be written; aCote::Annule when avancement
// (which counts the pupils) was cancelled. Either way neither file changes.
void exporterClasse(const QList<BilanEleve> &classe, const QHash<QString, DureePartie> &durees,
                    const QString &fichierCsv, const Provenance &provenance,
                    aCote::Avancement *avancement = nullptr);
// The same for pupils handed one at a time by parcourir (a class read from
// its files, one pupil in memory at a time).
void exporterPar(const QString &fichierCsv, const Provenance &provenance, qsizetype eleves,
                 const std::function<void(const std::function<void(const BilanEleve &)> &)> &parcourir,
                 const QHash<QString, DureePartie> &durees, aCote::Avancement *avancement = nullptr);

} // namespace exportClasse
