#pragma once
// The reader of result lines: the three forms the program writes and the
// lines nobody can read, each given back as a PartieLue.

#include "regles/partieLue.h"

#include <QHash>
#include <QStringList>

// Reads many lines at once: a class shares a handful of dates over thousands of
// lines, and reading a date by locale is the slow part.
class LecteurParties
{
public:
    LecteurParties();

    PartieLue lire(const QString &ligne);

    // The game lines of a history (the lines after the level): the heading and
    // blank lines are no game, every other line gives one game, in order.
    // Its dates are read the way that file writes them (ordreDates), whatever
    // this PC's own date format.
    QList<PartieLue> lireHistorique(const QStringList &historique);

    // Tries the user's short format, then dd/MM/yyyy, dd/MM/yy, yyyy-MM-dd and
    // M/d/yy; an invalid date when none reads the text. A date of figures
    // (05/01/2027, 1/5/27, 05.01.27) is read in the order given, where it
    // does not tell it itself (a 13 or more).
    enum class Ordre { Systeme, JourMois, MoisJour };
    QDate lireDate(const QString &texte, Ordre ordre = Ordre::Systeme);

    // Result lines are written in the short date format of the PC that
    // saved them, and a class folder on the school's share is written by
    // PCs of any setting: the order of day and month in a file's dates is
    // taken from those dates. A day over 12 tells it; otherwise the order in
    // which the dates follow each other in time, as games are written one
    // after the other; otherwise this PC's own format.
    static Ordre ordreDates(const QStringList &dates);

private:
    QStringList m_formats;
    QHash<QString, QDate> m_dates[3];
    QString m_derniereDate;
    QDate m_dernierJour;
    Ordre m_ordre = Ordre::Systeme;
};
