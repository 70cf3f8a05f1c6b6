#include "fenetre/ajustement.h"

#include "regles/dimensions.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ajustement {

QSize fenetreDesignee(int largeurEcranDip)
{
    return QSize(largeursPour(largeurEcranDip)[0], 423 + hauteurMenu) + cadreFenetre;
}

double facteurAjustement(QSize ecranDisponibleDip, QSize fenetreDesigneeDip)
{
    if (ecranDisponibleDip.isEmpty() || fenetreDesigneeDip.isEmpty())
        return 1.0;
    const double largeur = double(ecranDisponibleDip.width()) / fenetreDesigneeDip.width();
    const double hauteur = double(ecranDisponibleDip.height()) / fenetreDesigneeDip.height();
    // Rounded down to a thousandth: the scale factor is written with three decimals.
    return std::min(1.0, std::floor(std::min(largeur, hauteur) * 1000.0) / 1000.0);
}

double preparerEchelle(int &argc, char **argv)
{
    double facteur = 1.0;
    {
        QGuiApplication mesure(argc, argv);
        const QScreen *ecran = QGuiApplication::primaryScreen();
        if (!ecran)
            return 1.0;
        facteur = facteurAjustement(ecran->availableGeometry().size(), fenetreDesignee(ecran->geometry().width()));
    }
    if (facteur < 1.0) {
        bool lu = false;
        double echelle = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&lu);
        if (!lu || echelle <= 0)
            echelle = 1.0;
        qputenv("QT_SCALE_FACTOR", QByteArray::number(std::floor(echelle * facteur * 1000.0) / 1000.0, 'f', 3));
    }
    return facteur;
}

} // namespace ajustement
