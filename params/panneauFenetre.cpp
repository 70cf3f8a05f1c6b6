// Seam: the parameter panel.
#include "app/Unit1.h"

void TForm1::MenuItem8Click(QObject *) {}
void TForm1::afficherParam() {}
void TForm1::quitterParam() {}
void TForm1::differenciation() {}
void TForm1::BitBtn10Click(QObject *) {}
void TForm1::BitBtn5Click(QObject *) {}
void TForm1::BitBtn7Click(QObject *) {}
void TForm1::ComboBox2Exit(QObject *) {}
void TForm1::Edit3Exit(QObject *) {}
void TForm1::Edit4Exit(QObject *) {}
void TForm1::TrackBar1Exit(QObject *) {}
void TForm1::TrackBar1Change(QObject *) {}
void TForm1::TrackBar2Change(QObject *) {}
void TForm1::Edit3KeyPress(QObject *, QChar &) {}
void TForm1::Edit4KeyPress(QObject *, QChar &) {}
void TForm1::Edit3DblClick(QObject *) {}
void TForm1::Edit4DblClick(QObject *) {}
void TForm1::Edit3Change(QObject *) {}
