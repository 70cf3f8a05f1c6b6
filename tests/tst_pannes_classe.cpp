// The class folder under faults: saves and registrations killed halfway, a
// full or read-only disk, two programs saving for one pupil, locks left
// behind by a dead program or held by a live one, here or on another PC.

#include "commun/fichierTexte.h"
#include "classe/fichiersEleve.h"
#include "classe/gestionEleves.h"
#include "commun/verrou.h"
#include "outils.h"
#include "pannes.h"
#include "regles/fichierParam.h"
#include "regles/niveaux.h"
#include "classe/dossierClasse.h"
#include "classe/dureesClasse.h"
#include "classe/reglagesClasse.h"
#include "classe/enregistrement.h"
#include "classe/policesEleves.h"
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

// The level of a new pupil after this many won games: one up each, until the
// ladder's end (53, level 52 passed).
int niveauApres(int gagnees) { return std::min(1 + gagnees, niveauMaximum + 1); }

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
    QVERIFY(dater(verrou, date));
}

// A lock as this version leaves it: its folder, and inside it the file saying
// who holds it, both of this date.
void ecrireVerrouDossier(const QString &fichier, const QByteArray &octets, const QDateTime &date)
{
    const QString verrou = Verrou::chemin(fichier);
    QVERIFY(QDir().mkpath(verrou));
    if (!octets.isNull()) {
        ecrireOctets(verrou + QStringLiteral("/q.mort01"), octets);
        QVERIFY(dater(verrou + QStringLiteral("/q.mort01"), date));
    }
    dater(verrou, date);
}

// Records a won game for Paul; false when the save is refused.
bool gagnePaul(const QString &eleves)
{
    try {
        enregistrement::enregistrerPartie(DossierClasse(eleves), QStringLiteral("Paul"), QStringLiteral("L"), true);
    } catch (const ErreurSuites &) {
        return false;
    }
    return true;
}

// The lines of a lock: process, program, computer, machine id, start id.
QByteArray infosVerrou(qint64 pid, const Verrou::Poste &poste, const QByteArray &debut = {})
{
    return QByteArray::number(pid) + "\nsuites\n" + poste.nom.toUtf8() + '\n' + poste.id + '\n' + poste.demarrage
           + '\n' + debut + '\n';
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
    void deuxProgrammesReglages();
    void verrouMort();
    void marqueLaissee_data();
    void marqueLaissee();
    void verrouVivant();
    void verrouLaisse_data();
    void verrouLaisse();
    void verrouEntrePostes_data();
    void verrouEntrePostes();
    void fichierEtranger_data();
    void fichierEtranger();
    void jamaisATraversUnLien_data();
    void jamaisATraversUnLien();
    void retirerVersUnLien();
    void dossierALaPlace();
    void nettoyageGardeLesVerrous();

private:
    std::unique_ptr<DossierDeTravail> m_dossier;
    QString m_eleves;
    QString m_param;
    std::chrono::milliseconds m_attente{};
};

void TestPannesClasse::init()
{
    m_dossier = dossierEssai();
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
    // A level beyond the ladder is played at its nearest end: a won game
    // steps from there, never overflows, and stores 2 to 53; any other game
    // leaves the level as read.
    QTest::newRow("niveau 2147483647, gagné: 53") << QByteArray("*_*\r\n2147483647\r\n") << true << 0
                                                  << QByteArray("*_*\r\n53\r\nL\r\n") << 53;
    QTest::newRow("niveau 2147483647, perdu: tel quel") << QByteArray("*_*\r\n2147483647\r\n") << false << 0
                                                        << QByteArray("*_*\r\n2147483647\r\nL\r\n") << 2147483647;
    QTest::newRow("niveau 53, gagné: 53") << QByteArray("*_*\r\n53\r\n") << true << 0
                                          << QByteArray("*_*\r\n53\r\nL\r\n") << 53;
    QTest::newRow("niveau 0, gagné: 2") << QByteArray("*_*\r\n0\r\n") << true << 0
                                        << QByteArray("*_*\r\n2\r\nL\r\n") << 2;
    QTest::newRow("niveau -2147483648, gagné: 2") << QByteArray("*_*\r\n-2147483648\r\n") << true << 0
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
    const fichierEleve::Contenu c = enregistrement::enregistrerPartie(DossierClasse(
        m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), gagne,
        choisi ? std::optional<int>(choisi) : std::nullopt);
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Paul")), apres);
    QCOMPARE(c.niveau, niveau);
    QCOMPARE(c.derniereLigne, QStringLiteral("L"));
    QCOMPARE(c.historique, fichierTexte::lireLignes(m_eleves + QStringLiteral("Paul")).mid(2));
    QCOMPARE(registre::listerEleves(DossierClasse(m_eleves)), QStringList{QStringLiteral("Paul")});
}

void TestPannesClasse::partieSansFichier_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("dit");
    QTest::newRow("fichier disparu") << QByteArray() << false << QStringLiteral("introuvable");
    QTest::newRow("pas de niveau") << QByteArray("*_*\r\n") << true << QStringLiteral("deuxième ligne");
    QTest::newRow("niveau illisible") << QByteArray("*_*\r\ndouze\r\n") << true << QStringLiteral("deuxième ligne");
    // A NUL makes it a binary file, refused as such.
    QTest::newRow("niveau suivi d'un nul") << QByteArray("*_*\r\n6\0x\r\n", 10) << true
                                           << QStringLiteral("caractères de contrôle");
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
        enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true);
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
    QVERIFY(enregistrement::inscrire(DossierClasse(m_eleves), QStringLiteral("Zoé")));
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Zoé")), QByteArray("*_*\r\n1\r\nTes r\xc3\xa9sultats :\r\n"));
    QCOMPARE(fichiersEleve::lireParametres(m_param + QStringLiteral("Zoé.param")), fichierParam::nouvelEleve());
    QCOMPARE(registre::listerEleves(DossierClasse(m_eleves)), QStringList{QStringLiteral("Zoé")});
}

// A pupil registered meanwhile (by another PC) is left as it is.
void TestPannesClasse::inscrireDejaLa()
{
    ecrireOctets(m_eleves + QStringLiteral("Zoé"), "*_*\r\n9\r\n");
    ecrireOctets(m_param + QStringLiteral("Zoé.param"), "oui\r\n");
    QVERIFY(!enregistrement::inscrire(DossierClasse(m_eleves), QStringLiteral("Zoé")));
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Zoé")), QByteArray("*_*\r\n9\r\n"));
    QCOMPARE(octetsDe(m_param + QStringLiteral("Zoé.param")), QByteArray("oui\r\n"));
}

// The pupil file cannot be written: the parameter file made for it goes too.
void TestPannesClasse::inscrireEchecDuSecond()
{
    QVERIFY(QDir().mkpath(m_eleves + QStringLiteral("Zoé/dedans")));
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, enregistrement::inscrire(DossierClasse(m_eleves), QStringLiteral("Zoé")));
    QVERIFY(!QFileInfo::exists(m_param + QStringLiteral("Zoé.param")));
    QCOMPARE(registre::listerEleves(DossierClasse(m_eleves)), QStringList{});
}

// A pupil without a parameter file plays with the default set, never with
// the set of the pupil chosen before, and the file is made again.
void TestPannesClasse::parametresManquants()
{
    ParametresIndividuels paul = fichierParam::nouvelEleve();
    paul.mode = ParametresIndividuels::Mode::Individuels;
    paul.maxi = QStringLiteral("500");
    enregistrement::sauverParametres(DossierClasse(m_eleves), QStringLiteral("Paul"), paul);
    bool cree = true;
    QCOMPARE(enregistrement::lireParametres(DossierClasse(m_eleves), QStringLiteral("Paul"), &cree), paul);
    QVERIFY(!cree);
    QCOMPARE(enregistrement::lireParametres(DossierClasse(m_eleves), QStringLiteral("Zoé"), &cree), fichierParam::nouvelEleve());
    QVERIFY(cree);
    QCOMPARE(fichiersEleve::lireParametres(m_param + QStringLiteral("Zoé.param")), fichierParam::nouvelEleve());
    QCOMPARE(enregistrement::lireParametres(DossierClasse(m_eleves), QStringLiteral("Zoé"), &cree), fichierParam::nouvelEleve());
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
    enregistrement::enregistrerPartie(DossierClasse(dossier), QStringLiteral("Paul"), QStringLiteral("partie 0"), false);
    const QByteArray avant = octetsDe(chemin);
    const QString longue = QStringLiteral("partie 1 ") + QString(9000, QLatin1Char('x'));

    panne.declencher(chemin);
    SAUTER_SI_INDISPONIBLE(panne);
    QString erreur;
    try {
        enregistrement::enregistrerPartie(DossierClasse(dossier), QStringLiteral("Paul"), longue, true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    panne.lever();

    QVERIFY2(erreur.contains(dit), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())), qPrintable(erreur));
    QVERIFY2(erreur.contains(QStringLiteral("recommencez")), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), avant);
    QCOMPARE(registre::listerEleves(DossierClasse(dossier)), QStringList{QStringLiteral("Paul")});

    const fichierEleve::Contenu c = enregistrement::enregistrerPartie(DossierClasse(dossier), QStringLiteral("Paul"), longue, true);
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
    enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("partie 0"), false);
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
        enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("partie 1"), true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(erreur.contains(QStringLiteral("accès refusé")), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), avant);
    QFile::setPermissions(travail, lecture | QFileDevice::WriteOwner);
    QFile::setPermissions(m_eleves, lecture | QFileDevice::WriteOwner);
    QCOMPARE(enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("partie 1"), true)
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
        auto enfant = lancerSauveur({QStringLiteral("parties"), m_eleves, QStringLiteral("Paul"), QStringLiteral("partie"),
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
        QCOMPARE(lignes, (QStringList{QStringLiteral("*_*"), QString::number(niveauApres(total))} + historique
                          + lignesDe(QStringLiteral("partie"), 0, total)));
        QCOMPARE(registre::listerEleves(DossierClasse(m_eleves)), QStringList{QStringLiteral("Paul")});
        faites = total;
    }
    // A program killed between making its lock and writing who holds it
    // leaves an empty lock, given up after a few seconds: the last save
    // waits as long as the program does, not this suite's short wait.
    Verrou::remplacerAttente(m_attente);
    QCOMPARE(enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("fin"), true).niveau,
             niveauApres(faites + 1));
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
        auto enfant = lancerSauveur({QStringLiteral("inscrire"), m_eleves, QStringLiteral("eleve"),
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
    const QStringList eleves = registre::listerEleves(DossierClasse(m_eleves));
    QVERIFY(eleves.size() >= 12);
    for (const QString &nom : eleves) {
        QVERIFY2(nom.startsWith(QStringLiteral("eleve")), qPrintable(nom));
        QCOMPARE(fichierTexte::lireLignes(m_eleves + nom), fichierEleve::nouveau(QStringLiteral("1")));
        QCOMPARE(fichiersEleve::lireParametres(m_param + nom + QStringLiteral(".param")), fichierParam::nouvelEleve());
    }
    // The locks the killed programs left do not stop a registration (one
    // left empty is given up after a few seconds, within the program's wait).
    Verrou::remplacerAttente(m_attente);
    QVERIFY(enregistrement::inscrire(DossierClasse(m_eleves), QStringLiteral("eleve") + QString::number(suivant)));
}

// Two programs record games for one pupil at the same time (two PCs on one
// share): every line is kept and the level counts every won game (up to the
// ladder's end).
void TestPannesClasse::deuxProgrammes()
{
    Verrou::remplacerAttente(m_attente);
    constexpr int parties = 120;
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    auto a = lancerSauveur({QStringLiteral("parties"), m_eleves, QStringLiteral("Paul"), QStringLiteral("A"),
                     QStringLiteral("0"), QString::number(parties)});
    // On a share, the second program is another PC: the second mount.
    auto b = lancerSauveur({QStringLiteral("parties"), surPosteB(m_eleves), QStringLiteral("Paul"), QStringLiteral("B"),
                     QStringLiteral("0"), QString::number(parties)});
    int niveauVu = 1;
    QDeadlineTimer limite(120000);
    while (a->state() != QProcess::NotRunning || b->state() != QProcess::NotRunning) {
        QVERIFY(!limite.hasExpired());
        // The level read at any moment never goes back, and a read while the
        // others save is never refused.
        int niveau = 0;
        try {
            niveau = fichiersEleve::lireEleve(chemin).niveau;
        } catch (const ErreurSuites &e) {
            QFAIL(qPrintable(e.texte()));
        }
        QVERIFY2(niveau >= niveauVu, qPrintable(QStringLiteral("%1 après %2").arg(niveau).arg(niveauVu)));
        niveauVu = niveau;
        a->waitForFinished(20);
        b->waitForFinished(20);
    }
    QVERIFY2(a->exitCode() == 0, a->readAllStandardError().constData());
    QVERIFY2(b->exitCode() == 0, b->readAllStandardError().constData());
    const fichierEleve::Contenu c = fichiersEleve::lireEleve(chemin);
    QCOMPARE(c.niveau, niveauApres(2 * parties));
    QStringList lignesA;
    QStringList lignesB;
    for (const QString &l : c.historique.mid(1))
        (l.startsWith(QLatin1Char('A')) ? lignesA : lignesB).append(l);
    qInfo("lignes gardées : %lld sur %d", static_cast<long long>(lignesA.size() + lignesB.size()), 2 * parties);
    QCOMPARE(lignesA, lignesDe(QStringLiteral("A"), 0, parties));
    QCOMPARE(lignesB, lignesDe(QStringLiteral("B"), 0, parties));
}

// Two programs set the faces and game lengths of different pupils at the
// same time (two PCs on one share): each change is made under its file's
// lock from the file as it is then, and none of the 1,000 is lost.
void TestPannesClasse::deuxProgrammesReglages()
{
    Verrou::remplacerAttente(m_attente);
    constexpr int parProgramme = 250; // each sets a face and a length: 2 × 2 × 250
    auto a = lancerSauveur({QStringLiteral("reglages"), m_eleves, QStringLiteral("A"), QStringLiteral("0"),
                     QString::number(parProgramme)});
    auto b = lancerSauveur({QStringLiteral("reglages"), m_eleves, QStringLiteral("B"), QStringLiteral("0"),
                     QString::number(parProgramme)});
    for (QProcess *p : {a.get(), b.get()}) {
        QVERIFY(p->waitForFinished(120000));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    const QMap<QString, QString> polices = reglagesClasse::lireParEleve(PolicesEleves(DossierClasse(m_eleves)).chemin());
    const QHash<QString, DureePartie> durees = DureesClasse(DossierClasse(m_eleves)).toutes();
    int perdues = 0;
    for (const QString &prefixe : {QStringLiteral("A"), QStringLiteral("B")})
        for (int k = 0; k < parProgramme; ++k) {
            const QString nom = prefixe + QString::number(k);
            perdues += polices.value(nom) != QStringLiteral("Police %1").arg(k);
            const DureePartie d = durees.value(nom);
            perdues += d.mode != DureePartie::Mode::SansHorloge || d.rangees != 5 + k % 20;
        }
    qInfo("réglages perdus : %d sur %d", perdues, 4 * parProgramme);
    QCOMPARE(perdues, 0);
    QCOMPARE(polices.size(), 2 * parProgramme);
    QCOMPARE(durees.size(), 2 * parProgramme);
    // None of it shows as a pupil.
    QCOMPARE(registre::listerEleves(DossierClasse(m_eleves)), QStringList{});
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
    auto tient = lancerSauveur({QStringLiteral("tenir"), chemin});
    QVERIFY(tient->waitForReadyRead(10000));
    tient->kill();
    QVERIFY(tient->waitForFinished(5000));
    QVERIFY(QFileInfo::exists(Verrou::chemin(chemin)));
    QCOMPARE(enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true).niveau, 2);
    QVERIFY(!QFileInfo::exists(Verrou::chemin(chemin)));
}

// A copy killed as it waited for the lock leaves the mark that asks the
// others to let it go first: the next save goes through and removes it, so
// the saves after it do not wait for a copy that is gone.
void TestPannesClasse::marqueLaissee_data()
{
    QTest::addColumn<bool>("verrouVide");
    QTest::newRow("la marque seule") << false;
    QTest::newRow("la marque et un verrou vide, tuée en le prenant") << true;
}

void TestPannesClasse::marqueLaissee()
{
    QFETCH(bool, verrouVide);
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    const QString marque = Verrou::chemin(chemin) + QStringLiteral(".attente");
    ecrireOctets(marque, QByteArray());
    if (verrouVide) {
        QVERIFY(QDir().mkpath(Verrou::chemin(chemin)));
        dater(Verrou::chemin(chemin), QDateTime::currentDateTime().addSecs(-60));
        SAUTER_SI_DATE_PERDUE(Verrou::chemin(chemin), QDateTime::currentDateTime().addSecs(-60));
    }
    QCOMPARE(enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true).niveau, 2);
    QVERIFY(!QFileInfo::exists(marque));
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
    auto tient = lancerSauveur({QStringLiteral("tenir"), chemin});
    QVERIFY(tient->waitForReadyRead(10000));
    QElapsedTimer t;
    t.start();
    QString erreur;
    try {
        enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY(t.elapsed() >= 300);
    QVERIFY2(erreur.contains(QStringLiteral("Réessayez dans un instant")), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())), qPrintable(erreur));
    QCOMPARE(octetsDe(chemin), avant);

    tient->closeWriteChannel();
    QVERIFY(tient->waitForFinished(5000));
    QCOMPARE(enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true).niveau, 2);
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
    SAUTER_SI_DATE_PERDUE(Verrou::chemin(chemin), QDateTime::currentDateTime().addSecs(-ageSecondes));
    QCOMPARE(gagnePaul(m_eleves), repris);
    QCOMPARE(fichiersEleve::lireEleve(chemin).niveau, repris ? 2 : 1);
}

void TestPannesClasse::verrouEntrePostes_data()
{
    QTest::addColumn<QString>("qui");
    QTest::addColumn<int>("ageSecondes");
    QTest::addColumn<bool>("repris");
    QTest::newRow("autre nom, jeune") << QStringLiteral("autre nom") << 0 << false;
    QTest::newRow("autre nom, 9 min") << QStringLiteral("autre nom") << 9 * 60 << false;
    QTest::newRow("autre nom, 11 min") << QStringLiteral("autre nom") << 11 * 60 << true;
    QTest::newRow("même nom, autre id (homonymes), jeune") << QStringLiteral("autre id") << 0 << false;
    QTest::newRow("même nom, autre id (homonymes), 11 min") << QStringLiteral("autre id") << 11 * 60 << true;
    QTest::newRow("même id, autre nom (PC clonés), jeune") << QStringLiteral("clone") << 0 << false;
    QTest::newRow("même id, autre nom (PC clonés), 9 min") << QStringLiteral("clone") << 9 * 60 << false;
    QTest::newRow("même id, autre nom (PC clonés), 11 min") << QStringLiteral("clone") << 11 * 60 << true;
    QTest::newRow("ce PC, processus disparu") << QStringLiteral("mort") << 0 << true;
    QTest::newRow("ce PC, redémarré depuis") << QStringLiteral("redémarré") << 0 << true;
    QTest::newRow("ce PC, processus vivant") << QStringLiteral("vivant") << 0 << false;
    // Windows gives a dead process's number to the next one at once.
    QTest::newRow("ce PC, son numéro à un processus démarré depuis") << QStringLiteral("numéro repris") << 0
                                                                      << !plateforme::debutProcessus(
                                                                              QCoreApplication::applicationPid())
                                                                              .isEmpty();
    QTest::newRow("ce PC, vivant, plus vieux que toute sauvegarde") << QStringLiteral("vivant") << 11 * 60
                                                                       << false;
    QTest::newRow("vide, tout juste fait") << QStringLiteral("vide") << 0 << false;
    QTest::newRow("vide, laissé par un programme tué") << QStringLiteral("vide") << 60 << true;
    QTest::newRow("reprise tuée: verrou mort et .rmlock vide") << QStringLiteral("rmlock") << 0 << true;
}

// "This PC" is one identity, its name and its machine id together: PCs
// copied from one image (same id) or bearing one name never take each
// other's lock before ten minutes by the disk's clock; on this PC a lock
// whose process is gone, or from before a restart, is taken at once, and so
// is what a takeover killed halfway leaves.
void TestPannesClasse::verrouEntrePostes()
{
    QFETCH(QString, qui);
    QFETCH(int, ageSecondes);
    QFETCH(bool, repris);
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    const Verrou::Poste ici = Verrou::posteActuel();
    const qint64 vivant = QCoreApplication::applicationPid();
    // Far above any process number the system hands out.
    const qint64 disparu = 2000000000;
    Verrou::Poste poste = ici;
    qint64 pid = vivant;
    if (qui == QLatin1String("autre nom"))
        poste = {ici.nom + QStringLiteral("-autre"), "autre-id", "autre-demarrage"};
    else if (qui == QLatin1String("autre id"))
        poste = {ici.nom, "autre-id", "autre-demarrage"};
    else if (qui == QLatin1String("clone"))
        poste = {ici.nom + QStringLiteral("-clone"), ici.id, "autre-demarrage"};
    else if (qui == QLatin1String("mort") || qui == QLatin1String("rmlock"))
        pid = disparu;
    else if (qui == QStringLiteral("redémarré"))
        poste.demarrage = "autre-demarrage";
    // Where the system tells when a process started: the live one's start,
    // and another for a process that had this number before.
    QByteArray debut = plateforme::debutProcessus(vivant);
    if (qui == QStringLiteral("numéro repris"))
        debut = "1";
    const QDateTime date = QDateTime::currentDateTimeUtc().addSecs(-ageSecondes);
    ecrireVerrouDossier(chemin, qui == QLatin1String("vide") ? QByteArray() : infosVerrou(pid, poste, debut), date);
    if (qui == QLatin1String("rmlock"))
        ecrireOctets(Verrou::chemin(chemin) + QStringLiteral(".rmlock"), QByteArray());
    SAUTER_SI_DATE_PERDUE(
        Verrou::chemin(chemin) + (qui == QLatin1String("vide") ? QString() : QStringLiteral("/q.mort01")), date);
    QCOMPARE(gagnePaul(m_eleves), repris);
    QCOMPARE(fichiersEleve::lireEleve(chemin).niveau, repris ? 2 : 1);
    if (repris) {
        // Nothing of the takeover stays behind.
        QVERIFY(!QFileInfo::exists(Verrou::chemin(chemin)));
        QVERIFY(!QFileInfo::exists(Verrou::chemin(chemin) + QStringLiteral(".rmlock")));
    }
}

void TestPannesClasse::fichierEtranger_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<qint64>("taille"); // > 0: a file of that size, made sparse
    QTest::addColumn<bool>("lien");     // the pupil's file is a link to a file with these bytes
    QTest::addColumn<QString>("dit");   // empty: an ordinary pupil's file, read
    const QByteArray debut("*_*\r\n3\r\nTes r\xc3\xa9sultats :\r\n");
    QTest::newRow("historique de 4 Mo, 80 000 parties") << debut + QByteArray(80000, 'p').replace("p", "14/12/2024 -> Niveau 3 (A) 0 \xc3\xa0 99 : 5 point(s).\r\n").left(4 * 1024 * 1024 - 64) << qint64(0) << false << QString();
    QTest::newRow("plus de 4 Mo") << debut + QByteArray(4 * 1024 * 1024, 'x').replace(0, 1, "\n") << qint64(0) << false
                                  << QStringLiteral("trop gros");
    QTest::newRow("68 Mo") << debut << qint64(68) * 1024 * 1024 << false << QStringLiteral("trop gros");
    QTest::newRow("ligne de 4 Kio tout juste") << debut + QByteArray(4096, 'x') + "\r\n" << qint64(0) << false
                                               << QString();
    QTest::newRow("ligne de 4 Kio et un octet") << debut + QByteArray(4097, 'x') + "\r\n" << qint64(0) << false
                                                << QStringLiteral("trop longue");
    QTest::newRow("ligne de 1 Mo") << debut + QByteArray(1024 * 1024, 'x') << qint64(0) << false
                                   << QStringLiteral("trop longue");
    QTest::newRow("fins de ligne CR seules") << debut + QByteArray(2000, 'p').replace("p", "ligne\r") << qint64(0)
                                              << false << QString();
    QTest::newRow("ligne de 4 Kio et un octet entre deux CR")
        << debut + "\r" + QByteArray(4097, 'x') + "\r" << qint64(0) << false << QStringLiteral("trop longue");
    QTest::newRow("binaire: un octet de contrôle loin du début")
        << debut + QByteArray(1000, 'a') + "\x01" + QByteArray(1000, 'a') + "\r\n" << qint64(0) << false
        << QStringLiteral("contrôle");
    QTest::newRow("binaire: DEL au dernier octet") << debut + "ab\x7f" << qint64(0) << false
                                                  << QStringLiteral("contrôle");
    QTest::newRow("binaire: un nul") << debut + QByteArray("ab\0cd\r\n", 7) << qint64(0) << false
                                     << QStringLiteral("contrôle");
    QTest::newRow("binaire: échappement") << debut + "a\x1b[2Jb\r\n" << qint64(0) << false
                                          << QStringLiteral("contrôle");
    QTest::newRow("tabulation: permise") << debut + "note\tdu ma\xc3\xaetre\r\n" << qint64(0) << false << QString();
    QTest::newRow("lien vers le fichier d'un autre") << QByteArray("[compte]\r\nmotdepasse=secret\r\n") << qint64(0)
                                                     << true << QStringLiteral("lien");
    QTest::newRow("autre fichier, sans lien") << QByteArray("[compte]\r\nmotdepasse=secret\r\n") << qint64(0) << false
                                              << QStringLiteral("deuxième ligne");
}

// A file that cannot be a pupil's is refused within a second, before it is
// read whole, with a short message naming it and quoting none of it; nothing
// is written to it, nor to what a link leads to. An ordinary history, however
// long, is read.
void TestPannesClasse::fichierEtranger()
{
    QFETCH(QByteArray, octets);
    QFETCH(qint64, taille);
    QFETCH(bool, lien);
    QFETCH(QString, dit);
    const QString chemin = m_eleves + QStringLiteral("Paul");
    const QString cible = m_dossier->chemin(QStringLiteral("ailleurs/compte.ini"));
    if (lien) {
        ecrireOctets(cible, octets);
        if (!lienSymbolique(cible, chemin))
            QSKIP("pas de liens symboliques ici");
    } else {
        ecrireOctets(chemin, octets);
        if (taille > 0) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(taille));
        }
    }
    const QByteArray avant = octetsDe(lien ? cible : chemin);
    QElapsedTimer t;
    t.start();
    QString erreur;
    try {
        const fichierEleve::Contenu c = fichiersEleve::lireEleve(chemin);
        QCOMPARE(c.niveau, 3);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    if (dit.isEmpty()) {
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        return;
    }
    QVERIFY2(erreur.contains(dit), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())), qPrintable(erreur));
    QVERIFY2(!erreur.contains(QStringLiteral("secret")) && !erreur.contains(QStringLiteral("xxxx")),
             qPrintable(erreur));
    QVERIFY2(erreur.size() < 400 + chemin.size(), qPrintable(erreur));

    QVERIFY_THROWS_EXCEPTION(ErreurSuites, enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"),
                                                                              QStringLiteral("L"), true));
    QCOMPARE(octetsDe(lien ? cible : chemin), avant);
    QCOMPARE(QFileInfo(chemin).isSymLink(), lien);
}

void TestPannesClasse::jamaisATraversUnLien_data()
{
    QTest::addColumn<QString>("relie");   // what is a link, under the pupils' folder
    QTest::addColumn<QString>("fichier"); // what is saved, under the pupils' folder
    QTest::newRow("fichier de l'élève") << QStringLiteral("Paul") << QStringLiteral("Paul");
    QTest::newRow("dossier .ecriture") << QStringLiteral(".ecriture") << QStringLiteral("Paul");
    QTest::newRow("dossier .classe") << QStringLiteral(".classe") << QStringLiteral(".classe/polices.ini");
    QTest::newRow("fichier de paramètres") << QStringLiteral("Param/Paul.param") << QStringLiteral("Param/Paul.param");
    QTest::newRow("archives dans .classe") << QStringLiteral(".classe/archives")
                                          << QStringLiteral(".classe/archives/2027-06-30/Paul");
    QTest::newRow("élèves retirés dans .classe") << QStringLiteral(".classe/retires")
                                                << QStringLiteral(".classe/retires/2027-09-17/Param/Paul.param");
}

// A link in the class folder is never written through and never becomes a
// copy: the save is refused in French, naming the link, and what it leads to
// is left byte for byte.
void TestPannesClasse::jamaisATraversUnLien()
{
    QFETCH(QString, relie);
    QFETCH(QString, fichier);
    fichierTexte::ecrireLignes(m_eleves + QStringLiteral("Paul"), fichierEleve::nouveau(QStringLiteral("1")));
    const QString dehors = m_dossier->chemin(QStringLiteral("dehors"));
    const bool dossier = relie.startsWith(QLatin1Char('.'));
    const QString cible = dossier ? dehors : dehors + QStringLiteral("/fichier");
    QVERIFY(QDir().mkpath(dehors));
    ecrireOctets(dehors + QStringLiteral("/polices.ini"), "Andika;Paul\r\n");
    ecrireOctets(dehors + QStringLiteral("/fichier"), "*_*\r\n7\r\n");
    QDir().mkpath(QFileInfo(m_eleves + relie).absolutePath());
    QFile::remove(m_eleves + relie);
    QDir(m_eleves + relie).removeRecursively();
    if (!lienSymbolique(cible, m_eleves + relie))
        QSKIP("pas de liens symboliques ici");
    const QByteArray polices = octetsDe(dehors + QStringLiteral("/polices.ini"));
    const QByteArray fichierDehors = octetsDe(dehors + QStringLiteral("/fichier"));
    const QStringList avantDehors = QDir(dehors).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QString erreur;
    try {
        if (fichier == QLatin1String("Paul"))
            enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true);
        else
            fichierTexte::ecrireLignes(m_eleves + fichier, {QStringLiteral("Helvetica;Paul")});
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(erreur.contains(QStringLiteral("lien")), qPrintable(erreur));
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(QFileInfo(m_eleves + relie).absoluteFilePath())),
             qPrintable(erreur));
    QVERIFY(QFileInfo(m_eleves + relie).isSymLink());
    QCOMPARE(octetsDe(dehors + QStringLiteral("/polices.ini")), polices);
    QCOMPARE(octetsDe(dehors + QStringLiteral("/fichier")), fichierDehors);
    QCOMPARE(QDir(dehors).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avantDehors);
}

// The removed pupils' folder leading out of the class: the removal is
// refused before anything moves, and nothing lands where the link leads.
void TestPannesClasse::retirerVersUnLien()
{
    QVERIFY(enregistrement::inscrire(DossierClasse(m_eleves), QStringLiteral("Paul")));
    const QString dehors = m_dossier->chemin(QStringLiteral("dehors"));
    QVERIFY(QDir().mkpath(dehors));
    QVERIFY(QDir().mkpath(m_eleves + QStringLiteral(".classe")));
    if (!QFile::link(dehors, m_eleves + QStringLiteral(".classe/retires")))
        QSKIP("pas de liens symboliques ici");
    const QByteArray paul = octetsDe(m_eleves + QStringLiteral("Paul"));
    QString erreur;
    try {
        gestionEleves::retirer(DossierClasse(m_eleves), QStringLiteral("Paul"), QDate(2027, 9, 17));
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(erreur.contains(QStringLiteral("lien")), qPrintable(erreur));
    QCOMPARE(octetsDe(m_eleves + QStringLiteral("Paul")), paul);
    QVERIFY(QFileInfo::exists(m_eleves + QStringLiteral("Param/Paul.param")));
    QCOMPARE(QDir(dehors).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A folder bearing the pupil's name where his file should be: the message
// says so, not that the file went missing.
void TestPannesClasse::dossierALaPlace()
{
    QVERIFY(QDir().mkpath(m_eleves + QStringLiteral("Paul/dedans")));
    QString erreur;
    try {
        enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"), QStringLiteral("L"), true);
    } catch (const ErreurSuites &e) {
        erreur = e.texte();
    }
    QVERIFY2(erreur.contains(QStringLiteral("un dossier porte le nom de l'élève « Paul »")), qPrintable(erreur));
    QVERIFY2(!erreur.contains(QStringLiteral("introuvable")), qPrintable(erreur));
    QVERIFY(QFileInfo::exists(m_eleves + QStringLiteral("Paul/dedans")));
}

// The clean-up of old temporary files leaves the locks alone, even old ones
// held by a live save.
void TestPannesClasse::nettoyageGardeLesVerrous()
{
    const QString chemin = m_eleves + QStringLiteral("Paul");
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    auto tient = lancerSauveur({QStringLiteral("tenir"), chemin});
    QVERIFY(tient->waitForReadyRead(10000));
    {
        // The file inside the lock saying who holds it.
        const QStringList infos = QDir(Verrou::chemin(chemin)).entryList(QDir::Files);
        QCOMPARE(infos.size(), 1);
        QVERIFY(dater(Verrou::chemin(chemin) + QLatin1Char('/') + infos.constFirst(),
                      QDateTime::currentDateTime().addDays(-2)));
    }
    const QString vieux = m_eleves + QStringLiteral(".ecriture/s.vieux1");
    ecrireOctets(vieux, "x");
    QVERIFY(dater(vieux, QDateTime::currentDateTime().addDays(-2)));
    if (qAbs(QFileInfo(vieux).lastModified().daysTo(QDateTime::currentDateTime()) - 2) > 0) {
        tient->closeWriteChannel();
        tient->waitForFinished(5000);
        QSKIP("ce partage ne garde pas la date donnée à un fichier");
    }
    fichierTexte::nettoyerTravail(m_eleves, 3600);
    QVERIFY(!QFileInfo::exists(vieux));
    QVERIFY(QFileInfo::exists(Verrou::chemin(chemin)));
    // Nor does the probe of the disk's clock stay behind.
    QCOMPARE(QDir(m_eleves + QStringLiteral(".ecriture")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, enregistrement::enregistrerPartie(DossierClasse(m_eleves), QStringLiteral("Paul"),
                                                                              QStringLiteral("L"), true));
    tient->closeWriteChannel();
    QVERIFY(tient->waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestPannesClasse)
#include "tst_pannes_classe.moc"
