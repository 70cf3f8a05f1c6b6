// Whole-file saves: what a failed or killed save leaves behind, and how lines
// are read back.

#include "commun/fichierTexte.h"
#include "outils.h"
#include "pannes.h"
#include "classe/registre.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Version k of a pupil file: its level line and its last line say k, with a
// long history between them, so a file cut short or made of two versions is
// seen at once. The history is made once: the child spends its time saving.
QStringList version(int k)
{
    static const QStringList historique = [] {
        QStringList h{QStringLiteral("Tes résultats :")};
        for (int i = 0; i < 4000; ++i)
            h.append(QStringLiteral("14/12/2024 -> Niveau %1 (C) 0 à 99 : %2 point(s).").arg(i % 52).arg(i % 20));
        return h;
    }();
    return QStringList{QStringLiteral("*_*"), QString::number(k)} + historique
           + QStringList{QStringLiteral("fin de la version %1").arg(k)};
}

// The version a file holds, or -1 when it is none of them whole.
int versionDe(const QString &chemin)
{
    const QStringList l = fichierTexte::lireLignes(chemin);
    if (l.size() < 2)
        return -1;
    bool ok = false;
    const int k = l.at(1).toInt(&ok);
    return ok && l == version(k) ? k : -1;
}

// The child of the kill test: saves versions debut, debut + 1, ... for ever
// and reports each one once it is in place.
int sauverSansFin(const QString &chemin, int debut)
{
    for (int k = debut;; ++k) {
        fichierTexte::ecrireLignes(chemin, version(k));
        std::printf("%d\n", k);
        std::fflush(stdout);
    }
}

QStringList fichiersDe(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestSauvegarde : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lire_data();
    void lire();
    void ecrireCrLf();
    void echec_data();
    void echec();
    void lectureSeule();
    void ouvertAilleurs_data();
    void ouvertAilleurs();
    void tueeEnCours();
    void restesAnciens();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
};

void TestSauvegarde::init() { m_dossier = dossierEssai(); }

void TestSauvegarde::cleanup() { m_dossier.reset(); }

void TestSauvegarde::lire_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("lignes");

    const QStringList trois{QStringLiteral("*_*"), QStringLiteral("1"), QStringLiteral("Tes résultats :")};
    QTest::newRow("CR LF") << QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n") << trois;
    QTest::newRow("LF seul") << QByteArray("*_*\n1\nTes r\xc3\xa9sultats :\n") << trois;
    QTest::newRow("CR seul") << QByteArray("*_*\r1\rTes r\xc3\xa9sultats :\r") << trois;
    QTest::newRow("mélange") << QByteArray("*_*\r1\nTes r\xc3\xa9sultats :\r\n") << trois;
    QTest::newRow("sans fin de ligne finale") << QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :") << trois;
    QTest::newRow("ligne vide au milieu et à la fin")
        << QByteArray("a\r\n\r\nb\r\n\r\n") << QStringList{"a", "", "b", ""};
    QTest::newRow("LF CR fait deux fins") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("vide") << QByteArray() << QStringList{};
}

void TestSauvegarde::lire()
{
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, lignes);
    ecrireOctets(QStringLiteral("Paul"), octets);
    QCOMPARE(fichierTexte::lireLignes(QStringLiteral("Paul")), lignes);
}

void TestSauvegarde::ecrireCrLf()
{
    fichierTexte::ecrireLignes(QStringLiteral("Paul"), {QStringLiteral("*_*"), QStringLiteral("1"),
                                                        QStringLiteral("Tes résultats :")});
    QCOMPARE(octetsDe(QStringLiteral("Paul")), QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n"));
    // The working folder of the save stays, empty; no temporary file beside the target.
    QCOMPARE(fichiersDe(QStringLiteral(".")), QStringList{QStringLiteral("Paul")});
    QCOMPARE(fichiersDe(QStringLiteral(".ecriture")), QStringList{});
}

void TestSauvegarde::echec_data() { lignesDePannes(); }

// A save that fails says so, naming the file, and leaves the previous file
// byte for byte, with nothing new among the pupils.
void TestSauvegarde::echec()
{
    QFETCH(Panne::Sorte, sorte);
    const QString dossier = m_dossier->chemin(QStringLiteral("disque"));
    Panne panne(sorte, dossier);
    SAUTER_SI_INDISPONIBLE(panne);
    const QString chemin = dossier + QStringLiteral("/Paul");
    fichierTexte::ecrireLignes(chemin, version(0).mid(0, 40));
    const QByteArray avant = octetsDe(chemin);
    QStringList nouvelle = version(1).mid(0, 150);
    QVERIFY(nouvelle.join(QStringLiteral("\r\n")).toUtf8().size() < 16 * 1024);

    panne.declencher(chemin);
    SAUTER_SI_INDISPONIBLE(panne);
    QString erreur;
    try {
        fichierTexte::ecrireLignes(chemin, nouvelle);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    panne.lever();

    QVERIFY2(erreur.contains(QStringLiteral("Paul")), qPrintable(erreur));
    QVERIFY(erreur.startsWith(QStringLiteral("Impossible d'enregistrer")));
    if (sorte == Panne::DossierALaPlace) {
        QVERIFY(QFileInfo(chemin).isDir());
        QCOMPARE(registre::listerEleves(DossierClasse(dossier)), QStringList{});
    } else {
        QCOMPARE(octetsDe(chemin), avant);
        QCOMPARE(registre::listerEleves(DossierClasse(dossier)), QStringList{QStringLiteral("Paul")});
    }
    QCOMPARE(fichiersDe(dossier + QStringLiteral("/.ecriture")), QStringList{});

    // Once the fault is gone, the same save goes through.
    if (sorte != Panne::DossierALaPlace) {
        fichierTexte::ecrireLignes(chemin, nouvelle);
        QCOMPARE(fichierTexte::lireLignes(chemin), nouvelle);
    }
}

// A file made read-only is kept, as opening it for writing would have failed.
void TestSauvegarde::lectureSeule()
{
    fichierTexte::ecrireLignes(QStringLiteral("Paul"), {QStringLiteral("a")});
    QFile::setPermissions(QStringLiteral("Paul"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    if (QFileInfo(QStringLiteral("Paul")).isWritable())
        QSKIP("lecture seule sans effet pour root");
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, fichierTexte::ecrireLignes(QStringLiteral("Paul"), {"b"}));
    QCOMPARE(octetsDe(QStringLiteral("Paul")), QByteArray("a\r\n"));
}

void TestSauvegarde::ouvertAilleurs_data()
{
    QTest::addColumn<int>("ouvertMs"); // -1: open all along
    QTest::newRow("lâché après 300 ms") << 300;
    QTest::newRow("gardé ouvert") << -1;
}

// Under Windows a file another program holds open (a reader on another PC,
// an antivirus, a backup) cannot be replaced: the save tries again within its
// bound and goes through once the file is let go; a file held longer is
// left as it was, with a message that says so and names it.
void TestSauvegarde::ouvertAilleurs()
{
    QFETCH(int, ouvertMs);
#ifndef Q_OS_WIN
    if (ouvertMs < 0)
        QSKIP("seul Windows refuse de remplacer un fichier ouvert");
#endif
    const QString chemin = m_dossier->chemin(QStringLiteral("Élodie"));
    fichierTexte::ecrireLignes(chemin, {QStringLiteral("avant")});
    // Opened as Qt opens a file under Windows: shared for reading and
    // writing, not for removal or replacement.
    QFile lecteur(chemin);
    QVERIFY(lecteur.open(QIODevice::ReadOnly));
    std::thread lacher;
    if (ouvertMs >= 0)
        lacher = std::thread([&lecteur, ouvertMs] {
            QThread::msleep(ouvertMs);
            lecteur.close();
        });
    QString erreur;
    try {
        fichierTexte::ecrireLignes(chemin, {QStringLiteral("après")});
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    if (lacher.joinable())
        lacher.join();
    lecteur.close();
    if (ouvertMs >= 0) {
        QCOMPARE(erreur, QString());
        QCOMPARE(octetsDe(chemin), QByteArray("apr\xc3\xa8s\r\n"));
    } else {
        QVERIFY2(erreur.contains(QStringLiteral("Élodie")) && erreur.contains(QStringLiteral("ouvert en ce moment")),
                 qPrintable(erreur));
        QCOMPARE(octetsDe(chemin), QByteArray("avant\r\n"));
    }
    QCOMPARE(fichiersDe(m_dossier->chemin(QStringLiteral(".ecriture"))), QStringList{});
}

// A child saving in a loop is killed at random moments: the file is always
// the last version reported or the next one, whole, and nothing it leaves
// (a temporary file in the working folder) shows as a pupil.
void TestSauvegarde::tueeEnCours()
{
    const QString chemin = m_dossier->chemin(QStringLiteral("Paul"));
    fichierTexte::ecrireLignes(chemin, version(0));
    QRandomGenerator hasard(20241214);
    int courante = 0;
    for (int essai = 0; essai < 12; ++essai) {
        QProcess enfant;
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--sauver-sans-fin"), chemin, QString::number(courante + 1)});
        QVERIFY(enfant.waitForStarted());
        const int attendues = 1 + int(hasard.bounded(3));
        int vues = 0;
        QByteArray sortie;
        while (vues < attendues && enfant.waitForReadyRead(5000)) {
            sortie += enfant.readAllStandardOutput();
            vues = int(sortie.count('\n'));
        }
        QVERIFY2(vues >= attendues, enfant.readAllStandardError().constData());
        QElapsedTimer t;
        t.start();
        const qint64 delai = qint64(hasard.bounded(4000)) * 1000;
        while (t.nsecsElapsed() < delai) {
        }
        enfant.kill();
        QVERIFY(enfant.waitForFinished(5000));
        sortie += enfant.readAllStandardOutput();
        const QList<QByteArray> rapports = sortie.trimmed().split('\n');
        const int derniere = rapports.constLast().toInt();

        const int trouvee = versionDe(chemin);
        QVERIFY2(trouvee == derniere || trouvee == derniere + 1,
                 qPrintable(QStringLiteral("version %1 après le rapport %2").arg(trouvee).arg(derniere)));
        QCOMPARE(registre::listerEleves(DossierClasse(m_dossier->chemin())), QStringList{QStringLiteral("Paul")});
        courante = trouvee;
    }
    // What the killed saves left does not stand in the way of the next one.
    fichierTexte::ecrireLignes(chemin, version(courante + 1));
    QCOMPARE(versionDe(chemin), courante + 1);
}

// Only what interrupted saves left long ago goes; a young temporary file may
// be the save of another copy of the program.
void TestSauvegarde::restesAnciens()
{
    const QString travail = QStringLiteral(".ecriture/");
    ecrireOctets(travail + QStringLiteral("s.vieux1"), "x");
    ecrireOctets(travail + QStringLiteral("s.jeune1"), "x");
    ecrireOctets(travail + QStringLiteral("autre"), "x");
    QVERIFY(dater(travail + QStringLiteral("s.vieux1"), QDateTime::currentDateTime().addDays(-2)));
    SAUTER_SI_DATE_PERDUE(travail + QStringLiteral("s.vieux1"), QDateTime::currentDateTime().addDays(-2));
    fichierTexte::nettoyerTravail(QStringLiteral("."), 3600);
    QCOMPARE(fichiersDe(travail), (QStringList{QStringLiteral("autre"), QStringLiteral("s.jeune1")}));
    // No working folder: nothing to do, nothing made.
    fichierTexte::nettoyerTravail(QStringLiteral("ailleurs"), 3600);
    QVERIFY(!QFileInfo::exists(QStringLiteral("ailleurs")));
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--sauver-sans-fin") == 0)
        return sauverSansFin(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestSauvegarde t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_sauvegarde.moc"
