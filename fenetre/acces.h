#pragma once
// What lets every pupil use the window: the names a screen reader says, the
// frame that shows which control has the keyboard, Enter on a button, and
// where the keyboard goes when a screen changes. Nothing here changes how a
// control looks without the keyboard.

#include "regles/dureePartie.h"

#include <QAccessible>
#include <QString>

#include <functional>

class EcranAccueil;
class EcranJeu;
class PanneauFin;
class PanneauParametres;
class Partie;
class QMainWindow;
class QPainter;
class QRect;
class QWidget;

namespace acces {

struct Nom
{
    const char *objet;       // the control's designed name
    const char *nom;         // what a screen reader says
    const char *description; // what it adds, or nullptr
};

// Every named control of the window and what it is called aloud.
const QList<Nom> &noms();

// Gives every control below the root found in noms() its French name and description.
void nommer(QWidget *racine);

// The frame round the control that has the keyboard, 2 pixels beyond it:
// 2 pixels of black between two of white, seen on every background of the
// window, the dark row panel and the white boxes alike. Each ring is as many
// times wider as the thickness asked (cadreFocusEpaisseur).
void dessinerCadreFocus(QPainter &p, const QRect &r, int epaisseur = 1);
// The thickness that keeps the frame as wide on the screen as designed
// when the client area is drawn smaller (1 at the designed size and above).
int epaisseurCadreFocus();

// The focus frame, Enter on buttons, the keys of the start panel, the
// keyboard placed where the pupil acts next, the names and the spoken score.
struct Ecrans
{
    QMainWindow *fenetre;
    Partie *partie;
    EcranAccueil *accueil;
    EcranJeu *jeu;
    PanneauFin *fin;
    PanneauParametres *parametres;
};
void equiper(const Ecrans &ecrans);

// The score and the time gone by, as a screen reader says them.
QString textePoints(int points);
QString texteScore(int points);
QString texteJauge(PartFaite faite, int points);

} // namespace acces
