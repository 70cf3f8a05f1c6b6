#pragma once
// A window drawn for a 1024 x 768 screen on any screen, at any size the
// teacher asks for: the whole program is drawn larger or smaller by one
// factor, through Qt's own scale factor, so every control, font, picture,
// popup and the keyboard's way through the window stay as designed, and
// letters are drawn at the screen's own resolution, never stretched.
//
// Sizes here are in the device-independent pixels Qt lays windows out in
// when the program adds no factor of its own (QT_SCALE_FACTOR and the
// desktop's scaling still apply).

#include <QSize>

class QMenuBar;
class QScreen;

namespace ajustement {

// Title bar, borders and menu bar a window adds to its 423-pixel client area.
inline constexpr int hauteurClient = 423;
inline constexpr int hauteurMenu = 25;
inline constexpr QSize cadreFenetre{8, 38};

// The zoom's bounds and step (Ctrl++ / Ctrl+−): below half size the digits
// are unreadable; the upper bound is the screen (facteurMaximal).
inline constexpr double zoomMinimal = 0.5;
inline constexpr double pasZoom = 1.25;

// The height the window's layout gives its menu bar at this width: more than
// the bar's size hint in Windows' style, which leaves a line below it.
int hauteurBarreMenu(const QMenuBar &barre, int largeur);

// The window with its frame, widened for a screen of this width, as drawn.
QSize fenetreDesignee(int largeurEcranDip);

// The factor, at most 1, that makes the designed window fit the free area.
double facteurAjustement(QSize ecranDisponibleDip, QSize fenetreDesigneeDip);

// The factor, at most 1, at which the client area drawn smaller fits the
// free area under a menu and a frame that keep their own size (Affichage
// draws below 1 that way).
double facteurReduction(QSize ecranDisponibleDip);

// The largest factor at which the window, widened for the screen as it is
// seen at that factor, fits the free area with its frame.
double facteurMaximal(QSize ecranDip, QSize ecranDisponibleDip);

// The factor at which the designed client area and menu, without a frame,
// fill the screen in one direction and fit it in the other ("Plein écran").
double facteurPleinEcran(QSize ecranDip);

// The factor the program draws at now, over the desktop's (1 at start).
double facteur();
// The part of it Qt draws: Qt's painter never draws smaller than the
// screen's pixels (a factor below 1 cuts texts and leaves controls out), so
// below 1 Qt draws at 1 and the main window draws its client area smaller
// itself (Affichage).
double facteurQt();
// Draws the program at this factor from now on. Windows that exist keep
// their native size until they are made again (Affichage does that).
void appliquerFacteur(double facteur);

// A screen's whole and free areas, without the program's own factor (its
// geometry is given at facteurQt).
QSize ecranDip(const QScreen *ecran);
QSize disponibleDip(const QScreen *ecran);

// What the teacher chose on this computer (the settings file of
// ligneCommande, group "affichage"); zoom 0 when none was chosen.
struct Reglage
{
    bool pleinEcran = false;
    double zoom = 0;
};
Reglage lireReglage();
void ecrireReglage(const Reglage &reglage);

// The factor for a screen: full screen, the chosen zoom within its bounds,
// or else the factor that makes the window fit (1 on a large screen).
double facteurPour(const Reglage &reglage, QSize ecran, QSize disponible);

// After the application is made and before any window: measures the main
// screen and applies the factor for the stored setting. Returns the setting,
// whose zoom is the factor to draw at (below 1, the window's own part).
Reglage preparerEchelle();

} // namespace ajustement
