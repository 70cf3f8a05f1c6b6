/*
 * Builds the end panel's three buttons and ties each click to one command of the game, then keeps
 * the keyboard focus circling among those buttons while the panel is shown.
 */
#include "ecrans/panneauFin.h"

#include "commun/miseEnForme.h"
#include "commun/boites.h"
#include "jeu/partie.h"

#include <QPushButton>

using namespace miseEnForme;

PanneauFin::PanneauFin(Partie &partie, QWidget *parent) : QWidget(parent)
{
    poserPanneau(this, "Fini", 336, 17, 296, 393, 0x0000AA30);
    const Police times21gras{"Times New Roman", 21, noir, true};
    m_continuer = bouton(this, "BitBtn2", 49, 30, 200, 94, QStringLiteral("Continuer"), &times21gras);
    m_autreJoueur = bouton(this, "BitBtn3", 48, 216, 202, 63, QStringLiteral("Autre joueur"), &times21gras);
    const Police quitter{"Times New Roman", 19, noir, false, true};
    m_quitter = bouton(this, "BitBtn4", 75, 303, 149, 82, QStringLiteral("Quitter"), &quitter);

    // Every command has the same signature, so a member pointer picks the one to run.
    const auto relier = [this, &partie](QPushButton *b, void (Partie::*commande)()) {
        connect(b, &QPushButton::clicked, this, boites::garde(this, [&partie, commande] { (partie.*commande)(); }));
    };
    relier(m_continuer, &Partie::continuer);
    relier(m_autreJoueur, &Partie::autreJoueur);
    relier(m_quitter, &Partie::quitterApresPartie);
}

bool PanneauFin::focusNextPrevChild(bool suivant)
{
    QList<QPushButton *> boutons;
    for (QPushButton *b : {m_continuer, m_autreJoueur, m_quitter})
        if (b->isVisible() && b->isEnabled())
            boutons.append(b);
    const qsizetype i = boutons.indexOf(qobject_cast<QPushButton *>(window()->focusWidget()));
    // An index of -1 means the focus is elsewhere; leaving here also keeps an empty list from
    // reaching the modulo below.
    if (i < 0 || !isVisible())
        return QWidget::focusNextPrevChild(suivant);
    const qsizetype n = boutons.size();
    // Adding n - 1 steps back without a negative index: with three buttons, Shift+Tab from 0 gives
    // (0 + 2) % 3 = 2.
    boutons.at((i + (suivant ? 1 : n - 1)) % n)->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
