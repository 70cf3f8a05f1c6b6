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

    // The class's period with its dates; both invalid when none were set or
    // the file cannot be read (the period then shows every game).
    Periode lire() const;
    // Throws ErreurSuites naming the file; the previous file is then untouched.
    void definir(QDate debut, QDate fin);

    // A period « classe » without dates gets the class's; any other is
    // returned as it is.
    Periode completer(const Periode &p) const;

private:
    QString m_chemin;
};
