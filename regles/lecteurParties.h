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
    QList<PartieLue> lireHistorique(const QStringList &historique);

    // Tries the user's short format, then dd/MM/yyyy, dd/MM/yy, yyyy-MM-dd and
    // M/d/yy; an invalid date when none reads the text.
    QDate lireDate(const QString &texte);

private:
    QStringList m_formats;
    QHash<QString, QDate> m_dates;
    QString m_derniereDate;
    QDate m_dernierJour;
};
