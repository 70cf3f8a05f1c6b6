#pragma once
// The gauge under the row: a frame, a bar that grows with the game clock and
// the points written over it, drawn on the canvas of the label "gauge".

#include "regles/dureePartie.h"

#include <QtGlobal>

class QImage;

namespace jauge {

// The gauge's background, before the first game and during every game; the
// label "gauge" has it too.
inline constexpr quint32 fond = 0x00AA10AA;

// The frame and the bar with this share of the game done, over the whole canvas.
void dessinerProgression(QImage &toile, PartFaite faite);
// The points, centred, over whatever is drawn.
void dessinerPoints(QImage &toile, int points);

} // namespace jauge
