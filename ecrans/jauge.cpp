#include "ecrans/jauge.h"

#include "commun/couleur.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace jauge {
namespace {

struct Crayon
{
    QColor couleur;
    int largeur;
};

// The designer's Rectangle(x1, y1, x2, y2): it covers x1 to x2 - 1 and y1 to
// y2 - 1, filled with the brush; the pen runs along the outermost covered
// pixels, a wider pen centred on them. A rectangle turned inside out (the bar
// before its first tick) draws nothing.
void rectangle(QPainter &p, int x1, int y1, int x2, int y2, const Crayon &crayon, const QColor &brosse)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const int droite = x2 - 1, bas = y2 - 1;
    p.fillRect(QRect(QPoint(x1, y1), QPoint(droite, bas)), brosse);
    const int avant = (crayon.largeur - 1) / 2, apres = crayon.largeur - 1 - avant;
    const auto bande = [&](int gauche, int haut, int dr, int bs) {
        p.fillRect(QRect(QPoint(gauche, haut), QPoint(dr, bs)), crayon.couleur);
    };
    bande(x1 - avant, y1 - avant, x1 + apres, bas + apres);
    bande(droite - avant, y1 - avant, droite + apres, bas + apres);
    bande(x1 - avant, y1 - avant, droite + apres, y1 + apres);
    bande(x1 - avant, bas - avant, droite + apres, bas + apres);
}

// The halo round the points, in pixels beyond the figures' outline.
constexpr int largeurHalo = 2;

// The canvas in the label's coordinates, whatever its pixel ratio.
QSize taillePeinte(const QImage &toile) { return (QSizeF(toile.size()) / toile.devicePixelRatio()).toSize(); }

} // namespace

void dessinerProgression(QImage &toile, PartFaite faite)
{
    const QSize taille = taillePeinte(toile);
    const int w = taille.width(), h = taille.height();
    QPainter p(&toile);
    rectangle(p, 0, 0, w, h, {couleurLcl(0x00FFFF00), 3}, couleurLcl(fond));
    rectangle(p, 2, 2, w * faite.centiemes / PartFaite::entiere, h - 2, {couleurLcl(0x00008000), 1},
              couleurLcl(0x0000FF00));
}

void dessinerPoints(QImage &toile, int points)
{
    QFont police(QStringLiteral("Times"));
    police.setPointSize(48);
    const QString texte = QString::number(points);
    const QFontMetrics mesure(police, &toile);
    const int tw = mesure.horizontalAdvance(texte), th = mesure.height();
    QPainter p(&toile);
    p.setFont(police);
    p.setBackgroundMode(Qt::TransparentMode);
    const QSize taille = taillePeinte(toile);
    const QPoint origine((taille.width() - tw) / 2, (taille.height() - th) / 2 + mesure.ascent());
    // A thin white halo round the black figures: black on the gauge's purple
    // is 3.4:1, less than 3:1 for a pupil who does not see red; against the
    // halo the figures stand out for every eye, on the purple and the green
    // bar. The figures drawn in white around their place, as they are drawn.
    p.setPen(Qt::white);
    for (int dx = -largeurHalo; dx <= largeurHalo; ++dx)
        for (int dy = -largeurHalo; dy <= largeurHalo; ++dy)
            if ((dx || dy) && dx * dx + dy * dy <= largeurHalo * largeurHalo + 1)
                p.drawText(origine + QPoint(dx, dy), texte);
    p.setPen(Qt::black);
    p.drawText(origine, texte);
}

} // namespace jauge
