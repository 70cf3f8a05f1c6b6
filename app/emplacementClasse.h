#pragma once
// Where the class lives for this run: the pupils' folder and its Param/
// sub-folder. main sets it from the command line or the setting before the
// window is built, so the window lists the right pupils from its first step;
// the game state takes its two folders from here.

#include <QString>

namespace emplacementClasse {

// Both paths end with '/'. Until definir is called, they are the folders below
// the working directory where classes have always been kept.
QString eleves();
QString param();

// True while the folders are the usual ones below the working directory.
bool parDefaut();

void definir(const QString &eleves, const QString &param);

// Back to the usual folders (tests that moved the class put it back).
void retablir();

} // namespace emplacementClasse
