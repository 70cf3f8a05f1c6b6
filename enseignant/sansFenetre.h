#pragma once
// The teacher's corner with no window: « suites --exporter » and « suites
// --rapport » read the class and write their file with no display, for a
// script or a teacher at a terminal.

#include "classe/bilanClasse.h"
#include "classe/dossierClasse.h"
#include "regles/dureePartie.h"
#include "regles/periode.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QTextStream;

namespace sansFenetre {

// The exit codes, as suites --help and the manual page give them; 2 (a
// wrong option or class folder) is given before, by the command line.
inline constexpr int sortieReussie = 0;
inline constexpr int sortieEchec = 1; // no pupils folder, a file in it, a file that cannot be written

// The games of the class, of the period and in all: a period that reads none
// of them is said.
struct Parties
{
    int vues = 0, enTout = 0;
};
// Writes the file from the class's pupils (their names, in the chooser's
// order), read over the period as it goes (bilanClasse::parcourir).
using Ecriture = std::function<void(const QStringList &noms, const QHash<QString, DureePartie> &durees,
                                    const Periode &periode, Parties &parties)>;

// What both commands share: the pupils folder must exist and the file must
// not land in it; the period is made whole (the class's own dates for
// « classe »), then ecrire reads the class and writes. Messages in French go
// to erreurs; returns sortieReussie or sortieEchec.
int executer(const DossierClasse &classe, const Periode &periode, const QString &fichier, QTextStream &erreurs,
             const Ecriture &ecrire);

// Where a CSV file goes: as given, or beside the class folder for a bare
// file name typed inside that folder. A path that names the class folder is
// left as it is, for exportClasse::verifierDestination to refuse.
QString horsDeLaClasse(const DossierClasse &classe, const QString &fichierCsv);

// « suites --exporter FICHIER.csv »: both files, over the period. « .csv »
// is added to a name without it; a bare name typed inside the class folder
// is written beside it (horsDeLaClasse).
int exporter(const DossierClasse &classe, const QString &fichierCsv, QTextStream &erreurs,
             const Periode &periode = Periode());

// « suites --rapport FICHIER.pdf »: the report over the period; « .pdf » is
// added to a name without it. Needs a QGuiApplication (an offscreen one
// does), no display.
int rapport(const DossierClasse &classe, const QString &fichierPdf, QTextStream &erreurs,
            const Periode &periode = Periode());

} // namespace sansFenetre
