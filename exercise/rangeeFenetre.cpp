// Seam: the row of boxes, its making and its checking.
#include "app/Unit1.h"

void TForm1::miseEnPlace(int) {}
void TForm1::proposer1() {}
bool TForm1::dansLarray(int, QList<int>) { return false; }
void TForm1::creerCases(int) {}
void TForm1::effacerCases(int) {}
void TForm1::calibrer(const QString &) {}
void TForm1::keyPressCEdit(QObject *, QChar &) {}
void TForm1::dblClicCEdit(QObject *) {}
void TForm1::changeCEdit(QObject *) {}
void TForm1::ComboBox5Change(QObject *) {}
void TForm1::verifier() {}
void TForm1::Timer4Timer(QObject *) {}
