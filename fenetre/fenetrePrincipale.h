#pragma once
// The one window: the menu, and the four screens over one client area, the
// game screen below the parameter, end and start panels. It owns the class
// folder and the game, wires the game's signals to the screens, and shows the
// game's messages.

#include "jeu/partie.h"
#include "classe/classe.h"

#include <QMainWindow>
#include <QPointer>

class Affichage;
class EcranAccueil;
class EcranJeu;
class QMenu;
class QProgressDialog;
class PanneauFin;
class PanneauParametres;

class FenetrePrincipale : public QMainWindow
{
    Q_OBJECT

public:
    explicit FenetrePrincipale(const DossierClasse &dossier = DossierClasse(), QWidget *parent = nullptr);
    ~FenetrePrincipale() override;

    Partie &partie() { return m_partie; }
    Classe &classe() { return m_classe; }
    const Classe &classe() const { return m_classe; }
    EcranAccueil *accueil() const { return m_accueil; }
    EcranJeu *jeu() const { return m_jeu; }
    PanneauFin *fin() const { return m_fin; }
    PanneauParametres *parametres() const { return m_parametres; }
    Affichage *affichage() const { return m_affichage; }

    // « Classe › Ouvrir une autre classe… »: the game in progress is recorded
    // in its own class, then the window works on this folder. Throws
    // ErreurSuites, nothing changed, when the folder cannot serve.
    void ouvrirClasse(const QString &dossier);

    // The designed widths, widened for the screen the window is on.
    void ajusterLargeurs();
    void ajusterLargeursPour(int largeurEcran);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void construireMenu();
    void construireEcrans();
    void relierPartie();
    void ordreTabulation();
    void montrer(Partie::Element element, bool montre);
    void couvrir();
    void placerEcrans();
    void legender(const QString &legende);
    void aPropos();
    // The teacher's code, when one is set, before a teacher's command.
    bool codeDonne();
    void listerRecentes(QMenu *menu);

    Classe m_classe;
    Partie m_partie;
    QWidget *m_client = nullptr;
    EcranJeu *m_jeu = nullptr;
    PanneauParametres *m_parametres = nullptr;
    PanneauFin *m_fin = nullptr;
    EcranAccueil *m_accueil = nullptr;
    Affichage *m_affichage = nullptr;
    bool m_centree = false;
    // The designed window's width for the screen, and where the screens
    // stand in a client area larger than that.
    int m_largeurDessinee = 1000;
    QPoint m_decalage;
    // The box said while a save waits, and a close asked meanwhile.
    QPointer<QProgressDialog> m_attente;
    bool m_fermerApres = false;
};
