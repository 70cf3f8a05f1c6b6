#pragma once
// The teacher's window: the whole class in a sortable table, the chosen
// pupil's progress chart, the export for a spreadsheet, the length of each
// pupil's games and the teacher's code. It reads the pupil files only; the
// game's screens are never touched from here.

#include "enseignant/rapportClasse.h"
#include "regles/dureePartie.h"

#include <QDialog>

class CommandesEleves;
class ChoixPeriode;
class ModeleClasse;
class PanneauProgression;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class TriClasse;

class FenetreClasse : public QDialog
{
    Q_OBJECT

public:
    FenetreClasse(const DossierClasse &classe, QWidget *parent = nullptr);

    // The menu command: asks the teacher's code when one is set, then shows
    // the window (it deletes itself when closed). nullptr when the code was
    // refused or not given.
    static FenetreClasse *ouvrir(QWidget *parent, const DossierClasse &classe);

    // Reads the class folder again, keeping the chosen pupil when still there.
    void actualiser();
    // Chooses the pupil of this row of the model (chooser's order).
    void choisir(int rangee);
    // The row of the model of the chosen pupil, -1 when none.
    int rangeeChoisie() const;

    // Asks where (choixFichier) and writes both CSV files; false when the
    // teacher gave up or a file could not be written (said in a box).
    bool exporterCsv();
    // Stores the length set in the editor for the chosen pupil.
    bool appliquerDuree();
    // Opens the code dialog (not modal to the caller: nothing waits on it).
    void ouvrirCode();
    // Shows the class (0) or one of its archives, in the chooser's order.
    void choisirAnnee(int index);

    // The reports of the class over the period shown, in the chooser's order:
    // through Qt's print dialog, or into a PDF file (impressionRapport).
    rapportClasse::Contenu contenuRapport() const;
    bool imprimer();
    bool enregistrerPdf();
    ChoixPeriode *choixPeriode() const { return m_periode; }

    ModeleClasse *modele() const { return m_modele; }
    TriClasse *tri() const { return m_tri; }
    QTableView *table() const { return m_table; }
    PanneauProgression *graphique() const { return m_graphique; }
    QComboBox *choixDuree() const { return m_choixDuree; }
    QSpinBox *rangees() const { return m_rangees; }
    CommandesEleves *commandes() const { return m_commandes; }
    QComboBox *choixAnnee() const { return m_choixAnnee; }

signals:
    // A command renamed, removed, moved or archived pupils.
    void elevesChanges();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The buttons under the table and in the teacher's settings.
    struct Boutons
    {
        QPushButton *exporter, *recharger, *code, *fermer, *imprimer, *pdf;
    };
    // The steps of the constructor, in their order.
    void preparerTable();
    void preparerDuree();
    Boutons creerBoutons();
    void disposer(const Boutons &b);
    void relier(const Boutons &b);

    void montrerChoisi();
    void ajusterColonnes();
    void ajusterRangees();
    void listerAnnees();
    void choisirNom(const QString &nom);

    DossierClasse m_dossier;
    ModeleClasse *m_modele;
    TriClasse *m_tri;
    QTableView *m_table;
    PanneauProgression *m_graphique;
    QLabel *m_dureeDe;
    QComboBox *m_choixDuree;
    QSpinBox *m_rangees;
    QPushButton *m_appliquer;
    CommandesEleves *m_commandes;
    QComboBox *m_choixAnnee;
    ChoixPeriode *m_periode;
    bool m_commandesPlacees = false;
};
