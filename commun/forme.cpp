/*
 * Draws the figure from the widget's current size at each repaint.
 */
#include "commun/forme.h"

#include <QPainter>

Forme::Forme(Genre genre, QWidget *parent) : QWidget(parent), m_genre(genre) {}

void Forme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_genre == Genre::Ellipse);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Inset by half the pen's width: 10 pixels become 0.5 to 9.5, so the outline is not clipped.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_genre == Genre::Ellipse)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}
