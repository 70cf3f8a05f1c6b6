// Reading the results log back: every form of result line the game writes,
// read back from the game's own writers with dates in the formats teachers'
// machines use, and lines that cannot be read, which are kept, never dropped.

#include "regles/lecteurParties.h"
#include "regles/ligneResultat.h"

#include <QLocale>
#include <QtTest>

// Checks that result lines written by the game's own writers come back from the reader with the
// same values, and that lines it cannot read are kept with their text. Single lines go through a
// fresh reader by way of one helper, while whole histories go through one reader that must first
// settle whether their dates put day or month first. The declarations below let the form, the
// direction and the date order travel as columns of Qt Test's data tables.
Q_DECLARE_METATYPE(PartieLue::Forme)
Q_DECLARE_METATYPE(std::optional<Sens>)
Q_DECLARE_METATYPE(LecteurParties::Ordre)

namespace {

// Day 14 cannot be a month, so 14/12 and 12/14 can each be read in one way only, and every date
// form in the table must come back as this same day.
const QDate jour(2024, 12, 14);

// A line read once, as the teacher's table reads each.
PartieLue lirePartie(const QString &ligne)
{
    // A new reader for each call, so nothing learnt from an earlier row can help or hinder this
    // one.
    LecteurParties l;
    return l.lire(ligne);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first, once, to fill its rows; renaming one of a pair without the other leaves the test without
// data.
class TestClasseLignes : public QObject
{
    Q_OBJECT

private slots:
    void allerRetour_data();
    void allerRetour();
    void illisibles_data();
    void illisibles();
    void dateInconnue();
    void historique();
    void ordreDesDates_data();
    void ordreDesDates();
};

void TestClasseLignes::allerRetour_data()
{
    // The values streamed into each row below must follow the order and the types of these
    // columns, and the fetches in the test use the same names.
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<PartieLue::Forme>("forme");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<std::optional<Sens>>("sens");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("a");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("dateTexte");

    // The first form changes with the machine that runs the test; the others are fixed. Two-digit
    // years are expected in this century: 14/12/24 is 2024, not 1924.
    const QList<QPair<const char *, QString>> dates{
        {"date du système", QLocale::system().toString(jour, QLocale::ShortFormat)},
        {"jj/mm/aaaa", QStringLiteral("14/12/2024")},
        {"jj/mm/aa", QStringLiteral("14/12/24")},
        {"aaaa-mm-jj", QStringLiteral("2024-12-14")},
        {"m/j/aa", QStringLiteral("12/14/24")},
    };
    using F = PartieLue::Forme;
    // Typed as optionals because a row value must have exactly its column's type: a bare Sens
    // would not match.
    const std::optional<Sens> croissante = Sens::Croissant, decroissante = Sens::Decroissant;
    for (const auto &[nomDate, d] : dates) {
        // The row's name must outlive the call that gives it: a QByteArray, not its pointer.
        const auto ligne = [&](const char *forme) { return QStringLiteral("%1, %2").arg(forme, nomDate).toUtf8(); };
        QTest::newRow(ligne("niveaux").constData()) << ligneResultat::niveau(d, 4, Sens::Croissant, 0, 99, 7) << F::Niveaux
                                        << 4 << croissante << "0" << "99" << 7 << d;
        // This form carries no level, so the reader is expected to give 0.
        QTest::newRow(ligne("individuelle").constData()) << ligneResultat::individuel(d, {Sens::Decroissant, Sens::Decroissant, 3},
                                                                          QStringLiteral("10"),
                                                                          QStringLiteral("80"), 5)
                                             << F::Individuelle << 0 << decroissante << "10" << "80" << 5 << d;
        QTest::newRow(ligne("fermeture").constData()) << ligneResultat::cloture(d, 53, {Sens::Croissant, Sens::Croissant, 1},
                                                                    QStringLiteral("0"),
                                                                    QStringLiteral("99"), 12)
                                          << F::Cloture << 53 << croissante << "0" << "99" << 12 << d;
    }
    const QString d = QStringLiteral("14/12/2024");
    QTest::newRow("niveaux décroissants, bornes négatives")
        << ligneResultat::niveau(d, 12, Sens::Decroissant, -20, 150, 10) << F::Niveaux << 12 << decroissante
        << "-20" << "150" << 10 << d;
    // Null limits are written as nothing and read back as empty text, and the game stays readable;
    // a levels line with a missing limit is unreadable, as the next test's rows show.
    QTest::newRow("individuelle, bornes vides d'un fichier de paramètres court")
        << ligneResultat::individuel(d, {Sens::Croissant, Sens::Croissant, 2}, QString(),
                                     QString(), 3)
        << F::Individuelle << 0 << croissante << "" << "" << 3 << d;
    // Limits are compared as text: turning them into numbers would make 007 into 7 and lose what
    // the file says.
    QTest::newRow("individuelle, bornes écrites telles quelles")
        << ligneResultat::individuel(d, {Sens::Croissant, Sens::Croissant, 10},
                                     QStringLiteral("007"), QStringLiteral("1.5"), 1)
        << F::Individuelle << 0 << croissante << "007" << "1.5" << 1 << d;
}

void TestClasseLignes::allerRetour()
{
    QFETCH(QString, ligne);
    QFETCH(PartieLue::Forme, forme);
    QFETCH(int, niveau);
    QFETCH(std::optional<Sens>, sens);
    QFETCH(QString, de);
    QFETCH(QString, a);
    QFETCH(int, points);
    QFETCH(QString, dateTexte);

    const PartieLue p = lirePartie(ligne);
    QCOMPARE(p.forme, forme);
    QCOMPARE(p.niveau, niveau);
    QCOMPARE(p.sens, sens);
    QCOMPARE(p.mini(), de);
    QCOMPARE(p.maxi(), a);
    QCOMPARE(p.points, points);
    QCOMPARE(p.dateTexte, dateTexte);
    // The expected day is no column, since every row writes the same one.
    QCOMPARE(p.date, jour);
    QCOMPARE(p.texte, ligne);
}

// Most rows spoil a valid line in one place, so that each part of the form is shown to be
// required.
void TestClasseLignes::illisibles_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::newRow("texte tapé dans l'historique") << QStringLiteral("Bravo Léa !");
    QTest::newRow("fin sans « point(s). »") << QStringLiteral("14/12/2024 -> Niveau 4 (C) 0 à 99 : 7 points.");
    QTest::newRow("points en lettres") << QStringLiteral("14/12/2024 -> Niveau 4 (C) 0 à 99 : sept point(s).");
    QTest::newRow("niveau en lettres") << QStringLiteral("14/12/2024 -> Niveau x (C) 0 à 99 : 7 point(s).");
    QTest::newRow("borne manquante") << QStringLiteral("14/12/2024 -> Niveau 4 (C) 0 à  : 7 point(s).");
    QTest::newRow("sans flèche") << QStringLiteral("14/12/2024 Niveau 4 (C) 0 à 99 : 7 point(s).");
    QTest::newRow("suite inconnue") << QStringLiteral("14/12/2024 ->  Suites bizarres -> (+2)  de 0 à 99 : 5 point(s).");
    QTest::newRow("sans signe d'opération")
        << QStringLiteral("14/12/2024 ->  Suites croissantes -> 2  de 0 à 99 : 5 point(s).");
    // The cut falls inside the upper limit: the 9 left of 99 must not pass for a limit of 9.
    QTest::newRow("ligne coupée") << QStringLiteral("14/12/2024 -> Niveau 4 (C) 0 à 9");
    QTest::newRow("fermeture coupée") << QStringLiteral("14/12/2024 -> Niveau 4 -> : 3 point(s).");
    // Read alone, an empty line gives an unreadable game; it is the reading of a whole history
    // that skips blank lines.
    QTest::newRow("vide") << QString();
}

void TestClasseLignes::illisibles()
{
    QFETCH(QString, ligne);
    const PartieLue p = lirePartie(ligne);
    QCOMPARE(p.forme, PartieLue::Forme::Illisible);
    QVERIFY(!p.lisible());
    QCOMPARE(p.texte, ligne);
}

// A date no format reads leaves the game readable, with its text as written.
void TestClasseLignes::dateInconnue()
{
    const PartieLue p = lirePartie(ligneResultat::niveau(QStringLiteral("le jour de la rentrée"), 2,
                                                      Sens::Croissant, 0, 99, 4));
    QCOMPARE(p.forme, PartieLue::Forme::Niveaux);
    // The date is left invalid rather than guessed, so code that sorts or plots by date has to
    // test it first.
    QVERIFY(!p.date.isValid());
    QCOMPARE(p.dateTexte, QStringLiteral("le jour de la rentrée"));
    QCOMPARE(p.points, 4);
}

// The heading and blank lines are no game; every other line is one, in its
// place, readable or not.
void TestClasseLignes::historique()
{
    const QString a = ligneResultat::niveau(QStringLiteral("14/12/2024"), 1, Sens::Croissant, 0, 99, 3);
    const QString b = ligneResultat::niveau(QStringLiteral("15/12/2024"), 1, Sens::Croissant, 0, 99, 11);
    LecteurParties lecteur;
    const QList<PartieLue> parties =
        lecteur.lireHistorique({QStringLiteral("Tes résultats :"), a, QString(), QStringLiteral("   "),
                                QStringLiteral("coucou"), b});
    // Six lines go in and three games come out: a, coucou and b. A failed comparison leaves the
    // test here, before at() could go past the end.
    QCOMPARE(parties.size(), 3);
    QCOMPARE(parties.at(0).points, 3);
    QCOMPARE(parties.at(1).forme, PartieLue::Forme::Illisible);
    QCOMPARE(parties.at(1).texte, QStringLiteral("coucou"));
    QCOMPARE(parties.at(2).date, QDate(2024, 12, 15));
}

// A class on the school's share is written by PCs of any date setting: each
// file's dates are read the way that file writes them, whatever this PC's
// setting, and the days come out the same everywhere.
void TestClasseLignes::ordreDesDates_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<LecteurParties::Ordre>("ordre");
    QTest::addColumn<QList<QDate>>("jours");
    using O = LecteurParties::Ordre;
    const QDate j5(2027, 1, 5), j6(2027, 1, 6), j14(2027, 1, 14), f2(2027, 2, 2);
    // The 14 can only be a day, which settles the whole file: 05/01 is 5 January, not 1 May.
    QTest::newRow("PC français, un jour après le 12") << QStringList{"05/01/2027", "06/01/2027", "14/01/2027"}
                                                      << O::JourMois << QList<QDate>{j5, j6, j14};
    QTest::newRow("PC américain, un jour après le 12") << QStringList{"1/5/27", "1/6/27", "1/14/27"} << O::MoisJour
                                                       << QList<QDate>{j5, j6, j14};
    QTest::newRow("PC allemand") << QStringList{"05.01.27", "14.01.27"} << O::JourMois << QList<QDate>{j5, j14};
    // No day is over 12, so the sequence decides: day first gives 5 January, 6 January, 2
    // February, which goes forward, while month first gives 1 May, 1 June, 2 February, which goes
    // back.
    QTest::newRow("jours jusqu'au 12, l'ordre du temps (jour/mois)")
        << QStringList{"05/01/2027", "06/01/2027", "02/02/2027"} << O::JourMois << QList<QDate>{j5, j6, f2};
    // The mirror case: month first runs forward from 5 January to 2 February, while day first
    // would jump back from 1 June to 2 February.
    QTest::newRow("jours jusqu'au 12, l'ordre du temps (mois/jour)") << QStringList{"1/5/27", "1/6/27", "2/2/27"}
                                                                     << O::MoisJour << QList<QDate>{j5, j6, f2};
    // Nothing in the file tells: this PC's setting, as before.
    QTest::newRow("une seule date ambiguë") << QStringList{"05/01/2027"} << O::Systeme << QList<QDate>{};
    // Each date as it can: a day over 12 still tells.
    QTest::newRow("PCs des deux réglages") << QStringList{"13/01/2027", "1/14/27"} << O::Systeme
                                           << QList<QDate>{QDate(2027, 1, 13), j14};
    // Year-first dates have a single reading, so they say nothing about the order, even with a day
    // over 12.
    QTest::newRow("ISO") << QStringList{"2027-01-05", "2027-01-14"} << O::Systeme << QList<QDate>{j5, j14};
}

void TestClasseLignes::ordreDesDates()
{
    QFETCH(QStringList, dates);
    QFETCH(LecteurParties::Ordre, ordre);
    QFETCH(QList<QDate>, jours);
    QCOMPARE(LecteurParties::ordreDates(dates), ordre);
    // With no expected days the result hangs on the machine's own setting, so only the order is
    // checked.
    if (jours.isEmpty())
        return;
    // The heading is skipped by the reader, so the games still match the dates one for one.
    QStringList lignes{QStringLiteral("Tes résultats :")};
    for (const QString &date : dates)
        lignes << ligneResultat::niveau(date, 1, Sens::Croissant, 0, 99, 3);
    // One reader for the whole class: the order of one file never leaks into
    // the next.
    LecteurParties lecteur;
    // The 31 makes this first history month first; were that kept, 05/01/2027 in the French row
    // would come out as 1 May.
    lecteur.lireHistorique({ligneResultat::niveau(QStringLiteral("12/31/26"), 1, Sens::Croissant, 0, 99, 3)});
    const QList<PartieLue> parties = lecteur.lireHistorique(lignes);
    QCOMPARE(parties.size(), jours.size());
    for (qsizetype i = 0; i < jours.size(); ++i)
        QCOMPARE(parties.at(i).date, jours.at(i));
}

// Reading lines needs no window, so this main creates only a core application and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestClasseLignes)
#include "tst_classeLignes.moc"
