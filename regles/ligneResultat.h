#pragma once
// The dated lines of the results log. Each is made of pieces joined with
// nothing between them; the kind of sequence (« Suites croissantes ») and
// the operator (« (+2) ») bring their own outer blanks, hence the doubled
// blanks of the individual and closing lines.

#include "regles/sens.h"

#include <QDate>
#include <QString>

#include <functional>

namespace ligneResultat {

// A game played on the levels, recorded at its end or when a command leaves it.
QString niveau(const QString &date, int niveauJoue, Sens sens, int mini, int maxi, int points);

// What the individual and closing lines say of the game: the kind of
// sequence they name, and the operator of the rows played (its direction
// and step).
struct Suites
{
    Sens nommees;
    Sens sens;
    int ecart;
};
// The kind named: increasing when the pupil's set or the row is, so a set
// of increasing sequences names them even while a decreasing level is played.
Sens suitesNommees(Sens parametres, Sens rangee);

// A game played with the pupil's own parameters; mini and maxi are those of
// the set, written as the texts they are.
QString individuel(const QString &date, const Suites &suites, const QString &mini, const QString &maxi, int points);

// A game on the levels recorded as the window closes: the level and the
// individual range are both shown.
QString cloture(const QString &date, int niveau, const Suites &suites, const QString &mini, const QString &maxi,
                int points);

// Today in the user's short date format.
QString dateDuJour();

// Tests fix the day; an empty function gives the system clock back. Returns
// the previous source.
using SourceDate = std::function<QDate()>;
SourceDate remplacerJour(SourceDate source);

} // namespace ligneResultat
