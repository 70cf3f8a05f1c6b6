#pragma once
// The dates of « Cette période » that the teacher set for a class, kept in
// its hidden settings (.classe/periode.ini), so that every PC of the class
// and the command line see the same period.

#include "regles/periode.h"

#include "classe/dossierClasse.h"

#include <QString>

class PeriodeClasse
{
public:
    explicit PeriodeClasse(const DossierClasse &classe);

    QString chemin() const { return m_chemin; }

    // The file as read: its period, and why it cannot be used as it stands
    // (empty when it can). A file that cannot be read, a day missing or not
    // a date, a first day after the last: a period that would show no game
    // with no word said.
    struct Lecture
    {
        Periode periode;
        QString probleme;
    };
    Lecture examiner() const;

    // The class's period with its dates as far as they can be read; both
    // invalid when none were set or the file cannot be read.
    Periode lire() const { return examiner().periode; }
    // Throws ErreurSuites naming the file, or saying why the days are
    // refused (a first day after the last, a day missing); the previous file
    // is then untouched.
    void definir(QDate debut, QDate fin);

    // A period « classe » without dates gets the class's; any other is
    // returned as it is. Throws ErreurSuites when the class's period cannot
    // be used (examiner), rather than reading none of its games.
    Periode completer(const Periode &p) const;

private:
    QString m_chemin;
};

namespace periodeClasse {

// Why these days make no period: the first after the last (empty when they
// make one).
QString refus(QDate debut, QDate fin);

} // namespace periodeClasse
