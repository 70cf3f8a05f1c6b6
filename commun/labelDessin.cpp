#include "commun/labelDessin.h"

#include <QPainter>

LabelDessin::LabelDessin(QWidget *parent) : QLabel(parent) {}

QImage &LabelDessin::toile()
{
    // One canvas pixel per screen pixel: drawn in the label's coordinates,
    // the bar and the points stay sharp on a scaled screen.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_toile.size() != pixels || m_toile.devicePixelRatio() != ratio) {
        QImage nouvelle(pixels, QImage::Format_RGB32);
        nouvelle.setDevicePixelRatio(ratio);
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
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (!m_toile.isNull() && m_redessiner && (m_toile.size() != pixels || m_toile.devicePixelRatio() != devicePixelRatioF()))
        m_redessiner();
    if (m_toile.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, m_toile);
}
