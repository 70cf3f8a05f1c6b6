#pragma once
// The teacher code's file, « .classe/reglages.ini » of the class folder: a
// [code] section with the salt, the number of rounds and the salted hash,
// never the code itself. Read here and changed here only, under the file's
// lock like every file of the class folder; what a code is and how it is
// checked is the teacher's corner's business.

#include "classe/dossierClasse.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace reglagesCode {

// The rounds a stored hash may claim: fewer would make a copied file quick
// to try every short code on, more would freeze the program at each code
// typed. A count outside this means a damaged file.
inline constexpr int iterationsMin = 10000;
inline constexpr int iterationsMax = 1000000;
inline constexpr int tailleSel = 16;
inline constexpr int tailleEmpreinte = 32;

struct Reglages
{
    QByteArray sel, empreinte;
    int iterations = 0;
    // False for a file that cannot be read or whose code lines make no sense.
    bool lisible = true;
    bool codeDefini() const { return !lisible || !empreinte.isEmpty(); }
};

QString chemin(const DossierClasse &classe);

Reglages lire(const QString &chemin);

// Under the file's lock, from the file as it is now: `changer` gets its
// settings and returns false to leave the file alone; otherwise they are
// written back (no code when the hash is empty), the file's other lines kept.
// Throws ErreurSuites naming the file.
void modifier(const QString &chemin, const std::function<bool(Reglages &r)> &changer);

} // namespace reglagesCode
