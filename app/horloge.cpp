// Seam: the game clock, the gauge and the score.
#include "app/Unit1.h"

void TForm1::Timer2Timer(QObject *) {}
void TForm1::gaugeProgress(int) {}
void TForm1::lescore(int) {}
