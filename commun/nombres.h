#pragma once
// Whole numbers as they are typed or stored.

#include <QString>

namespace nombres {

// Whole number in decimal; anything else is refused (ErreurSuites) with a
// French message naming the text.
int versEntier(const QString &texte);

// The most characters an int takes in decimal: « -2147483648 ».
inline constexpr int chiffresEntierMax = 11;

} // namespace nombres
