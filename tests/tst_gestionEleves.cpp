// The teacher's commands on pupils: what each one does to the class folder,
// and that each one is all or nothing under the faults of the class folder
// (a full disk, a missing file, a lock held elsewhere, a kill at every step
// of its change, finished or undone at the next start).

#include "classe/bilanClasse.h"
#include "classe/fichiersEleve.h"
#include "classe/classe.h"
#include "classe/enregistrement.h"
#include "classe/gestionEleves.h"
#include "classe/registre.h"
#include "classe/transaction.h"
#include "commandesEleves.h"
#include "commun/fichierTexte.h"
#include "commun/verrou.h"
#include "outils.h"
#include "pannes.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>

#include <memory>

namespace {

const QDate jour(2027, 7, 1);
const QString entete = QStringLiteral("Tes résultats :");

using Instantane = QMap<QString, QByteArray>;
// A file (relative to the classes) and what it holds, "" when it is gone.
using Fichiers = QMap<QString, QString>;

// Every file below the folder with its bytes, but the locks and temporary
// files of saves: what a teacher finds, the hidden settings, archives,
// journals and files set aside included.
Instantane instantane(const QString &racine)
{
    Instantane i;
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(racine).relativeFilePath(chemin);
        if (!relatif.contains(QLatin1String(".ecriture")) && !relatif.startsWith(QLatin1String("remplissage")))
            i.insert(relatif, octetsDe(chemin));
    }
    return i;
}

QString differences(const Instantane &a, const Instantane &b)
{
    QStringList d;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!b.contains(it.key()))
            d.append(QStringLiteral("- ") + it.key());
        else if (b.value(it.key()) != it.value())
            d.append(QStringLiteral("≠ ") + it.key());
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            d.append(QStringLiteral("+ ") + it.key());
    return d.join(QLatin1Char('\n'));
}

// Two classes below racine: CM1 with Paul (level 7, his parameters, face,
// game length and an archive of last year) and Zoé; CM2 with Léa.
void preparerClasses(const QString &racine, int lignesPaul = 3)
{
    const QString cm1 = racine + QStringLiteral("/CM1/");
    QStringList paul{QStringLiteral("*_*"), QStringLiteral("7"), entete};
    for (int i = 0; i < lignesPaul; ++i)
        paul.append(QStringLiteral("12/03/2027 Niveau 7 C de 0 à 99 : %1 points").arg(i));
    fichierTexte::ecrireLignes(cm1 + QStringLiteral("Paul"), paul);
    fichierTexte::ecrireLignes(cm1 + QStringLiteral("Zoé"),
                               {QStringLiteral("*_*"), QStringLiteral("3"), entete,
                                QStringLiteral("13/03/2027 Niveau 3 D de 0 à 99 : 4 points")});
    fichierTexte::ecrireLignes(cm1 + QStringLiteral("Param/Paul.param"),
                               {QStringLiteral("oui"), QString(), QStringLiteral("C"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("40"), QStringLiteral("0"),
                                QStringLiteral("99"), QStringLiteral("oui")});
    fichierTexte::ecrireLignes(cm1 + QStringLiteral("Param/Zoé.param"), {QStringLiteral("non")});
    fichierTexte::ecrireLignes(cm1 + QStringLiteral(".classe/polices.ini"),
                               {QStringLiteral("Andika;Paul"), QStringLiteral("OpenDyslexic;Zoé")});
    fichierTexte::ecrireLignes(cm1 + QStringLiteral(".classe/durees.ini"),
                               {QStringLiteral("# durées"), QStringLiteral("x2;Paul")});
    fichierTexte::ecrireLignes(cm1 + QStringLiteral(".classe/archives/2026-07-01/Paul"),
                               {QStringLiteral("*_*"), QStringLiteral("4"), entete,
                                QStringLiteral("01/06/2026 Niveau 4 C de 0 à 99 : 11 points")});
    // Ève was removed on 1 June, with her parameters and her font.
    const QString eve = cm1 + QStringLiteral(".classe/retires/2027-06-01/");
    fichierTexte::ecrireLignes(eve + QStringLiteral("Ève"), {QStringLiteral("*_*"), QStringLiteral("9"), entete,
                                                           QStringLiteral("20/05/2027 Niveau 9 C de 0 à 99 : 6 points")});
    fichierTexte::ecrireLignes(eve + QStringLiteral("Param/Ève.param"), {QStringLiteral("non")});
    fichierTexte::ecrireLignes(eve + QStringLiteral(".classe/polices.ini"), {QStringLiteral("Andika;Ève")});
    const QString cm2 = racine + QStringLiteral("/CM2/");
    fichierTexte::ecrireLignes(cm2 + QStringLiteral("Léa"), fichierEleve::nouveau(QStringLiteral("2")));
    fichierTexte::ecrireLignes(cm2 + QStringLiteral(".classe/polices.ini"), {QStringLiteral("Andika;Léa")});
}

QString erreurDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ErreurSuites &e) {
        return e.texte();
    }
    return {};
}

// The result lines found anywhere below the folder, set-aside files included:
// a line missing here is a game lost.
QSet<QString> resultats(const Instantane &fichiers)
{
    QSet<QString> r;
    for (const QByteArray &octets : fichiers)
        for (const QString &l : fichierTexte::decouper(QString::fromUtf8(octets)))
            if (l.contains(QLatin1String(" points")) || l.startsWith(QLatin1String("Entre-deux")))
                r.insert(l);
    return r;
}

const QString enTeteJournal = QStringLiteral("# Suites : changement en cours du dossier de la classe");

// A journal's line for a file it made (racine "0": in the class, "1": in the
// other class of a move), with what the file holds now.
QString ligneCree(const QString &racine, const QString &relatif, const QString &fichier)
{
    const QByteArray octets = octetsDe(fichier);
    return QStringLiteral("C;%1;%2;%3;%4")
        .arg(racine)
        .arg(octets.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex()), relatif);
}

} // namespace

class TestGestionEleves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commandes_data();
    void commandes();
    void niveauSeul();
    void archiverDeuxFois();
    void archivesRelues();
    void nomsRefuses_data();
    void nomsRefuses();
    void refus_data();
    void refus();
    void disquePlein_data();
    void disquePlein();
    void tueeEnCours_data();
    void tueeEnCours();
    void journalVivant();
    void journalPlante_data();
    void repriseSousVerrous();
    void journalPlante();

private:
    QString lancer(const QString &commande);
    // What the command leaves in a copy of the classes, and the steps of its change.
    Instantane apres(const QString &commande, int *etapes = nullptr, int lignesPaul = 3);

    std::unique_ptr<DossierDeTravail> m_dossier;
    QString m_racine, m_cm1, m_cm2;
    std::chrono::milliseconds m_attente{};
};

void TestGestionEleves::init()
{
    m_dossier = std::make_unique<DossierDeTravail>();
    m_racine = m_dossier->chemin(QStringLiteral("classes"));
    m_cm1 = m_racine + QStringLiteral("/CM1/");
    m_cm2 = m_racine + QStringLiteral("/CM2/");
    m_attente = Verrou::remplacerAttente(std::chrono::milliseconds(300));
}

void TestGestionEleves::cleanup()
{
    Verrou::remplacerAttente(m_attente);
    m_dossier.reset();
}

QString TestGestionEleves::lancer(const QString &commande)
{
    return erreurDe([&] { QVERIFY(lancerCommande(commande, m_cm1, m_cm2, jour)); });
}

Instantane TestGestionEleves::apres(const QString &commande, int *etapes, int lignesPaul)
{
    const QString racine = m_dossier->chemin(QStringLiteral("reference"));
    QDir(racine).removeRecursively();
    preparerClasses(racine, lignesPaul);
    int n = 0;
    const Transaction::Etape avant = Transaction::remplacerEtape([&n](int) { ++n; });
    const QString erreur =
        erreurDe([&] { lancerCommande(commande, racine + QStringLiteral("/CM1/"), racine + QStringLiteral("/CM2/"), jour); });
    Transaction::remplacerEtape(avant);
    [&] { QVERIFY2(erreur.isEmpty(), qPrintable(erreur)); }();
    if (etapes)
        *etapes = n;
    return instantane(racine);
}

void TestGestionEleves::commandes_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QStringList>("eleves1");
    QTest::addColumn<QStringList>("eleves2");
    QTest::addColumn<Fichiers>("fichiers");
    const auto m = [](std::initializer_list<std::pair<QString, QString>> l) {
        Fichiers r;
        for (const auto &[k, v] : l)
            r.insert(k, v);
        return r;
    };
    const QString paul3 = QStringLiteral("12/03/2027 Niveau 7 C de 0 à 99 : 2 points");
    QTest::newRow("niveau") << commandesEleves.at(0) << QStringList{"Paul", "Zoé"} << QStringList{"Léa"}
                            << m({{"CM1/Paul", "*_*|12|" + entete + "|12/03/2027 Niveau 7 C de 0 à 99 : 0 points|"
                                                   "12/03/2027 Niveau 7 C de 0 à 99 : 1 points|" + paul3}});
    QTest::newRow("archiver, niveau 1") << commandesEleves.at(1) << QStringList{"Paul", "Zoé"} << QStringList{"Léa"}
                                        << m({{"CM1/Paul", "*_*|1|" + entete},
                                              {"CM1/Zoé", "*_*|1|" + entete},
                                              {"CM1/.classe/archives/2027-07-01/Zoé",
                                               "*_*|3|" + entete + "|13/03/2027 Niveau 3 D de 0 à 99 : 4 points"},
                                              {"CM1/.classe/archives/2026-07-01/Paul",
                                               "*_*|4|" + entete + "|01/06/2026 Niveau 4 C de 0 à 99 : 11 points"}});
    QTest::newRow("renommer") << commandesEleves.at(2) << QStringList{"Paulo", "Zoé"} << QStringList{"Léa"}
                              << m({{"CM1/Paul", ""},
                                    {"CM1/Param/Paul.param", ""},
                                    {"CM1/Param/Paulo.param", "oui||C|5|6|40|0|99|oui"},
                                    {"CM1/.classe/polices.ini", "Andika;Paulo|OpenDyslexic;Zoé"},
                                    {"CM1/.classe/durees.ini", "# durées|x2;Paulo"},
                                    {"CM1/.classe/archives/2026-07-01/Paul", ""},
                                    {"CM1/.classe/archives/2026-07-01/Paulo",
                                     "*_*|4|" + entete + "|01/06/2026 Niveau 4 C de 0 à 99 : 11 points"}});
    QTest::newRow("déplacer") << commandesEleves.at(3) << QStringList{"Zoé"} << QStringList{"Léa", "Paul"}
                              << m({{"CM1/Param/Paul.param", ""},
                                    {"CM2/Param/Paul.param", "oui||C|5|6|40|0|99|oui"},
                                    {"CM1/.classe/polices.ini", "OpenDyslexic;Zoé"},
                                    {"CM2/.classe/polices.ini", "Andika;Léa|Andika;Paul"},
                                    {"CM1/.classe/durees.ini", "# durées"},
                                    {"CM2/.classe/durees.ini", "# durées|x2;Paul"},
                                    {"CM2/.classe/archives/2026-07-01/Paul",
                                     "*_*|4|" + entete + "|01/06/2026 Niveau 4 C de 0 à 99 : 11 points"}});
    QTest::newRow("retirer") << commandesEleves.at(4) << QStringList{"Zoé"} << QStringList{"Léa"}
                             << m({{"CM1/Paul", ""},
                                   {"CM1/.classe/retires/2027-07-01/Param/Paul.param", "oui||C|5|6|40|0|99|oui"},
                                   {"CM1/.classe/retires/2027-07-01/.classe/polices.ini", "Andika;Paul"},
                                   {"CM1/.classe/retires/2027-07-01/.classe/archives/2026-07-01/Paul",
                                    "*_*|4|" + entete + "|01/06/2026 Niveau 4 C de 0 à 99 : 11 points"}});
    QTest::newRow("remettre") << commandesEleves.at(5) << QStringList{"Ève", "Paul", "Zoé"} << QStringList{"Léa"}
                              << m({{"CM1/.classe/retires/2027-06-01/Ève", ""},
                                    {"CM1/.classe/retires/2027-06-01/Param/Ève.param", ""},
                                    {"CM1/Ève", "*_*|9|" + entete + "|20/05/2027 Niveau 9 C de 0 à 99 : 6 points"},
                                    {"CM1/Param/Ève.param", "non"},
                                    {"CM1/.classe/polices.ini", "Andika;Paul|OpenDyslexic;Zoé|Andika;Ève"}});
    // Put back while a pupil of that name was registered: refused (refus).
}

// Each command moves a pupil's files together and leaves no journal, no
// file set aside.
void TestGestionEleves::commandes()
{
    QFETCH(QString, commande);
    QFETCH(QStringList, eleves1);
    QFETCH(QStringList, eleves2);
    QFETCH(Fichiers, fichiers);
    preparerClasses(m_racine);
    const QString erreur = lancer(commande);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(Classe{DossierClasse(m_cm1)}.listerEleves(), eleves1);
    QCOMPARE(Classe{DossierClasse(m_cm2)}.listerEleves(), eleves2);
    for (auto it = fichiers.cbegin(); it != fichiers.cend(); ++it) {
        const QString chemin = m_racine + QLatin1Char('/') + it.key();
        if (it.value().isEmpty())
            QVERIFY2(!QFileInfo::exists(chemin), qPrintable(it.key()));
        else
            QCOMPARE(fichierTexte::lireLignes(chemin).join(QLatin1Char('|')), it.value());
    }
    for (const QString &f : instantane(m_racine).keys())
        QVERIFY2(!f.contains(QLatin1String(".reprise")) && !f.contains(QLatin1String("journal")), qPrintable(f));
}

// The level line alone changes, whatever else the file holds.
void TestGestionEleves::niveauSeul()
{
    ecrireOctets(m_cm1 + QStringLiteral("Paul"), "marque\n7\nnote \xc3\xa0 moi\n\n");
    gestionEleves::changerNiveau(DossierClasse(m_cm1), QStringLiteral("Paul"), 52);
    QCOMPARE(octetsDe(m_cm1 + QStringLiteral("Paul")), QByteArray("marque\r\n52\r\nnote \xc3\xa0 moi\r\n\r\n"));
    for (const int n : {0, 53}) {
        QVERIFY(erreurDe([&] { gestionEleves::changerNiveau(DossierClasse(m_cm1), QStringLiteral("Paul"), n); })
                    .contains(QStringLiteral("de 1 à 52")));
    }
    QCOMPARE(fichiersEleve::lireEleve(m_cm1 + QStringLiteral("Paul")).niveau, 52);
}

// A second archive the same day follows the first; the level kept stays.
void TestGestionEleves::archiverDeuxFois()
{
    preparerClasses(m_racine);
    gestionEleves::archiver(DossierClasse(m_cm1), {QStringLiteral("Zoé")}, false, jour);
    fichierTexte::ecrireLignes(m_cm1 + QStringLiteral("Zoé"),
                               {QStringLiteral("*_*"), QStringLiteral("4"), entete, QStringLiteral("seconde")});
    gestionEleves::archiver(DossierClasse(m_cm1), {QStringLiteral("Zoé")}, false, jour);
    QCOMPARE(fichierTexte::lireLignes(m_cm1 + QStringLiteral("Zoé")),
             (QStringList{QStringLiteral("*_*"), QStringLiteral("4"), entete}));
    QCOMPARE(fichierTexte::lireLignes(m_cm1 + QStringLiteral(".classe/archives/2027-07-01/Zoé")),
             (QStringList{QStringLiteral("*_*"), QStringLiteral("4"), entete,
                          QStringLiteral("13/03/2027 Niveau 3 D de 0 à 99 : 4 points"), QStringLiteral("seconde")}));
}

// Archives and removed pupils are read back as classes, newest first.
void TestGestionEleves::archivesRelues()
{
    preparerClasses(m_racine);
    gestionEleves::archiver(DossierClasse(m_cm1), {QStringLiteral("Paul"), QStringLiteral("Zoé")}, false, jour);
    gestionEleves::retirer(DossierClasse(m_cm1), QStringLiteral("Zoé"), jour);
    const QList<gestionEleves::Archive> a = gestionEleves::archives(DossierClasse(m_cm1));
    QStringList libelles;
    for (const auto &x : a)
        libelles.append(x.libelle());
    QCOMPARE(libelles, (QStringList{QStringLiteral("Archive du 01/07/2027"),
                                    QStringLiteral("Élèves retirés le 01/07/2027"),
                                    QStringLiteral("Élèves retirés le 01/06/2027"),
                                    QStringLiteral("Archive du 01/07/2026")}));
    const QList<BilanEleve> archivee = bilanClasse::chargerArchive(a.at(0).dossier, DossierClasse(m_cm1));
    // Zoé's archive left with her.
    QCOMPARE(archivee.size(), 1);
    QCOMPARE(archivee.at(0).nom, QStringLiteral("Paul"));
    QCOMPARE(archivee.at(0).niveau, 7);
    QCOMPARE(archivee.at(0).parties.size(), 3);
    QCOMPARE(bilanClasse::chargerClasse(DossierClasse(m_cm1)).at(0).parties.size(), 0);
    QCOMPARE(registre::listerEleves(a.at(1).dossier), QStringList{QStringLiteral("Zoé")});
    QCOMPARE(gestionEleves::archives(a.at(1).dossier).size(), 1);
}

void TestGestionEleves::nomsRefuses_data()
{
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<QString>("dit");
    QTest::newRow("déjà pris") << QStringLiteral("Zoé") << QStringLiteral("déjà ce nom");
    QTest::newRow("vide") << QString() << QStringLiteral("vide");
    QTest::newRow("séparateur") << QStringLiteral("a/b") << QStringLiteral("« / »");
    QTest::newRow("espace au bout") << QStringLiteral("Paul ") << QStringLiteral("espace");
    QTest::newRow("caché par la liste") << QStringLiteral("Paul~") << QStringLiteral("cache");
}

// A new name follows the rules of a registration; a refused one changes nothing.
void TestGestionEleves::nomsRefuses()
{
    QFETCH(QString, nouveau);
    QFETCH(QString, dit);
    preparerClasses(m_racine);
    const Instantane avant = instantane(m_racine);
    const QString erreur = erreurDe([&] { gestionEleves::renommer(DossierClasse(m_cm1), QStringLiteral("Paul"), nouveau); });
    QVERIFY2(erreur.contains(dit) && !erreur.isEmpty(), qPrintable(erreur));
    QCOMPARE(differences(avant, instantane(m_racine)), QString());
}

void TestGestionEleves::refus_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QString>("dit");
    for (const QString &c : commandesEleves) {
        QTest::addRow("%s, fichier de l'élève disparu", qPrintable(c)) << c << "disparu" << "introuvable";
        QTest::addRow("%s, verrou tenu par un autre poste", qPrintable(c)) << c << "verrou" << "Réessayez";
    }
    QTest::newRow("archiver, le second illisible") << commandesEleves.at(1) << "illisible" << "« douze »";
    QTest::newRow("déplacer, autre classe absente") << commandesEleves.at(3) << "classe absente" << "n'existe pas";
    QTest::newRow("déplacer, nom déjà dans l'autre classe") << commandesEleves.at(3) << "homonyme" << "déjà inscrit";
    QTest::newRow("déplacer, vers le Param de sa classe") << commandesEleves.at(3) << "Param" << "à l'intérieur";
    QTest::newRow("déplacer, vers un dossier dans l'autre classe") << commandesEleves.at(3) << "dans CM2"
                                                                   << "à l'intérieur";
    QTest::newRow("remettre, une autre Ève inscrite depuis") << commandesEleves.at(5) << "inscrite"
                                                             << "déjà inscrit dans la classe";
}

// A command that cannot be done whole is not done at all, and says why.
void TestGestionEleves::refus()
{
    QFETCH(QString, commande);
    QFETCH(QString, panne);
    QFETCH(QString, dit);
    preparerClasses(m_racine);
    std::unique_ptr<QProcess> tient;
    // The pupil the command acts on: Paul, or Ève in the removal folder.
    const QString eleve = commande == QLatin1String("remettre")
                              ? m_cm1 + QStringLiteral(".classe/retires/2027-06-01/Ève")
                              : m_cm1 + QStringLiteral("Paul");
    if (panne == QLatin1String("disparu")) {
        QVERIFY(QFile::remove(eleve));
    } else if (panne == QLatin1String("verrou")) {
        tient = lancerSauveur({QStringLiteral("tenir"), eleve});
        QVERIFY(tient->waitForReadyRead(10000));
    } else if (panne == QLatin1String("illisible")) {
        ecrireOctets(m_cm1 + QStringLiteral("Zoé"), "*_*\r\ndouze\r\n");
    } else if (panne == QLatin1String("classe absente")) {
        QVERIFY(QDir(m_cm2).removeRecursively());
    } else if (panne == QLatin1String("homonyme")) {
        fichierTexte::ecrireLignes(m_cm2 + QStringLiteral("Paul"), fichierEleve::nouveau(QStringLiteral("1")));
    } else if (panne == QLatin1String("inscrite")) {
        fichierTexte::ecrireLignes(m_cm1 + QStringLiteral("Ève"), fichierEleve::nouveau(QStringLiteral("1")));
    } else if (panne == QLatin1String("Param")) {
        m_cm2 = m_cm1 + QStringLiteral("Param/");
    } else if (panne == QLatin1String("dans CM2")) {
        QVERIFY(QDir().mkpath(m_cm2 + QStringLiteral("Param/vieux")));
        m_cm2 += QStringLiteral("Param/vieux/");
    }
    const Instantane avant = instantane(m_racine);
    const QString erreur = lancer(commande);
    QVERIFY2(erreur.contains(dit), qPrintable(erreur));
    QCOMPARE(differences(avant, instantane(m_racine)), QString());
    if (tient) {
        tient->closeWriteChannel();
        QVERIFY(tient->waitForFinished(5000));
    }
}

void TestGestionEleves::disquePlein_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<int>("pages"); // left free on the full disk
    for (const QString &c : commandesEleves)
        for (const int pages : {0, 1, 2, 3, 5})
            QTest::addRow("%s, %d page(s) libre(s)", qPrintable(c), pages) << c << pages;
}

// The disk fills up at some step of the change (the small disk never holds
// the whole change and its locks): the classes are as they were.
void TestGestionEleves::disquePlein()
{
    QFETCH(QString, commande);
    QFETCH(int, pages);
    Panne panne(Panne::DisquePlein, m_racine);
    SAUTER_SI_INDISPONIBLE(panne);
    // Paul's file takes two pages: copying it needs room.
    constexpr int lignesPaul = 100;
    preparerClasses(m_racine, lignesPaul);
    const Instantane avant = instantane(m_racine);
    panne.declencher(QString());
    SAUTER_SI_INDISPONIBLE(panne);
    const QString bloc = m_racine + QStringLiteral("/remplissage/bloc");
    QVERIFY(QFile::resize(bloc, qMax<qint64>(0, QFileInfo(bloc).size() - pages * 4096)));
    const QString erreur = lancer(commande);
    const Instantane attendu = apres(commande, nullptr, lignesPaul);
    if (erreur.isEmpty()) {
        QCOMPARE(differences(attendu, instantane(m_racine)), QString());
        return;
    }
    QCOMPARE(differences(avant, instantane(m_racine)), QString());
}

void TestGestionEleves::tueeEnCours_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<int>("arret");
    QTest::addColumn<bool>("fini");
    // What happens before the next start: nothing, a game saved for the
    // pupil by another PC, the classes found under another path (another
    // PC, the share mounted elsewhere).
    QTest::addColumn<QString>("entreDeux");
    m_dossier = std::make_unique<DossierDeTravail>();
    for (const QString &c : commandesEleves.mid(1)) {
        int etapes = 0;
        apres(c, &etapes);
        QVERIFY(etapes > 2);
        for (int arret = 1; arret <= etapes; ++arret) {
            for (const QString &entreDeux : {QString(), QStringLiteral("partie"), QStringLiteral("ailleurs")})
                QTest::addRow("%s, tué après l'étape %d sur %d%s", qPrintable(c), arret, etapes,
                              entreDeux.isEmpty()                  ? ""
                              : entreDeux == QLatin1String("partie") ? ", une partie enregistrée avant la reprise"
                                                                     : ", repris sous un autre chemin")
                    << c << arret << (arret == etapes) << entreDeux;
        }
    }
    m_dossier.reset();
}

// The program dies after any step of a change: the next start undoes it, or
// finishes it once it was whole; either way the classes are exactly as
// before or exactly as after, with no journal and nothing set aside.
void TestGestionEleves::tueeEnCours()
{
#ifndef Q_OS_UNIX
    QSKIP("un programme tué à une étape donnée : seulement sous Unix");
#endif
    QFETCH(QString, commande);
    QFETCH(int, arret);
    QFETCH(bool, fini);
    QFETCH(QString, entreDeux);
    preparerClasses(m_racine);
    const Instantane avant = instantane(m_racine);
    const Instantane attendu = apres(commande);
    auto enfant = lancerSauveur({QStringLiteral("gerer"), QString::number(arret), commande, m_cm1, m_cm2,
                                 jour.toString(Qt::ISODate)});
    QVERIFY(enfant->waitForFinished(20000));
    QCOMPARE(enfant->exitCode(), 9);
    if (entreDeux == QLatin1String("ailleurs")) {
        const QString ailleurs = m_racine + QStringLiteral("-ailleurs");
        QVERIFY(QDir().rename(m_racine, ailleurs));
        m_racine = ailleurs;
        m_cm1 = m_racine + QStringLiteral("/CM1/");
        m_cm2 = m_racine + QStringLiteral("/CM2/");
        if (commande == QLatin1String("deplacer")) {
            // The other class is named by its path, which no longer holds
            // it: nothing is touched, and the teacher is told.
            const Instantane tue = instantane(m_racine);
            QStringList dit;
            Classe{DossierClasse(m_cm1)}.listerEleves(&dit);
            QCOMPARE(dit.size(), 1);
            QVERIFY2(dit.constFirst().contains(QStringLiteral("introuvable")), qPrintable(dit.constFirst()));
            QCOMPARE(differences(tue, instantane(m_racine)), QString());
            return;
        }
    }
    if (entreDeux == QLatin1String("partie")) {
        // Another PC saves a game for the pupil wherever his file is now
        // found, before this one starts again.
        QSet<QString> attendues = resultats(avant);
        for (const auto &[dossier, nom] : {std::pair{m_cm1, QStringLiteral("Paul")}, {m_cm1, QStringLiteral("Paulo")},
                                           {m_cm1, QStringLiteral("Zoé")}, {m_cm2, QStringLiteral("Paul")},
                                           {m_cm1, QStringLiteral("Ève")}}) {
            if (!fichierTexte::fichierExiste(dossier + nom))
                continue;
            const QString ligne = QStringLiteral("Entre-deux %1 %2").arg(QDir(dossier).dirName(), nom);
            enregistrement::enregistrerPartie(DossierClasse(dossier), nom, ligne, false);
            attendues.insert(ligne);
        }
        QStringList dit;
        Classe{DossierClasse(m_cm1)}.listerEleves(&dit);
        const Instantane ensuite = instantane(m_racine);
        const QSet<QString> trouvees = resultats(ensuite);
        for (const QString &l : std::as_const(attendues))
            QVERIFY2(trouvees.contains(l), qPrintable(l));
        // A change it could not undo whole is never left silently.
        bool journal = false;
        for (const QString &f : ensuite.keys())
            journal = journal || f.contains(QLatin1String("journal/"));
        QCOMPARE(journal, !dit.isEmpty());
        return;
    }
    // The next start.
    QStringList dit;
    Classe{DossierClasse(m_cm1)}.listerEleves(&dit);
    QCOMPARE(dit, QStringList());
    QCOMPARE(differences(fini ? attendu : avant, instantane(m_racine)), QString());
    // The locks the dead program left do not stop the same command again.
    if (!fini) {
        const QString erreur = lancer(commande);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        QCOMPARE(differences(attendu, instantane(m_racine)), QString());
    }
}

// A journal whose program still works (another PC in the middle of a
// rename) is left alone by the start of another copy.
void TestGestionEleves::journalVivant()
{
    preparerClasses(m_racine);
    const QString journal = m_cm1 + QStringLiteral(".classe/journal/1-2-3");
    const QString zoe = m_cm1 + QStringLiteral("Zoé");
    fichierTexte::ecrireLignes(journal, {enTeteJournal, QStringLiteral("en cours"),
                                         ligneCree(QStringLiteral("0"), QStringLiteral("Zoé"), zoe)});
    auto tient = lancerSauveur({QStringLiteral("tenir"), journal});
    QVERIFY(tient->waitForReadyRead(10000));
    Classe{DossierClasse(m_cm1)}.listerEleves();
    QVERIFY(QFileInfo::exists(m_cm1 + QStringLiteral("Zoé")));
    QVERIFY(QFileInfo::exists(journal));
    tient->closeWriteChannel();
    QVERIFY(tient->waitForFinished(5000));
    // Its program gone, the change it had begun is undone: the file it
    // made, still as it wrote it, goes.
    QCOMPARE(Classe{DossierClasse(m_cm1)}.listerEleves(), QStringList{QStringLiteral("Paul")});
    QVERIFY(!QFileInfo::exists(journal));
}

void TestGestionEleves::journalPlante_data()
{
    QTest::addColumn<QStringList>("lignes"); // of the journal; %1 the folder of the classes
    QTest::addColumn<bool>("zoeChangee");    // a game saved for Zoé after the journal was written
    QTest::addColumn<bool>("misDeCote");     // an old Zoé waits in .reprise as the journal's first entry
    QTest::addColumn<QString>("dit");
    const QString hors = QStringLiteral("hors du dossier de la classe");
    const QString change = QStringLiteral("ont changé depuis");
    QTest::newRow("chemin absolu hors de la classe")
        << QStringList{QStringLiteral("C;%1/bulletins.odt")} << false << false << hors;
    QTest::newRow("chemin absolu d'un élève, journal d'une version passée")
        << QStringList{QStringLiteral("C;%1/CM1/Zoé")} << false << false << change;
    QTest::newRow("élève mis de côté, journal d'une version passée, sa place prise")
        << QStringList{QStringLiteral("E;%1/CM1/Zoé")} << false << true << QStringLiteral("gardé dans");
    QTest::newRow("« .. » vers l'autre classe")
        << QStringList{QStringLiteral("C;0;@Léa;../CM2/Léa")} << false << false << hors;
    QTest::newRow("« .. » au milieu")
        << QStringList{QStringLiteral("C;0;@Léa;Param/../../CM2/Léa")} << false << false << hors;
    QTest::newRow("« .. » mis de côté") << QStringList{QStringLiteral("E;0;../CM2/Léa")} << false << true << hors;
    QTest::newRow("lien vers une autre classe")
        << QStringList{QStringLiteral("C;0;@Léa;sortie/Léa")} << false << false << hors;
    QTest::newRow("autre classe qui n'a pas la marque du changement")
        << QStringList{QStringLiteral("A;%1/CM2"), QStringLiteral("C;1;@Léa;Léa")} << false << false
        << QStringLiteral("introuvable");
    QTest::newRow("élève changé depuis") << QStringList{QStringLiteral("C;0;@Zoé;Zoé")} << true << false << change;
    QTest::newRow("ligne illisible") << QStringList{QStringLiteral("C;Zoé")} << false << false
                                     << QStringLiteral("illisible");
}

// A journal someone put in the shared folder, or one naming a file changed
// since: nothing outside the class folder is touched, no pupil's file goes,
// and the journal stays, said in French.
void TestGestionEleves::journalPlante()
{
    QFETCH(QStringList, lignes);
    QFETCH(bool, zoeChangee);
    QFETCH(bool, misDeCote);
    QFETCH(QString, dit);
    preparerClasses(m_racine);
    fichierTexte::ecrireLignes(m_racine + QStringLiteral("/bulletins.odt"), {QStringLiteral("bulletins")});
    if (!lienSymbolique(m_cm2, m_cm1 + QStringLiteral("sortie")) && QByteArray(QTest::currentDataTag()).contains("lien"))
        QSKIP("pas de liens symboliques ici");
    for (QString &l : lignes) {
        if (l.contains(QLatin1String("%1")))
            l = l.arg(m_racine);
        // "@Léa": the size and fingerprint of Léa's file as it is.
        for (const auto &[marque, fichier] : {std::pair{QStringLiteral("@Léa;"), m_cm2 + QStringLiteral("Léa")},
                                              {QStringLiteral("@Zoé;"), m_cm1 + QStringLiteral("Zoé")}})
            if (l.contains(marque))
                l = ligneCree(l.section(QLatin1Char(';'), 1, 1), l.section(QLatin1Char(';'), 3), fichier);
    }
    if (zoeChangee)
        fichierTexte::ecrireLignes(m_cm1 + QStringLiteral("Zoé"),
                                   {QStringLiteral("*_*"), QStringLiteral("3"), entete, QStringLiteral("Entre-deux")});
    if (misDeCote) {
        fichierTexte::ecrireLignes(m_cm1 + QStringLiteral(".reprise/1-2-3.0"), {QStringLiteral("ancien")});
        fichierTexte::ecrireLignes(m_cm2 + QStringLiteral(".reprise/1-2-3.0"), {QStringLiteral("ancien")});
    }
    const QString journal = m_cm1 + QStringLiteral(".classe/journal/1-2-3");
    fichierTexte::ecrireLignes(journal, QStringList{enTeteJournal, QStringLiteral("en cours")} + lignes);
    const Instantane avant = instantane(m_racine);
    QStringList messages;
    Classe{DossierClasse(m_cm1)}.listerEleves(&messages);
    QCOMPARE(differences(avant, instantane(m_racine)), QString());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.constFirst().contains(dit), qPrintable(messages.constFirst()));
}

// A rename cut short, found at the next start while another program holds
// the new file's lock (a save under way): nothing is touched until the lock
// is free, then the change is undone.
void TestGestionEleves::repriseSousVerrous()
{
    preparerClasses(m_racine);
    const Instantane avant = instantane(m_racine);
    auto enfant = lancerSauveur({QStringLiteral("gerer"), QStringLiteral("2"), QStringLiteral("renommer"), m_cm1, m_cm2,
                                 jour.toString(Qt::ISODate)});
    QVERIFY(enfant->waitForFinished(20000));
    QCOMPARE(enfant->exitCode(), 9);
    const Instantane tue = instantane(m_racine);
    auto tient = lancerSauveur({QStringLiteral("tenir"), m_cm1 + QStringLiteral("Paulo")});
    QVERIFY(tient->waitForReadyRead(10000));
    Classe{DossierClasse(m_cm1)}.listerEleves();
    QCOMPARE(differences(tue, instantane(m_racine)), QString());
    tient->closeWriteChannel();
    QVERIFY(tient->waitForFinished(5000));
    QStringList dit;
    Classe{DossierClasse(m_cm1)}.listerEleves(&dit);
    QCOMPARE(dit, QStringList());
    QCOMPARE(differences(avant, instantane(m_racine)), QString());
}

QTEST_GUILESS_MAIN(TestGestionEleves)
#include "tst_gestionEleves.moc"
