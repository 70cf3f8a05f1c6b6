// The command line and the class-folder setting, read before any window; the
// folder the game state starts from; Qt's own texts in French.

#include "classe/classe.h"
#include "fenetre/fenetrePrincipale.h"
#include "commun/boites.h"
#include "fenetre/ligneCommande.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using ligneCommande::Lancement;

// Feeds argument lists and a stored folder setting to ligneCommande::analyser and compares the
// resulting Lancement: action, message, exit code, class folder, export, report and period. Each
// _data slot builds rows that the slot of the same name reads one at a time, with paths taken from
// the temporary tree that initTestCase fills first. The result also depends on the process's
// current folder, so dossierHabituel and exporterDepuis move it around the call and put it back
// before comparing. The last tests leave the parser for the caption text, a real window and Qt's
// translated buttons.
class TestLigneCommande : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test finds a data slot by its name, the test's name plus _data, so the two must be
    // renamed together.
    void analyser_data();
    void analyser();
    void dossierHabituel_data();
    void dossierHabituel();
    void exporter_data();
    void exporter();
    void exporterDepuis_data();
    void exporterDepuis();
    void rapport_data();
    void rapport();
    void legendeDossier_data();
    void legendeDossier();
    void fenetreMontreLeDossier();
    void boutonsQtEnFrancais();

private:
    // Only joins names below the temporary root and creates nothing, which lets analyser_data use
    // it to name a folder that must not exist.
    QString chemin(const QString &nom) const { return m_racine.filePath(nom); }
    // False where the system lets us write into a read-only folder anyway
    // (root, or a system without folder modes).
    bool lectureSeuleRespectee() const;

    // Deletes the whole tree when the test object is destroyed, after cleanupTestCase has run.
    QTemporaryDir m_racine;
};

void TestLigneCommande::initTestCase()
{
    // A failed check in initTestCase stops Qt Test from running the test slots, so no row meets a
    // half-made tree.
    QVERIFY(m_racine.isValid());
    QVERIFY(QDir().mkpath(chemin(QStringLiteral("classe"))));
    QVERIFY(QDir().mkpath(chemin(QStringLiteral("lecture"))));
    // Opening for writing is enough to create the empty file; it serves as the path that exists
    // but is no folder.
    QFile fichier(chemin(QStringLiteral("fichier")));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    // Write is withheld from owner, group and others, while the execute right stays so that the
    // folder can still be entered: dossierHabituel makes it the current folder.
    QVERIFY(QFile::setPermissions(chemin(QStringLiteral("lecture")),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
}

// Gives the owner the write right back so that the temporary tree can be cleared whatever the
// folder holds by then.
void TestLigneCommande::cleanupTestCase()
{
    QFile::setPermissions(chemin(QStringLiteral("lecture")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool TestLigneCommande::lectureSeuleRespectee() const
{
    // Tries a real write rather than reading the permission bits, because root can write whatever
    // those bits say.
    QFile essai(chemin(QStringLiteral("lecture/essai")));
    if (essai.open(QIODevice::WriteOnly)) {
        // The probe is deleted at once, so the folder is empty again for the next call.
        essai.remove();
        return false;
    }
    return true;
}

// Each row must stream its values in the order and with the exact types of the columns declared
// here, since Qt Test checks both when the row is built.
void TestLigneCommande::analyser_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reglage");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("dossierEleves"); // expected, for Fenetre
    // Rows with nothing to look for leave this as QString(), which contains() finds in any
    // message, so the check in analyser passes for them.
    QTest::addColumn<QString>("extrait");       // part of the message
    QTest::addColumn<int>("code");

    const QString classe = chemin(QStringLiteral("classe"));
    // Nothing in this class creates this path; the rows about a missing folder rely on that.
    const QString manquant = chemin(QStringLiteral("absent"));
    const QString fichier = chemin(QStringLiteral("fichier"));
    const QString lecture = chemin(QStringLiteral("lecture"));
    const QString o = QStringLiteral("--classe");
    // Plain ints, because the action column is declared as int and a streamed enumerator would not
    // match its type. The rows for help and version cast for the same reason.
    const int F = Lancement::Fenetre, E = Lancement::Erreur;

    // The usual folder is expected as a relative path, while a folder given by option or setting
    // comes back absolute with one final slash.
    QTest::newRow("ni option ni réglage: Eleves/VORLAN/ du dossier de lancement")
        << QStringList{} << QString() << F << QStringLiteral("Eleves/VORLAN/") << QString() << 0;
    QTest::newRow("réglage fait de blancs: comme sans réglage")
        << QStringList{} << QStringLiteral("  ") << F << QStringLiteral("Eleves/VORLAN/") << QString() << 0;
    QTest::newRow("dossier donné") << QStringList{o, classe} << QString() << F << classe + "/" << QString() << 0;
    QTest::newRow("dossier donné avec =")
        << QStringList{o + "=" + classe} << QString() << F << classe + "/" << QString() << 0;
    QTest::newRow("dossier donné avec sa barre finale: une seule barre")
        << QStringList{o, classe + "/"} << QString() << F << classe + "/" << QString() << 0;
    // The argument is computed from the current folder at the time the row is built, so analyser
    // must run with that same current folder to get back to classe + "/".
    QTest::newRow("dossier relatif: rendu absolu")
        << QStringList{o, QDir::current().relativeFilePath(classe)} << QString() << F << classe + "/"
        << QString() << 0;
    // The message names where the bad path came from, here the option. The row for a missing
    // folder in the setting expects the setting and its location instead.
    QTest::newRow("dossier manquant")
        << QStringList{o, manquant} << QString() << E << QString()
        << QStringLiteral("« %1 » (option --classe) n'existe pas").arg(manquant) << 2;
    QTest::newRow("un fichier au lieu d'un dossier")
        << QStringList{o, fichier} << QString() << E << QString()
        << QStringLiteral("« %1 » (option --classe) est un fichier, pas un dossier").arg(fichier) << 2;
    QTest::newRow("dossier non accessible en écriture")
        << QStringList{o, lecture} << QString() << E << QString()
        << QStringLiteral("« %1 » (option --classe) n'est pas accessible en écriture").arg(lecture) << 2;
    QTest::newRow("--classe sans valeur")
        << QStringList{o} << QString() << E << QString()
        << QStringLiteral("l'option --classe attend DOSSIER") << 2;
    // An equals sign with nothing after it counts as a missing value, not as an empty path that
    // could stand for the current folder.
    QTest::newRow("--classe= vide") << QStringList{o + "="} << QString() << E << QString()
                                    << QStringLiteral("l'option --classe attend DOSSIER") << 2;
    // The word after --classe is not swallowed as a folder name when it is itself an option, so
    // the version is not shown either: the missing value is an error with code 2.
    QTest::newRow("--classe suivie d'une autre option: valeur manquante")
        << QStringList{o, QStringLiteral("--version")} << QString() << E << QString()
        << QStringLiteral("l'option --classe attend DOSSIER") << 2;
    // Option names must match in full: one letter too many is reported as unknown, and that comes
    // before any complaint about the stray folder behind it.
    QTest::newRow("option inconnue")
        << QStringList{QStringLiteral("--classes"), classe} << QString() << E << QString()
        << QStringLiteral("option inconnue « --classes »") << 2;
    QTest::newRow("argument sans option") << QStringList{classe} << QString() << E << QString()
                                          << QStringLiteral("argument inattendu") << 2;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QString() << int(Lancement::Aide)
                            << QString() << QStringLiteral("--classe DOSSIER") << 0;
    // Help wins even after a complete and valid --classe, and it exits with 0.
    QTest::newRow("-h, même après une option")
        << QStringList{o, classe, QStringLiteral("-h")} << QString() << int(Lancement::Aide) << QString()
        << QStringLiteral("--exporter FICHIER.csv") << 0;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QString()
                               << int(Lancement::Version) << QString() << QStringLiteral("Suites ") << 0;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QString() << int(Lancement::Version)
                        << QString() << QStringLiteral("Licence GPL-3.0") << 0;
    QTest::newRow("réglage utilisé sans option")
        << QStringList{} << classe << F << classe + "/" << QString() << 0;
    // No shell expands a stored setting, so analyser has to turn the tilde into the home folder
    // itself.
    QTest::newRow("~ du réglage: le dossier personnel")
        << QStringList{} << QStringLiteral("~") << F << QDir::homePath() + "/" << QString() << 0;
    // Both paths go into a single arg() call, which fills the markers in one pass; with two
    // chained calls, a percent sign and digit inside the first path could be taken for a marker.
    QTest::newRow("réglage vers un dossier manquant: le message le dit réglage")
        << QStringList{} << manquant << E << QString()
        << QStringLiteral("« %1 » (réglage dossierClasse dans %2) n'existe pas")
               .arg(manquant, ligneCommande::emplacementReglage())
        << 2;
    // A setting that points nowhere is no error when the option gives a good folder, so a stale
    // setting cannot block an explicit choice.
    QTest::newRow("l'option l'emporte sur un réglage manquant")
        << QStringList{o, classe} << manquant << F << classe + "/" << QString() << 0;

    const QString menu = QStringLiteral("--depuis-menu");
    // Under Windows the teacher looks for his files in Documents.
#ifdef Q_OS_WIN
    const QString personnel = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    const QString personnel = QDir::homePath();
#endif
    // With the menu option the usual folder hangs below the personal folder and is absolute,
    // instead of being relative to the folder the program was started in.
    QTest::newRow("depuis le menu: Eleves/VORLAN/ du dossier personnel")
        << QStringList{menu} << QString() << F << personnel + "/Eleves/VORLAN/" << QString() << 0;
    QTest::newRow("depuis le menu, le réglage l'emporte")
        << QStringList{menu} << classe << F << classe + "/" << QString() << 0;
    // The option comes first and the menu flag last here, so the flag must not reset a folder
    // already chosen.
    QTest::newRow("depuis le menu, l'option l'emporte")
        << QStringList{o, classe, menu} << QString() << F << classe + "/" << QString() << 0;
    QTest::newRow("--help nomme l'option du menu")
        << QStringList{QStringLiteral("--help")} << QString() << int(Lancement::Aide) << QString()
        << QStringLiteral("--depuis-menu") << 0;
}

void TestLigneCommande::analyser()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reglage);
    QFETCH(int, action);
    QFETCH(QString, dossierEleves);
    QFETCH(QString, extrait);
    QFETCH(int, code);

    // The row is recognised by a word in its tag. Renaming "dossier non accessible en écriture"
    // without that word would lose the skip, and the row would fail under root.
    if (QByteArray(QTest::currentDataTag()).contains("écriture") && !lectureSeuleRespectee())
        QSKIP("ce système laisse écrire dans un dossier en lecture seule (root ?)");

    // The arguments are passed without the program's own name: the first element is already an
    // option or a stray word.
    const Lancement l = ligneCommande::analyser(arguments, reglage);
    QCOMPARE(int(l.action), action);
    QCOMPARE(l.code, code);
    QVERIFY2(l.message.contains(extrait), qPrintable(l.message));
    if (action == Lancement::Erreur)
        QVERIFY2(l.message.startsWith(QStringLiteral("suites : ")), qPrintable(l.message));
    // The folder is compared only when a window is to open; rows for errors, help and version
    // leave the expected folder blank.
    if (action == Lancement::Fenetre) {
        QCOMPARE(l.classe.racine(), dossierEleves);
        QCOMPARE(l.classe.param(), dossierEleves + QStringLiteral("Param/"));
        // Two folders count as usual: the relative one below the starting folder and the personal
        // one used from the menu. A row expecting classe + "/" matches neither, so parDefaut must
        // be false there.
        QCOMPARE(l.parDefaut, dossierEleves == QStringLiteral("Eleves/VORLAN/")
                                  || dossierEleves == DossierClasse::personnel().racine());
        // The window's caption names a folder exactly when the command line does.
        QCOMPARE(l.classe.parDefaut(), l.parDefaut);
    }
}

void TestLigneCommande::dossierHabituel_data()
{
    QTest::addColumn<QString>("lancement"); // the folder started in, below the test's root
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    // The marker stays unfilled in the rows because the real path is known only once the test has
    // resolved it. arg() then replaces every %1 in the text, up to three in one row.
    QTest::addColumn<QString>("extrait"); // part of the message, %1 the folder started in
    QTest::addColumn<bool>("lectureSeule");

    const int F = Lancement::Fenetre, E = Lancement::Erreur;
    QTest::newRow("dossier de lancement ordinaire: le dossier habituel s'y fera")
        << QStringLiteral("classe") << QStringList{} << F << QString() << false;
    // This folder is not made by initTestCase; dossierHabituel creates it, with a file named
    // Eleves inside, before it calls analyser.
    QTest::newRow("un fichier Eleves à la place du dossier")
        << QStringLiteral("eleves-fichier") << QStringList{} << E
        << QStringLiteral("« %1/Eleves/VORLAN » (dossier habituel, sous le dossier de lancement « %1 ») ne peut "
                          "pas être créé : « %1/Eleves » est un fichier, pas un dossier.")
        << false;
    QTest::newRow("dossier de lancement sans droit d'écriture (un terminal ouvert dans /)")
        << QStringLiteral("lecture") << QStringList{} << E
        << QStringLiteral("« %1/Eleves/VORLAN » (dossier habituel, sous le dossier de lancement « %1 ») ne peut "
                          "pas être créé : ce compte n'a pas le droit d'écrire dans « %1 ».")
        << true;
    // Same read-only folder as the row before, but with an export the parser must not refuse: only
    // the window needs the usual folder to be creatable.
    QTest::newRow("l'export, qui n'écrit pas dans la classe, n'en demande pas tant")
        << QStringLiteral("lecture") << QStringList{QStringLiteral("--exporter"), QStringLiteral("/tmp/x.csv")}
        << int(Lancement::Exporter) << QString() << true;
}

// The usual class folder, made at the first start, must be possible to make:
// started where this account cannot write, the program says so, naming the
// folder, before any window.
void TestLigneCommande::dossierHabituel()
{
    QFETCH(QString, lancement);
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, extrait);
    QFETCH(bool, lectureSeule);
    // A column carries the condition here, since two rows need the read-only folder.
    if (lectureSeule && !lectureSeuleRespectee())
        QSKIP("ce système laisse écrire dans un dossier en lecture seule (root ?)");

    QFile eleves(chemin(QStringLiteral("eleves-fichier/Eleves")));
    // This runs again for every row without harm: mkpath succeeds on an existing folder, and
    // opening for writing empties a file that is already there. The folder must exist before the
    // file is opened.
    QVERIFY(QDir().mkpath(chemin(QStringLiteral("eleves-fichier"))));
    QVERIFY(eleves.open(QIODevice::WriteOnly));
    eleves.close();
    const QString avant = QDir::currentPath();
    // Links in the temporary path are resolved first, so that the expected text agrees with the
    // path the system reports once this folder is the current one.
    const QString dossier = QDir(chemin(lancement)).canonicalPath();
    QVERIFY(QDir::setCurrent(dossier));
    const Lancement l = ligneCommande::analyser(arguments, QString());
    // Restored before any check, because a failing QCOMPARE leaves the function at once and would
    // strand the following rows in this folder.
    QDir::setCurrent(avant);
    QCOMPARE(int(l.action), action);
    if (action == Lancement::Erreur)
        QCOMPARE(l.code, 2);
    // The messages show paths with the system's own separators, so the expected text is converted
    // as well after the folder is filled in.
    if (!extrait.isEmpty())
        QVERIFY2(l.message.contains(QDir::toNativeSeparators(extrait.arg(dossier))), qPrintable(l.message));
}

void TestLigneCommande::exporter_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("dossierEleves");

    const QString classe = chemin(QStringLiteral("classe"));
    // Expecting the relative folder holds only while the tests are started outside a class folder:
    // with --exporter, a current folder that holds Param would be taken itself, as the rows of
    // exporterDepuis show.
    QTest::newRow("seule: la classe habituelle")
        << QStringList{QStringLiteral("--exporter"), QStringLiteral("classe.csv")}
        << QStringLiteral("classe.csv") << QStringLiteral("Eleves/VORLAN/");
    // Covers the form with an equals sign and --exporter placed ahead of --classe.
    QTest::newRow("avec --classe, dans un ordre ou l'autre")
        << QStringList{QStringLiteral("--exporter=tableau.csv"), QStringLiteral("--classe"), classe}
        << QStringLiteral("tableau.csv") << classe + "/";
}

void TestLigneCommande::exporter()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fichier);
    QFETCH(QString, dossierEleves);

    const Lancement l = ligneCommande::analyser(arguments, QString());
    QCOMPARE(int(l.action), int(Lancement::Exporter));
    QCOMPARE(l.exporter, fichier);
    QCOMPARE(l.classe.racine(), dossierEleves);
    QCOMPARE(l.classe.param(), dossierEleves + QStringLiteral("Param/"));

    // Independent of the row: --exporter as the last word has no file name and must give an error,
    // not an export to a nameless file.
    const Lancement sansValeur = ligneCommande::analyser({QStringLiteral("--exporter")}, QString());
    QCOMPARE(int(sansValeur.action), int(Lancement::Erreur));
    QVERIFY(sansValeur.message.contains(QStringLiteral("--exporter attend FICHIER.csv")));
}

// Where the export finds the class: the designed folder below the working one,
// or the working folder itself when it is a class folder; the window always
// keeps the designed folder.
void TestLigneCommande::exporterDepuis_data()
{
    QTest::addColumn<QStringList>("dossiers"); // made below a fresh folder
    QTest::addColumn<QString>("courant");
    QTest::addColumn<QStringList>("arguments");
    // The fresh folder does not exist yet when the rows are built, so a leading plus sign stands
    // for its path until the test fills it in.
    QTest::addColumn<QString>("dossierEleves"); // relative, or below the fresh folder when it starts with '+'

    const QStringList exporter{QStringLiteral("--exporter"), QStringLiteral("classe.csv")};
    QTest::newRow("le dossier qui contient Eleves")
        << QStringList{QStringLiteral("Eleves/VORLAN/Param")} << QString() << exporter
        << QStringLiteral("Eleves/VORLAN/");
    // This folder holds neither Param nor .classe; it is recognised by its path alone, since it
    // ends in Eleves/VORLAN.
    QTest::newRow("le dossier de la classe, à son chemin")
        << QStringList{QStringLiteral("Eleves/VORLAN")} << QStringLiteral("Eleves/VORLAN") << exporter
        << QStringLiteral("+Eleves/VORLAN/");
    // Away from the usual path, a Param folder is enough to mark the current folder as a class;
    // the next row shows the same for .classe.
    QTest::newRow("un dossier de la classe ailleurs, à son Param")
        << QStringList{QStringLiteral("cle/CM1/Param")} << QStringLiteral("cle/CM1") << exporter
        << QStringLiteral("+cle/CM1/");
    QTest::newRow("un dossier de la classe ailleurs, à son .classe")
        << QStringList{QStringLiteral("cle/CE2/.classe")} << QStringLiteral("cle/CE2") << exporter
        << QStringLiteral("+cle/CE2/");
    // With no sign of a class, the result falls back to the usual relative folder even though it
    // does not exist there; analyser does not check for it.
    QTest::newRow("un dossier quelconque: le dossier habituel, que l'export dira absent")
        << QStringList{QStringLiteral("cle/photos")} << QStringLiteral("cle/photos") << exporter
        << QStringLiteral("Eleves/VORLAN/");
    // Both candidates exist here, the current folder through its Param and the nested
    // Eleves/VORLAN. The nested one wins, which fixes the order of the search.
    QTest::newRow("Eleves/VORLAN de la classe d'abord, même dans une autre classe")
        << QStringList{QStringLiteral("cle/CM1/Param"), QStringLiteral("cle/CM1/Eleves/VORLAN")}
        << QStringLiteral("cle/CM1") << exporter << QStringLiteral("Eleves/VORLAN/");
    // Same folders as the Param row but without --exporter: the search for a class in the current
    // folder applies to the export, not to the window.
    QTest::newRow("la fenêtre garde Eleves/VORLAN/ sous le dossier de lancement")
        << QStringList{QStringLiteral("cle/CM1/Param")} << QStringLiteral("cle/CM1") << QStringList{}
        << QStringLiteral("Eleves/VORLAN/");
}

void TestLigneCommande::exporterDepuis()
{
    QFETCH(QStringList, dossiers);
    QFETCH(QString, courant);
    QFETCH(QStringList, arguments);
    QFETCH(QString, dossierEleves);

    // A new root for each row, so that a Param or Eleves folder made for one row cannot change
    // what another finds.
    QTemporaryDir racine;
    for (const QString &d : dossiers)
        QVERIFY(QDir(racine.path()).mkpath(d));
    // For example "+cle/CM1/" loses its first character and becomes the fresh folder's path
    // followed by /cle/CM1/, keeping the final slash that racine() returns.
    if (dossierEleves.startsWith(QLatin1Char('+')))
        dossierEleves = racine.filePath(dossierEleves.mid(1));
    const QString precedent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(racine.filePath(courant)));
    const Lancement l = ligneCommande::analyser(arguments, QString());
    // Done before the checks, which may return early, and before racine deletes the folder the
    // process would otherwise still be in.
    QDir::setCurrent(precedent);
    QCOMPARE(l.classe.racine(), dossierEleves);
    QCOMPARE(l.classe.param(), dossierEleves + QStringLiteral("Param/"));
}

void TestLigneCommande::rapport_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("rapport");
    QTest::addColumn<QString>("exporter");
    QTest::addColumn<Periode>("periode");
    QTest::addColumn<QString>("extrait"); // of the error

    const int R = int(Lancement::Rapport), E = int(Lancement::Erreur), X = int(Lancement::Exporter);
    const QString r = QStringLiteral("--rapport"), p = QStringLiteral("--periode");
    // The word semaine is relative to today, so the expected period has to be computed from the
    // current date and not written as a constant.
    const QDate aujourdhui = QDate::currentDate();
    QTest::newRow("seul") << QStringList{r, "bilans.pdf"} << R << "bilans.pdf" << QString() << Periode() << QString();
    QTest::newRow("avec une période") << QStringList{r, "b.pdf", p, "semaine"} << R << "b.pdf" << QString()
                                      << Periode::semaine(aujourdhui) << QString();
    // The day comes first in the argument: 01/09/2026 is the first of September, hence QDate(2026,
    // 9, 1).
    QTest::newRow("période de l'export") << QStringList{"--exporter", "a.csv", "--periode=depuis:01/09/2026"} << X
                                         << QString() << "a.csv" << Periode::depuis(QDate(2026, 9, 1)) << QString();
    // When both commands are given the action is Rapport, yet exporter still holds a.csv. Code
    // that acts on the result must therefore look at the file names too, not at the action alone.
    QTest::newRow("export et rapport ensemble")
        << QStringList{"--exporter", "a.csv", r + "=b.pdf", p, "classe"} << R << "b.pdf" << "a.csv"
        << Periode::classe() << QString();
    // The period is a valid one; it is refused because there is no export or report for it to
    // apply to.
    QTest::newRow("période sans commande") << QStringList{p, "mois"} << E << QString() << QString() << Periode()
                                           << "l'option --periode ne sert qu'avec --exporter ou --rapport";
    QTest::newRow("période inconnue") << QStringList{r, "b.pdf", p, "trimestre"} << E << QString() << QString()
                                      << Periode() << "période « trimestre » inconnue";
    QTest::newRow("--rapport sans valeur") << QStringList{r} << E << QString() << QString() << Periode()
                                           << "l'option --rapport attend FICHIER.pdf";
    QTest::newRow("--periode sans valeur") << QStringList{r, "b.pdf", p} << E << QString() << QString() << Periode()
                                           << "l'option --periode attend PÉRIODE";
}

void TestLigneCommande::rapport()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, extrait);
    const Lancement l = ligneCommande::analyser(arguments, QString());
    // QTEST fetches the expected value from the named column itself. Since it returns on a
    // mismatch, the branch below is reached only by rows that expect an error.
    QTEST(int(l.action), "action");
    if (l.action == Lancement::Erreur) {
        QCOMPARE(l.code, 2);
        QVERIFY2(l.message.contains(extrait), qPrintable(l.message));
        // The columns for files and period are blank in the error rows and say nothing about the
        // result, so they are not compared.
        return;
    }
    QTEST(l.rapport, "rapport");
    QTEST(l.exporter, "exporter");
    QTEST(l.periode, "periode");
    // The help gives the exit codes the commands return, and the periods.
    QVERIFY(ligneCommande::aide().contains(QStringLiteral("1 si --exporter ou --rapport n'a pas")));
    QVERIFY(ligneCommande::aide().contains(QStringLiteral("depuis:JJ/MM/AAAA")));
}

void TestLigneCommande::legendeDossier_data()
{
    QTest::addColumn<QString>("legende");
    QTest::addColumn<bool>("parDefaut");
    QTest::addColumn<QString>("attendue");

    // The caption shows the folder with native separators, while the test hands DossierClasse the
    // form with slashes.
    const QString d = QDir::toNativeSeparators(QStringLiteral("/media/cle/CM1/"));
    QTest::newRow("dossier habituel: rien n'est ajouté")
        << QStringLiteral("Compléter des suites numériques.") << true
        << QStringLiteral("Compléter des suites numériques.");
    QTest::newRow("autre dossier: il est nommé")
        << QStringLiteral("Compléter des suites numériques.") << false
        << QStringLiteral("Compléter des suites numériques. — Classe : ") + d;
    // Applying the function to its own result must change nothing, so a caption can pass through
    // it more than once.
    QTest::newRow("déjà nommé: pas une seconde fois")
        << QStringLiteral("Tu es Zoé — Classe : ") + d << false << QStringLiteral("Tu es Zoé — Classe : ") + d;
}

void TestLigneCommande::legendeDossier()
{
    QFETCH(QString, legende);
    QFETCH(bool, parDefaut);
    QFETCH(QString, attendue);
    QCOMPARE(ligneCommande::legendeDossier(legende, DossierClasse(QStringLiteral("/media/cle/CM1/")), parDefaut), attendue);
}

// The window works on the class folder it is given, and its caption says
// which one when it is not the usual one.
void TestLigneCommande::fenetreMontreLeDossier()
{
    // Message boxes go to a receiver that does nothing, since a box waiting for a click would hang
    // an unattended run. The former receiver is kept and put back at the end.
    const boites::Recepteur ancien = boites::remplacer([](boites::Boite, const QString &) {});
    QTemporaryDir dossier;
    // The path is only named here, not created; the check with isDir below shows that building the
    // window makes the folder.
    const QString cm1 = dossier.filePath(QStringLiteral("CM1/"));
    {
        // The braces matter: with parentheses this line would declare a function taking a
        // DossierClasse named cm1. The enclosing block ends this window's life before the second
        // one is built.
        FenetrePrincipale fenetre{DossierClasse(cm1)};
        QCOMPARE(fenetre.classe().dossier().racine(), cm1);
        QCOMPARE(fenetre.classe().dossier().param(), cm1 + QStringLiteral("Param/"));
        QVERIFY(QFileInfo(cm1).isDir());
        QVERIFY2(fenetre.windowTitle().endsWith(QDir::toNativeSeparators(cm1)), qPrintable(fenetre.windowTitle()));
        fenetre.partie().inscrire(QStringLiteral("Zoé"));
        // Enrolling a pupil must leave an entry under that name in the given folder, which proves
        // that the game writes there and not in the usual place.
        QVERIFY(QFileInfo::exists(cm1 + QStringLiteral("Zoé")));
        fenetre.partie().choisirEleve(QStringLiteral("Zoé"));
        // Checked a second time because choosing a pupil must not drop the folder from the
        // caption.
        QVERIFY2(fenetre.windowTitle().endsWith(QDir::toNativeSeparators(cm1)), qPrintable(fenetre.windowTitle()));
    }
    // The second window is built without a folder and uses the usual one, relative to the current
    // folder, so the process moves into the temporary tree to keep it there.
    QDir::setCurrent(dossier.path());
    FenetrePrincipale habituelle;
    QCOMPARE(habituelle.windowTitle(), QStringLiteral("Compléter des suites numériques."));
    boites::remplacer(ancien);
}

void TestLigneCommande::boutonsQtEnFrancais()
{
    QTranslator traducteur;
    // The French texts come with a separate Qt package, so their absence skips the test instead of
    // failing it.
    if (!ligneCommande::chargerTraductionQt(traducteur))
        QSKIP("qtbase_fr.qm n'est pas installé (paquet qt6-translations-l10n)");
    QVERIFY(QCoreApplication::installTranslator(&traducteur));
    // Created after the translator is installed, because the standard buttons get their texts when
    // the box is built.
    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The text is copied while the translator is still in place, as removing it makes Qt announce
    // a change of language that can reset the button.
    QString annuler = boutons.button(QDialogButtonBox::Cancel)->text();
    QCoreApplication::removeTranslator(&traducteur);
    // The button may carry a shortcut mark: "&Annuler" and "Annuler" both compare as "Annuler".
    // remove() edits the string in place, which is why annuler is not const.
    QCOMPARE(annuler.remove(QLatin1Char('&')), QStringLiteral("Annuler"));
}

// This variant starts a full QApplication, which the window and the button box need; the variant
// without a GUI would not do.
QTEST_MAIN(TestLigneCommande)
#include "tst_ligneCommande.moc"
