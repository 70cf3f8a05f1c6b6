// The class for a spreadsheet: the bytes French spreadsheets expect (BOM, ';',
// CR LF, quoting), one row per pupil in the chooser's order, a file that
// cannot be read as a row, the file of every game, and the command line,
// which runs here with no display at all (a plain QCoreApplication).

#include "classe/bilanClasse.h"
#include "enseignant/exportClasse.h"
#include "enseignant/sansFenetre.h"
#include "outils.h"
#include "regles/periode.h"
#include "regles/ligneResultat.h"
#include "classe/registre.h"

#include <QTextStream>

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};

// A name any system can hold as a file that a spreadsheet would split at its
// ';' and run as a formula: quoted, with an apostrophe before the '='.
const QString nomDifficile = QStringLiteral("=Dupont; Jo");

// Three pupils: one with a name to quote, one whose file cannot be read, one
// with an unreadable line among its games.
void classe()
{
    const QString l = ligneResultat::niveau(QStringLiteral("14/12/2024"), 3, Sens::Decroissant, 0, 99, 11);
    ecrireOctets(eleves + nomDifficile, octetsLignes({"*_*", "4", "Tes résultats :", l}));
    ecrireOctets(eleves + QStringLiteral("Noé"), octetsLignes({"*_*"}));
    ecrireOctets(eleves + QStringLiteral("Anaïs"), octetsLignes({"*_*", "2", "Tes résultats :", l, "coucou ; « ici »"}));
}

// The rows of a CSV file, its BOM and final line end taken off.
QStringList rangees(const QByteArray &octets)
{
    QString t = QString::fromUtf8(octets.mid(3));
    t.chop(2);
    return t.split(QStringLiteral("\r\n"));
}

} // namespace

class TestClasseExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void champ_data();
    void champ();
    void octets();
    void ordreDesEleves();
    void fichierDesParties();
    void formulesEtNombres();
    void cheminParties_data();
    void cheminParties();
    void provenance_data();
    void provenance();
    void ligneDeCommande();
    void dossierAbsent();
    void fichierImpossible_data();
    void fichierImpossible();
    void pasDansLeDossierDesEleves_data();
    void pasDansLeDossierDesEleves();
    void horsDeLaClasse_data();
    void horsDeLaClasse();
    void nomSeulDansLaClasse();
    void annule_data();
    void annule();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
};

void TestClasseExport::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    classe();
}

void TestClasseExport::cleanup() { m_dossier.reset(); }

void TestClasseExport::champ_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("simple") << "Léa" << "Léa";
    QTest::newRow("vide") << "" << "";
    QTest::newRow("point-virgule") << "a;b" << "\"a;b\"";
    QTest::newRow("guillemets doublés") << "dit \"oui\"" << "\"dit \"\"oui\"\"\"";
    QTest::newRow("retour chariot") << "a\rb" << "\"a\rb\"";
    QTest::newRow("saut de ligne") << "a\nb" << "\"a\nb\"";
    QTest::newRow("blanc au début") << " Léa" << "\" Léa\"";
    QTest::newRow("blanc à la fin") << "Léa " << "\"Léa \"";
    QTest::newRow("virgule laissée") << "6,5" << "6,5";
    // What a spreadsheet would run: an apostrophe inside the quotes.
    QTest::newRow("formule") << "=2+3" << "\"'=2+3\"";
    QTest::newRow("lien") << "=HYPERLINK(\"http://127.0.0.1/\";\"x\")"
                          << "\"'=HYPERLINK(\"\"http://127.0.0.1/\"\";\"\"x\"\")\"";
    QTest::newRow("plus devant") << "+1" << "\"'+1\"";
    QTest::newRow("moins devant") << "-1+2" << "\"'-1+2\"";
    QTest::newRow("arobase devant") << "@SUM(1)" << "\"'@SUM(1)\"";
    QTest::newRow("tabulation devant") << "\t=1" << "\"'\t=1\"";
    QTest::newRow("retour chariot devant") << "\r=1" << "\"'\r=1\"";
    QTest::newRow("égal ailleurs qu'au début") << "a=b" << "a=b";
}

void TestClasseExport::champ()
{
    QFETCH(QString, texte);
    QTEST(exportClasse::champ(texte), "ecrit");
}

void TestClasseExport::octets()
{
    const QByteArray o = exportClasse::csvClasse(bilanClasse::chargerClasse(dossierClasse), {});
    QVERIFY(o.startsWith("\xEF\xBB\xBF"));
    QVERIFY(o.mid(3).startsWith(QStringLiteral("Élève;Niveau;Parties;").toUtf8()));
    QVERIFY(o.endsWith("\r\n"));
    QCOMPARE(o.count("\n"), o.count("\r\n")); // no line ends without CR
    QCOMPARE(o.count("\r\n"), 4);
    QVERIFY(o.contains("\r\n\"'=Dupont; Jo\";4;1;"));
}

// The chooser's order; Noé's file has no level line: his row is there, with
// the reason, and the pupil after him is exported all the same.
void TestClasseExport::ordreDesEleves()
{
    const QStringList r = rangees(exportClasse::csvClasse(bilanClasse::chargerClasse(dossierClasse), {}));
    const QStringList noms = registre::listerEleves(dossierClasse);
    QCOMPARE(r.size(), noms.size() + 1);
    for (int i = 0; i < noms.size(); ++i)
        QVERIFY2(r.at(i + 1).startsWith(exportClasse::champ(noms.at(i)) + QLatin1Char(';')), qPrintable(r.at(i + 1)));
    const QString noe = r.at(int(noms.indexOf(QStringLiteral("Noé"))) + 1);
    QVERIFY(noe.startsWith(QStringLiteral("Noé;;;")));
    QVERIFY(noe.contains(QStringLiteral("deuxième ligne")));
}

void TestClasseExport::fichierDesParties()
{
    const QStringList r = rangees(exportClasse::csvParties(bilanClasse::chargerClasse(dossierClasse)));
    QCOMPARE(r.first(), QStringLiteral("Élève;Date;Forme;Niveau;Suite;De;À;Points;Ligne illisible;Période;Exporté le"));
    QVERIFY(r.contains(QStringLiteral("Anaïs;14/12/2024;niveaux;3;décroissante;0;99;11;;Toutes les parties;")));
    QVERIFY(r.contains(QStringLiteral("Anaïs;;illisible;;;;;;\"coucou ; « ici »\";Toutes les parties;")));
    // A pupil whose file cannot be read has a row that says so.
    QCOMPARE(r.filter(QRegularExpression(QStringLiteral("^Noé;;illisible;"))).size(), 1);
    QCOMPARE(r.size(), 1 + 2 + 1 + 1);
}

// Texts a pupil typed or a file holds never open as formulas; the numbers
// and dates the program writes stay bare, a negative level included.
void TestClasseExport::formulesEtNombres()
{
    const QString l = ligneResultat::niveau(QStringLiteral("14/12/2024"), 3, Sens::Croissant, 0, 99, 5);
    ecrireOctets(eleves + QStringLiteral("=2+3"), octetsLignes({"*_*", "-3", "Tes résultats :", l}));
    ecrireOctets(eleves + QStringLiteral("-1"),
                 octetsLignes({"*_*", "2", "Tes résultats :", "=1+1 -> Niveau 3 (C) 0 à 99 : 5 point(s).",
                               "@SUM(1)"}));
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    const QStringList classe = rangees(exportClasse::csvClasse(c, {}));
    // The levels of the period come last: 3 at the start, the file's -3 at the end.
    QVERIFY2(classe.contains(QStringLiteral("\"'=2+3\";-3;1;non;14/12/2024;5;5;5;non;Normale;0;;3;-3;-6;"
                                            "Toutes les parties;")),
             qPrintable(classe.join(QLatin1Char('\n'))));
    QCOMPARE(classe.filter(QRegularExpression(QStringLiteral("^\"'-1\";2;1;"))).size(), 1);
    const QStringList parties = rangees(exportClasse::csvParties(c));
    QVERIFY(parties.contains(QStringLiteral("\"'=2+3\";14/12/2024;niveaux;3;croissante;0;99;5;;Toutes les parties;")));
    QVERIFY(parties.contains(QStringLiteral("\"'-1\";\"'=1+1\";niveaux;3;croissante;0;99;5;;Toutes les parties;")));
    QVERIFY(parties.contains(QStringLiteral("\"'-1\";;illisible;;;;;;\"'@SUM(1)\";Toutes les parties;")));
}

// Each file says what it holds and when it was made, in its last two
// columns and in the name it is first offered.
void TestClasseExport::provenance_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<QString>("decrite");
    QTest::addColumn<QString>("nom");
    const QDate jour(2027, 3, 19);
    QTest::newRow("tout") << QString() << Periode::tout() << "Toutes les parties"
                          << "VORLAN, toutes les parties, export du 19-03-2027.csv";
    QTest::newRow("période de la classe")
        << QString() << Periode::classe(QDate(2027, 1, 4), QDate(2027, 2, 12))
        << "Cette période (du 04/01/2027 au 12/02/2027)"
        << "VORLAN, période du 04-01-2027 au 12-02-2027, export du 19-03-2027.csv";
    QTest::newRow("depuis") << QString() << Periode::depuis(QDate(2026, 9, 1)) << "Depuis le 01/09/2026"
                            << "VORLAN, depuis le 01-09-2026, export du 19-03-2027.csv";
    QTest::newRow("semaine") << QString() << Periode::semaine(jour) << "Cette semaine (depuis le 15/03/2027)"
                             << "VORLAN, semaine du 15-03-2027, export du 19-03-2027.csv";
    QTest::newRow("archive") << "Archive du 01/07/2026" << Periode::tout() << "Archive du 01/07/2026 — Toutes les parties"
                             << "VORLAN, archive du 01-07-2026, toutes les parties, export du 19-03-2027.csv";
}

void TestClasseExport::provenance()
{
    QFETCH(QString, archive);
    QFETCH(Periode, periode);
    const exportClasse::Provenance p{QStringLiteral("VORLAN"), archive, periode, QDate(2027, 3, 19)};
    QTEST(exportClasse::decrire(p), "decrite");
    QTEST(exportClasse::nomDeFichier(p, QStringLiteral("export"), QStringLiteral(".csv")), "nom");
    const QList<BilanEleve> c = bilanClasse::chargerClasse(dossierClasse);
    QFETCH(QString, decrite);
    const QString fin = QLatin1Char(';') + exportClasse::champ(decrite) + QStringLiteral(";19/03/2027");
    for (const QByteArray &octets : {exportClasse::csvClasse(c, {}, p), exportClasse::csvParties(c, p)}) {
        const QStringList r = rangees(octets);
        QVERIFY2(r.first().endsWith(QStringLiteral(";Période;Exporté le")), qPrintable(r.first()));
        for (const QString &rangee : r.mid(1))
            QVERIFY2(rangee.endsWith(fin), qPrintable(rangee));
    }
}

void TestClasseExport::cheminParties_data()
{
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QString>("parties");
    QTest::newRow("extension .csv") << "/t/classe.csv" << "/t/classe-parties.csv";
    QTest::newRow("extension en capitales") << "CM1.CSV" << "CM1-parties.csv";
    QTest::newRow("sans extension") << "classe" << "classe-parties.csv";
}

void TestClasseExport::cheminParties()
{
    QFETCH(QString, classe);
    QTEST(exportClasse::cheminParties(classe), "parties");
}

void TestClasseExport::ligneDeCommande()
{
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::exporter(dossierClasse, QStringLiteral("classe.csv"), erreurs), 0);
    QCOMPARE(messages, QString());
    QCOMPARE(octetsDe(QStringLiteral("classe.csv")),
             exportClasse::csvClasse(bilanClasse::chargerClasse(dossierClasse), {},
                                     {dossierClasse.nom(), QString(), Periode::tout(), QDate::currentDate()}));
    // Written as each pupil is read, the same bytes as the class read whole.
    QCOMPARE(octetsDe(QStringLiteral("classe-parties.csv")),
             exportClasse::csvParties(bilanClasse::chargerClasse(dossierClasse),
                                      {dossierClasse.nom(), QString(), Periode::tout(), QDate::currentDate()}));
    QVERIFY(octetsDe(QStringLiteral("classe-parties.csv")).startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Date;"));
    // Nothing was added to the pupils folder.
    QCOMPARE(registre::listerEleves(dossierClasse).size(), 3);
}

void TestClasseExport::dossierAbsent()
{
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::exporter(DossierClasse(QStringLiteral("Ailleurs/VORLAN/")),
                                                     QStringLiteral("classe.csv"), erreurs),
             1);
    QVERIFY(messages.contains(QStringLiteral("Ailleurs")));
    QVERIFY(messages.contains(QStringLiteral("lancez la commande dans le dossier de la classe")));
    QVERIFY(!QFile::exists(QStringLiteral("classe.csv")));
}

// A folder stands where the file must go: the message names the file; an
// earlier export is left as it was.
void TestClasseExport::fichierImpossible_data()
{
    QTest::addColumn<QString>("obstacle"); // what stands at classe.csv
    QTest::addColumn<QString>("dit");
    QTest::newRow("un dossier") << "dossier" << "un dossier ou un périphérique porte ce nom";
    // The export would replace what the link leads to.
    QTest::newRow("un lien vers un autre fichier") << "lien" << "est un lien vers un autre emplacement";
}

// Nothing is written, and what stood there stays as it was.
void TestClasseExport::fichierImpossible()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, dit);
    const QByteArray bulletins("bulletins du trimestre\r\n");
    if (obstacle == QLatin1String("dossier")) {
        QVERIFY(QDir().mkpath(QStringLiteral("classe.csv")));
    } else {
        ecrireOctets(QStringLiteral("bulletins.odt"), bulletins);
        if (!QFile::link(QStringLiteral("bulletins.odt"), QStringLiteral("classe.csv")))
            QSKIP("pas de liens symboliques ici");
    }
    QString messages;
    QTextStream erreurs(&messages);
    QVERIFY(sansFenetre::exporter(dossierClasse, QStringLiteral("classe.csv"), erreurs) != 0);
    QVERIFY2(messages.contains(QStringLiteral("classe.csv")), qPrintable(messages));
    QVERIFY2(messages.contains(dit), qPrintable(messages));
    QVERIFY(messages.contains(QStringLiteral("autre dossier")));
    if (obstacle == QLatin1String("lien")) {
        QVERIFY(QFileInfo(QStringLiteral("classe.csv")).isSymLink());
        QCOMPARE(octetsDe(QStringLiteral("bulletins.odt")), bulletins);
        QVERIFY(!QFileInfo::exists(QStringLiteral("classe-parties.csv")));
    }
}

// Every file of the pupils folder is a pupil: an export there is refused,
// however the folder is named.
void TestClasseExport::pasDansLeDossierDesEleves_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("chemin du dossier") << "Eleves/VORLAN/classe.csv";
    QTest::newRow("chemin détourné") << "Eleves/VORLAN/Param/../classe.csv";
}

void TestClasseExport::pasDansLeDossierDesEleves()
{
    QFETCH(QString, fichier);
    const QStringList avant = registre::listerEleves(dossierClasse);
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::exporter(dossierClasse, fichier, erreurs), 1);
    QVERIFY(messages.contains(QStringLiteral("choisissez un autre dossier")));
    QCOMPARE(registre::listerEleves(dossierClasse), avant);
}

void TestClasseExport::horsDeLaClasse_data()
{
    QTest::addColumn<QString>("courant"); // the working folder, below the test's
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("attendu"); // below the test's folder
    QTest::newRow("nom seul dans le dossier qui contient Eleves: tel quel")
        << QString() << "classe.csv" << "classe.csv";
    QTest::newRow("nom seul dans le dossier de la classe: à côté")
        << eleves << "classe.csv" << "Eleves/classe.csv";
    QTest::newRow("nom seul dans un autre dossier: tel quel")
        << QStringLiteral("Eleves/") << "classe.csv" << "Eleves/classe.csv";
    QTest::newRow("chemin vers la classe: laissé, pour être refusé")
        << QString() << "Eleves/VORLAN/classe.csv" << "Eleves/VORLAN/classe.csv";
}

void TestClasseExport::horsDeLaClasse()
{
    QFETCH(QString, courant);
    QFETCH(QString, fichier);
    QFETCH(QString, attendu);
    const QString classeAbsolue = m_dossier->chemin(eleves);
    QVERIFY(QDir::setCurrent(m_dossier->chemin(courant)));
    const QString obtenu = sansFenetre::horsDeLaClasse(DossierClasse(classeAbsolue), fichier);
    QCOMPARE(QFileInfo(obtenu).absoluteFilePath(), QFileInfo(m_dossier->chemin(attendu)).absoluteFilePath());
}

// « suites --exporter classe.csv » typed inside the class folder: the table is
// written beside it, the teacher is told where, and no pupil is added.
void TestClasseExport::nomSeulDansLaClasse()
{
    const QString classeAbsolue = m_dossier->chemin(eleves);
    const QStringList avant = registre::listerEleves(dossierClasse);
    QVERIFY(QDir::setCurrent(classeAbsolue));
    QString messages;
    QTextStream erreurs(&messages);
    QCOMPARE(sansFenetre::exporter(DossierClasse(classeAbsolue),
                                                     QStringLiteral("classe.csv"), erreurs),
             0);
    QVERIFY(QFileInfo::exists(m_dossier->chemin(QStringLiteral("Eleves/classe.csv"))));
    QVERIFY(QFileInfo::exists(m_dossier->chemin(QStringLiteral("Eleves/classe-parties.csv"))));
    QVERIFY(!QFileInfo::exists(classeAbsolue + QStringLiteral("classe.csv")));
    QVERIFY2(messages.contains(QDir::toNativeSeparators(m_dossier->chemin(QStringLiteral("Eleves/classe.csv")))),
             qPrintable(messages));
    QVERIFY(QDir::setCurrent(m_dossier->chemin()));
    QCOMPARE(registre::listerEleves(dossierClasse), avant);
}

// An export cancelled at any point (the teacher's « Annuler ») leaves the
// files of an earlier export as they were, and nothing else beside them.
void TestClasseExport::annule_data()
{
    QTest::addColumn<int>("apres"); // pupils written when it is cancelled
    QTest::newRow("avant le premier élève") << 0;
    QTest::newRow("au milieu de la classe") << 1;
    QTest::newRow("tous écrits, avant les renommages") << 3;
}

void TestClasseExport::annule()
{
    QFETCH(int, apres);
    QVERIFY(QDir().mkpath(QStringLiteral("Exports")));
    const QByteArray ancien("ancien export\r\n"), anciennes("anciennes parties\r\n");
    ecrireOctets(QStringLiteral("Exports/classe.csv"), ancien);
    ecrireOctets(QStringLiteral("Exports/classe-parties.csv"), anciennes);
    aCote::Avancement avancement;
    avancement.surAvance([&](qint64 fait) {
        if (fait == apres)
            avancement.annuler();
    });
    if (apres == 0)
        avancement.annuler();
    QVERIFY_THROWS_EXCEPTION(aCote::Annule,
                             exportClasse::exporterClasse(bilanClasse::chargerClasse(dossierClasse), {},
                                                          QStringLiteral("Exports/classe.csv"), {}, &avancement));
    QCOMPARE(octetsDe(QStringLiteral("Exports/classe.csv")), ancien);
    QCOMPARE(octetsDe(QStringLiteral("Exports/classe-parties.csv")), anciennes);
    QCOMPARE(QDir(QStringLiteral("Exports")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{QStringLiteral("classe-parties.csv"), QStringLiteral("classe.csv")}));
}

QTEST_GUILESS_MAIN(TestClasseExport)
#include "tst_classeExport.moc"
