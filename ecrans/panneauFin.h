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

private:
    QPushButton *m_continuer = nullptr;
    QPushButton *m_autreJoueur = nullptr;
    QPushButton *m_quitter = nullptr;
};
