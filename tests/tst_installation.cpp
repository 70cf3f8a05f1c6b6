// What `cmake --install` lays out, as the Debian package carries it: every
// file in its place and nothing more, the menu entry and the metainfo as the
// desktop's validators read them, and the installed program answering its
// command line without a display.

#include "outils.h"

#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifndef SUITES_CONSTRUCTION
#error "SUITES_CONSTRUCTION, SUITES_CMAKE and SUITES_VERSION come from packaging/paquet.cmake"
#endif

namespace {

// What a finished process left behind. The code stays -1 until a normal exit is seen, so a program
// that never started, crashed or ran too long matches neither 0 nor 2.
struct Sortie
{
    int code = -1;
    QString sortie;
    QString erreurs;
};

// Runs a program to its end and gathers what it wrote. The call blocks, so callers can look at the
// files the program made as soon as it returns.
Sortie executer(const QString &programme, const QStringList &arguments,
                const QProcessEnvironment &environnement = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(environnement);
    p.start(programme, arguments);
    Sortie s;
    // False covers a failed start as well as the two minutes running out. The default Sortie then
    // goes back with code -1 and both texts empty; a process still running is killed when p is
    // destroyed.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.code = p.exitCode();
    s.sortie = QString::fromUtf8(p.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// Base name shared by the menu entry, the metainfo and the icons. The expected paths are built
// from it, so renaming one of those files alone makes the tests fail.
const QString id = QStringLiteral("fr.ecole.suites");

// A suites.conf holding this class folder under a configuration folder, as
// ~/.config or /etc/xdg hold it; nothing when the folder is empty. Its path.
QString reglage(const QString &configuration, const QString &dossierClasse)
{
    // The path is returned even when nothing is written, so a caller can name the file in an
    // expected message without asking first whether it exists.
    const QString chemin = configuration + QStringLiteral("/Suites/suites.conf");
    if (dossierClasse.isEmpty())
        return chemin;
    // Opening a QFile for writing creates the file but not its missing folders.
    QDir().mkpath(configuration + QStringLiteral("/Suites"));
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly))
        f.write("[General]\ndossierClasse=" + dossierClasse.toUtf8() + "\n");
    return chemin;
}

} // namespace

// One installation, made in initTestCase, serves every test: they only read the tree under
// m_racine. Whatever a test has to write, settings or pupils, goes into temporary folders of its
// own, so no test depends on what another one left.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chemins_data();
    void chemins();
    void rienDePlus();
    void icones_data();
    void icones();
    void entreeDeMenu();
    void metainfo();
    void pagesDeManuel_data();
    void pagesDeManuel();
    void programme_data();
    void programme();
    void exporterSansEcran();
    void reglageLu_data();
    void reglageLu();
    void reglageCommunSert();
    void commandeDuMenu();

private:
    // The path must not start with a slash, since QTemporaryDir::filePath refuses absolute paths:
    // "usr/bin/suites", not "/usr/bin/suites".
    QString installe(const QString &relatif) const { return m_racine.filePath(relatif); }
    QStringList attendus() const;
    // The installed program run as from a menu with no screen at all: a
    // window it tried to open would fail at once.
    Sortie lancerSansEcran(const QStringList &arguments, const QString &configuration,
                           const QString &communs = QString()) const;

    // Stands for the root of the file system during the installation; the folder is deleted with
    // the test object.
    QTemporaryDir m_racine;
};

// The whole list of installed files, relative to the staging root. It is used in both directions:
// chemins wants each one present, rienDePlus wants no other. The handbook's names come from the
// resources built into this test, so a page added there is expected in the package without
// touching this function.
QStringList TestInstallation::attendus() const
{
    QStringList l{
        QStringLiteral("usr/bin/suites"),
        QStringLiteral("usr/share/applications/") + id + QStringLiteral(".desktop"),
        QStringLiteral("usr/share/metainfo/") + id + QStringLiteral(".metainfo.xml"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/") + id + QStringLiteral(".svg"),
        QStringLiteral("usr/share/man/man1/suites.1"),
        QStringLiteral("usr/share/man/fr/man1/suites.1"),
    };
    // The same sizes as in icones_data; a size added to one list belongs in the other. A single
    // arg fills both markers: 16 gives 16x16.
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256})
        l.append(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(taille) + id + QStringLiteral(".png"));
    // The handbook the program shows by F1, page for page and picture for picture.
    for (const QString &dossier : {QStringLiteral("manuel"), QStringLiteral("ecrans")})
        for (const QString &f : QDir(QStringLiteral(":/aide/") + dossier).entryList(QDir::Files))
            l.append(QStringLiteral("usr/share/doc/suites/%1/%2").arg(dossier, f));
    return l;
}

// Runs once before the other tests. A skip or a failure here keeps them all from running, so none
// of them has to check that the tree exists.
void TestInstallation::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the installed tree checked here is the Debian package's");
#endif
    QVERIFY(m_racine.isValid());
    // As the package is made: prefix /usr below a staging root.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // DESTDIR is put in front of every destination: /usr/bin/suites lands in
    // m_racine/usr/bin/suites. Without it the installation would aim at the computer's real /usr.
    env.insert(QStringLiteral("DESTDIR"), m_racine.path());
    // Both macros must expand to string literals, as QStringLiteral accepts nothing else.
    const Sortie s = executer(QStringLiteral(SUITES_CMAKE),
                              {QStringLiteral("--install"), QStringLiteral(SUITES_CONSTRUCTION),
                               QStringLiteral("--prefix"), QStringLiteral("/usr")},
                              env);
    QVERIFY2(s.code == 0, qPrintable(s.sortie + s.erreurs));
}

void TestInstallation::chemins_data()
{
    QTest::addColumn<QString>("chemin");
    // The rows come from the expected list and not from the tree, so a file that was not installed
    // gives a failing row bearing its path instead of no row at all.
    for (const QString &c : attendus())
        QTest::newRow(qPrintable(c)) << c;
}

void TestInstallation::chemins()
{
    QFETCH(QString, chemin);
    const QFileInfo f(installe(chemin));
    QVERIFY2(f.isFile(), qPrintable(chemin));
    // An empty file would pass isFile, hence the check on the size.
    QVERIFY(f.size() > 0);
    if (chemin.startsWith(QStringLiteral("usr/bin/")))
        QVERIFY(f.isExecutable());
}

void TestInstallation::rienDePlus()
{
    // Neither the core library nor a test program may ride along.
    QSet<QString> trouves;
    // Hidden is asked for so that a stray dot file counts too. Only files are listed, so an extra
    // empty folder goes unnoticed.
    QDirIterator it(m_racine.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        trouves.insert(QDir(m_racine.path()).relativeFilePath(it.next()));
    const QStringList l = attendus();
    const QSet<QString> attendu(l.begin(), l.end());
    // Only the surplus is compared here; an expected file that is missing is reported by chemins.
    QCOMPARE(trouves - attendu, QSet<QString>());
}

void TestInstallation::icones_data()
{
    QTest::addColumn<int>("taille");
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(taille))) << taille;
}

void TestInstallation::icones()
{
    // A PNG in the wrong size folder is scaled, blurred, by the menus.
    QFETCH(int, taille);
    // The image is null when the file is missing or is not a readable picture, so that is checked
    // before its size.
    const QImage image(installe(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(taille) + id
                                + QStringLiteral(".png")));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(taille, taille));
    // This looks at the pixel format only: the PNG must carry transparency, whether or not a pixel
    // uses it.
    QVERIFY(image.hasAlphaChannel());
}

void TestInstallation::entreeDeMenu()
{
    const QString valideur = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator is a separate tool; where it is not in the PATH the test is skipped, not
    // failed.
    if (valideur.isEmpty())
        QSKIP("desktop-file-validate absent (paquet desktop-file-utils)");
    const Sortie s = executer(valideur, {installe(QStringLiteral("usr/share/applications/") + id
                                                  + QStringLiteral(".desktop"))});
    // The validator can print warnings and still exit with 0, so its output has to be empty as
    // well.
    QVERIFY2(s.code == 0 && s.sortie.isEmpty(), qPrintable(s.sortie + s.erreurs));
}

void TestInstallation::metainfo()
{
    const QString valideur = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (valideur.isEmpty())
        QSKIP("appstreamcli absent (paquet appstream)");
    // The tree, not the file alone: the metainfo must find its menu entry and icon.
    const Sortie s = executer(valideur, {QStringLiteral("validate-tree"), QStringLiteral("--pedantic"),
                                         QStringLiteral("--no-net"), m_racine.path()});
    QVERIFY2(s.code == 0, qPrintable(s.sortie + s.erreurs));
}

void TestInstallation::pagesDeManuel_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("section");
    // The last column keeps the quotes, because the title line is compared with them included.
    QTest::newRow("anglais") << "usr/share/man/man1/suites.1" << "\"User Commands\"";
    QTest::newRow("français") << "usr/share/man/fr/man1/suites.1" << "\"Commandes utilisateur\"";
}

// Each manual page in its language's place, with the project's version.
void TestInstallation::pagesDeManuel()
{
    QFETCH(QString, page);
    QFETCH(QString, section);
    const QString texte = QString::fromUtf8(octetsDe(installe(page)));
    // Fields are counted from 0, so this takes the second line: the title must stand right after
    // one first line. A missing file or a shorter page gives an empty title, and the next check
    // fails.
    const QString titre = texte.section(QLatin1Char('\n'), 1, 1);
    QVERIFY2(titre.startsWith(QStringLiteral(".TH SUITES 1 ")), qPrintable(titre));
    // The three adjacent literals join into one, quotes included, so a page left at another
    // version number is caught.
    QVERIFY2(titre.contains(QStringLiteral("\"Suites " SUITES_VERSION "\"")), qPrintable(titre));
    // The section name must close the line; even a trailing space would fail.
    QVERIFY2(titre.endsWith(section), qPrintable(titre));
}

// Without shared settings, XDG_CONFIG_DIRS points to a folder "aucun" that is not created: left
// unset or empty, the variable would mean /etc/xdg again.
Sortie TestInstallation::lancerSansEcran(const QStringList &arguments, const QString &configuration,
                                         const QString &communs) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // No Qt platform plugin bears this name, so a program that starts a graphical application
    // aborts. executer then returns code -1 and empty texts, which no caller accepts.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("aucun-ecran"));
    // Never this computer's own /etc/xdg: only the settings a test writes.
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"),
               communs.isEmpty() ? configuration + QStringLiteral("/aucun") : communs);
    // Keeps the tester's own ~/.config out of the run.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration);
    return executer(installe(QStringLiteral("usr/bin/suites")), arguments, env);
}

void TestInstallation::programme_data()
{
    // The two text columns hold fragments to be found in the output, not the full output.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreurs");

    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringLiteral("Suites " SUITES_VERSION "\n") << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                            << QStringLiteral("  --classe DOSSIER") << QString();
    // Both mistakes on the command line must end with code 2 and a message on the error stream,
    // leaving the standard output empty.
    QTest::newRow("dossier manquant")
        << QStringList{QStringLiteral("--classe"), QStringLiteral("/dossier/absent")} << 2 << QString()
        << QStringLiteral("suites : le dossier de la classe « /dossier/absent » (option --classe) n'existe pas");
    QTest::newRow("option inconnue") << QStringList{QStringLiteral("--aide")} << 2 << QString()
                                     << QStringLiteral("option inconnue « --aide »");
}

void TestInstallation::programme()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, sortie);
    QFETCH(QString, erreurs);

    // A new, empty folder: no setting can influence the outcome, only the arguments.
    QTemporaryDir configuration;
    const Sortie s = lancerSansEcran(arguments, configuration.path());
    QVERIFY2(s.code == code, qPrintable(s.sortie + s.erreurs));
    QVERIFY2(s.sortie.contains(sortie), qPrintable(s.sortie));
    QVERIFY2(s.erreurs.contains(erreurs), qPrintable(s.erreurs));
    // An empty fragment is contained in any text, so the check above proves nothing for the error
    // rows. This one does: with "--aide" nothing is expected, so nothing may be printed. The error
    // stream has no such counterpart.
    QCOMPARE(s.sortie.isEmpty(), sortie.isEmpty());
}

// The export needs no display: the installed program writes the class table
// and leaves, with accents intact, one row per pupil in the chooser's order.
void TestInstallation::exporterSansEcran()
{
    QTemporaryDir configuration, classe;
    // The final slash matters: the pupils' names are appended directly to this path.
    const QString eleves = classe.filePath(QStringLiteral("CM1/"));
    QVERIFY(QDir().mkpath(eleves + QStringLiteral("Param")));
    // Written in the opposite order to the one expected in the table. Sorting by bytes would not
    // do either: É starts with C3, after the Z at 5A.
    for (const auto &[nom, niveau] : {std::pair{"Zoé", "3"}, std::pair{"Émile", "7"}}) {
        QFile f(eleves + QString::fromUtf8(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second line is the level, which must come back in the Niveau column. The file is
        // closed at the end of each turn, so it is complete before the program reads it.
        f.write(QByteArray("*_*\r\n") + niveau + "\r\nTes r\xC3\xA9sultats :\r\n");
    }
    const QString csv = classe.filePath(QStringLiteral("classe.csv"));
    const Sortie s = lancerSansEcran({QStringLiteral("--classe"), eleves, QStringLiteral("--exporter"), csv},
                                     configuration.path());
    QVERIFY2(s.code == 0, qPrintable(s.sortie + s.erreurs));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = f.readAll().split('\n');
    // Compared as bytes to pin the encoding: EF BB BF is the UTF-8 byte order mark, followed by
    // "Élève". Only the start of each line is checked, so later columns may change freely.
    QVERIFY(lignes.at(0).startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Niveau;Parties;"));
    QVERIFY(lignes.at(1).startsWith("\xC3\x89mile;7;0"));
    QVERIFY(lignes.at(2).startsWith("Zo\xC3\xA9;3;0"));
    // The export writes a second table beside the first, named after it: classe.csv gives
    // classe-parties.csv.
    QVERIFY(QFileInfo::exists(classe.filePath(QStringLiteral("classe-parties.csv"))));

    // No folder x exists and no class is named. The run must fail and say why: the check on the
    // error text also rules out a program that never ran, whose code is -1 but whose texts are
    // empty.
    const Sortie absente = lancerSansEcran({QStringLiteral("--exporter"), classe.filePath(QStringLiteral("x/y.csv"))},
                                           configuration.path());
    QVERIFY(absente.code != 0);
    QVERIFY2(!absente.erreurs.isEmpty(), qPrintable(absente.sortie));
}

void TestInstallation::reglageLu_data()
{
    QTest::addColumn<QString>("duCompte");
    QTest::addColumn<QString>("commun");
    QTest::addColumn<QString>("nomme");
    QTest::addColumn<bool>("fichierDuCompte");

    // The folders named do not exist, on purpose: the refusal quotes the one that was read, which
    // shows which setting won. In the third row both files exist and the account's must be quoted.
    QTest::newRow("du compte") << "/cle/absente" << QString() << "/cle/absente" << true;
    QTest::newRow("de l'ordinateur, pour tous les comptes") << QString() << "/cle/absente" << "/cle/absente" << false;
    QTest::newRow("le compte l'emporte") << "/cle/du-compte" << "/cle/commune" << "/cle/du-compte" << true;
}

// The setting the help documents is the one the program reads: the account's
// (~/.config), else the computer's (/etc/xdg), and a wrong one is told with
// the file that holds it.
void TestInstallation::reglageLu()
{
    QFETCH(QString, duCompte);
    QFETCH(QString, commun);
    QFETCH(QString, nomme);
    QFETCH(bool, fichierDuCompte);

    QTemporaryDir configuration, communs;
    const QString compte = reglage(configuration.path(), duCompte);
    const QString ordinateur = reglage(communs.path(), commun);
    // With no arguments the program would go on to its window; the wrong folder has to stop it
    // before that, with code 2.
    const Sortie s = lancerSansEcran({}, configuration.path(), communs.path());
    QCOMPARE(s.code, 2);
    // Both values are filled in by one arg call, so a % sign in the temporary path cannot be taken
    // for a marker.
    QVERIFY2(s.erreurs.contains(QStringLiteral("« %1 » (réglage dossierClasse dans %2)")
                                    .arg(nomme, fichierDuCompte ? compte : ordinateur)),
             qPrintable(s.erreurs));
}

// Set up for a room: every account without a setting of its own works on the
// class the computer's setting names.
void TestInstallation::reglageCommunSert()
{
    QTemporaryDir configuration, communs, classe;
    const QString eleves = classe.filePath(QStringLiteral("CM1/"));
    QVERIFY(QDir().mkpath(eleves + QStringLiteral("Param")));
    QFile zoe(eleves + QStringLiteral("Zoé"));
    QVERIFY(zoe.open(QIODevice::WriteOnly));
    zoe.write("*_*\r\n4\r\nTes r\xC3\xA9sultats :\r\n");
    // Closed by hand because zoe lives until the end of the function: without this the text could
    // still sit in its buffer when the program reads the file.
    zoe.close();
    // Only the shared folder gets a setting; the account's stays empty and no --classe is passed,
    // so the class can come from nowhere else.
    reglage(communs.path(), eleves);
    const QString csv = classe.filePath(QStringLiteral("classe.csv"));
    const Sortie s = lancerSansEcran({QStringLiteral("--exporter"), csv}, configuration.path(), communs.path());
    QVERIFY2(s.code == 0, qPrintable(s.sortie + s.erreurs));
    // The leading line break ties the match to the start of a row: level 4, no games.
    QVERIFY(octetsDe(csv).contains("\nZo\xC3\xA9;4;0"));
}

// The menu entry's command, as a launcher runs it from '/', works on the class
// of the home folder: shown here by the export, which needs no display.
void TestInstallation::commandeDuMenu()
{
    QFile entree(installe(QStringLiteral("usr/share/applications/") + id + QStringLiteral(".desktop")));
    QVERIFY(entree.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList commande;
    QString classeFenetre;
    for (const QString &ligne : QString::fromUtf8(entree.readAll()).split(QLatin1Char('\n'))) {
        // Drops the five characters of "Exec=" and cuts at spaces, so "Exec=suites a b" gives
        // suites, a, b. Quotes are not interpreted: an argument holding a space would be cut in
        // two. If several lines match, the last one is kept.
        if (ligne.startsWith(QStringLiteral("Exec=")))
            commande = ligne.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (ligne.startsWith(QStringLiteral("StartupWMClass=")))
            classeFenetre = ligne.mid(15);
    }
    // Must come before first(), which may not be called on an empty list.
    QVERIFY(!commande.isEmpty());
    QCOMPARE(commande.first(), QStringLiteral("suites"));
    // The window's class on X11 is the program's name.
    QCOMPARE(classeFenetre, QStringLiteral("suites"));

    QTemporaryDir maison, configuration;
    // The class the bare menu command is expected to find below the home folder.
    QVERIFY(QDir().mkpath(maison.filePath(QStringLiteral("Eleves/VORLAN/Param"))));
    QFile zoe(maison.filePath(QStringLiteral("Eleves/VORLAN/Zoé")));
    QVERIFY(zoe.open(QIODevice::WriteOnly));
    zoe.write("*_*\r\n5\r\nTes r\xC3\xA9sultats :\r\n");
    zoe.close();
    const QString csv = maison.filePath(QStringLiteral("classe.csv"));

    QProcess p;
    // Built here rather than through lancerSansEcran, which sets neither the home folder nor the
    // working directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison.path());
    // Both settings folders are without a suites.conf, so no setting can point to another class
    // than the home folder's.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration.path());
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), configuration.filePath(QStringLiteral("aucun")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("aucun-ecran"));
    p.setProcessEnvironment(env);
    // From here a class path taken relative to the working directory would resolve to /Eleves and
    // miss the pupil.
    p.setWorkingDirectory(QStringLiteral("/"));
    // The installed program is not in the PATH, so its full path replaces the first word. The
    // entry's own arguments are kept and the export is added after them.
    p.start(installe(QStringLiteral("usr/bin/suites")),
            commande.mid(1) + QStringList{QStringLiteral("--exporter"), csv});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Level 5 is used by no other test, so this row can only come from the pupil written above.
    QVERIFY(f.readAll().contains("\nZo\xC3\xA9;5;0"));
}

// Creates a QCoreApplication only, so the test itself needs no display either; QImage works
// without one.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
