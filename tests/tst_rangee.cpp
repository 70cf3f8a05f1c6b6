// Making rows without a window: thousands of seeded rows held against the
// rules, the history of start values, and the settings that give no row.

#include "commun/hasard.h"
#include "regles/niveaux.h"
#include "commun/erreur.h"
#include "ecrans/ecranJeu.h"
#include "regles/fichierParam.h"
#include "regles/ligneResultat.h"
#include "regles/rangee.h"

#include <QSet>
#include <QtTest>


// Checks row making as plain functions, with no widget. A data table or etatPour builds an Etat,
// which pairs the settings with the last four start values; refusRangee says whether such settings
// can give a row, and faireRangee draws the start and the given boxes from a seeded Hasard while
// shifting the new start into the history. Because that history changes in place, repeated calls
// on one Etat follow each other as rows in a game do. Fixed seeds make a failing draw come back
// identically on the next run.
class TestRangee : public QObject
{
    Q_OBJECT

private slots:
    void nombreDeRemplies_data();
    void nombreDeRemplies();
    void reglesSurChaqueNiveau_data();
    void reglesSurChaqueNiveau();
    void departsCouvrentLIntervalle_data();
    void departsCouvrentLIntervalle();
    void historiqueSansTirage();
    void miniEleve();
    void decroissanteEnMiroir();
    void refus_data();
    void refus();
    void refusAvantToutTirage();
    void plusEtroitAdmis_data();
    void plusEtroitAdmis();
    void beaucoupDeCasesDonnees();
    void dansListe_data();
    void dansListe();
    void libelles_data();
    void libelles();
};

namespace {

// A row's settings and the start values of the rows before it.
struct Etat
{
    ReglagesRangee rangee;
    // Oldest first, the latest start value at index 3. With four zeros the first row cannot start
    // from 0 to 4, since a start must lie at least 5 from the latest one.
    DepartsRecents derniers{0, 0, 0, 0};
};

Etat etatPour(int nbCases, int ecart, int pourcentVides, int mini, int maxi, Sens sens = Sens::Croissant)
{
    // The direction stands before the two bounds in ReglagesRangee, unlike in the parameter list.
    // The history is left at its default zeros.
    return {{nbCases, ecart, pourcentVides, sens, mini, maxi, true}};
}

Etat etatNiveau(int niveau) { return {rangeeDuNiveau(niveau)}; }

// The leading :: picks the three-argument function of the program. The Etat is taken by reference
// because its history is updated by the call, so the next call sees this row's start.
Rangee faireRangee(Etat &e, Hasard &h) { return ::faireRangee(e.rangee, e.derniers, h); }

// What the next draw would be: two generators agree on it only when they
// have drawn the same number of times.
int prochainTirage(Hasard h) { return h.tirer(1 << 30); }

} // namespace

// Registers the type as a metatype, on which the test columns and QFETCH of an Etat rely.
Q_DECLARE_METATYPE(Etat)

void TestRangee::nombreDeRemplies_data()
{
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("vides");
    QTest::addColumn<int>("donnees");
    QTest::newRow("5 à 40 %") << 5 << 40 << 3;
    QTest::newRow("6 à 50 %") << 6 << 50 << 3;
    // The filled share is cut down, not rounded: 40 % of 7 is 2.8 and gives 2, as 30 % of 8 is 2.4
    // and gives 2.
    QTest::newRow("7 à 60 %") << 7 << 60 << 2;
    QTest::newRow("8 à 60 %") << 8 << 60 << 3;
    QTest::newRow("8 à 70 %") << 8 << 70 << 2;
    QTest::newRow("8 à 50 %") << 8 << 50 << 4;
    QTest::newRow("aucune case") << 0 << 40 << 0;
}

void TestRangee::nombreDeRemplies()
{
    QFETCH(int, cases);
    QFETCH(int, vides);
    QFETCH(int, donnees);
    QCOMPARE(nombreRemplies(cases, vides), donnees);
}

void TestRangee::reglesSurChaqueNiveau_data()
{
    QTest::addColumn<Etat>("depart");
    for (int n = 1; n <= niveauMaximum; ++n)
        QTest::addRow("niveau %d", n) << etatNiveau(n);
    QTest::newRow("paramètres 5 cases, 20 à 60") << etatPour(5, 3, 50, 20, 60, Sens::Decroissant);
    // Starts stay below maxi - cases * écart = 1094 - 80 = 1014, so they run from 999 to 1013 and
    // the largest number possible is 1013 + 7 * 10 = 1083.
    QTest::newRow("paramètres 8 cases, 999 à 1094") << etatPour(8, 10, 70, 999, 1094);
    QTest::newRow("paramètres au plus étroit") << etatPour(6, 2, 70, 0, 6 * 2 + 15);
    // A negative minimum counts as 0: with 40 - 5 = 35 as the excluded upper end, starts run from
    // 0 to 34.
    QTest::newRow("mini négatif") << etatPour(5, 1, 60, -40, 40);
}

void TestRangee::reglesSurChaqueNiveau()
{
    QFETCH(Etat, depart);
    Etat e = depart;
    Hasard h;
    // The seed comes from the settings, so each data row replays its own draws: 5 boxes, step 3
    // and maximum 60 give 5000 + 30 + 60 = 5090.
    h.fixer(quint32(e.rangee.nbCases * 1000 + e.rangee.ecart * 10 + e.rangee.maxi));
    const int n = e.rangee.nbCases;
    const int donnees = nombreRemplies(n, e.rangee.pourcentVides);
    const bool croissante = e.rangee.sens == Sens::Croissant;
    for (int essai = 0; essai < 3000; ++essai) {
        // A copy, taken before the call, because faireRangee shifts e.derniers and the checks
        // below compare the new start with the history it was drawn against.
        const std::array<int, 4> avant = e.derniers;
        const Rangee r = faireRangee(e, h);
        const QByteArray ou = QByteArray("rangée ") + QByteArray::number(essai);

        // The start value: in range, new, and away from the last one.
        QVERIFY2(r.depart >= std::max(e.rangee.mini, 0), ou);
        QVERIFY2(r.depart < e.rangee.maxi - n * e.rangee.ecart, ou);
        QVERIFY2(r.depart != avant[0] && r.depart != avant[1] && r.depart != avant[2], ou);
        QVERIFY2(std::abs(r.depart - avant[3]) >= 5, ou);
        const std::array<int, 4> apres{avant[1], avant[2], avant[3], r.depart};
        QCOMPARE(e.derniers, apres);

        // The numbers, box 1 first: the smallest on the left when increasing,
        // on the right when decreasing.
        QCOMPARE(r.valeurs.size(), qsizetype(n));
        // Only the direction of reading changes between the two kinds of row: r.depart is the
        // smallest number in both, in box 1 when increasing and in box n when decreasing.
        for (int i = 0; i < n; ++i)
            QCOMPARE(r.valeurs.at(croissante ? i : n - 1 - i), r.depart + i * e.rangee.ecart);
        // The last step above the start gives at most (M - 1) + (n - 1) * écart, with M = maxi - n
        // * écart, which comes to maxi - écart - 1.
        QVERIFY2(*std::max_element(r.valeurs.begin(), r.valeurs.end()) <= e.rangee.maxi - e.rangee.ecart - 1, ou);

        // The given boxes: as many as the share says, distinct, never the last.
        QCOMPARE(r.remplies.size(), qsizetype(donnees));
        // Turning the list into a set drops repeats, so an equal size means that no box was given
        // twice.
        QCOMPARE(QSet<int>(r.remplies.begin(), r.remplies.end()).size(), qsizetype(donnees));
        for (int k : r.remplies)
            QVERIFY2(k >= 1 && k <= n - 1, ou);
    }
}

void TestRangee::departsCouvrentLIntervalle_data()
{
    QTest::addColumn<Etat>("depart");
    QTest::addColumn<int>("plusGrand");
    // 93 is M - 1 with M = 99 - 5 * 1 = 94; the next case has M = 99 - 8 * 10 = 19, hence 18.
    QTest::newRow("niveau 1: 0 à 93") << etatNiveau(1) << 93;
    QTest::newRow("8 cases d'écart 10: 0 à 18") << etatNiveau(15) << 18;
}

void TestRangee::departsCouvrentLIntervalle()
{
    QFETCH(Etat, depart);
    QFETCH(int, plusGrand);
    Etat e = depart;
    Hasard h;
    h.fixer(7);
    QSet<int> departs;
    // One slot more than there are boxes, because boxes are numbered from 1; slot 0 stays unused.
    QList<int> foisDonnee(e.rangee.nbCases + 1, 0);
    for (int essai = 0; essai < 5000; ++essai) {
        const Rangee r = faireRangee(e, h);
        departs.insert(r.depart);
        for (int k : r.remplies)
            ++foisDonnee[k];
    }
    // Every start value can come, and nothing past M - 1.
    QSet<int> tous;
    for (int v = 0; v <= plusGrand; ++v)
        tous.insert(v);
    // Comparing whole sets fails both for a start that never came and for one outside the range.
    QCOMPARE(departs, tous);
    // Every box but the last is given now and then.
    for (int k = 1; k < e.rangee.nbCases; ++k)
        QVERIFY2(foisDonnee.at(k) > 0, qPrintable(QString::number(k)));
    QCOMPARE(foisDonnee.at(e.rangee.nbCases), 0);
}

void TestRangee::historiqueSansTirage()
{
    Etat e = etatPour(5, 1, 100, 0, 99); // no given box: no draw for them
    // 0 is absent from this history and 25 away from the latest start, so it is accepted as it
    // stands and the generator is not used at all. The oldest value, 12, then drops out and 0
    // enters at the end.
    e.derniers = {12, 30, 7, 25};
    Hasard h;
    h.fixer(3);
    const Hasard avant = h;
    Rangee r = faireRangee(e, h);
    QCOMPARE(r.depart, 0);
    QCOMPARE(prochainTirage(h), prochainTirage(avant));
    const std::array<int, 4> attendu{30, 7, 25, 0};
    QCOMPARE(e.derniers, attendu);

    // The row after it cannot start within 4 of 0.
    r = faireRangee(e, h);
    QVERIFY(r.depart >= 5);
}

void TestRangee::miniEleve()
{
    Etat e = etatPour(5, 1, 40, 20, 99);
    Hasard h;
    h.fixer(11);
    for (int essai = 0; essai < 1000; ++essai)
        QVERIFY(faireRangee(e, h).depart >= 20);
}

void TestRangee::decroissanteEnMiroir()
{
    Etat e = etatPour(5, 3, 40, 0, 99, Sens::Decroissant);
    e.derniers = {12, 30, 7, 25}; // the row starts at 0
    Hasard h;
    h.fixer(5);
    const Rangee r = faireRangee(e, h);
    QCOMPARE(r.valeurs, (QList<int>{12, 9, 6, 3, 0}));
}

void TestRangee::refus_data()
{
    QTest::addColumn<Etat>("etat");
    QTest::addColumn<bool>("refuse");
    QTest::newRow("niveau 1") << etatNiveau(1) << false;
    QTest::newRow("avant tout jeu, sans case") << etatPour(0, 1, 40, 0, 99) << false;
    // Thirteen starts are the least accepted. The history can rule out three single values and the
    // nine within 4 of the latest, twelve in all, so one is left. Here 18 - 5 * 1 = 13 gives the
    // starts 0 to 12.
    QTest::newRow("13 départs possibles") << etatPour(5, 1, 40, 0, 18) << false;
    QTest::newRow("12 départs possibles") << etatPour(5, 1, 40, 0, 17) << true;
    QTest::newRow("de 20: 13 départs") << etatPour(5, 1, 40, 20, 38) << false;
    QTest::newRow("de 20: 12 départs") << etatPour(5, 1, 40, 20, 37) << true;
    // The minimum is raised to 0 before counting: 17 - 5 leaves the starts 0 to 11, however far
    // below zero the setting goes.
    QTest::newRow("mini négatif: 12 départs de 0") << etatPour(5, 1, 40, -50, 17) << true;
    QTest::newRow("M nul") << etatPour(8, 10, 60, 0, 80) << true;
    QTest::newRow("M négatif") << etatPour(8, 10, 60, 0, 50) << true;
    QTest::newRow("mini au-dessus de maxi") << etatPour(5, 1, 40, 90, 20) << true;
    // With 0 % blank all five boxes would be given, yet the last is never given. With 1 % and 8
    // boxes, 7.92 is cut to 7, which just leaves the last one blank.
    QTest::newRow("0 % vides") << etatPour(5, 1, 0, 0, 99) << true;
    QTest::newRow("1 % vides, 8 cases") << etatPour(8, 1, 1, 0, 99) << false;
    QTest::newRow("100 % vides") << etatPour(5, 1, 100, 0, 99) << false;
    // -1 % of 5 is -0.05, cut towards zero to 0 given boxes, which is allowed; at 120 % the count
    // is -1 and the row is refused.
    QTest::newRow("101 % vides: aucune case donnée") << etatPour(5, 1, 101, 0, 99) << false;
    QTest::newRow("120 % vides") << etatPour(5, 1, 120, 0, 99) << true;
    QTest::newRow("écart 0") << etatPour(5, 0, 40, 0, 99) << true;
    QTest::newRow("écart négatif") << etatPour(5, -3, 40, 0, 99) << true;
    QTest::newRow("cases en négatif") << etatPour(-2, 1, 40, 0, 99) << true;
    // 8 times the largest int does not fit in an int, so the bound has to be worked out without
    // wrapping round to a value that looks acceptable.
    QTest::newRow("écart immense") << etatPour(8, std::numeric_limits<int>::max(), 40, 0, 99) << true;
    QTest::newRow("maxi immense") << etatPour(8, 10, 60, 0, std::numeric_limits<int>::max()) << false;
}

void TestRangee::refus()
{
    QFETCH(Etat, etat);
    QFETCH(bool, refuse);
    const QString raison = refusRangee(etat.rangee);
    QCOMPARE(!raison.isEmpty(), refuse);
    if (refuse)
        QVERIFY(raison.startsWith(QStringLiteral("Ces paramètres ne permettent pas de proposer une suite.")));
}

void TestRangee::refusAvantToutTirage()
{
    Etat e = etatPour(5, 1, 40, 0, 17);
    e.derniers = {1, 2, 3, 4};
    Hasard h;
    h.fixer(9);
    const Hasard avant = h;
    // The refusal must come before any change: a caller that catches the error keeps the same
    // history and the same sequence of draws.
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, faireRangee(e, h));
    const std::array<int, 4> inchange{1, 2, 3, 4};
    QCOMPARE(e.derniers, inchange);
    QCOMPARE(prochainTirage(h), prochainTirage(avant));
    // The message says what would do.
    QVERIFY(refusRangee(e.rangee).endsWith(QStringLiteral("le plus grand nombre doit être au moins 18.")));
}

void TestRangee::plusEtroitAdmis_data()
{
    // Thirteen candidates, twelve of them refused by the history: one start
    // value is left, and it is always found.
    QTest::addColumn<int>("mini");
    QTest::addColumn<int>("seul");
    QTest::newRow("de 0") << 0 << 3;
    // Drawn from 0 to M - 1, the one value is hit once in a million draws:
    // the row is made all the same.
    QTest::newRow("de 1000000") << 1000000 << 1000003;
}

void TestRangee::plusEtroitAdmis()
{
    QFETCH(int, mini);
    QFETCH(int, seul);
    for (quint32 graine = 1; graine <= 20; ++graine) {
        Etat e = etatPour(5, 1, 40, mini, mini + 13 + 5);
        // From 0 the candidates are 0 to 12. The first three entries remove 0, 1 and 2, and the
        // latest, 8, removes 4 to 12, so 3 remains, exactly 5 away from 8.
        e.derniers = {mini, mini + 1, mini + 2, mini + 8};
        Hasard h;
        h.fixer(graine);
        QCOMPARE(faireRangee(e, h).depart, seul);
    }
}

void TestRangee::beaucoupDeCasesDonnees()
{
    // 198 of 200 boxes given: the last ones are found without endless draws.
    Etat e = etatPour(200, 1, 1, 0, 400);
    Hasard h;
    h.fixer(1);
    const Rangee r = faireRangee(e, h);
    // 99 % of 200 is 198, out of the 199 boxes that may be given, so a single box besides the last
    // stays blank.
    QCOMPARE(r.remplies.size(), 198);
    QCOMPARE(QSet<int>(r.remplies.begin(), r.remplies.end()).size(), 198);
    QVERIFY(!r.remplies.contains(200));
}

void TestRangee::dansListe_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("liste");
    QTest::addColumn<bool>("dedans");
    QTest::newRow("trouvé") << 3 << QList<int>{2, 3, 0} << true;
    // A 0 marks the end of the filled part: the search stops there and the 4 behind it is not
    // seen. Looking for 0 itself therefore asks whether a free place is left.
    QTest::newRow("après le 0") << 4 << QList<int>{2, 0, 4} << false;
    QTest::newRow("0 quand il reste un 0") << 0 << QList<int>{2, 0} << true;
    QTest::newRow("0 dans une liste pleine") << 0 << QList<int>{2, 3} << false;
    QTest::newRow("liste vide") << 1 << QList<int>{} << false;
}

void TestRangee::dansListe()
{
    QFETCH(int, x);
    QFETCH(QList<int>, liste);
    QFETCH(bool, dedans);
    // The :: is needed because the test slot of the same name hides the function here.
    QCOMPARE(::dansListe(x, liste), dedans);
}

void TestRangee::libelles_data()
{
    QTest::addColumn<QString>("sens"); // line 3 of a parameter file
    QTest::addColumn<int>("ecart");
    QTest::addColumn<QString>("libelle"); // in the results line
    QTest::addColumn<QString>("legende"); // over the ellipse
    QTest::newRow("croissante") << "C" << 1 << " (+1) " << "+ 1";
    QTest::newRow("décroissante") << "D" << 10 << " (- 10) " << "- 10";
    // Only a capital C means increasing; the comparison minds case, so "c" falls to decreasing
    // like other text.
    QTest::newRow("autre texte: décroissante") << "c" << 2 << " (- 2) " << "- 2";
}

void TestRangee::libelles()
{
    QFETCH(QString, sens);
    QFETCH(int, ecart);
    QFETCH(QString, libelle);
    QFETCH(QString, legende);
    // Three lines are enough here, the direction being read from the third.
    const Sens lu = fichierParam::depuisLignes({QStringLiteral("oui"), QStringLiteral("1"), sens}).sens;
    // The label brings its own spaces, so the text sought for a step of 1 is "-> (+1)  de", with
    // two spaces before "de".
    QVERIFY(ligneResultat::individuel(QString(), {lu, lu, ecart}, QString(), QString(), 1)
                .contains(QStringLiteral("->") + libelle + QStringLiteral(" de")));
    QCOMPARE(EcranJeu::legendeOperateur(lu, ecart), legende);
}

// No GUI application is created, so a test added here must not build a widget.
QTEST_GUILESS_MAIN(TestRangee)
#include "tst_rangee.moc"
