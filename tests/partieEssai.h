#pragma once
// The one door of the tests into the engine beyond what the screens call: its
// state, its random generator, its two clocks and the steps its commands chain.

#include "jeu/partie.h"

#include <QTimer>

class PartieEssai
{
public:
    explicit PartieEssai(Partie &partie) : m_partie(partie) {}

    EtatJeu &etat() const { return m_partie.m_etat; }
    Hasard &hasard() const { return m_partie.m_hasard; }
    QTimer *horloge() const { return m_partie.m_horloge; }
    QTimer *pause() const { return m_partie.m_pause; }
    bool jouerPermis() const { return m_partie.m_jouerPermis; }
    // Games whose save failed, each with its pupil, waiting for the next save.
    int resultatsEnAttente() const { return int(m_partie.m_enAttente.size()); }

    void ticHorloge() const { m_partie.ticHorloge(); }
    void ticPause() const { m_partie.ticPause(); }

    void listerEleves() const { m_partie.listerEleves(); }
    void preparer() const { m_partie.preparer(); }
    void reinitialiser() const { m_partie.reinitialiser(); }
    void preparerRangee(int n) const { m_partie.preparerRangee(n); }
    void proposerRangee() const { m_partie.proposerRangee(); }
    void retirerRangee(int n) const { m_partie.retirerRangee(n); }
    void chargerEleve(const QString &nom) const { m_partie.chargerEleve(nom); }
    void chargerParametres(const QString &nom) const { m_partie.chargerParametres(nom); }
    void afficherParametres() const { m_partie.afficherParametres(); }
    void prendreChamps(const ParametresIndividuels &champs) const { m_partie.prendreChamps(champs); }
    void appliquerParametres() const { m_partie.appliquerParametres(); }
    void enregistrer(const QString &nom, const QString &ligne, bool niveauGagne = false) const
    {
        m_partie.enregistrer(nom, ligne, niveauGagne);
    }
    void sauverResultat() const { m_partie.sauverResultat(); }

private:
    Partie &m_partie;
};
