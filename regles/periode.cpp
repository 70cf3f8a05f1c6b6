/*
 * Builds periods, reads them from text, words them in French and sifts recorded games by them. A
 * period carries a kind and two inclusive day bounds, and an invalid bound leaves its side open.
 * The factories fix the bounds once from the days they are given, so contient, filtrer and placer
 * never ask for the current date. filtrer and placer walk the games in list order and let an
 * undated line follow the one before it, so the list must stay in the order it was written.
 */
#include "regles/periode.h"

namespace {

QString jour(QDate d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

Periode Periode::depuis(QDate jour)
{
    Periode p;
    p.genre = Genre::Depuis;
    p.debut = jour;
    return p;
}

Periode Periode::semaine(QDate aujourdhui)
{
    Periode p;
    p.genre = Genre::Semaine;
    // Goes back to Monday: on a Wednesday (3) it adds -2 days, on a Sunday (7) it adds -6.
    p.debut = aujourdhui.addDays(1 - aujourdhui.dayOfWeek()); // Qt counts Monday as 1
    return p;
}

Periode Periode::mois(QDate aujourdhui)
{
    Periode p;
    p.genre = Genre::Mois;
    p.debut = QDate(aujourdhui.year(), aujourdhui.month(), 1);
    return p;
}

Periode Periode::classe(QDate debut, QDate fin)
{
    Periode p;
    p.genre = Genre::Classe;
    p.debut = debut;
    p.fin = fin;
    return p;
}

bool Periode::contient(QDate jour) const
{
    if (genre == Genre::Tout)
        return true;
    // An invalid day must stop here, since with both bounds open the next test would accept it.
    if (!jour.isValid())
        return false;
    return (!debut.isValid() || jour >= debut) && (!fin.isValid() || jour <= fin);
}

QList<PartieLue> Periode::filtrer(const QList<PartieLue> &parties) const
{
    if (genre == Genre::Tout || (!debut.isValid() && !fin.isValid()))
        return parties;
    QList<PartieLue> gardees;
    // Undated lines ahead of the first dated one have nothing to follow and are dropped.
    bool precedenteGardee = false;
    for (const PartieLue &p : parties) {
        if (p.lisible() && p.date.isValid())
            precedenteGardee = contient(p.date);
        if (precedenteGardee)
            gardees.append(p);
    }
    return gardees;
}

QList<Periode::Place> Periode::placer(const QList<PartieLue> &parties) const
{
    QList<Place> places;
    places.reserve(parties.size());
    const bool toutes = genre == Genre::Tout || (!debut.isValid() && !fin.isValid());
    // Starting at Avant gives leading undated lines the place that matches filtrer, which drops
    // them.
    Place precedente = toutes ? Place::Pendant : Place::Avant;
    for (const PartieLue &p : parties) {
        // Both bounds count as inside: only a date strictly before debut or strictly after fin
        // leaves Pendant.
        if (!toutes && p.lisible() && p.date.isValid())
            precedente = debut.isValid() && p.date < debut ? Place::Avant
                         : fin.isValid() && p.date > fin   ? Place::Apres
                                                           : Place::Pendant;
        places.append(precedente);
    }
    return places;
}

QString Periode::libelle() const
{
    switch (genre) {
    case Genre::Tout:
        return QStringLiteral("Toutes les parties");
    case Genre::Depuis:
        return QStringLiteral("Depuis le %1").arg(jour(debut));
    case Genre::Semaine:
        return QStringLiteral("Cette semaine (depuis le %1)").arg(jour(debut));
    case Genre::Mois:
        return QStringLiteral("Ce mois-ci (depuis le %1)").arg(jour(debut));
    case Genre::Classe:
        if (!debut.isValid() && !fin.isValid())
            return QStringLiteral("Cette période (dates non choisies : toutes les parties)");
        if (!fin.isValid())
            return QStringLiteral("Cette période (depuis le %1)").arg(jour(debut));
        if (!debut.isValid())
            return QStringLiteral("Cette période (jusqu'au %1)").arg(jour(fin));
        return QStringLiteral("Cette période (du %1 au %2)").arg(jour(debut), jour(fin));
    }
    return {};
}

namespace periode {

QDate lireJour(const QString &texte)
{
    const QString t = texte.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // Takes days and months typed without a leading zero, such as 1/9/2026.
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

// p is written only when the text is accepted, so on false the caller keeps the period it had.
bool depuisTexte(const QString &texte, QDate aujourdhui, Periode &p)
{
    const QString t = texte.trimmed().toLower();
    if (t == QLatin1String("tout")) {
        p = Periode::tout();
        return true;
    }
    if (t == QLatin1String("semaine")) {
        p = Periode::semaine(aujourdhui);
        return true;
    }
    if (t == QLatin1String("mois")) {
        p = Periode::mois(aujourdhui);
        return true;
    }
    if (t == QLatin1String("classe")) {
        p = Periode::classe();
        return true;
    }
    if (t.startsWith(QLatin1String("depuis:"))) {
        const QDate d = lireJour(t.mid(7));
        if (!d.isValid())
            return false;
        p = Periode::depuis(d);
        return true;
    }
    // A typed day has no colon of its own, so 01/09/2026:20/10/2026 splits in exactly two; an
    // empty side is then refused as an invalid day.
    const QStringList bornes = t.split(QLatin1Char(':'));
    if (bornes.size() != 2)
        return false;
    const QDate debut = lireJour(bornes.at(0)), fin = lireJour(bornes.at(1));
    if (!debut.isValid() || !fin.isValid() || fin < debut)
        return false;
    p = Periode::classe(debut, fin);
    return true;
}

QString formes()
{
    return QStringLiteral("tout, semaine, mois, classe, depuis:JJ/MM/AAAA ou JJ/MM/AAAA:JJ/MM/AAAA");
}

} // namespace periode
