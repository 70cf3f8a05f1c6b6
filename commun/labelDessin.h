#pragma once
// The designer's drawable label.

#include <QImage>
#include <QLabel>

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

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage m_toile;
};
