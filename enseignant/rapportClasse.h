#pragma once
// The reports to print or send home, on A4: a class summary page (the class
// table and how many pupils stand at each level), then one page a pupil (the
// level now and what it asks, the games of the period, the progress chart).
// Painted with QPainter on any paged device, so the printer and the PDF file
// get the same pages.

#include "classe/bilanClasse.h"
#include "classe/dossierClasse.h"
#include "regles/dureePartie.h"
#include "regles/periode.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class QPagedPaintDevice;
class QTextStream;

namespace rapportClasse {

struct Contenu
{
    QString classe;          // the class's name: the name of its folder
    Periode periode;         // the pupils' games below are already over it
    QDate jour;              // the day the report is made
    QList<BilanEleve> eleves; // one page each, in this order (the chooser's)
    QHash<QString, DureePartie> durees;
};

// How many pupils play each level now; pupils whose file cannot be read are
// not counted.
QMap<int, int> elevesParNiveau(const QList<BilanEleve> &eleves);

// The levels a pupil played in these games, each once, in the order first played.
QList<int> niveauxJoues(const QList<PartieLue> &parties);

// Paints the summary, then a page a pupil, starting on the device's current
// page. The device keeps its page size (the printer's, A4 for the PDF file).
void peindre(QPagedPaintDevice &appareil, const Contenu &contenu);

// The report as the bytes of an A4 PDF file.
QByteArray pdf(const Contenu &contenu);

// Writes the PDF whole (temporary file, then rename). Throws ErreurSuites.
void enregistrerPdf(const Contenu &contenu, const QString &chemin);

} // namespace rapportClasse
