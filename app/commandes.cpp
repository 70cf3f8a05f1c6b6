// Seam: the buttons and menu commands that move between screens and levels.
#include "app/Unit1.h"

void TForm1::BitBtn1Click(QObject *) {}
void TForm1::BitBtn8Click(QObject *) {}
void TForm1::BitBtn6Click(QObject *) {}
void TForm1::BitBtn2Click(QObject *) {}
void TForm1::BitBtn3Click(QObject *) {}
void TForm1::BitBtn4Click(QObject *) {}
void TForm1::MenuItem4Click(QObject *) {}
void TForm1::MenuItem5Click(QObject *) {}
void TForm1::MenuItem9Click(QObject *) {}
void TForm1::MenuItem2Click(QObject *) {}
