#pragma once
// The reports to print or send home, on A4: a class summary page (the class
// table and how many pupils stand at each level), then one page a pupil (the
// level now and what it asks, the games of the period, the progress chart).
// Painted with QPainter on any paged device, so the printer and the PDF file
// get the same pages.

#include "classe/bilanClasse.h"
#include "classe/dossierClasse.h"
#include "commun/aCote.h"
#include "enseignant/exportClasse.h"
#include "regles/dureePartie.h"
#include "regles/periode.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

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
    QString archive; // the archive read (« Archive du 01/07/2026 »); empty for the class itself
    // When set, a pupil's games are read again when his page is drawn, and
    // eleves hold none: the command line holds one pupil's games at a time.
    std::function<QList<PartieLue>(qsizetype eleve)> partiesDe = {};

    exportClasse::Provenance provenance() const { return {classe, archive, periode, jour}; }
};

// How many pupils play each level now; pupils whose file cannot be read are
// not counted.
QMap<int, int> elevesParNiveau(const QList<BilanEleve> &eleves);

// The levels a pupil played in these games, each once, in the order first played.
QList<int> niveauxJoues(const QList<PartieLue> &parties);
// Those of them a list of `place` lines shows: all when they fit, else the
// newest, one line being left to say how many older ones are not shown.
QList<int> niveauxMontres(const QList<int> &joues, int place);

// Paints the summary, then a page a pupil, starting on the device's current
// page, each page handed to the device as it is done. The device keeps its
// page size (the printer's, A4 for the PDF file). avancement counts the
// pupils' pages; cancelled, abandonner is called (a printer's job is
// aborted) and aCote::Annule thrown.
void peindre(QPagedPaintDevice &appareil, const Contenu &contenu, aCote::Avancement *avancement = nullptr,
             const std::function<void()> &abandonner = {});

// The report as the bytes of an A4 PDF file.
QByteArray pdf(const Contenu &contenu);

// Writes the PDF page by page into its temporary file, then gives it its
// name (temporary file, sync, rename). Throws ErreurSuites; aCote::Annule
// when cancelled, the file then as it was.
void enregistrerPdf(const Contenu &contenu, const QString &chemin, aCote::Avancement *avancement = nullptr);

} // namespace rapportClasse
