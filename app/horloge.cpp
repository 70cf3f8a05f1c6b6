// The game clock, the gauge that grows with it and the points written over
// the gauge.

#include "app/Unit1.h"

#include "app/plateforme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int ticsPartie = 100;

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

} // namespace

void TForm1::Timer2Timer(QObject *)
{
    ++m_etat.ticsJeu;
    gaugeProgress(m_etat.ticsJeu);
    lescore(m_etat.points);
    if (m_etat.ticsJeu != ticsPartie)
        return;
    Timer2->stop();
    effacerCases(m_etat.nbCases);
    plateforme::message(this, QStringLiteral("C'est fini pour cette fois."));
    Fini->show();
    sauveResultat();
}

void TForm1::gaugeProgress(int n)
{
    const int w = gauge->width(), h = gauge->height();
    // Before the first game the gauge has only its designed colour.
    const QColor fond = m_etat.couleurJauge.isValid() ? m_etat.couleurJauge : couleurLcl(0x00AA10AA);
    {
        QPainter p(&gauge->toile());
        rectangle(p, 0, 0, w, h, {couleurLcl(0x00FFFF00), 3}, fond);
        rectangle(p, 2, 2, w * n / ticsPartie, h - 2, {couleurLcl(0x00008000), 1}, couleurLcl(0x0000FF00));
    }
    gauge->montrer();
}

void TForm1::lescore(int v)
{
    QFont police(QStringLiteral("Times"));
    police.setPointSize(48);
    const QString texte = QString::number(v);
    gaugeProgress(m_etat.ticsJeu);
    QImage &toile = gauge->toile();
    const QFontMetrics mesure(police, &toile);
    const int tw = mesure.horizontalAdvance(texte), th = mesure.height();
    {
        QPainter p(&toile);
        p.setFont(police);
        p.setPen(Qt::black);
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText((gauge->width() - tw) / 2, (gauge->height() - th) / 2 + mesure.ascent(), texte);
    }
    gauge->montrer();
}
