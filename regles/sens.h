#pragma once
// The direction of a sequence: one type, with every way the program writes
// it in one place: its letter in the files, the results log and the level
// table, the words of the results log, its French word, its sign.

#include <QString>
#include <QStringView>

#include <optional>

enum class Sens { Croissant, Decroissant };

namespace sens {

// « C » or « D », as a parameter file and a level line of the results log hold it.
QString lettre(Sens s);
// The letter read back: nothing for any other text.
std::optional<Sens> depuisLettre(QStringView texte);

// « Suites croissantes », « Suites décroissantes », as an individual line of
// the results log names the game (without the blanks around it).
QString suites(Sens s);
// The same read back: nothing for any other text.
std::optional<Sens> depuisSuites(QStringView texte);

// The French word: « croissante », « décroissante »; « croissantes »,
// « décroissantes » for several.
QString mot(Sens s);
QString motPluriel(Sens s);

// The sign of the step between two boxes: '+' or '-'.
QChar signe(Sens s);

} // namespace sens
