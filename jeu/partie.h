#pragma once
// The game without its window: the state, the level ladder, the row maker and
// checker, the two clocks, the points, the level steps and the recording of
// results through the class folder. The screens send what the pupil does to
// the public methods below and follow the signals; a test plays whole games
// through the same methods and the two tick methods, with no widget, and
// reads the state through tests/partieEssai.h.

#include "classe/partiesEnAttente.h"
#include "commun/hasard.h"
#include "regles/dureePartie.h"
#include "regles/etatJeu.h"
#include "regles/fichierEleve.h"
#include "regles/ligneResultat.h"
#include "regles/rangee.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Classe;
class QTimer;

class Partie : public QObject
{
    Q_OBJECT

public:
    // What the window shows besides the row: the start, end and parameter
    // panels and the two game buttons. A state of the game, so the commands
    // can ask where the pupil is without asking a widget.
    enum class Element { Depart, Fin, Parametres, Commencer, Verifier };
    Q_ENUM(Element)
    static constexpr int nombreElements = int(Element::Verifier) + 1;

    // The pause after a right row: its timer's tick, in ms (dureePartie::ticsPause of them).
    static constexpr int ticPauseMs = 300;

    explicit Partie(Classe &classe, QObject *parent = nullptr);
    ~Partie() override;

    bool estMontre(Element e) const;
    // The face of the boxes.
    const QString &police() const { return m_etat.eleve.police; }
    // The points of the game in progress, said again when it ends.
    int points() const { return m_etat.points; }

    // --- start-up
    void demarrer();

    // --- pupils
    // The chooser lists the class again (the teacher renamed, removed or moved a pupil).
    void listerEleves();
    void inscrire(const QString &nom);
    void choisirEleve(const QString &nom);
    // Games whose save failed, each with its pupil, waiting for the next save.
    int resultatsEnAttente() const { return int(m_enAttente.size()); }
    // A step on the class folder is under way beside the window (aCote): a
    // lock another PC holds is waited for.
    bool occupe() const { return m_occupe; }

    // --- commands
    void jouer();
    void commencer();
    void verifierRangee(const QStringList &textes);
    void continuer();
    void autreJoueur();
    void quitterApresPartie();
    void quitter();
    void niveauPrecedent();
    void niveauSuivant();
    void changerJoueur();
    void changerPolice(const QString &police);
    // The face becomes the chosen pupil's own, found again when he is chosen.
    void retenirPolice(const QString &police);
    void fermer();

    // --- individual parameters
    void ouvrirParametres();
    void differencier(const ParametresIndividuels &champs);
    void nePasDifferencier();
    void neRienChanger();

    // --- clocks: the game clock (objectName "Timer2") and the pause after a
    // right row ("Timer4") call them on their timeouts; tests call them
    // directly instead of waiting.
    void ticHorloge();
    void ticPause();

signals:
    void elevesListes(const QStringList &noms);
    void historiqueChange(const QString &historique);
    // One line more at the end of the history shown, the rest unchanged.
    void historiqueAllonge(const QString &ligne);
    // The chosen pupil had picked this face for the boxes.
    void policeEleve(const QString &police);
    void legendeChangee(const QString &legende);
    void visibiliteChangee(Partie::Element element, bool montre);
    void jouerPermisChange(bool permis);
    // Boxes 1 to n are made, numbered as their texts, in this font.
    void casesCreees(int n, const QString &police);
    void casesRetirees(int n);
    void rangeeProposee(const Rangee &rangee);
    // The operator of the row just made: its direction and step, shown over
    // the ellipse unless the set hides it.
    void operateurChange(bool montre, Sens sens, int ecart);
    void rangeeVerifiee(const QList<bool> &justes);
    // The gauge: how much of the game is done, and the points.
    void jaugeChangee(PartFaite faite, int points);
    void parametresAffiches(const ParametresIndividuels &parametres);
    // How long the game prepared lasts, in words (DureePartie::annonce).
    void dureeAnnoncee(const QString &texte);
    void message(const QString &texte);
    void erreur(const QString &texte);
    // A step on the class folder lasts longer than a moment (a lock another PC
    // holds, a slow share): true once it has, false when it is over.
    void attente(bool enCours);

private:
    // Tests read the state and the clocks through it.
    friend class PartieEssai;

    void preparer();
    void afficherParametres();
    // The panel's fields into the set (its mode and second line stay), then applied.
    void prendreChamps(const ParametresIndividuels &champs);
    void appliquerParametres();
    // The chosen pupil's set into his parameter file.
    void sauverParametres();

    // --- the game's own steps, which the commands chain
    void appliquerNiveau();
    void reinitialiser();
    void preparerRangee(int n);
    void proposerRangee();
    void retirerRangee(int n);
    void chargerEleve(const QString &nom);
    void chargerParametres(const QString &nom);
    void enregistrer(const QString &nom, const QString &ligneResultat, bool niveauGagne = false);
    void sauverResultat();
    // What the individual and closing lines say of the rows played.
    ligneResultat::Suites suitesJouees() const;

    void montrer(Element e, bool montre);
    void permettreJouer(bool permis);
    void changerNiveau(int saut, int borne);
    void retirerRangeeEtVerifier();
    void surTic(void (Partie::*tic)());
    void finirPartie();
    // Every waiting game is tried, each pupil's on its own; throws when a game
    // of `nom` (the pupil whose save this is) still waits.
    void enregistrerEnAttente(const QString &nom);
    static QString messageEnAttente(const QStringList &raisons, const QStringList &eleves, bool gardees);
    // The pupils who have a game waiting, in the order of their games.
    QStringList elevesEnAttente() const;
    void montrerEleve(const fichierEleve::Contenu &contenu);
    // Empties the history box.
    void oublierHistorique();
    void montrerJauge();
    // A step that may wait for a lock, run beside the window's thread: the
    // window keeps repainting, the pupil's input waits, and the clocks'
    // ticks that come meanwhile are not counted (surTic).
    void aCoteDe(const std::function<void()> &etape);

    Classe &m_classe;
    EtatJeu m_etat;
    Hasard m_hasard;
    QTimer *m_horloge;
    QTimer *m_pause;
    // The start panel and "Commencer" show at start.
    std::array<bool, nombreElements> m_montre{true, false, false, true, false};
    bool m_jouerPermis = false;
    int m_casesPresentes = 0;
    DureePartie m_duree;
    // Games whose save failed, also kept on this PC (PartiesEnAttente).
    QList<PartieEnAttente> m_enAttente;
    // Their file could be written: they outlive this program.
    bool m_enAttenteGardees = true;
    // The level the pupil's file gave when last read or written: a level the
    // menu moved since is the pupil's choice and is recorded as such.
    int m_niveauLu = 1;
    // The history as last shown, so a save that only adds a line only adds it.
    QStringList m_historiqueMontre;
    // The clock's interval before the game's length stretches it.
    int m_intervalleBase = HorlogeJeu::intervalleDessine;
    // Every box on the row panel, also those a shorter removal left behind.
    int m_casesSurPanneau = 0;
    // A step of aCoteDe under way.
    bool m_occupe = false;
};
