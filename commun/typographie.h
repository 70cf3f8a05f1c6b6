#pragma once
// French typography of the program's own texts, where they are shown (boxes,
// the teacher's windows, the reports): the spaces a line must never break at.

#include <QString>

namespace typographie {

inline constexpr QChar insecable{0x00A0};     // before « : », inside « … », between a number and its word
inline constexpr QChar fineInsecable{0x202F}; // before « ; », « ! », « ? »

// The text with those spaces made non-breaking: « « », « » », « : »,
// « ; », « ! », « ? », and the space between a figure and the word after it
// (« 10 points », « 1 élève », « 3 min »). Other spaces are left as they are.
QString insecables(const QString &texte);

// « 1 point », « 0 point », « 12 points », « 1,5 point »: French puts a
// number below 2 in the singular. The space is non-breaking.
QString nombre(double valeur, const QString &chiffres, const QString &singulier, const QString &pluriel);
QString nombre(int valeur, const QString &singulier, const QString &pluriel);

} // namespace typographie
