#pragma once
// What the tests read of the engine beyond what the screens see: its state,
// its two clocks, the games waiting to be saved. It reads and never writes:
// a test arranges the engine through its commands (tests/parties.h plays to
// a state). The seed of the random draws is the one input it gives, as the
// day of the result lines is (ligneResultat::remplacerJour).

#include "jeu/partie.h"

#include <QTimer>

class PartieEssai
{
public:
    explicit PartieEssai(Partie &partie) : m_partie(partie) {}

    const EtatJeu &etat() const { return m_partie.m_etat; }
    const QTimer *horloge() const { return m_partie.m_horloge; }
    const QTimer *pause() const { return m_partie.m_pause; }
    bool jouerPermis() const { return m_partie.m_jouerPermis; }
    // Games whose save failed, each with its pupil, waiting for the next save.
    int resultatsEnAttente() const { return int(m_partie.m_enAttente.size()); }
    QStringList elevesEnAttente() const { return m_partie.elevesEnAttente(); }

    // The same rows at every run.
    void fixerHasard(quint32 graine) const { m_partie.m_hasard.fixer(graine); }

private:
    Partie &m_partie;
};
