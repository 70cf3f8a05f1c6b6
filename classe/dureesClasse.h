#pragma once
// The game lengths of a class, kept in its hidden settings, never in the
// pupil's or parameter file.

#include "regles/dureePartie.h"

#include <QHash>
#include "classe/dossierClasse.h"

#include <QString>

// The store of a class: one line per pupil whose games are not of normal length.
class DureesClasse
{
public:
    explicit DureesClasse(const DossierClasse &classe);

    QString chemin() const { return m_chemin; }

    // Normal for a pupil without a line, and when the file is missing or a
    // line cannot be read (the game then stays as designed).
    DureePartie dureePour(const QString &nom) const;
    // Throws ErreurSuites naming the file; the previous file is then untouched.
    void definirDuree(const QString &nom, const DureePartie &duree);
    // Every pupil whose games are not of normal length, read once.
    QHash<QString, DureePartie> toutes() const;

private:

    QString m_chemin;
};
