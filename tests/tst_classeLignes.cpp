// Reading the results log back: every form of result line the game writes,
// read back from the game's own writers with dates in the formats teachers'
// machines use, and lines that cannot be read, which are kept, never dropped.

#include "regles/lecteurParties.h"
#include "regles/ligneResultat.h"

#include <QLocale>
#include <QtTest>

Q_DECLARE_METATYPE(PartieLue::Forme)
Q_DECLARE_METATYPE(std::optional<Sens>)

namespace {

const QDate jour(2024, 12, 14);

// A line read once, as the teacher's table reads each.
PartieLue lirePartie(const QString &ligne)
{
    LecteurParties l;
    return l.lire(ligne);
}

} // namespace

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
};

void TestClasseLignes::allerRetour_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<PartieLue::Forme>("forme");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<std::optional<Sens>>("sens");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("a");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("dateTexte");

    const QList<QPair<const char *, QString>> dates{
        {"date du système", QLocale::system().toString(jour, QLocale::ShortFormat)},
        {"jj/mm/aaaa", QStringLiteral("14/12/2024")},
        {"jj/mm/aa", QStringLiteral("14/12/24")},
        {"aaaa-mm-jj", QStringLiteral("2024-12-14")},
        {"m/j/aa", QStringLiteral("12/14/24")},
    };
    using F = PartieLue::Forme;
    const std::optional<Sens> croissante = Sens::Croissant, decroissante = Sens::Decroissant;
    for (const auto &[nomDate, d] : dates) {
        // The row's name must outlive the call that gives it: a QByteArray, not its pointer.
        const auto ligne = [&](const char *forme) { return QStringLiteral("%1, %2").arg(forme, nomDate).toUtf8(); };
        QTest::newRow(ligne("niveaux").constData()) << ligneResultat::niveau(d, 4, Sens::Croissant, 0, 99, 7) << F::Niveaux
                                        << 4 << croissante << "0" << "99" << 7 << d;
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
    QTest::newRow("individuelle, bornes vides d'un fichier de paramètres court")
        << ligneResultat::individuel(d, {Sens::Croissant, Sens::Croissant, 2}, QString(),
                                     QString(), 3)
        << F::Individuelle << 0 << croissante << "" << "" << 3 << d;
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
    QCOMPARE(p.date, jour);
    QCOMPARE(p.texte, ligne);
}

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
    QTest::newRow("ligne coupée") << QStringLiteral("14/12/2024 -> Niveau 4 (C) 0 à 9");
    QTest::newRow("fermeture coupée") << QStringLiteral("14/12/2024 -> Niveau 4 -> : 3 point(s).");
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
    QCOMPARE(parties.size(), 3);
    QCOMPARE(parties.at(0).points, 3);
    QCOMPARE(parties.at(1).forme, PartieLue::Forme::Illisible);
    QCOMPARE(parties.at(1).texte, QStringLiteral("coucou"));
    QCOMPARE(parties.at(2).date, QDate(2024, 12, 15));
}

QTEST_GUILESS_MAIN(TestClasseLignes)
#include "tst_classeLignes.moc"
