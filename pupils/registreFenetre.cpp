// Seam: the pupil register, the pupil file and the results log.
#include "app/Unit1.h"

void TForm1::Toutdebut() {}
void TForm1::Button5Click(QObject *) {}
void TForm1::ComboBox1Change(QObject *) {}
void TForm1::Edit2DblClick(QObject *) {}
void TForm1::MenuItem6Click(QObject *) {}
void TForm1::inscrit(const QString &, const QString &, const QString &) {}
void TForm1::chargeinfos() {}
void TForm1::enregistrer(const QString &, const QString &) {}
void TForm1::sauveResultat() {}
void TForm1::FormClose(QObject *) {}
