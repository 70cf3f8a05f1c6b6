#pragma once
// The designer's drawable label.

#include <QImage>
#include <QLabel>

#include <functional>

// A label with a canvas: what is drawn on the canvas stays until drawn over,
// and the widget shows it on every repaint. The canvas follows the size.
class LabelDessin : public QLabel
{
    Q_OBJECT
public:
    explicit LabelDessin(QWidget *parent);
    // The drawing surface, sized to the label's client area, at the screen's
    // pixel ratio (its width and height in device pixels).
    QImage &toile();
    // Shows what was drawn on the canvas.
    void montrer() { update(); }
    // What draws the canvas again when it no longer fits the label: the
    // label widened for another screen, or drawn at another scale, would
    // otherwise show part of an old drawing.
    void redessinerAvec(std::function<void()> dessin) { m_redessiner = std::move(dessin); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_toile;
    std::function<void()> m_redessiner;
};
