#pragma once
// The gauge under the row: a frame, a bar that grows with the game clock and
// the points written over it, drawn on the canvas of the label "gauge".

#include <QColor>

class QImage;

namespace jauge {

// The gauge's colour before the first game, and at the start of every game.
QColor fondDessine();

// The frame and the bar after n ticks of a game (dureePartie::ticsParPartie in
// all), over the whole canvas.
void dessinerProgression(QImage &toile, int n, const QColor &fond);
// The points, centred, over whatever is drawn.
void dessinerPoints(QImage &toile, int points);

} // namespace jauge
