// The ladder of levels and the rules around it, without a window.

#include "ecrans/dimensions.h"
#include "regles/ligneResultat.h"
#include "regles/niveaux.h"
#include "outilsParam.h"

#include <QtTest>

// Checks the rules of the level ladder by calling plain functions and comparing what they return
// with literal values. Each _data slot fills a table, and Qt Test runs the slot of the same name
// once per row, so column names and types must match what that slot fetches. The other slots run
// once and hold their values inline. They cover the settings of a level, numbers off the ladder,
// captions, the name of a series, the slowing after a weak game and the window widths. No slot
// leaves state for another, so their order is free.
class TestNiveaux : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void horsTable();
    void niveau_data();
    void niveau();
    void legendes();
    void typeSuite_data();
    void typeSuite();
    void cumulSurDeuxParties();
    void largeurs_data();
    void largeurs();
};

// The expected values are written out in full because neighbouring levels don't follow a formula.
// Level 31 has an interval of 2200 ms and level 32 one of 3200; level 49 empties 70 % of its boxes
// and level 50 only 60 %. A change to the ladder has to be copied here by hand.
void TestNiveaux::table_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("sens");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("vides");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<int>("intervalle");
    QTest::addColumn<QString>("operateur");

    // The printed ladder, row by row.
    const struct { int n; const char *s; int e, c, v, maxi, t; const char *o; } lignes[] = {
        {1, "C", 1, 5, 40, 99, 2000, "oui"},   {2, "D", 1, 5, 40, 99, 2000, "oui"},
        {3, "C", 2, 5, 40, 99, 2000, "oui"},   {4, "D", 2, 5, 40, 99, 2000, "oui"},
        {5, "C", 1, 7, 60, 99, 2000, "oui"},   {6, "D", 1, 7, 60, 99, 2000, "oui"},
        {7, "C", 2, 7, 60, 99, 2000, "non"},   {8, "D", 2, 7, 60, 99, 2000, "non"},
        {9, "C", 5, 6, 50, 99, 2200, "oui"},   {10, "D", 5, 6, 50, 99, 2200, "oui"},
        {11, "C", 10, 6, 50, 99, 2200, "oui"}, {12, "D", 10, 6, 50, 99, 2200, "oui"},
        {13, "C", 5, 8, 60, 99, 2400, "oui"},  {14, "D", 5, 8, 60, 99, 2400, "oui"},
        {15, "C", 10, 8, 60, 99, 2400, "non"}, {16, "D", 10, 8, 60, 99, 2400, "non"},
        {17, "C", 3, 7, 60, 99, 2200, "oui"},  {18, "D", 3, 7, 60, 99, 2200, "oui"},
        {19, "C", 4, 7, 60, 99, 2200, "oui"},  {20, "D", 4, 7, 60, 99, 2200, "oui"},
        {21, "C", 6, 8, 60, 99, 2600, "oui"},  {22, "D", 6, 8, 60, 99, 2600, "oui"},
        {23, "C", 7, 8, 60, 99, 2600, "oui"},  {24, "D", 7, 8, 60, 99, 2600, "oui"},
        {25, "C", 8, 8, 60, 99, 2600, "oui"},  {26, "D", 8, 8, 60, 99, 2600, "oui"},
        {27, "C", 9, 8, 60, 99, 2600, "oui"},  {28, "D", 9, 8, 60, 99, 2600, "oui"},
        {29, "C", 1, 8, 60, 199, 2400, "oui"}, {30, "D", 1, 8, 60, 199, 2200, "oui"},
        {31, "C", 2, 8, 60, 199, 2200, "non"}, {32, "D", 2, 8, 60, 199, 3200, "non"},
        {33, "C", 5, 8, 60, 199, 2400, "non"}, {34, "D", 5, 8, 60, 199, 2400, "non"},
        {35, "C", 10, 8, 60, 199, 2200, "non"}, {36, "D", 10, 8, 60, 199, 2200, "non"},
        {37, "C", 3, 8, 60, 199, 2400, "non"}, {38, "D", 3, 8, 60, 199, 2400, "non"},
        {39, "C", 4, 8, 60, 199, 2400, "non"}, {40, "D", 4, 8, 60, 199, 2400, "non"},
        {41, "C", 1, 8, 70, 999, 2400, "oui"}, {42, "D", 1, 8, 70, 999, 2400, "oui"},
        {43, "C", 2, 8, 70, 999, 2400, "oui"}, {44, "D", 2, 8, 70, 999, 2400, "oui"},
        {45, "C", 5, 8, 70, 999, 2600, "non"}, {46, "D", 5, 8, 70, 999, 2600, "non"},
        {47, "C", 10, 8, 70, 999, 2600, "non"}, {48, "D", 10, 8, 70, 999, 2600, "non"},
        {49, "C", 3, 8, 70, 999, 2800, "non"}, {50, "D", 3, 8, 60, 999, 2800, "non"},
        {51, "C", 4, 8, 70, 999, 2800, "non"}, {52, "D", 4, 8, 60, 999, 2800, "non"},
    };
    // The level number becomes the row's tag, so a failure names the level concerned.
    for (const auto &l : lignes)
        QTest::addRow("niveau %d", l.n) << l.n << QString::fromLatin1(l.s) << l.e << l.c << l.v
                                        << l.maxi << l.t << QString::fromLatin1(l.o);
}

// Compares one level with its row through the two lookups, the settings of the row of boxes and
// the interval, which are fetched separately.
void TestNiveaux::table()
{
    QFETCH(int, niveau);
    QFETCH(QString, sens);
    QFETCH(int, ecart);
    QFETCH(int, cases);
    QFETCH(int, vides);
    QFETCH(int, maxi);
    QFETCH(int, intervalle);
    QFETCH(QString, operateur);

    const ReglagesRangee r = rangeeDuNiveau(niveau);
    QCOMPARE(intervalleDuNiveau(niveau), intervalle);
    // The local string hides the namespace of the same name, yet this compiles: before "::" the
    // lookup considers only namespaces and types.
    QCOMPARE(sens::lettre(r.sens), sens);
    QCOMPARE(r.ecart, ecart);
    QCOMPARE(r.nbCases, cases);
    QCOMPARE(r.pourcentVides, vides);
    // Every level starts its range at 0.
    QCOMPARE(r.mini, 0);
    QCOMPARE(r.maxi, maxi);
    QCOMPARE(r.operateur, operateur == QLatin1String("oui"));
    // A level that is on the ladder must come back unchanged; only numbers outside it are moved.
    QCOMPARE(niveauJouable(niveau), niveau);
}

// The raw lookup doesn't clamp: a number off the ladder gives a null pointer, which callers must
// expect. Moving such a number to the nearest end is the work of niveauJouable.
void TestNiveaux::horsTable()
{
    QVERIFY(ligneNiveau(0) == nullptr);
    QVERIFY(ligneNiveau(53) == nullptr);
    QVERIFY(ligneNiveau(-1) == nullptr);
    // The numbers must run from 1 without a gap or a swap. A missing level would give null here
    // and crash the test rather than fail it.
    for (int n = 1; n <= niveauMaximum; ++n)
        QCOMPARE(ligneNiveau(n)->numero, n);
}

// The first column is the level as read, the second the level played, and the rest describe the
// level played. That is why 53, 60 and 2147483647 repeat the values of level 52.
void TestNiveaux::niveau_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("niveauJoue");
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("ecart");
    QTest::addColumn<int>("vides");
    QTest::addColumn<int>("maxi");
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QString>("operateur");
    QTest::addColumn<int>("intervalle");

    // Any level read plays on the ladder: below 1 at level 1 (with no row a
    // pupil would have no boxes and never score), above 52 at level 52.
    QTest::newRow("1") << 1 << 1 << 5 << 1 << 40 << 99 << "C" << "oui" << 2000;
    QTest::newRow("52") << 52 << 52 << 8 << 4 << 60 << 999 << "D" << "non" << 2800;
    QTest::newRow("60 joue 52") << 60 << 52 << 8 << 4 << 60 << 999 << "D" << "non" << 2800;
    QTest::newRow("53 joue 52") << 53 << 52 << 8 << 4 << 60 << 999 << "D" << "non" << 2800;
    QTest::newRow("0 joue 1") << 0 << 1 << 5 << 1 << 40 << 99 << "C" << "oui" << 2000;
    QTest::newRow("-4 joue 1") << -4 << 1 << 5 << 1 << 40 << 99 << "C" << "oui" << 2000;
    // The lowest int is written as a subtraction because 2147483648 alone doesn't fit an int, so
    // the minus sign would apply to a wider type.
    QTest::newRow("-2147483648 joue 1") << int(-2147483647 - 1) << 1 << 5 << 1 << 40 << 99 << "C" << "oui" << 2000;
    QTest::newRow("2147483647 joue 52") << 2147483647 << 52 << 8 << 4 << 60 << 999 << "D" << "non" << 2800;
}

// Passes the raw number to each function, without clamping it first, so every lookup has to bring
// it back to the ladder by itself.
void TestNiveaux::niveau()
{
    QFETCH(int, niveau);
    const ReglagesRangee r = rangeeDuNiveau(niveau);

    QTEST(niveauJouable(niveau), "niveauJoue");
    QTEST(r.nbCases, "cases");
    QTEST(r.ecart, "ecart");
    QTEST(r.pourcentVides, "vides");
    QTEST(r.maxi, "maxi");
    QTEST(sens::lettre(r.sens), "sens");
    // The column holds "oui" or "non" while the setting is a bool, so it is converted by hand
    // instead of compared with QTEST.
    QFETCH(QString, operateur);
    QCOMPARE(r.operateur, operateur == QLatin1String("oui"));
    QTEST(intervalleDuNiveau(niveau), "intervalle");
    QCOMPARE(r.mini, 0);
}

void TestNiveaux::legendes()
{
    QCOMPARE(legendeNiveau(QStringLiteral("Léa"), 3),
             QStringLiteral(" Compléter des suites de nombres. Tu es Léa et tu joues au niveau 3."));
    QCOMPARE(legendeParametres(QStringLiteral("Paul")),
             QStringLiteral(" Compléter des suites de nombres. Tu es Paul et tu joues avec tes paramètres."));

    EleveEnJeu eleve;
    eleve.nom = QStringLiteral("Léa");
    eleve.niveau = 12;
    // Must come before the loop below: the parameters are still the default ones, which select the
    // level caption.
    QCOMPARE(legendeJeu(eleve), legendeNiveau(QStringLiteral("Léa"), 12));
    // Any mode text other than "non" is the pupil's own set.
    for (const char *mode : {"oui", "", "OUI", "Non"}) {
        poserLigne(eleve.parametres, 0, QString::fromLatin1(mode));
        QCOMPARE(legendeJeu(eleve), legendeParametres(QStringLiteral("Léa")));
    }
}

// The first column is the saved direction, the second the direction being played. One "C" on
// either side is enough for the increasing name; "D" with "D" gives the decreasing one.
void TestNiveaux::typeSuite_data()
{
    QTest::addColumn<QString>("element2");
    QTest::addColumn<QString>("sens");
    QTest::addColumn<QString>("attendu");
    const QString croissantes = QStringLiteral(" Suites croissantes ");
    const QString decroissantes = QStringLiteral(" Suites décroissantes ");
    QTest::newRow("C et C") << "C" << "C" << croissantes;
    // The saved direction wins even while a decreasing level is played.
    QTest::newRow("C et D") << "C" << "D" << croissantes;
    QTest::newRow("D et C") << "D" << "C" << croissantes;
    QTest::newRow("D et D") << "D" << "D" << decroissantes;
    QTest::newRow("vide et D") << "" << "D" << decroissantes;
}

void TestNiveaux::typeSuite()
{
    QFETCH(QString, element2);
    QFETCH(QString, sens);
    ParametresIndividuels parametres;
    poserLigne(parametres, 2, element2);
    // The result is dereferenced unchecked, so the column for the direction played may hold only
    // letters that convert, here C and D.
    const Sens nommees = ligneResultat::suitesNommees(parametres.sens, *sens::depuisLettre(sens));
    QTEST(QLatin1Char(' ') + sens::suites(nommees) + QLatin1Char(' '), "attendu");
}

void TestNiveaux::cumulSurDeuxParties()
{
    // Level 9 (2200 ms): a game with 1 to 9 points slows the next one by 10 %.
    const int intervalle = intervalleDuNiveau(9);
    QCOMPARE(intervalle, 2200);
    // With nothing carried over, the bonus is a tenth of the interval: 2200 / 10 = 220.
    int cumul = cumulApresPartie(0, intervalle);
    QCOMPARE(cumul, 220);
    QCOMPARE(intervalle + cumul, 2420);
    // The next game starts: its interval is set, then the bonus is dropped, so
    // a second weak game gives 2420 again, never 2640.
    cumul = cumulApresPartie(0, intervalle);
    QCOMPARE(intervalle + cumul, 2420);
    // The cap is a third of the interval.
    QCOMPARE(cumulApresPartie(700, 2000), 666);
    // A tenth stays well under the cap: 280 against 933 here, 320 against 1066 below.
    QCOMPARE(cumulApresPartie(0, 2800), 280);
    QCOMPARE(cumulApresPartie(0, 3200), 320);
}

// Up to 1024 the drawn widths are kept. From 1025 on, the extra is the screen width less 1054, so
// 1025 gives -29, 1054 gives 0 and 1280 gives 226.
void TestNiveaux::largeurs_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<int>("extra");
    QTest::newRow("800") << 800 << 0;
    QTest::newRow("1024") << 1024 << 0;
    QTest::newRow("1025") << 1025 << -29;
    QTest::newRow("1040") << 1040 << -14;
    QTest::newRow("1054") << 1054 << 0;
    QTest::newRow("1280") << 1280 << 226;
    QTest::newRow("1920") << 1920 << 866;
}

void TestNiveaux::largeurs()
{
    QFETCH(int, ecran);
    QFETCH(int, extra);
    // The widths as drawn, in the order largeursPour returns them, since they are compared by
    // index. All seven take the same extra: on a 1280 screen, 1000 becomes 1226 and 326 becomes
    // 552.
    const std::array<int, 7> dessin{1000, 985, 608, 980, 966, 945, 326};
    const auto l = largeursPour(ecran);
    for (size_t i = 0; i < dessin.size(); ++i)
        QCOMPARE(l[i], dessin[i] + extra);
}

// This main creates no application object, so a slot added here can't use widgets or rely on an
// event loop.
QTEST_APPLESS_MAIN(TestNiveaux)
#include "tst_niveaux.moc"
