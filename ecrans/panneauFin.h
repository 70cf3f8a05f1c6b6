#pragma once
// The end panel ("Fini"), shown when a game's clock has run out: play on,
// hand over to another pupil, or leave.

#include <QWidget>

class Partie;
class QPushButton;

class PanneauFin : public QWidget
{
    Q_OBJECT

public:
    PanneauFin(Partie &partie, QWidget *parent);

    QPushButton *boutonContinuer() const { return m_continuer; }

protected:
    // Tab and Shift+Tab go round the panel's three buttons: the game screen
    // beside it is no longer the pupil's (its font chooser would take the
    // keys typed).
    bool focusNextPrevChild(bool suivant) override;

private:
    QPushButton *m_continuer = nullptr;
    QPushButton *m_autreJoueur = nullptr;
    QPushButton *m_quitter = nullptr;
};
