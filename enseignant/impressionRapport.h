#pragma once
// The reports from the class table: to a printer through Qt's print dialog,
// or to a PDF file. Tests replace the dialog so that nothing waits on it.

#include "enseignant/rapportClasse.h"

#include <functional>

class QPrinter;
class QWidget;

namespace impressionRapport {

// Shows the print dialog for this printer; true when the teacher chose to print.
using Dialogue = std::function<bool(QPrinter &imprimante, QWidget *parent)>;
bool choisirImprimante(QPrinter &imprimante, QWidget *parent);
// Replaces the dialog (nullptr puts Qt's back); returns the previous one.
Dialogue remplacer(Dialogue dialogue);

// A4 offered, the dialog, then the pages. False when the teacher gave up.
bool imprimer(QWidget *parent, const rapportClasse::Contenu &contenu);

// Asks where (choixFichier) and writes the PDF, never into the pupils
// folder; false when the teacher gave up or the file could not be written
// (said in a box).
bool enregistrerPdf(QWidget *parent, const DossierClasse &classe, const rapportClasse::Contenu &contenu);

} // namespace impressionRapport
