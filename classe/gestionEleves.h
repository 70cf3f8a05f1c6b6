#pragma once
// The teacher's commands on pupils: set a level, archive a school year,
// rename, remove, move to another class folder. Each one holds the locks of
// every file it touches and is all or nothing (classe/transaction): a failure,
// or a program killed halfway, leaves the class folder as it was. A pupil's
// files go together: his file, his parameter file (`Param/<nom>.param`), his
// archives and his lines of the hidden settings (fonts, game lengths).
//
// Archives: `.classe/archives/AAAA-MM-JJ/<nom>`, one folder a day of archiving,
// each file in the pupil file's own form (marker, level when archived,
// heading, the result lines moved there), so that the class table reads an
// archive as it reads a class. A removed pupil goes whole, as a class of his
// own, to `.classe/retires/AAAA-MM-JJ/`: nothing is ever deleted.

#include "classe/dossierClasse.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace gestionEleves {

// A folder of archives, or of removed pupils, read back as a class.
struct Archive
{
    QDate jour;
    bool retires = false; // removed pupils rather than archived years
    DossierClasse dossier;
    // « Archive du 17/12/2026 », « Élèves retirés le 17/12/2026 ».
    QString libelle() const;
};

DossierClasse dossierArchive(const DossierClasse &classe, const QDate &jour);
DossierClasse dossierRetires(const DossierClasse &classe, const QDate &jour);

// Every archive and removal folder of the class, newest first, archives
// before removals of the same day.
QList<Archive> archives(const DossierClasse &classe);

// The pupil plays this level next (1 to 52); only the level line changes.
void changerNiveau(const DossierClasse &classe, const QString &nom, int niveau);

// A new school year for these pupils: their result lines go to the archive
// of that day (after those archived there earlier the same day); their level
// is kept, or set to 1. One failure, one unreadable file, and nobody's file
// changes.
void archiver(const DossierClasse &classe, const QStringList &noms, bool niveauUn, const QDate &jour);

// The name rules of a registration (classe/registre) apply to the new name.
void renommer(const DossierClasse &classe, const QString &nom, const QString &nouveau);

// To another class folder, under the same name; refused when that class has
// a pupil of that name.
void deplacer(const DossierClasse &classe, const QString &nom, const QString &autreDossier);

// Out of the class, kept whole in the removal folder of that day.
void retirer(const DossierClasse &classe, const QString &nom, const QDate &jour);

} // namespace gestionEleves
