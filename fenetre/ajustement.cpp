/*
 * Works out the single factor the program is drawn at from the screen's size, its free area and
 * the stored setting, and gives Qt the part it draws itself. At start, preparerEchelle reads the
 * setting, has facteurPour choose a factor and applies it; Affichage later uses the same functions
 * for its menu commands. The factor in force lives in two variables here, which the screen
 * measurements also read to cancel the program's own scaling.
 */
#include "fenetre/ajustement.h"

#include "ecrans/dimensions.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>
#include <cmath>

namespace ajustement {
namespace {

// Factors are kept to a thousandth, rounded down so the window still fits.
double auMillieme(double f) { return std::floor(f * 1000.0 + 1e-9) / 1000.0; }

// The desktop's own factor (QT_SCALE_FACTOR), which ours multiplies.
double facteurBureau()
{
    bool lu = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&lu);
    return lu && f > 0 ? f : 1.0;
}

// s_facteurQt stays at max(1, s_facteur), and Affichage scales the client area by their quotient:
// 0.8 / 1 gives 0.8, 1.5 / 1.5 gives 1.
double s_facteur = 1.0;
double s_facteurQt = 1.0;

QSettings reglages() { return QSettings(QStringLiteral("Suites"), QStringLiteral("suites")); }

} // namespace

QSize fenetreDesignee(int largeurEcranDip)
{
    return QSize(largeursPour(largeurEcranDip)[0], hauteurClient + hauteurMenu) + cadreFenetre;
}

double facteurAjustement(QSize ecranDisponibleDip, QSize fenetreDesigneeDip)
{
    if (ecranDisponibleDip.isEmpty() || fenetreDesigneeDip.isEmpty())
        return 1.0;
    const double largeur = double(ecranDisponibleDip.width()) / fenetreDesigneeDip.width();
    const double hauteur = double(ecranDisponibleDip.height()) / fenetreDesigneeDip.height();
    // Rounded down to a thousandth: the scale factor is written with three decimals.
    return std::min(1.0, auMillieme(std::min(largeur, hauteur)));
}

double facteurReduction(QSize disponible)
{
    if (disponible.isEmpty())
        return 1.0;
    // The menu and frame are not scaled, so they come off the free area first. With 400 pixels
    // free in height, (400 - 63) / 423 gives 0.796, where facteurAjustement would give 400 / 486,
    // or 0.823.
    const QSize client(fenetreDesignee(1024).width() - cadreFenetre.width(), hauteurClient);
    const QSize autour = cadreFenetre + QSize(0, hauteurMenu);
    return std::min(1.0, auMillieme(std::min(double(disponible.width() - autour.width()) / client.width(),
                                             double(disponible.height() - autour.height()) / client.height())));
}

double facteurMaximal(QSize ecran, QSize disponible)
{
    if (ecran.isEmpty() || disponible.isEmpty())
        return 1.0;
    // The window's height does not depend on the screen's width: start from
    // the height's bound and step down until the widened width fits too.
    double f = auMillieme(double(disponible.height()) / fenetreDesignee(1024).height());
    // A smaller factor lets more of the screen's width be seen, which can change the designed
    // width, so each step asks for it again. A free height of 768 starts the search at 768 / 486,
    // or 1.580.
    for (; f > 0.001; f -= 0.001) {
        const QSize fenetre = fenetreDesignee(int(std::floor(ecran.width() / f)));
        if (fenetre.width() * f <= disponible.width() && fenetre.height() * f <= disponible.height())
            break;
    }
    // Repeated subtraction leaves tiny binary errors; the margin in auMillieme keeps them from
    // costing a whole thousandth.
    return auMillieme(std::max(f, 0.001));
}

double facteurPleinEcran(QSize ecran)
{
    if (ecran.isEmpty())
        return 1.0;
    const QSize dessin = fenetreDesignee(1024) - cadreFenetre;
    return auMillieme(std::min(double(ecran.width()) / dessin.width(), double(ecran.height()) / dessin.height()));
}

double facteur() { return s_facteur; }

double facteurQt() { return s_facteurQt; }

void appliquerFacteur(double facteur)
{
    // Kept before the early return: going from 0.8 to 0.5 leaves Qt at 1, yet facteur() must
    // change. Affichage::appliquer makes the same comparison to decide whether windows are made
    // again, so the two tests must agree.
    s_facteur = facteur;
    const double qt = std::max(1.0, facteur);
    if (qt == s_facteurQt)
        return;
    s_facteurQt = qt;
    // Qt replaces its global factor here, so the desktop's is multiplied in each time: 1.5 on the
    // desktop and 1.2 here give 1.8.
    QHighDpiScaling::setGlobalFactor(facteurBureau() * qt);
}

QSize ecranDip(const QScreen *ecran)
{
    // At factor 1.5 a 1920-pixel width is reported as 1280, and the product restores 1920. Without
    // a screen the size is empty.
    return ecran ? (QSizeF(ecran->geometry().size()) * s_facteurQt).toSize() : QSize();
}

QSize disponibleDip(const QScreen *ecran)
{
    return ecran ? (QSizeF(ecran->availableGeometry().size()) * s_facteurQt).toSize() : QSize();
}

Reglage lireReglage()
{
    const QSettings s = reglages();
    Reglage r;
    r.pleinEcran = s.value(QStringLiteral("affichage/pleinEcran"), false).toBool();
    r.zoom = s.value(QStringLiteral("affichage/zoom"), 0.0).toDouble();
    return r;
}

void ecrireReglage(const Reglage &reglage)
{
    QSettings s = reglages();
    s.setValue(QStringLiteral("affichage/pleinEcran"), reglage.pleinEcran);
    // No zoom chosen: the window fits whatever screen the computer has next.
    if (reglage.zoom > 0)
        s.setValue(QStringLiteral("affichage/zoom"), reglage.zoom);
    else
        s.remove(QStringLiteral("affichage/zoom"));
}

double facteurPour(const Reglage &reglage, QSize ecran, QSize disponible)
{
    if (reglage.pleinEcran)
        return facteurPleinEcran(ecran);
    const double ajuste = std::min(facteurAjustement(disponible, fenetreDesignee(ecran.width())),
                                   facteurReduction(disponible));
    if (!(reglage.zoom > 0))
        return ajuste;
    // A zoom chosen on a larger screen shrinks to this one.
    const double plafond = std::max(ajuste, facteurMaximal(ecran, disponible));
    // The lower bound follows ajuste below zoomMinimal on a very small screen, and plafond is at
    // least ajuste, so the bounds never cross, as std::clamp requires.
    return std::clamp(reglage.zoom, std::min(zoomMinimal, ajuste), plafond);
}

Reglage preparerEchelle()
{
    Reglage reglage = lireReglage();
    const QScreen *ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return reglage;
    // From here zoom holds the computed factor, even if none was chosen; storing this result would
    // turn an automatic fit into a chosen zoom.
    reglage.zoom = facteurPour(reglage, ecranDip(ecran), disponibleDip(ecran));
    appliquerFacteur(reglage.zoom);
    return reglage;
}

int hauteurBarreMenu(const QMenuBar &barre, int largeur)
{
    // As QMainWindow's layout asks it.
    const int hauteur = barre.heightForWidth(largeur);
    return hauteur >= 0 ? hauteur : barre.sizeHint().height();
}

} // namespace ajustement
