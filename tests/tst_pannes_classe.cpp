// The class folder under faults: saves and registrations killed halfway, a
// full or read-only disk, two programs saving for one pupil, locks left
// behind by a dead program or held by a live one, here or on another PC.

#include "commun/fichierTexte.h"
#include "commun/verrou.h"
#include "outils.h"
#include "pannes.h"
#include "regles/fichierParam.h"
#include "classe/enregistrement.h"
#include "classe/registre.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSysInfo>

#include <memory>

namespace {

const QString entete = QStringLiteral("Tes résultats :");

// The lines of the games a sauveur recorded: "<etiquette> <k>".
QStringList lignesDe(const QString &etiquette, int debut, int fin)
{
    QStringList l;
    for (int k = debut; k < fin; ++k)
        l.append(etiquette + QLatin1Char(' ') + QString::number(k));
    return l;
}

// Starts the helper program with these arguments.
std::unique_ptr<QProcess> lancer(const QStringList &arguments)
{
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(SAUVEUR), arguments);
    return p;
}

// Reads the helper's reports until it has given `attendus` of them; returns
// the numbers read.
QList<long long> rapports(QProcess &p, int attendus, QByteArray &sortie)
{
    while (sortie.count('\n') < attendus && p.waitForReadyRead(10000))
        sortie += p.readAllStandardOutput();
    QList<long long> n;
    for (const QByteArray &l : sortie.trimmed().split('\n'))
        if (!l.isEmpty())
            n.append(l.toLongLong());
    return n;
}

void attendreActif(qint64 nanosecondes)
{
    QElapsedTimer t;
    t.start();
    while (t.nsecsElapsed() < nanosecondes) {
    }
}

// A lock file left with these bytes (Qt reads the process, the program and the
// computer from its first three lines) at this date.
void ecrireVerrou(const QString &fichier, const QByteArray &octets, const QDateTime &date)
{
    const QString verrou = Verrou::chemin(fichier);
    ecrireOctets(verrou, octets);
    QFile f(verrou);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(date, QFileDevice::FileModificationTime));
}

} // namespace

class TestPannesClasse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void partie_data();
    void partie();
    void partieSansFichier_data();
    void partieSansFichier();
    void inscrire();
    void inscrireDejaLa();
    void inscrireEchecDuSecond();
    void parametresManquants();
    void pannes_data();
    void pannes();
    void lectureSeule();
    void tueeEnEnregistrant();
    void tueeEnInscrivant();
    void deuxProgrammes();
    void verrouMort();
    void verrouVivant();
    void verrouLaisse_data();
    void verrouLaisse();
    void nettoyageGardeLesVerrous();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
    QString m_eleves;
    QString m_param;
    std::chrono::milliseconds m_attente{};
};

void TestPannesClasse::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    m_eleves = m_dossier->chemin(QStringLiteral("Eleves/VORLAN")) + QLatin1Char('/');
    m_param = m_eleves + QStringLiteral("Param/");
    QVERIFY(QDir().mkpath(m_param));
    m_attente = Verrou::remplacerAttente(std::chrono::milliseconds(300));
}

void TestPannesClasse::cleanup()
{
    Verrou::remplacerAttente(m_attente);
    m_dossier.reset();
}

void TestPannesClasse::partie_data()
{
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<int>("choisi"); // 0: no level chosen with the menu
    QTest::addColumn<QByteArray>("apres");
    QTest::addColumn<int>("niveau");

    QTest::newRow("nouvel élève, perdu") << QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n") << false << 0
                                         << QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\nL\r\n") << 1;
    QTest::newRow("gagné: le niveau lu monte d'un")
        << QByteArray("*_*\r\n7\r\nTes r\xc3\xa9sultats :\r\n") << true << 0
        << QByteArray("*_*\r\n8\r\nTes r\xc3\xa9sultats :\r\nL\r\n") << 8;
    QTest::newRow("retouché à la main: tout est gardé tel quel")
        << QByteArray("marque \xc3\xa0 moi\n3\n\nnote du ma\xc3\xaetre \n\xc2\xa0\n") << true << 0
        << QByteArray("marque \xc3\xa0 moi\r\n4\r\n\r\nnote du ma\xc3\xaetre \r\n\xc2\xa0\r\nL\r\n") << 4;
    QTest::newRow("niveau choisi au menu, gagné") << QByteArray("*_*\r\n7\r\n") << true << 9
                                                  << QByteArray("*_*\r\n10\r\nL\r\n") << 10;
    QTest::newRow("niveau choisi au menu, perdu") << QByteArray("*_*\r\n7\r\n") << false << 6
                                                  << QByteArray("*_*\r\n6\r\nL\r\n") << 6;
    QTest::newRow("deux lignes seulement") << QByteArray("*_*\r\n2") << false << 0
                                           << QByteArray("*_*\r\n2\r\nL\r\n") << 2;
}

// A game is added to the file as it is on the disk now, whatever was shown.
void TestPannesClasse::partie()
{
    QFETCH(QByteArray, avant);
    QFETCH(bool, gagne);
    QFETCH(int, choisi);
    QFETCH(QByteArray, apres);
    QFETCH(int, niveau);
    ecrireOctets(m_eleves + QStringLiteral("Paul"), avant);
    const fichierEleve::Contenu c = enregistrement::enregistrerPartie(
        m_eleves, QStringLiteral("Paul"), QStringLiteral("L"), gagne,
        choisi ? std::optional<int>(choisi) : std::nullopt);
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Paul")), apres);
    QCOMPARE(c.niveau, niveau);
    QCOMPARE(c.derniereLigne, QStringLiteral("L"));
    QCOMPARE(c.historique, fichierTexte::lireLignes(m_eleves + QStringLiteral("Paul")).mid(2));
    QCOMPARE(registre::listerEleves(m_eleves), QStringList{QStringLiteral("Paul")});
}

void TestPannesClasse::partieSansFichier_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("dit");
    QTest::newRow("fichier disparu") << QByteArray() << false << QStringLiteral("introuvable");
    QTest::newRow("pas de niveau") << QByteArray("*_*\r\n") << true << QStringLiteral("deuxième ligne");
    QTest::newRow("niveau illisible") << QByteArray("*_*\r\ndouze\r\n") << true << QStringLiteral("« douze »");
    QTest::newRow("niveau suivi d'un nul") << QByteArray("*_*\r\n6\0x\r\n", 10) << true
                                           << QStringLiteral("deuxième ligne");
}

// Nothing is written when the file is missing or its level cannot be read.
void TestPannesClasse::partieSansFichier()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, present);
    QFETCH(QString, dit);
    const QString chemin = m_eleves + QStringLiteral("Paul");
    if (present)
        ecrireOctets(chemin, octets);
    QString erreur;
    try {
        enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("L"), true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(erreur.contains(dit), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), octets);
    QCOMPARE(fichierTexte::fichierExiste(chemin), present);
}

void TestPannesClasse::inscrire()
{
    QVERIFY(enregistrement::inscrire(m_eleves, m_param, QStringLiteral("Zoé")));
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Zoé")), QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n"));
    QCOMPARE(fichierParam::lire(m_param + QStringLiteral("Zoé.param")), fichierParam::nouvelEleve());
    QCOMPARE(registre::listerEleves(m_eleves), QStringList{QStringLiteral("Zoé")});
}

// A pupil registered meanwhile (by another PC) is left as it is.
void TestPannesClasse::inscrireDejaLa()
{
    ecrireOctets(m_eleves + QStringLiteral("Zoé"), "*_*\r\n9\r\n");
    ecrireOctets(m_param + QStringLiteral("Zoé.param"), "oui\r\n");
    QVERIFY(!enregistrement::inscrire(m_eleves, m_param, QStringLiteral("Zoé")));
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Zoé")), QByteArray("*_*\r\n9\r\n"));
    QCOMPARE(octetsDe(m_param + QStringLiteral("Zoé.param")), QByteArray("oui\r\n"));
}

// The pupil file cannot be written: the parameter file made for it goes too.
void TestPannesClasse::inscrireEchecDuSecond()
{
    QVERIFY(QDir().mkpath(m_eleves + QStringLiteral("Zoé/dedans")));
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, enregistrement::inscrire(m_eleves, m_param, QStringLiteral("Zoé")));
    QVERIFY(!QFileInfo::exists(m_param + QStringLiteral("Zoé.param")));
    QCOMPARE(registre::listerEleves(m_eleves), QStringList{});
}

// A pupil without a parameter file plays with the default set, never with
// the set of the pupil chosen before, and the file is made again.
void TestPannesClasse::parametresManquants()
{
    ParametresIndividuels paul = fichierParam::nouvelEleve();
    paul.mode = ParametresIndividuels::Mode::Individuels;
    paul.maxi = QStringLiteral("500");
    enregistrement::sauverParametres(m_param, QStringLiteral("Paul"), paul);
    bool cree = true;
    QCOMPARE(enregistrement::lireParametres(m_param, QStringLiteral("Paul"), &cree), paul);
    QVERIFY(!cree);
    QCOMPARE(enregistrement::lireParametres(m_param, QStringLiteral("Zoé"), &cree), fichierParam::nouvelEleve());
    QVERIFY(cree);
    QCOMPARE(fichierParam::lire(m_param + QStringLiteral("Zoé.param")), fichierParam::nouvelEleve());
    QCOMPARE(enregistrement::lireParametres(m_param, QStringLiteral("Zoé"), &cree), fichierParam::nouvelEleve());
    QVERIFY(!cree);
}

void TestPannesClasse::pannes_data()
{
    QTest::addColumn<Panne::Sorte>("sorte");
    QTest::addColumn<QString>("dit");
    QTest::newRow("disque plein") << Panne::DisquePlein << QStringLiteral("le disque est plein");
    QTest::newRow("taille de fichier limitée") << Panne::TailleLimitee << QStringLiteral("taille permise");
    QTest::newRow("fichier immuable") << Panne::FichierImmuable << QStringLiteral("lecture seule");
    QTest::newRow("dossier immuable") << Panne::DossierImmuable << QStringLiteral("accès refusé");
}

// A save that fails says why in French, naming the pupil's file as the
// teacher finds it; the file is kept byte for byte, and once the fault is
// gone the same game is recorded once: the level steps once.
void TestPannesClasse::pannes()
{
    QFETCH(Panne::Sorte, sorte);
    QFETCH(QString, dit);
    const QString dossier = m_dossier->chemin(QStringLiteral("disque")) + QLatin1Char('/');
    Panne panne(sorte, dossier);
    SAUTER_SI_INDISPONIBLE(panne);
    const QString chemin = dossier + QStringLiteral("Paul");
    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("3"), entete};
    for (int i = 0; i < 60; ++i)
        lignes.append(QStringLiteral("ancienne partie %1").arg(i));
    fichierTexte::ecrireLignes(chemin, lignes);
    // The lock's folder is there already, as after any earlier save.
    enregistrement::enregistrerPartie(dossier, QStringLiteral("Paul"), QStringLiteral("partie 0"), false);
    const QByteArray avant = octetsDe(chemin);
    const QString longue = QStringLiteral("partie 1 ") + QString(9000, QLatin1Char('x'));

    panne.declencher(chemin);
    SAUTER_SI_INDISPONIBLE(panne);
    QString erreur;
    try {
        enregistrement::enregistrerPartie(dossier, QStringLiteral("Paul"), longue, true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    panne.lever();

    QVERIFY2(erreur.contains(dit), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())), qPrintable(erreur));
    QVERIFY2(erreur.contains(QStringLiteral("recommencez")), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), avant);
    QCOMPARE(registre::listerEleves(dossier), QStringList{QStringLiteral("Paul")});

    const fichierEleve::Contenu c = enregistrement::enregistrerPartie(dossier, QStringLiteral("Paul"), longue, true);
    QCOMPARE(c.niveau, 4);
    lignes[1] = QStringLiteral("4");
    QCOMPARE(fichierTexte::lireLignes(chemin), (lignes + QStringList{QStringLiteral("partie 0"), longue}));
}

// A class folder made read-only (rights withdrawn): the same, for an ordinary
// user; root writes anyway.
void TestPannesClasse::lectureSeule()
{
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("5")));
    enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("partie 0"), false);
    const QByteArray avant = octetsDe(chemin);
    const QFileDevice::Permissions lecture = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QString travail = m_eleves + QStringLiteral(".ecriture");
    QVERIFY(QFile::setPermissions(m_eleves, lecture));
    QVERIFY(QFile::setPermissions(travail, lecture));
    const auto rendre = qScopeGuard([&] {
        QFile::setPermissions(travail, lecture | QFileDevice::WriteOwner);
        QFile::setPermissions(m_eleves, lecture | QFileDevice::WriteOwner);
    });
    QFile essai(m_eleves + QStringLiteral("essai"));
    if (essai.open(QIODevice::WriteOnly)) {
        essai.remove();
        QSKIP("les droits n'arrêtent pas root");
    }
    QString erreur;
    try {
        enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("partie 1"), true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(erreur.contains(QStringLiteral("accès refusé")), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), avant);
    QFile::setPermissions(travail, lecture | QFileDevice::WriteOwner);
    QFile::setPermissions(m_eleves, lecture | QFileDevice::WriteOwner);
    QCOMPARE(enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("partie 1"), true)
                 .niveau,
             6);
}

// A program recording games is killed at random moments: the file always
// holds every game reported, and at most the one being saved, whole, with
// the level of that many won games; the lock it leaves does not stop the
// next program.
void TestPannesClasse::tueeEnEnregistrant()
{
#ifndef Q_OS_UNIX
    QSKIP("kill -9 seulement sous Unix");
#endif
    const QString chemin = m_eleves + QStringLiteral("Paul");
    QStringList historique{entete};
    for (int i = 0; i < 3000; ++i)
        historique.append(QStringLiteral("ancienne partie %1").arg(i));
    fichierTexte::ecrireLignes(chemin, QStringList{QStringLiteral("*_*"), QStringLiteral("1")} + historique);
    QRandomGenerator hasard(20261217);
    int faites = 0;
    for (int essai = 0; essai < 12; ++essai) {
        auto enfant = lancer({QStringLiteral("parties"), m_eleves, QStringLiteral("Paul"), QStringLiteral("partie"),
                              QString::number(faites), QStringLiteral("-1")});
        QVERIFY(enfant->waitForStarted());
        QByteArray sortie;
        const QList<long long> vus = rapports(*enfant, 1 + int(hasard.bounded(3)), sortie);
        QVERIFY2(!vus.isEmpty(), enfant->readAllStandardError().constData());
        attendreActif(qint64(hasard.bounded(4000)) * 1000);
        enfant->kill();
        QVERIFY(enfant->waitForFinished(5000));
        sortie += enfant->readAllStandardOutput();
        const int dernier = int(rapports(*enfant, 0, sortie).constLast());

        const QStringList lignes = fichierTexte::lireLignes(chemin);
        const int total = int(lignes.size()) - 2 - int(historique.size());
        QVERIFY2(total == dernier + 1 || total == dernier + 2,
                 qPrintable(QStringLiteral("%1 parties après le rapport %2").arg(total).arg(dernier)));
        QCOMPARE(lignes, (QStringList{QStringLiteral("*_*"), QString::number(1 + total)} + historique
                          + lignesDe(QStringLiteral("partie"), 0, total)));
        QCOMPARE(registre::listerEleves(m_eleves), QStringList{QStringLiteral("Paul")});
        faites = total;
    }
    QCOMPARE(enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("fin"), true).niveau,
             faites + 2);
}

// A program registering pupils is killed at random moments: every listed
// pupil is whole and has its parameter file; nothing else is listed.
void TestPannesClasse::tueeEnInscrivant()
{
#ifndef Q_OS_UNIX
    QSKIP("kill -9 seulement sous Unix");
#endif
    QRandomGenerator hasard(1712);
    long long suivant = 0;
    for (int essai = 0; essai < 12; ++essai) {
        auto enfant = lancer({QStringLiteral("inscrire"), m_eleves, m_param, QStringLiteral("eleve"),
                              QString::number(suivant)});
        QVERIFY(enfant->waitForStarted());
        QByteArray sortie;
        QVERIFY2(!rapports(*enfant, 1 + int(hasard.bounded(3)), sortie).isEmpty(),
                 enfant->readAllStandardError().constData());
        attendreActif(qint64(hasard.bounded(3000)) * 1000);
        enfant->kill();
        QVERIFY(enfant->waitForFinished(5000));
        sortie += enfant->readAllStandardOutput();
        suivant = rapports(*enfant, 0, sortie).constLast() + 2;
    }
    const QStringList eleves = registre::listerEleves(m_eleves);
    QVERIFY(eleves.size() >= 12);
    for (const QString &nom : eleves) {
        QVERIFY2(nom.startsWith(QStringLiteral("eleve")), qPrintable(nom));
        QCOMPARE(fichierTexte::lireLignes(m_eleves + nom), fichierEleve::nouveau(QStringLiteral("1")));
        QCOMPARE(fichierParam::lire(m_param + nom + QStringLiteral(".param")), fichierParam::nouvelEleve());
    }
    // The locks the killed programs left do not stop a registration.
    QVERIFY(enregistrement::inscrire(m_eleves, m_param, QStringLiteral("eleve") + QString::number(suivant)));
}

// Two programs record games for one pupil at the same time (two PCs on one
// share): every line is kept and the level counts every won game.
void TestPannesClasse::deuxProgrammes()
{
    Verrou::remplacerAttente(m_attente);
    constexpr int parties = 120;
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    auto a = lancer({QStringLiteral("parties"), m_eleves, QStringLiteral("Paul"), QStringLiteral("A"),
                     QStringLiteral("0"), QString::number(parties)});
    auto b = lancer({QStringLiteral("parties"), m_eleves, QStringLiteral("Paul"), QStringLiteral("B"),
                     QStringLiteral("0"), QString::number(parties)});
    int niveauVu = 1;
    QDeadlineTimer limite(120000);
    while (a->state() != QProcess::NotRunning || b->state() != QProcess::NotRunning) {
        QVERIFY(!limite.hasExpired());
        // The level read at any moment never goes back.
        const int niveau = fichierEleve::lire(chemin).niveau;
        QVERIFY2(niveau >= niveauVu, qPrintable(QStringLiteral("%1 après %2").arg(niveau).arg(niveauVu)));
        niveauVu = niveau;
        a->waitForFinished(20);
        b->waitForFinished(20);
    }
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);
    const fichierEleve::Contenu c = fichierEleve::lire(chemin);
    QCOMPARE(c.niveau, 1 + 2 * parties);
    QStringList lignesA;
    QStringList lignesB;
    for (const QString &l : c.historique.mid(1))
        (l.startsWith(QLatin1Char('A')) ? lignesA : lignesB).append(l);
    QCOMPARE(lignesA, lignesDe(QStringLiteral("A"), 0, parties));
    QCOMPARE(lignesB, lignesDe(QStringLiteral("B"), 0, parties));
}

// A program killed while it held the lock: the next save on this PC takes
// the lock over at once.
void TestPannesClasse::verrouMort()
{
#ifndef Q_OS_UNIX
    QSKIP("kill -9 seulement sous Unix");
#endif
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    auto tient = lancer({QStringLiteral("tenir"), chemin});
    QVERIFY(tient->waitForReadyRead(10000));
    tient->kill();
    QVERIFY(tient->waitForFinished(5000));
    QVERIFY(QFileInfo::exists(Verrou::chemin(chemin)));
    QCOMPARE(enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("L"), true).niveau, 2);
    QVERIFY(!QFileInfo::exists(Verrou::chemin(chemin)));
}

// A live program holding the lock is waited for, then the save fails with a
// message saying what to do and changes nothing; once it lets go, the same
// save goes through.
void TestPannesClasse::verrouVivant()
{
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    const QByteArray avant = octetsDe(chemin);
    auto tient = lancer({QStringLiteral("tenir"), chemin});
    QVERIFY(tient->waitForReadyRead(10000));
    QElapsedTimer t;
    t.start();
    QString erreur;
    try {
        enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("L"), true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY(t.elapsed() >= 300);
    QVERIFY2(erreur.contains(QStringLiteral("Réessayez dans un instant")), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), avant);

    tient->closeWriteChannel();
    QVERIFY(tient->waitForFinished(5000));
    QCOMPARE(enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("L"), true).niveau, 2);
}

void TestPannesClasse::verrouLaisse_data()
{
    QTest::addColumn<bool>("lisible");
    QTest::addColumn<int>("ageSecondes");
    QTest::addColumn<bool>("repris");
    QTest::newRow("autre poste, jeune: une sauvegarde en cours là-bas") << true << 0 << false;
    QTest::newRow("autre poste, un peu moins que la limite") << true << 9 * 60 << false;
    QTest::newRow("autre poste, bien plus vieux que toute sauvegarde") << true << 11 * 60 << true;
    QTest::newRow("vide, tout juste fait: son programme l'écrit") << false << 0 << false;
    QTest::newRow("vide, laissé par un programme tué") << false << 60 << true;
}

// A lock from another PC cannot be checked for a live process: it is given up
// only when far older than any save, by the disk's clock. An empty lock (its
// program killed before it wrote who it was) is given up once a live program
// would have filled it.
void TestPannesClasse::verrouLaisse()
{
    QFETCH(bool, lisible);
    QFETCH(int, ageSecondes);
    QFETCH(bool, repris);
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    // The process number of this test, which does run here: the other PC's
    // lock is not judged by this PC's processes.
    ecrireVerrou(chemin,
                 lisible ? QByteArray::number(QCoreApplication::applicationPid()) + "\nsuites\n"
                               + QSysInfo::machineHostName().toUtf8() + "-autre\n"
                         : QByteArray(),
                 QDateTime::currentDateTime().addSecs(-ageSecondes));
    bool enregistre = true;
    try {
        enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"), QStringLiteral("L"), true);
    } catch (const ErreurSuites &) {
        enregistre = false;
    }
    QCOMPARE(enregistre, repris);
    QCOMPARE(fichierEleve::lire(chemin).niveau, repris ? 2 : 1);
}

// The clean-up of old temporary files leaves the locks alone, even old ones
// held by a live save.
void TestPannesClasse::nettoyageGardeLesVerrous()
{
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    auto tient = lancer({QStringLiteral("tenir"), chemin});
    QVERIFY(tient->waitForReadyRead(10000));
    {
        QFile verrou(Verrou::chemin(chemin));
        QVERIFY(verrou.open(QIODevice::ReadWrite));
        QVERIFY(verrou.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    const QString vieux = m_eleves + QStringLiteral(".ecriture/s.vieux1");
    ecrireOctets(vieux, "x");
    {
        QFile f(vieux);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    fichierTexte::nettoyerTravail(m_eleves, 3600);
    QVERIFY(!QFileInfo::exists(vieux));
    QVERIFY(QFileInfo::exists(Verrou::chemin(chemin)));
    // Nor does the probe of the disk's clock stay behind.
    QCOMPARE(QDir(m_eleves + QStringLiteral(".ecriture")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, enregistrement::enregistrerPartie(m_eleves, QStringLiteral("Paul"),
                                                                              QStringLiteral("L"), true));
    tient->closeWriteChannel();
    QVERIFY(tient->waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestPannesClasse)
#include "tst_pannes_classe.moc"
