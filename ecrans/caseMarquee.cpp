#include "ecrans/caseMarquee.h"

#include <QPainter>
#include <QPainterPath>

CaseMarquee::CaseMarquee(QWidget *parent) : QLineEdit(parent) {}

void CaseMarquee::marquer(Marque marque)
{
    if (m_marque == marque)
        return;
    m_marque = marque;
    update();
}

QRect CaseMarquee::zoneMarque() const
{
    // A quarter of the box's height, at least 12 pixels, so a narrow box of a
    // long row still shows a readable mark.
    const int cote = qBound(12, height() / 3, 24);
    return QRect(width() - cote - 2, 2, cote, cote);
}

void CaseMarquee::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_marque == Marque::Aucune)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF zone = zoneMarque();
    // A white disc under a black mark: high contrast on green and on red alike,
    // whatever colours the pupil sees.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(zone);
    const qreal c = zone.width();
    QPen trait(Qt::black, qMax<qreal>(2.0, c / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    const QPointF o = zone.topLeft();
    if (m_marque == Marque::Juste) {
        QPainterPath coche;
        coche.moveTo(o + QPointF(0.22 * c, 0.52 * c));
        coche.lineTo(o + QPointF(0.42 * c, 0.72 * c));
        coche.lineTo(o + QPointF(0.78 * c, 0.30 * c));
        p.drawPath(coche);
    } else {
        p.drawLine(o + QPointF(0.28 * c, 0.28 * c), o + QPointF(0.72 * c, 0.72 * c));
        p.drawLine(o + QPointF(0.72 * c, 0.28 * c), o + QPointF(0.28 * c, 0.72 * c));
    }
}
