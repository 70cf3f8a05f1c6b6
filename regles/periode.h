#pragma once
// The stretch of time the teacher looks at: every game, those since a day,
// this week, this month, or the class's own period (dates the teacher set,
// kept by classe/periodeClasse). One value filters the table, the chart, the
// export and the reports alike.

#include "regles/partieLue.h"

#include <QDate>
#include <QList>
#include <QString>

struct Periode
{
    enum class Genre { Tout, Depuis, Semaine, Mois, Classe };

    Genre genre = Genre::Tout;
    // The first and the last day kept; an invalid day leaves that side open.
    // Semaine and Mois hold the days they stood for when they were made.
    QDate debut, fin;

    static Periode tout() { return {}; }
    static Periode depuis(QDate jour);
    // From the Monday of aujourdhui's week, from the first of its month.
    static Periode semaine(QDate aujourdhui);
    static Periode mois(QDate aujourdhui);
    // The class's period; its dates are read from the class folder when
    // they are invalid here (classe/periodeClasse).
    static Periode classe(QDate debut = {}, QDate fin = {});

    bool contient(QDate jour) const;

    // The games of the period, in their order. A line whose date cannot be
    // read (a damaged line, a date in no known form) was written after the
    // line before it: it is kept when that line is. « Tout » keeps every line.
    QList<PartieLue> filtrer(const QList<PartieLue> &parties) const;

    // Where each game stands: before the period, in it (those filtrer
    // keeps), or after it; a line whose date cannot be read stands with the
    // line before it.
    enum class Place { Avant, Pendant, Apres };
    QList<Place> placer(const QList<PartieLue> &parties) const;

    // For the teacher: « Toutes les parties », « Cette semaine (depuis le
    // 14/12/2026) », « Cette période (du 01/09/2026 au 20/10/2026) »…
    QString libelle() const;

    bool operator==(const Periode &) const = default;
};

namespace periode {

// A day as the teacher types it: 14/12/2026 or 2026-12-14; invalid otherwise.
QDate lireJour(const QString &texte);

// The value of --periode: tout, semaine, mois, classe, depuis:JOUR or
// JOUR:JOUR (JOUR as lireJour reads it). False when the text is none of them.
// « semaine » and « mois » count from aujourdhui; « classe » leaves its dates
// to be read from the class folder.
bool depuisTexte(const QString &texte, QDate aujourdhui, Periode &p);

// What depuisTexte reads, for --help and error messages.
QString formes();

} // namespace periode
