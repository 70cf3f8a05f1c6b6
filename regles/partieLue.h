#pragma once
// One recorded game read back from a pupil's history: the three forms of
// result line the program writes, and lines nobody can read (typed into the
// memo, damaged by hand), which are kept with their text so that the teacher
// sees them rather than losing them.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct PartieLue
{
    enum class Forme { Niveaux, Individuelle, Cloture, Illisible };
    enum class Sens { Croissante, Decroissante, Inconnu };

    Forme forme = Forme::Illisible;
    QDate date;        // invalid when no known format reads the date
    QString dateTexte; // the date as written
    int niveau = 0;    // 0 for an individual game: it has no level
    Sens sens = Sens::Inconnu;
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

// A single line, for a one-off reading.
PartieLue lirePartie(const QString &ligne);

// « croissante », « décroissante », or the text as written when neither.
QString libelleSens(const PartieLue &p);
