/*
 * Two drawing widgets: Forme paints a white outlined shape, LabelDessin shows the image drawn
 * through toile once one exists.
 */
#include "app/formes.h"

#include <QPainter>

Forme::Forme(Genre genre, QWidget *parent) : QWidget(parent), m_genre(genre) {}

void Forme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_genre == Genre::Ellipse);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // Half a pixel inwards keeps the outline inside: a width of 10 runs from 0.5 to 9.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_genre == Genre::Ellipse)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

LabelDessin::LabelDessin(QWidget *parent) : QLabel(parent) {}

QImage &LabelDessin::toile()
{
    // After a resize the old drawing is kept at the top left, cropped if the label shrank.
    if (m_toile.size() != size()) {
        QImage nouvelle(size(), QImage::Format_RGB32);
        nouvelle.fill(palette().color(QPalette::Window));
        if (!m_toile.isNull()) {
            QPainter p(&nouvelle);
            p.drawImage(0, 0, m_toile);
        }
        m_toile = nouvelle;
    }
    return m_toile;
}

void LabelDessin::paintEvent(QPaintEvent *e)
{
    if (m_toile.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, m_toile);
}
