/*
 * Gives the class table its column titles, cell texts and sort keys, each chosen by a switch on
 * the column number. The texts and the keys are drawn from the same pupil summary and game length:
 * cle keeps numbers and dates typed so that they sort by value, and hands the remaining columns to
 * texte. An empty erreur is what tells that the pupil's results were read; otherwise the plain
 * counters are left blank instead of showing a misleading number. Nothing is kept between calls
 * except two constants built on first use.
 */
#include "enseignant/colonnesClasse.h"

#include <QLocale>

namespace colonnesClasse {

QString titre(int colonne)
{
    switch (colonne) {
    case Eleve:
        return QStringLiteral("Élève");
    case Niveau:
        return QStringLiteral("Niveau");
    case Parties:
        return QStringLiteral("Parties");
    case Individuel:
        return QStringLiteral("Paramètres individuels");
    case DerniereDate:
        return QStringLiteral("Dernière partie");
    case DernierPoints:
        return QStringLiteral("Points de la dernière partie");
    case Meilleur:
        return QStringLiteral("Meilleur score");
    case Moyenne:
        return QStringLiteral("Moyenne des 5 dernières");
    case Passage:
        return QStringLiteral("Niveau passé récemment");
    case Duree:
        return QStringLiteral("Durée des parties");
    case Illisibles:
        return QStringLiteral("Lignes illisibles");
    case Erreur:
        return QStringLiteral("Problème");
    case NiveauDebut:
        return QStringLiteral("Niveau au début de la période");
    case NiveauFin:
        return QStringLiteral("Niveau à la fin de la période");
    case NiveauxGagnes:
        return QStringLiteral("Niveaux gagnés pendant la période");
    }
    // Nombre, or a number outside the enum, gets an empty title.
    return {};
}

const QList<int> &ordreAffiche()
{
    // A position here is not a column number: position 2 holds NiveauDebut, whose enum value is
    // 12. Each column stands here once, so one added to the enum has to be added here too. The
    // list is static because a reference to it is returned.
    static const QList<int> ordre{Eleve,    Niveau,       NiveauDebut,   NiveauFin, NiveauxGagnes, Parties, Individuel,
                                  DerniereDate, DernierPoints, Meilleur, Moyenne,   Passage,       Duree,   Illisibles,
                                  Erreur};
    return ordre;
}

QString titreCourt(int colonne)
{
    switch (colonne) {
    case Individuel:
        return QStringLiteral("Individuel");
    case DernierPoints:
        return QStringLiteral("Points");
    case Meilleur:
        return QStringLiteral("Meilleur");
    case Moyenne:
        return QStringLiteral("Moyenne (5)");
    case Passage:
        return QStringLiteral("Passage récent");
    case Duree:
        return QStringLiteral("Durée");
    case Illisibles:
        return QStringLiteral("Illisibles");
    case NiveauDebut:
        // The line break inside the title spreads it over two lines, which keeps the column
        // narrow.
        return QStringLiteral("Niveau au\ndébut");
    case NiveauFin:
        return QStringLiteral("Niveau à\nla fin");
    case NiveauxGagnes:
        return QStringLiteral("Niveaux\ngagnés");
    default:
        // A column without a shorter wording takes its full title, so a new column needs an entry
        // here only when that title is too wide.
        return titre(colonne);
    }
}

QString date(const PartieLue &p)
{
    return p.date.isValid() ? p.date.toString(QStringLiteral("dd/MM/yyyy")) : p.dateTexte;
}

QString decimal(double valeur)
{
    static const QLocale francais(QLocale::French, QLocale::France);
    // One decimal is written, then a zero one is dropped: 6.4 gives « 6,4 », 6.0 gives « 6,0 » and
    // then « 6 ». With a single decimal, « ,0 » can only stand at the end, so the removal touches
    // nothing else.
    return francais.toString(valeur, 'f', 1).remove(QStringLiteral(",0"));
}

QString texte(const BilanEleve &b, const DureePartie &duree, int colonne)
{
    const bool lu = b.erreur.isEmpty();
    const auto oui = [](bool v) { return v ? QStringLiteral("oui") : QStringLiteral("non"); };
    switch (colonne) {
    case Eleve:
        return b.nom;
    case Niveau:
        return lu ? QString::number(b.niveau) : QString();
    case Parties:
        return lu ? QString::number(b.nbParties) : QString();
    case Individuel:
        // The settings have an error of their own, apart from that of the results: « ? » says that
        // they are unknown, while the other columns may still be filled.
        return b.erreurParametres.isEmpty() ? oui(b.individuel) : QStringLiteral("?");
    case DerniereDate:
        return b.derniere ? date(*b.derniere) : QString();
    case DernierPoints:
        return b.derniere ? QString::number(b.derniere->points) : QString();
    case Meilleur:
        return b.meilleur ? QString::number(*b.meilleur) : QString();
    case Moyenne:
        return b.moyenneCinq ? decimal(*b.moyenneCinq) : QString();
    case Passage:
        return lu ? oui(b.passageRecent) : QString();
    case Duree:
        return duree.libelle();
    case Illisibles:
        return lu ? QString::number(b.nbIllisibles) : QString();
    case Erreur:
        // The results' error comes first; the settings' error shows only when there is no other.
        return b.erreur.isEmpty() ? b.erreurParametres : b.erreur;
    case NiveauDebut:
        return b.niveauDebut ? QString::number(*b.niveauDebut) : QString();
    case NiveauFin:
        return b.niveauFin ? QString::number(*b.niveauFin) : QString();
    case NiveauxGagnes:
        return b.niveauxGagnes() ? QString::number(*b.niveauxGagnes()) : QString();
    }
    return {};
}

QVariant cle(const BilanEleve &b, const DureePartie &duree, int colonne)
{
    const bool lu = b.erreur.isEmpty();
    switch (colonne) {
    case Niveau:
        // A missing value gives an invalid QVariant, not 0, so that it stays distinct from a real
        // zero.
        return lu ? QVariant(b.niveau) : QVariant();
    case Parties:
        return lu ? QVariant(b.nbParties) : QVariant();
    case DerniereDate:
        if (!b.derniere)
            return {};
        // This column can hold two types of key, a QDate or the text as written, and whatever
        // compares the keys has to cope with both.
        return b.derniere->date.isValid() ? QVariant(b.derniere->date) : QVariant(b.derniere->dateTexte);
    case DernierPoints:
        return b.derniere ? QVariant(b.derniere->points) : QVariant();
    case Meilleur:
        return b.meilleur ? QVariant(*b.meilleur) : QVariant();
    case Moyenne:
        return b.moyenneCinq ? QVariant(*b.moyenneCinq) : QVariant();
    case Illisibles:
        return lu ? QVariant(b.nbIllisibles) : QVariant();
    case Duree:
        // Sorts by mode first, then by rows: mode 1 with 20 rows gives 1020, after mode 0 with 30
        // rows, which gives 30. The modes stay apart as long as rangees is below 1000.
        return int(duree.mode) * 1000 + duree.rangees;
    case NiveauDebut:
        return b.niveauDebut ? QVariant(*b.niveauDebut) : QVariant();
    case NiveauFin:
        return b.niveauFin ? QVariant(*b.niveauFin) : QVariant();
    case NiveauxGagnes:
        return b.niveauxGagnes() ? QVariant(*b.niveauxGagnes()) : QVariant();
    default:
        return texte(b, duree, colonne);
    }
}

} // namespace colonnesClasse
