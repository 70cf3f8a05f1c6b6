/*
 * Sends the class reports either to a printer or to a PDF file; the drawing itself is done by
 * rapportClasse. Both paths first let the teacher choose, return false if nothing was chosen, then
 * run the painting through progression::executer, which makes it cancellable. The print dialog
 * sits behind one replaceable function shared by the whole process, so a replacement stays in
 * force until remplacer is called again.
 */
#include "enseignant/impressionRapport.h"

#include "commun/boites.h"
#include "commun/progression.h"
#include "enseignant/choixFichier.h"
#include "enseignant/exportClasse.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

namespace impressionRapport {
namespace {

// Holds the replacement dialog in a function-local static, built on first use. An empty function
// means Qt's own dialog.
Dialogue &dialogueCourant()
{
    static Dialogue d;
    return d;
}

} // namespace

bool choisirImprimante(QPrinter &imprimante, QWidget *parent)
{
    if (dialogueCourant())
        return dialogueCourant()(imprimante, parent);
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setWindowTitle(QStringLiteral("Imprimer les bilans"));
    return dialogue.exec() == QDialog::Accepted;
}

Dialogue remplacer(Dialogue dialogue)
{
    // The old function is moved out before the slot is overwritten, so a caller can hand it back
    // later to restore it.
    Dialogue ancien = std::move(dialogueCourant());
    dialogueCourant() = std::move(dialogue);
    return ancien;
}

bool imprimer(QWidget *parent, const rapportClasse::Contenu &contenu)
{
    QPrinter imprimante(QPrinter::HighResolution);
    // Set before the dialog opens, so the teacher starts from A4 portrait with 15 mm margins and
    // may still change them.
    imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
    imprimante.setDocName(QStringLiteral("Bilan de la classe %1").arg(contenu.classe));
    if (!choisirImprimante(imprimante, parent))
        return false;
    // Painted beside the window, page by page; cancelled, the job is aborted.
    return progression::executer(
        parent, QStringLiteral("Impression des bilans…"),
        [&](aCote::Avancement &a) { rapportClasse::peindre(imprimante, contenu, &a, [&] { imprimante.abort(); }); },
        progression::Annulation::Permise);
}

bool enregistrerPdf(QWidget *parent, const DossierClasse &classe, const rapportClasse::Contenu &contenu)
{
    QString chemin = choixFichier::enregistrerSous(parent, QStringLiteral("Enregistrer les bilans en PDF"),
                                                   exportClasse::nomDeFichier(contenu.provenance(),
                                                                              QStringLiteral("bilans"),
                                                                              QStringLiteral(".pdf")),
                                                   QStringLiteral("Document PDF (*.pdf)"));
    if (chemin.isEmpty())
        return false;
    // Completed before the check below, so that the path checked is the very path written.
    chemin = exportClasse::avecExtension(chemin, QStringLiteral(".pdf"));
    // Stays false unless the painting runs to its end, so the message below appears only for a
    // finished file.
    bool fait = false;
    boites::executer(parent, [&] {
        exportClasse::verifierDestination(classe, chemin);
        fait = progression::executer(
            parent, QStringLiteral("Enregistrement des bilans en PDF…"),
            [&](aCote::Avancement &a) { rapportClasse::enregistrerPdf(contenu, chemin, &a); },
            progression::Annulation::Permise);
    });
    if (fait)
        boites::message(parent, QStringLiteral("Les bilans sont enregistrés dans « %1 » : la classe, puis une "
                                                   "page par élève.")
                                        .arg(QDir::toNativeSeparators(chemin)));
    return fait;
}

} // namespace impressionRapport
