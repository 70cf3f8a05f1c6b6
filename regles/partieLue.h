#pragma once
// One recorded game read back from a pupil's history: the three forms of
// result line the program writes, and lines nobody can read (typed into the
// memo, damaged by hand), which are kept with their text so that the teacher
// sees them rather than losing them.

#include "regles/sens.h"

#include <QDate>

#include <optional>
#include <QList>
#include <QString>

struct PartieLue
{
    enum class Forme { Niveaux, Individuelle, Cloture, Illisible };

    Forme forme = Forme::Illisible;
    QDate date;        // invalid when no known format reads the date
    QString dateTexte; // the date as written
    int niveau = 0;    // 0 for an individual game: it has no level
    std::optional<Sens> sens; // none when the line names none the program writes
    QString suiteTexte; // "C", "D", "Suites croissantes"… as written
    int points = 0;
    QString texte; // the whole line

    // The range, as written; kept as places in the line, so that reading a
    // long history makes no string per bound.
    QString mini() const { return texte.sliced(debutMini, longueurMini); }
    QString maxi() const { return texte.sliced(debutMaxi, longueurMaxi); }
    qsizetype debutMini = 0, longueurMini = 0, debutMaxi = 0, longueurMaxi = 0;

    bool lisible() const { return forme != Forme::Illisible; }
    bool aNiveau() const { return forme == Forme::Niveaux || forme == Forme::Cloture; }
};

// « croissante », « décroissante », or the text as written when neither.
QString libelleSens(const PartieLue &p);
