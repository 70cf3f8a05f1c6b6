// The reports and the period, without a window: « de » and « d' » before a
// name, what a level means, the period's days and the games it keeps (lines
// without a date included), the class's own dates, the figures over a period,
// the PDF's pages, and the commands with no window (--rapport, --exporter).

#include "classe/bilanClasse.h"
#include "classe/periodeClasse.h"
#include "classe/registre.h"
#include "enseignant/exportClasse.h"
#include "enseignant/sansFenetre.h"
#include "enseignant/rapportClasse.h"
#include "outils.h"
#include "regles/francais.h"
#include "regles/ligneResultat.h"
#include "regles/niveaux.h"
#include "regles/periode.h"

#include <QRegularExpression>
#include <QTextStream>

namespace {

// The trailing slash is needed: pupils' names and file names are appended straight to this string.
// The path is relative, so it depends on the current directory.
const QString eleves = QStringLiteral("Eleves/VORLAN/");
// Built from eleves during static initialisation, so it must stay declared after it.
const DossierClasse dossierClasse{eleves};

// The direction follows the level's parity: odd levels go up, even ones down, so level 12 is
// written as Decroissant and level 13 as Croissant. This agrees with the texts expected in
// signification_data().
QString ligne(const QString &jour, int niveau, int points)
{
    return ligneResultat::niveau(jour, niveau, niveau % 2 ? Sens::Croissant : Sens::Decroissant, 0, 99, points);
}

// Émile played in November and December, with a damaged line after a
// December game; Hugo only in November; Agathe's file cannot be read.
void classe()
{
    // The points are chosen to add up to 14 in November (4 + 10) and 14 in December (6 + 8). The
    // line without a date sits between the games of 15/12 and 16/12, which lets filtrer_data()
    // show which neighbour it follows.
    ecrireOctets(eleves + QStringLiteral("Émile"),
                 octetsLignes({"*_*", "14", "Tes résultats :", ligne("03/11/2026", 12, 4), ligne("20/11/2026", 13, 10),
                               ligne("15/12/2026", 14, 6), "effacé par erreur", ligne("16/12/2026", 14, 8)}));
    // With no game after 06/11, Hugo is the pupil whose December figures must come out empty.
    ecrireOctets(eleves + QStringLiteral("Hugo"),
                 octetsLignes({"*_*", "3", "Tes résultats :", ligne("05/11/2026", 3, 9), ligne("06/11/2026", 3, 3)}));
    // A « ? » stands where the other files hold a number. The pupil is still listed, and comes
    // first, so Émile is at index 1 and Hugo at index 2 in the tests below.
    ecrireOctets(eleves + QStringLiteral("Agathe"), octetsLignes({"*_*", "?"}));
}

// The pages of a PDF as Qt writes them: one « /Type /Page » object each, and
// their size.
int pages(const QByteArray &pdf) { return int(pdf.count("/Type /Page\n")); }

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one, so no test sees files left by another.
class TestRapports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void elision_data();
    void elision();
    void signification_data();
    void signification();
    void joursDeLaPeriode();
    void filtrer_data();
    void filtrer();
    void periodeEnTexte_data();
    void periodeEnTexte();
    void datesDeLaClasse();
    void figuresSurLaPeriode();
    void elevesParNiveau();
    void pdfDesBilans();
    void rapportSansFenetre_data();
    void rapportSansFenetre();
    void rapportImpossible();
    void exportSurLaPeriode();

private:
    // Owns the working folder for the length of one test or one data row.
    std::unique_ptr<DossierDeTravail> m_dossier;
};

void TestRapports::init()
{
    // The folder must be in place before classe() writes the pupils' files, since their paths are
    // relative.
    m_dossier = std::make_unique<DossierDeTravail>();
    classe();
}

// Released here rather than left to the next init(): there, make_unique would build the new folder
// object before the assignment destroyed the old one. Qt Test runs cleanup() after a failed test
// too.
void TestRapports::cleanup() { m_dossier.reset(); }

void TestRapports::elision_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");
    QTest::newRow("voyelle accentuée") << "Émile" << "d'Émile";
    QTest::newRow("voyelle") << "Agathe" << "d'Agathe";
    QTest::newRow("minuscule") << "inès" << "d'inès";
    QTest::newRow("Ève") << "Ève" << "d'Ève";
    QTest::newRow("Î") << "Îlona" << "d'Îlona";
    QTest::newRow("ligature") << "Œlia" << "d'Œlia";
    QTest::newRow("consonne") << "Léa" << "de Léa";
    // Both H names take « de », with or without an accent on the next letter: H counts as a
    // consonant.
    QTest::newRow("h de Hugo") << "Hugo" << "de Hugo";
    QTest::newRow("h de Hélène") << "Hélène" << "de Hélène";
    // For Y the second letter decides: « v » in Yves gives « d' », « a » in Yanis gives « de ». A
    // lone Y has no second letter and falls back to « de ».
    QTest::newRow("y puis consonne") << "Yves" << "d'Yves";
    QTest::newRow("y puis voyelle") << "Yanis" << "de Yanis";
    QTest::newRow("y seul") << "Y" << "de Y";
    QTest::newRow("chiffre") << "2e rang" << "de 2e rang";
    // An empty name still gives the preposition and its trailing space.
    QTest::newRow("vide") << "" << "de ";
}

void TestRapports::elision()
{
    QFETCH(QString, nom);
    QTEST(francais::de(nom), "texte");
}

void TestRapports::signification_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("texte");
    QTest::newRow("14") << 14 << "Niveau 14 : suites décroissantes de 5 en 5, 8 cases, de 0 à 99";
    QTest::newRow("1") << 1 << "Niveau 1 : suites croissantes de 1 en 1, 5 cases, de 0 à 99";
    QTest::newRow("52") << 52 << "Niveau 52 : suites décroissantes de 4 en 4, 8 cases, de 0 à 999";
    // Above the scale the text keeps the number asked for, 60, but describes level 52, the last
    // one. Below the scale nothing is described: level 0 only gets the message with the bounds.
    QTest::newRow("au-dessus") << 60
                               << "Niveau 60 : joué comme le niveau 52, suites décroissantes de 4 en 4, 8 cases, de 0 à 999";
    QTest::newRow("au-dessous") << 0 << "Niveau 0 : hors de l'échelle des niveaux (de 1 à 52)";
}

void TestRapports::signification()
{
    QFETCH(int, niveau);
    QTEST(significationNiveau(niveau), "texte");
}

void TestRapports::joursDeLaPeriode()
{
    // All three days belong to one week. Monday is its own start, and Sunday the 20th goes back
    // six days to the 14th, not forward to the 21st.
    const QDate jeudi(2026, 12, 17), lundi(2026, 12, 14), dimanche(2026, 12, 20);
    QCOMPARE(Periode::semaine(jeudi).debut, lundi);
    QCOMPARE(Periode::semaine(lundi).debut, lundi);
    QCOMPARE(Periode::semaine(dimanche).debut, lundi);
    QCOMPARE(Periode::mois(jeudi).debut, QDate(2026, 12, 1));
    QCOMPARE(Periode::semaine(jeudi).libelle(), QStringLiteral("Cette semaine (depuis le 14/12/2026)"));
    QCOMPARE(Periode::mois(jeudi).libelle(), QStringLiteral("Ce mois-ci (depuis le 01/12/2026)"));
    QCOMPARE(Periode::depuis(lundi).libelle(), QStringLiteral("Depuis le 14/12/2026"));
    QCOMPARE(Periode::classe(QDate(2026, 9, 1), QDate(2026, 10, 20)).libelle(),
             QStringLiteral("Cette période (du 01/09/2026 au 20/10/2026)"));
    QCOMPARE(Periode::tout().libelle(), QStringLiteral("Toutes les parties"));
    const Periode p = Periode::classe(QDate(2026, 9, 1), QDate(2026, 10, 20));
    // Both ends are included: 01/09 and 20/10 are in, the day before and the day after are out.
    QVERIFY(p.contient(QDate(2026, 9, 1)));
    QVERIFY(p.contient(QDate(2026, 10, 20)));
    QVERIFY(!p.contient(QDate(2026, 10, 21)));
    QVERIFY(!p.contient(QDate(2026, 8, 31)));
    // A null date is in no bounded period, so filtrer() cannot rely on contient() alone for lines
    // without a date.
    QVERIFY(!p.contient(QDate()));
}

void TestRapports::filtrer_data()
{
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<QStringList>("gardees"); // the points, « ? » for a damaged line
    QTest::newRow("tout") << Periode::tout() << QStringList{"4", "10", "6", "?", "8"};
    // The start day counts: the game of 20/11 (10 points) stays and that of 03/11 (4 points) goes.
    QTest::newRow("depuis") << Periode::depuis(QDate(2026, 11, 20)) << QStringList{"10", "6", "?", "8"};
    QTest::newRow("semaine") << Periode::semaine(QDate(2026, 12, 17)) << QStringList{"6", "?", "8"};
    QTest::newRow("dates") << Periode::classe(QDate(2026, 11, 1), QDate(2026, 11, 30)) << QStringList{"4", "10"};
    // A damaged line shares the fate of the dated game before it. Here that game, of 15/12, is
    // out, so the line goes too, although the game after it is kept.
    QTest::newRow("fin sur la ligne abîmée") << Periode::classe(QDate(2026, 12, 16), QDate(2026, 12, 31))
                                             << QStringList{"8"};
    // A class period whose dates were never set keeps everything, damaged line included.
    QTest::newRow("sans dates") << Periode::classe() << QStringList{"4", "10", "6", "?", "8"};
    QTest::newRow("rien") << Periode::depuis(QDate(2027, 1, 1)) << QStringList{};
}

void TestRapports::filtrer()
{
    QFETCH(Periode, periode);
    // A copy, because the list returned by chargerClasse() is gone at the end of this statement.
    // The check on the name guards the index.
    const BilanEleve emile = bilanClasse::chargerClasse(dossierClasse).at(1);
    QCOMPARE(emile.nom, QStringLiteral("Émile"));
    QStringList gardees;
    for (const PartieLue &p : periode.filtrer(emile.parties))
        gardees.append(p.lisible() ? QString::number(p.points) : QStringLiteral("?"));
    QTEST(gardees, "gardees");
}

void TestRapports::periodeEnTexte_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("lu");
    QTest::addColumn<Periode>("periode");
    const QDate jeudi(2026, 12, 17);
    QTest::newRow("tout") << "tout" << true << Periode::tout();
    QTest::newRow("semaine") << "semaine" << true << Periode::semaine(jeudi);
    QTest::newRow("mois en capitales") << "MOIS" << true << Periode::mois(jeudi);
    // The word alone gives a period without dates; PeriodeClasse::completer() puts in the stored
    // ones later.
    QTest::newRow("classe") << "classe" << true << Periode::classe();
    QTest::newRow("depuis") << "depuis:01/09/2026" << true << Periode::depuis(QDate(2026, 9, 1));
    QTest::newRow("depuis ISO") << "depuis:2026-09-01" << true << Periode::depuis(QDate(2026, 9, 1));
    QTest::newRow("deux jours") << "01/09/2026:20/10/2026" << true
                                << Periode::classe(QDate(2026, 9, 1), QDate(2026, 10, 20));
    // Dates in the wrong order are refused, not swapped. In the refused rows the expected period
    // is the default one: p must be left as it was.
    QTest::newRow("à l'envers") << "20/10/2026:01/09/2026" << false << Periode();
    QTest::newRow("jour impossible") << "depuis:31/02/2026" << false << Periode();
    QTest::newRow("inconnu") << "trimestre" << false << Periode();
}

void TestRapports::periodeEnTexte()
{
    QFETCH(QString, texte);
    Periode p;
    // Today is passed in, so the week and month rows do not depend on the clock.
    QTEST(periode::depuisTexte(texte, QDate(2026, 12, 17), p), "lu");
    QTEST(p, "periode");
}

// « Cette période » is the class's: kept in its hidden folder, never listed
// as a pupil, and what « --periode classe » reads.
void TestRapports::datesDeLaClasse()
{
    PeriodeClasse magasin(dossierClasse);
    // Before anything is stored, reading gives the class period without dates.
    QCOMPARE(magasin.lire(), Periode::classe());
    magasin.definir(QDate(2026, 11, 1), QDate(2026, 11, 30));
    QVERIFY(magasin.chemin().contains(QStringLiteral("/.classe/")));
    // A second object reads the dates back, which shows they were written and not just held in
    // magasin.
    QCOMPARE(PeriodeClasse(dossierClasse).lire(), Periode::classe(QDate(2026, 11, 1), QDate(2026, 11, 30)));
    // Only a class period without dates is filled from the store. Another kind of period comes
    // back unchanged, and so does a class period that brings its own dates.
    QCOMPARE(magasin.completer(Periode::classe()), Periode::classe(QDate(2026, 11, 1), QDate(2026, 11, 30)));
    QCOMPARE(magasin.completer(Periode::depuis(QDate(2026, 1, 1))), Periode::depuis(QDate(2026, 1, 1)));
    const Periode donnee = Periode::classe(QDate(2026, 1, 1), QDate(2026, 2, 1));
    QCOMPARE(magasin.completer(donnee), donnee);
    QCOMPARE(registre::listerEleves(dossierClasse).size(), 3);
}

void TestRapports::figuresSurLaPeriode()
{
    const QList<BilanEleve> tout = bilanClasse::chargerClasse(dossierClasse);
    const QList<BilanEleve> decembre = bilanClasse::restreindre(tout, Periode::mois(QDate(2026, 12, 17)));
    const BilanEleve &emile = decembre.at(1), &hugo = decembre.at(2);
    QCOMPARE(emile.niveau, 14); // the level now, whatever the period
    QCOMPARE(emile.nbParties, 2);
    // The line without a date follows the game of 15/12, so it is counted in December, apart from
    // the two readable games.
    QCOMPARE(emile.nbIllisibles, 1);
    QCOMPARE(*emile.meilleur, 8);
    QCOMPARE(*emile.moyenne, 7.0);
    QVERIFY(!emile.passageRecent);
    QVERIFY(tout.at(1).passageRecent);
    // The average is 7 for December, (6 + 8) / 2, and for the whole file, (4 + 10 + 6 + 8) / 4, so
    // it cannot show that the period was applied. The best score can: 8 against 10.
    QCOMPARE(*tout.at(1).moyenne, 7.0);
    QCOMPARE(*tout.at(1).meilleur, 10);
    QCOMPARE(hugo.nbParties, 0);
    // Without games these values are absent, not zero; test them before dereferencing.
    QVERIFY(!hugo.meilleur && !hugo.moyenne && !hugo.derniere);
    // Restricting the period must not lose the reason why Agathe's file could not be read.
    QCOMPARE(decembre.at(0).erreur, tout.at(0).erreur);
}

void TestRapports::elevesParNiveau()
{
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    const QMap<int, int> n = rapportClasse::elevesParNiveau(c);
    QCOMPARE(n, (QMap<int, int>{{3, 1}, {14, 1}})); // Agathe's file cannot be read
    // Each level appears once, though Émile played two games at level 14, and the damaged line
    // adds none.
    QCOMPARE(rapportClasse::niveauxJoues(c.at(1).parties), (QList<int>{12, 13, 14}));
    QCOMPARE(dossierClasse.nom(), QStringLiteral("VORLAN"));
}

// A4 (595 × 842 points), the summary then a page a pupil; a class too large
// for one summary page goes on, its pupils' pages after.
void TestRapports::pdfDesBilans()
{
    rapportClasse::Contenu c{QStringLiteral("VORLAN"), Periode::tout(), QDate(2026, 12, 17),
                             bilanClasse::chargerClasse(dossierClasse), {}};
    const QByteArray pdf = rapportClasse::pdf(c);
    QVERIFY(pdf.startsWith("%PDF-"));
    // One summary page and three pupils: Agathe has her page even though her file cannot be read.
    QCOMPARE(pages(pdf), 4);
    const QRegularExpression boite(QStringLiteral("/MediaBox \\[0 0 (\\d+(?:\\.\\d+)?) (\\d+(?:\\.\\d+)?)\\]"));
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    const QRegularExpressionMatch m = boite.match(QString::fromLatin1(pdf));
    QVERIFY(m.hasMatch());
    QCOMPARE(qRound(m.captured(1).toDouble()), 595);
    QCOMPARE(qRound(m.captured(2).toDouble()), 842);

    // A copy, since the list it comes from is cleared on the next line.
    const BilanEleve modele = c.eleves.at(2);
    c.eleves.clear();
    for (int i = 0; i < 90; ++i) {
        c.eleves.append(modele);
        c.eleves.last().nom = QStringLiteral("Élève %1").arg(i);
    }
    // Ninety pupils spill the summary onto a second page, hence 92 pages.
    QCOMPARE(pages(rapportClasse::pdf(c)), 2 + 90);
}

void TestRapports::rapportSansFenetre_data()
{
    QTest::addColumn<QString>("demande");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("avec extension") << "bilans.pdf" << "bilans.pdf";
    QTest::newRow("sans extension") << "bilans" << "bilans.pdf";
    // The extension is recognised whatever its case, and the name is kept as typed: no second «
    // .pdf » is added.
    QTest::newRow("extension en capitales") << "BILANS.PDF" << "BILANS.PDF";
}

void TestRapports::rapportSansFenetre()
{
    QFETCH(QString, demande);
    QFETCH(QString, ecrit);
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::rapport(dossierClasse, demande, erreurs), sansFenetre::sortieReussie);
    // A successful command writes nothing to the error stream.
    QCOMPARE(messages, QString());
    QCOMPARE(pages(octetsDe(ecrit)), 4);
    QCOMPARE(registre::listerEleves(dossierClasse).size(), 3);
}

// What the system says comes in French, whatever Qt's own words are; the
// exit code is the one --help gives.
void TestRapports::rapportImpossible()
{
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::rapport(dossierClasse, QStringLiteral("absent/bilans.pdf"), erreurs),
             sansFenetre::sortieEchec);
    QVERIFY2(messages.contains(QStringLiteral("bilans.pdf")), qPrintable(messages));
    QVERIFY2(messages.contains(QStringLiteral("introuvable")), qPrintable(messages));
    QVERIFY2(!messages.contains(QStringLiteral("No such")) && !messages.contains(QStringLiteral("directory")),
             qPrintable(messages));

    // The stream goes on appending to this string, so it is emptied before each command; otherwise
    // the checks would also see the earlier messages.
    messages.clear();
    QCOMPARE(sansFenetre::exporter(dossierClasse, QStringLiteral("absent/classe"), erreurs),
             sansFenetre::sortieEchec);
    QVERIFY2(messages.contains(QStringLiteral("classe.csv")), qPrintable(messages));
    QVERIFY2(!messages.contains(QStringLiteral("No such")), qPrintable(messages));

    messages.clear();
    // A report saved among the pupils' files would be listed as a pupil. It is refused, and the
    // count of three at the end shows that no file was left there.
    QCOMPARE(sansFenetre::rapport(dossierClasse, eleves + QStringLiteral("bilans.pdf"), erreurs),
             sansFenetre::sortieEchec);
    QVERIFY(messages.contains(QStringLiteral("choisissez un autre dossier")));
    QCOMPARE(registre::listerEleves(dossierClasse).size(), 3);
}

// The same period gives the export the same games as the table; « .csv » is
// added to a name without it.
void TestRapports::exportSurLaPeriode()
{
    // The command below receives a class period without dates, so it has to find November in the
    // store.
    PeriodeClasse(dossierClasse).definir(QDate(2026, 11, 1), QDate(2026, 11, 30));
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::exporter(dossierClasse, QStringLiteral("novembre"), erreurs,
                                                     Periode::classe()),
             sansFenetre::sortieReussie);
    const QString parties = QString::fromUtf8(octetsDe(QStringLiteral("novembre-parties.csv")));
    QVERIFY(QFile::exists(QStringLiteral("novembre.csv")));
    // Two games from Émile and two from Hugo.
    QCOMPARE(parties.count(QStringLiteral("/11/2026")), 4);
    QVERIFY(!parties.contains(QStringLiteral("/12/2026")));
    // The damaged line leaves with the December game it follows.
    QVERIFY(!parties.contains(QStringLiteral("effacé par erreur")));
    const QString tableau = QString::fromUtf8(octetsDe(QStringLiteral("novembre.csv")));
    // Level 14 is the one Émile has now, although his last game in November was at level 13; the 2
    // counts his November games only.
    QVERIFY2(tableau.contains(QStringLiteral("Émile;14;2;")), qPrintable(tableau));
}

QTEST_MAIN(TestRapports)
#include "tst_rapports.moc"
