#pragma once
// The order of pupils' names in the lists: French alphabetical order, case
// ignored, numbers by their value (« Élève 2 » before « Élève 10 »), and
// names that order finds equal (« Paul », « paul ») by their characters.
//
// It is the order of Qt's French collator. Names made only of the letters,
// digits and signs a French class uses are ordered here without it: opening
// the collator loads about 2 MB of ICU's tables, the largest single cost of
// the program's start, only to sort a list of plain names.

#include <QStringList>

namespace ordreNoms {

// The names in order.
void trier(QStringList &noms);

// True when the name is made only of the characters ordered without the
// collator: letters a to z with the accents of French (and á í ó ú ý ñ),
// digits, space, « _ - , . ' ’ ».
bool simple(QStringView nom);

} // namespace ordreNoms
