#pragma once
// A window drawn for a 1024 x 768 screen on any screen: when the designed
// window does not fit the screen's free area (in the device-independent
// pixels Qt lays windows out in), the whole program is drawn smaller by one
// factor, through Qt's own scale factor, so every control, font, picture,
// popup and the keyboard's way through the window stay as designed.

#include <QSize>

namespace ajustement {

// Title bar, borders and menu bar a window adds to its 423-pixel client area.
inline constexpr int hauteurMenu = 25;
inline constexpr QSize cadreFenetre{8, 38};

// The window with its frame, widened for a screen of this width, as drawn.
QSize fenetreDesignee(int largeurEcranDip);

// The factor, at most 1, that makes the designed window fit the free area.
double facteurAjustement(QSize ecranDisponibleDip, QSize fenetreDesigneeDip);

// Before the application is made: measures the main screen with a passing
// application and, when the window does not fit, lowers QT_SCALE_FACTOR
// accordingly. Returns the factor applied (1 when the window fits).
double preparerEchelle(int &argc, char **argv);

} // namespace ajustement
