#pragma once
// Who offers the program, as "A propos ..." tells it. Kept here alone so that
// a school can put its own name and address without touching the code.

#include <QString>

namespace auteur {

inline QString nom() { return QStringLiteral("l'équipe Suites"); }
inline QString contact() { return QStringLiteral("suites@ecole.invalid"); }

} // namespace auteur
