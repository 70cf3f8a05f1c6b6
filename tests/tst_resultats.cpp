// The results log: the three forms of a result line, what a recorded game
// writes into the pupil file, the level step and the bonus, and saves that fail.

#include "fenetreTest.h"
#include "commun/fichierTexte.h"
#include "commun/progression.h"
#include "commun/typographie.h"
#include "commun/verrou.h"
#include "pannes.h"
#include "regles/ligneResultat.h"
#include "regles/fichierEleve.h"
#include "classe/partiesEnAttente.h"
#include "classe/registre.h"
#include "outilsParam.h"
#include "tst_commandes_outils.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const DossierClasse dossierClasse{eleves};
const QString paul = QStringLiteral("Eleves/VORLAN/Paul");
const QString enTete = QStringLiteral("Tes résultats :");
const QString ancienne = QStringLiteral("13/12/2024 -> Niveau 4 (D) 0 à 99 : 3 point(s).");

QString date() { return QLocale::system().toString(jourFixe, QLocale::ShortFormat); }

// Paul's own set: increasing rows of step 2, from 0 to 99 unless said otherwise.
ParametresIndividuels jeuDePaul(const QString &mode, const QString &mini = QStringLiteral("0"),
                                const QString &maxi = QStringLiteral("99"))
{
    return jeuDeLignes({mode, QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("2"), QStringLiteral("5"),
                        QStringLiteral("40"), mini, maxi, QStringLiteral("oui")});
}

} // namespace

class TestResultats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lignes_data();
    void lignes();
    void sauveResultat_data();
    void sauveResultat();
    void fermeture_data();
    void fermeture();
    void fermetureApresLaFin();
    void memoModifie();
    void longHistorique();
    void entreeSurLeMemeEleve_data();
    void entreeSurLeMemeEleve();
    void echec_data();
    void echec();
    void attenteApresFermeture();
    void verrouAttenduACote();
    void reprendre_data();
    void reprendre();
    void panneDUnSeulEleve_data();
    void panneDUnSeulEleve();

private:
    // The pupil, chosen, plays a game of the level his file says, scores
    // these points and leaves it through « Changer de joueur ».
    void finirPartieDe(const QString &nom, int points);
    // The same game without leaving it.
    void jouerPour(const QString &nom, int points);

    // Paul is registered with this set and chosen; his file holds the level,
    // a heading and one older line.
    void choisirPaul(int niveau, const ParametresIndividuels &parametres = fichierParam::nouvelEleve());
    // Then he plays his game and scores these points, the game going on.
    void partie(int niveau, int points, const ParametresIndividuels &parametres = fichierParam::nouvelEleve());
    // The game ends on its last tick, and is recorded.
    void finir();

    std::unique_ptr<BancJourFixe> m_banc;
};

void TestResultats::init() { m_banc = std::make_unique<BancJourFixe>(); }

void TestResultats::cleanup() { m_banc.reset(); }

void TestResultats::choisirPaul(int niveau, const ParametresIndividuels &parametres)
{
    m_banc->form->Edit2->setText(QStringLiteral("Paul"));
    m_banc->form->Button5->click();
    ecrireOctets(paul, octetsLignes({QStringLiteral("*_*"), QString::number(niveau), enTete, ancienne}));
    ecrireOctets(eleves + QStringLiteral("Param/Paul.param"), octetsLignes(lignesDuJeu(parametres)));
    m_banc->form->ComboBox1->setCurrentIndex(m_banc->form->ComboBox1->findText(QStringLiteral("Paul")));
    QCOMPARE(m_banc->form->etat().eleve.nom, QStringLiteral("Paul"));
}

void TestResultats::partie(int niveau, int points, const ParametresIndividuels &parametres)
{
    choisirPaul(niveau, parametres);
    FenetreTest &f = *m_banc->form;
    f.partie().jouer();
    f.partie().commencer();
    QVERIFY(!f.BitBtn1->isEnabled());
    marquer(f, points);
}

void TestResultats::finir()
{
    FenetreTest &f = *m_banc->form;
    laisserPasser(f, dureePartie::ticsParPartie - f.etat().horloge.ticsJeu);
    QVERIFY(!f.Fini->isHidden());
}

// The examples the program's users know, doubled blanks included.
void TestResultats::lignes_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendue");
    const QString d = QStringLiteral("14/12/2024");
    const Sens C = Sens::Croissant, D = Sens::Decroissant;
    QTest::newRow("niveau") << ligneResultat::niveau(d, 1, C, 0, 99, 7)
                            << QStringLiteral("14/12/2024 -> Niveau 1 (C) 0 à 99 : 7 point(s).");
    QTest::newRow("niveau, nombres négatifs") << ligneResultat::niveau(d, -2, D, -5, 0, 1)
                                              << QStringLiteral("14/12/2024 -> Niveau -2 (D) -5 à 0 : 1 point(s).");
    QTest::newRow("individuel")
        << ligneResultat::individuel(d, {C, C, 2}, QStringLiteral("0"), QStringLiteral("99"), 5)
        << QStringLiteral("14/12/2024 ->  Suites croissantes -> (+2)  de 0 à 99 : 5 point(s).");
    QTest::newRow("individuel, décroissant, bornes telles quelles")
        << ligneResultat::individuel(d, {D, D, 3}, QStringLiteral("010"), QString(), 12)
        << QStringLiteral("14/12/2024 ->  Suites décroissantes -> (- 3)  de 010 à  : 12 point(s).");
    QTest::newRow("clôture")
        << ligneResultat::cloture(d, 1, {C, C, 1}, QStringLiteral("0"), QStringLiteral("99"), 3)
        << QStringLiteral("14/12/2024 -> Niveau 1 ->  Suites croissantes -> (+1)  de 0 à 99 : 3 point(s).");
    // The set names increasing sequences while a decreasing level is played.
    QTest::newRow("clôture, niveau décroissant")
        << ligneResultat::cloture(d, 4, {ligneResultat::suitesNommees(C, D), D, 2}, QStringLiteral("0"),
                                  QStringLiteral("99"), 3)
        << QStringLiteral("14/12/2024 -> Niveau 4 ->  Suites croissantes -> (- 2)  de 0 à 99 : 3 point(s).");
    QTest::newRow("individuel, jeu et rangée décroissants")
        << ligneResultat::individuel(d, {ligneResultat::suitesNommees(D, D), D, 1}, QStringLiteral("0"),
                                     QStringLiteral("99"), 3)
        << QStringLiteral("14/12/2024 ->  Suites décroissantes -> (- 1)  de 0 à 99 : 3 point(s).");
}

void TestResultats::lignes()
{
    QFETCH(QString, ligne);
    QFETCH(QString, attendue);
    QCOMPARE(ligne, attendue);
}

void TestResultats::sauveResultat_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    // One-point parts of the game recorded before, each through the parameter
    // panel and « Ne rien changer »: the first writes the game's line, each
    // slows the clock of the next game.
    QTest::addColumn<int>("avant");
    QTest::addColumn<QString>("joueur"); // typed into the chooser during the game
    QTest::addColumn<QString>("nouvelle"); // empty: nothing written
    QTest::addColumn<int>("niveauApres");
    QTest::addColumn<int>("cumulApres");

    const QString paul = QStringLiteral("Paul");
    const QString d = date();
    const QString non = QStringLiteral("non");
    QTest::newRow("niveau 1, 7 points") << non << 1 << 7 << 0 << paul
                                        << d + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 7 point(s).") << 1 << 200;
    QTest::newRow("niveau 4, 12 points") << non << 4 << 12 << 0 << paul
                                         << d + QStringLiteral(" -> Niveau 4 (D) 0 à 99 : 12 point(s).") << 5 << 0;
    QTest::newRow("niveau 52 passé") << non << 52 << 10 << 0 << paul
                                     << d + QStringLiteral(" -> Niveau 52 (D) 0 à 999 : 10 point(s).") << 53 << 0;
    QTest::newRow("9 points, bonus plafonné au tiers") << non << 3 << 9 << 3 << paul << QString() << 3 << 666;
    QTest::newRow("0 point") << non << 4 << 0 << 1 << paul << QString() << 4 << 200;
    QTest::newRow("individuel") << QStringLiteral("oui") << 4 << 12 << 0 << paul
                                << d + QStringLiteral(" ->  Suites croissantes -> (+2)  de 0 à 99 : 12 point(s).") << 4
                                << 0;
    QTest::newRow("mode vide: individuel") << QString() << 4 << 3 << 0 << paul
                                           << d + QStringLiteral(" ->  Suites croissantes -> (+2)  de 0 à 99 : 3 point(s).")
                                           << 4 << 0;
    // The level follows the pupil's file: with nobody to record for, it stays.
    QTest::newRow("aucun joueur: rien d'écrit") << non << 4 << 12 << 0 << QString() << QString() << 4 << 0;
    QTest::newRow("nom tapé avec séparateur: aucun fichier") << non << 4 << 7 << 0 << QStringLiteral("../VORLAN/Paul")
                                                           << QString() << 4 << 200;
    QTest::newRow("partie déjà enregistrée") << non << 4 << 5 << 1 << paul << QString() << 4 << 400;
}

// The file gains the new line at the end of the history and the level to
// play next on line 2; the memo and the caption show it at once.
void TestResultats::sauveResultat()
{
    QFETCH(QString, mode);
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(int, avant);
    QFETCH(QString, joueur);
    QFETCH(QString, nouvelle);
    QFETCH(int, niveauApres);
    QFETCH(int, cumulApres);
    FenetreTest &f = *m_banc->form;
    partie(niveau, 0, jeuDePaul(mode));
    for (int i = 0; i < avant; ++i) {
        marquer(f, 1);
        f.partie().ouvrirParametres();
        f.partie().neRienChanger();
    }
    marquer(f, points);
    if (joueur != QLatin1String("Paul"))
        f.partie().choisirEleve(joueur);
    const QByteArray octetsAvant = octetsDe(paul);
    const QStringList lignesAvant = fichierTexte::lireLignes(paul);

    finir();
    const EtatJeu &e = f.etat();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(e.eleve.niveau, niveauApres);
    QCOMPARE(e.horloge.cumul, cumulApres);
    QCOMPARE(e.points, 0);
    QCOMPARE(e.enregistre, points != 0 || avant > 0);
    QCOMPARE(registre::listerEleves(dossierClasse), QStringList{QStringLiteral("Paul")});
    if (nouvelle.isEmpty()) {
        QCOMPARE(octetsDe(paul), octetsAvant);
        return;
    }
    const QStringList histoire = lignesAvant.mid(2) + QStringList{nouvelle};
    QCOMPARE(octetsDe(paul), octetsLignes(QStringList{QStringLiteral("*_*"), QString::number(niveauApres)} + histoire));
    QCOMPARE(m_banc->form->Memo1->toPlainText(), histoire.join(QLatin1Char('\n')));
    QCOMPARE(m_banc->form->windowTitle(),
             QStringLiteral(" Compléter des suites de nombres. Tu es Paul et tu joues au niveau %1.").arg(niveauApres));
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QCOMPARE(e.eleve.derniereLigne, nouvelle);
}

void TestResultats::fermeture_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("nouvelle");
    const QString d = date();
    // Level 4 plays decreasing rows of step 2; the set names increasing ones.
    QTest::newRow("niveaux, 12 points: pas de montée") << QStringLiteral("non") << 12
        << d + QStringLiteral(" -> Niveau 4 ->  Suites croissantes -> (- 2)  de 7 à 70 : 12 point(s).");
    QTest::newRow("mode vide: ligne de niveau") << QString() << 2
        << d + QStringLiteral(" -> Niveau 4 ->  Suites croissantes -> (+2)  de 7 à 70 : 2 point(s).");
    QTest::newRow("individuel") << QStringLiteral("oui") << 5
                                << d + QStringLiteral(" ->  Suites croissantes -> (+2)  de 7 à 70 : 5 point(s).");
    QTest::newRow("0 point") << QStringLiteral("non") << 0 << QString();
}

// Closing the window during a game records it without the level step, the
// bonus or the points being touched.
void TestResultats::fermeture()
{
    QFETCH(QString, mode);
    QFETCH(int, points);
    QFETCH(QString, nouvelle);
    partie(4, points, jeuDePaul(mode, QStringLiteral("7"), QStringLiteral("70")));
    const EtatJeu &e = m_banc->form->etat();
    const int cumul = e.horloge.cumul;
    const QByteArray avant = octetsDe(paul);
    m_banc->form->show();
    QVERIFY(m_banc->form->close());
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(e.eleve.niveau, 4);
    QCOMPARE(e.horloge.cumul, cumul);
    QCOMPARE(e.points, points);
    if (nouvelle.isEmpty()) {
        QCOMPARE(octetsDe(paul), avant);
        return;
    }
    QCOMPARE(octetsDe(paul), octetsLignes({QStringLiteral("*_*"), QStringLiteral("4"), enTete, ancienne, nouvelle}));
}

// The end of the game recorded it; closing afterwards adds nothing.
void TestResultats::fermetureApresLaFin()
{
    partie(4, 7);
    // Recorded by opening the parameter panel, whose « Ne rien changer » lets the game go on.
    m_banc->form->partie().ouvrirParametres();
    const QByteArray apres = octetsDe(paul);
    m_banc->form->partie().neRienChanger();
    marquer(*m_banc->form, 3);
    m_banc->form->partie().fermer();
    QCOMPARE(octetsDe(paul), apres);
    QCOMPARE(fichierTexte::lireLignes(paul).size(), 5);
}

// The history box only shows the file: what is typed into it never reaches
// the file, and the file's own lines (a hand-edited one with a non-breaking
// space among them) are all kept at the next recorded game.
void TestResultats::memoModifie()
{
    partie(1, 7);
    const QString motDuMaitre = QStringLiteral("Mot du maître\u00a0: bravo !");
    ecrireOctets(paul, octetsLignes({QStringLiteral("*_*"), QStringLiteral("1"), enTete, ancienne, motDuMaitre}));
    m_banc->form->Memo1->setPlainText(QStringLiteral("effacé par l'élève"));
    finir();
    const QStringList histoire{enTete, ancienne, motDuMaitre,
                               date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 7 point(s).")};
    QCOMPARE(octetsDe(paul), octetsLignes(QStringList{QStringLiteral("*_*"), QStringLiteral("1")} + histoire));
    QCOMPARE(fichierTexte::lireLignes(paul).mid(2), histoire);
    QCOMPARE(lignesHistorique(*m_banc->form->Memo1->document()), histoire);
}

// No line of a long history is lost on the way through the memo.
void TestResultats::longHistorique()
{
    partie(1, 7);
    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("1"), enTete};
    for (int i = 0; i < 10000; ++i)
        lignes.append(QStringLiteral("%1 -> Niveau 1 (C) 0 à 99 : %2 point(s).").arg(i).arg(i % 10));
    fichierTexte::ecrireLignes(paul, lignes);
    m_banc->form->partie().choisirEleve(m_banc->form->ComboBox1->currentText());
    QCOMPARE(m_banc->form->Memo1->blockCount(), 10001);
    finir();
    lignes.append(date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 7 point(s)."));
    QCOMPARE(fichierTexte::lireLignes(paul), lignes);
}

// Enter in the chooser takes the pupil just picked once more: the file is
// read again, and the history is laid out again only if it changed.
void TestResultats::entreeSurLeMemeEleve_data()
{
    QTest::addColumn<QString>("entreTemps"); // what another PC did meanwhile
    QTest::addColumn<int>("misesEnPage");
    QTest::addColumn<QStringList>("montre");

    const QString autre = QStringLiteral("12/12/2026 -> Niveau 2 (C) 0 à 99 : 5 point(s).");
    QTest::newRow("rien: l'historique reste tel quel") << QString() << 0 << QStringList{enTete, ancienne};
    QTest::newRow("une partie de plus: elle est ajoutée")
        << QStringLiteral("ajout") << 1 << QStringList{enTete, ancienne, autre};
    QTest::newRow("fichier réécrit: tout est remontré")
        << QStringLiteral("réécrit") << 1 << QStringList{enTete, autre};
    QTest::newRow("fichier ôté: la boîte se vide") << QStringLiteral("ôté") << 1 << QStringList{};
}

void TestResultats::entreeSurLeMemeEleve()
{
    QFETCH(QString, entreTemps);
    QFETCH(int, misesEnPage);
    QFETCH(QStringList, montre);
    choisirPaul(1);
    QCOMPARE(lignesHistorique(*m_banc->form->Memo1->document()), (QStringList{enTete, ancienne}));
    const QString autre = QStringLiteral("12/12/2026 -> Niveau 2 (C) 0 à 99 : 5 point(s).");
    if (entreTemps == QLatin1String("ajout"))
        ecrireOctets(paul, octetsLignes({QStringLiteral("*_*"), QStringLiteral("2"), enTete, ancienne, autre}));
    else if (entreTemps == QStringLiteral("réécrit"))
        ecrireOctets(paul, octetsLignes({QStringLiteral("*_*"), QStringLiteral("2"), enTete, autre}));
    else if (entreTemps == QStringLiteral("ôté"))
        QVERIFY(QFile::remove(paul));
    Partie &p = m_banc->form->partie();
    QSignalSpy remplace(&p, &Partie::historiqueChange);
    QSignalSpy allonge(&p, &Partie::historiqueAllonge);
    QTest::keyClick(m_banc->form->ComboBox1, Qt::Key_Return);
    QCOMPARE(remplace.size() + allonge.size(), misesEnPage);
    QCOMPARE(lignesHistorique(*m_banc->form->Memo1->document()), montre);
    QCOMPARE(m_banc->form->etat().eleve.nom, QStringLiteral("Paul"));
}

// A save that waits for its lock (another copy of the program on this PC
// holds it, alive) waits beside the window: the window's events go on (a
// probe on its event loop runs, the end panel repaints), a box says that
// it waits, a clock that ticks meanwhile does not run the game on, and the
// game is written once, when the lock is let go. The probe itself lets it
// go: were the window's thread blocked, the save would wait until refused.
void TestResultats::verrouAttenduACote()
{
    partie(1, 7);
    FenetreTest &f = *m_banc->form;
    f.show();
    const QString verrou = Verrou::chemin(QFileInfo(paul).absoluteFilePath());
    QVERIFY(QDir().mkpath(verrou));
    const Verrou::Poste ici = Verrou::posteActuel();
    const qint64 pid = QCoreApplication::applicationPid();
    ecrireOctets(verrou + QStringLiteral("/q.essai"),
                 QByteArray::number(pid) + "\nsuites\n" + ici.nom.toUtf8() + '\n' + ici.id + '\n' + ici.demarrage
                     + '\n' + plateforme::debutProcessus(pid) + '\n');
    const auto attente = Verrou::remplacerAttente(std::chrono::minutes(1));
    const auto remettre = qScopeGuard([&] { Verrou::remplacerAttente(attente); });

    QStringList boites;
    progression::remplacerTemoin([&](QProgressDialog &b) { boites.append(b.labelText()); });
    const auto sansTemoin = qScopeGuard([] { progression::remplacerTemoin(nullptr); });
    int peintures = 0;
    struct Peintures : QObject
    {
        int &n;
        explicit Peintures(int &compte) : n(compte) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } filtre(peintures);
    // The end panel shows from the game's end, before its save.
    f.Fini->installEventFilter(&filtre);
    auto *horloge = const_cast<QTimer *>(f.Timer2);
    int tours = 0, peinturesPendant = 0;
    QTimer sonde;
    sonde.setInterval(10);
    connect(&sonde, &QTimer::timeout, this, [&] {
        if (!f.partie().occupe())
            return;
        ++tours;
        f.Fini->update();
        if (tours == 1)
            horloge->start(1);
        if (tours == 40) {
            horloge->stop();
            peinturesPendant = peintures;
            QFile::remove(verrou + QStringLiteral("/q.essai"));
            QDir().rmdir(verrou);
        }
    });
    sonde.start();
    finir();
    sonde.stop();
    f.Fini->removeEventFilter(&filtre);

    QVERIFY(tours >= 40);
    QVERIFY(peinturesPendant > 0);
    QCOMPARE(boites, QStringList{typographie::insecables(
                         QStringLiteral("Un instant : enregistrement dans le dossier de la classe…"))});
    QCOMPARE(f.etat().horloge.ticsJeu, dureePartie::ticsParPartie);
    QCOMPARE(fichierTexte::lireLignes(paul),
             (QStringList{QStringLiteral("*_*"), QStringLiteral("1"), enTete, ancienne,
                          date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 7 point(s).")}));
    QCOMPARE(f.partie().resultatsEnAttente(), 0);
    QVERIFY(!f.partie().occupe());
}

// A game whose save failed outlives the program: kept on this PC as the
// save fails, still there once the program has closed on a file that still
// refuses, and written by the next program started on the class, once.
void TestResultats::attenteApresFermeture()
{
    Panne panne(Panne::FichierImmuable, m_banc->dossier.chemin(QStringLiteral("Eleves/VORLAN")));
    SAUTER_SI_INDISPONIBLE(panne);
    partie(4, 12);
    const QByteArray avant = octetsDe(paul);
    panne.declencher(paul);
    SAUTER_SI_INDISPONIBLE(panne);
    m_banc->form->MenuItem6->trigger();
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QVERIFY2(m_banc->boites.erreurs().constFirst().contains(QStringLiteral("au prochain démarrage du programme")),
             qPrintable(m_banc->boites.erreurs().constFirst()));
    const QString garde = PartiesEnAttente(dossierClasse).fichier();
    QVERIFY(QFileInfo::exists(garde));

    // Closing tries once more, and says so again.
    m_banc->form->close();
    m_banc->form.reset();
    QCOMPARE(octetsDe(paul), avant);
    QCOMPARE(m_banc->boites.erreurs().size(), 2);
    QVERIFY(m_banc->boites.erreurs().constLast().contains(QStringLiteral("au prochain démarrage du programme")));
    // Its program ended: the file under a number no process has.
    const QString laisse = QFileInfo(garde).path() + QLatin1Char('/')
                           + QFileInfo(garde).fileName().replace(
                               QString::number(QCoreApplication::applicationPid()), QStringLiteral("999999999"));
    QVERIFY(QFile::rename(garde, laisse));
    panne.lever();

    m_banc->form = std::make_unique<FenetreTest>();
    m_banc->form->partie().listerEleves();
    const QString ligne = date() + QStringLiteral(" -> Niveau 4 (D) 0 à 99 : 12 point(s).");
    const QStringList lignes = fichierTexte::lireLignes(paul);
    QCOMPARE(lignes, (QStringList{QStringLiteral("*_*"), QStringLiteral("5"), enTete, ancienne, ligne}));
    QVERIFY(!QFileInfo::exists(laisse));
    QVERIFY(!QFileInfo::exists(garde));
    m_banc->form->partie().listerEleves();
    QCOMPARE(fichierTexte::lireLignes(paul), lignes);
    QCOMPARE(m_banc->boites.erreurs().size(), 2);
}

void TestResultats::reprendre_data()
{
    QTest::addColumn<QStringList>("fichiers"); // "programme:lignes|…", left by other programs
    QTest::addColumn<QStringList>("repris");   // the pupils of the games taken, in order
    QTest::addColumn<QStringList>("restent");  // the programs whose files stay
    const QString paul = QStringLiteral(R"({"eleve":"Paul","ligne":"L1","gagne":true,"lu":4})");
    const QString zoe = QStringLiteral(R"({"eleve":"Zoé","ligne":"L2","gagne":false,"choisi":7,"lu":6})");
    QTest::newRow("un programme terminé") << QStringList{QStringLiteral("999999999:") + paul}
                                          << QStringList{QStringLiteral("Paul")} << QStringList();
    QTest::newRow("deux, dans leur ordre")
        << QStringList{QStringLiteral("999999998:") + paul + QLatin1Char('|') + zoe, QStringLiteral("999999999:") + zoe}
        << QStringList{QStringLiteral("Paul"), QStringLiteral("Zoé"), QStringLiteral("Zoé")} << QStringList();
    // Process 1 always runs: its games are its own.
    QTest::newRow("un programme qui tourne") << QStringList{QStringLiteral("1:") + paul} << QStringList()
                                             << QStringList{QStringLiteral("1")};
    QTest::newRow("une ligne illisible: le fichier reste")
        << QStringList{QStringLiteral("999999999:") + paul + QStringLiteral("|{\"eleve\":"),
                       QStringLiteral("999999998:") + zoe}
        << QStringList{QStringLiteral("Zoé")} << QStringList{QStringLiteral("999999999")};
}

// The games other programs left for the class: those of a program that no
// longer runs come after this program's own, in their order, with their
// level fields, and their files go; nothing is taken from a running
// program, nor from a file that cannot be read whole.
void TestResultats::reprendre()
{
    QFETCH(QStringList, fichiers);
    QFETCH(QStringList, repris);
    QFETCH(QStringList, restent);
    const PartiesEnAttente attente(dossierClasse);
    const QString prefixe = QFileInfo(attente.fichier()).fileName().section(QLatin1Char('-'), 0, 0);
    QVERIFY(QDir().mkpath(PartiesEnAttente::dossier()));
    const auto fichierDe = [&](const QString &programme) {
        return PartiesEnAttente::dossier() + QLatin1Char('/') + prefixe + QLatin1Char('-') + programme
               + QStringLiteral(".attente");
    };
    for (const QString &f : fichiers)
        fichierTexte::ecrireLignes(fichierDe(f.section(QLatin1Char(':'), 0, 0)),
                                   f.section(QLatin1Char(':'), 1).split(QLatin1Char('|')));
    const PartieEnAttente mienne{QStringLiteral("Léa"), QStringLiteral("L0"), false, std::nullopt, 2};
    const QList<PartieEnAttente> toutes = attente.reprendre({mienne});
    QStringList noms;
    for (const PartieEnAttente &p : toutes)
        noms.append(p.nom);
    QCOMPARE(noms, QStringList{QStringLiteral("Léa")} + repris);
    QCOMPARE(toutes.constFirst(), mienne);
    if (repris.contains(QStringLiteral("Zoé")))
        QCOMPARE(toutes.at(noms.indexOf(QStringLiteral("Zoé"))),
                 (PartieEnAttente{QStringLiteral("Zoé"), QStringLiteral("L2"), false, 7, 6}));
    // Kept in this program's file as soon as taken.
    QCOMPARE(QFileInfo::exists(attente.fichier()), !repris.isEmpty());
    for (const QString &f : fichiers) {
        const QString programme = f.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(QFileInfo::exists(fichierDe(programme)), restent.contains(programme));
    }
    for (const QFileInfo &f : QDir(PartiesEnAttente::dossier()).entryInfoList({prefixe + QStringLiteral("-*")}))
        QFile::remove(f.absoluteFilePath());
}

void TestResultats::echec_data() { lignesDePannes(false); }

// A save that fails shows the error box naming the file and leaves it byte
// for byte; nothing of the game counts yet (the level stays as in the file)
// and the game waits with its pupil. Another pupil's game is his alone, and
// the waiting game reaches its own pupil's file with the next save, once.
void TestResultats::echec()
{
    QFETCH(Panne::Sorte, sorte);
    Panne panne(sorte, m_banc->dossier.chemin(QStringLiteral("Eleves/VORLAN")));
    SAUTER_SI_INDISPONIBLE(panne);
    partie(4, 12);
    QStringList histoire{enTete, ancienne};
    for (int i = 0; i < 150; ++i)
        histoire.append(QStringLiteral("ligne ajoutée %1 pour passer la taille permise").arg(i));
    ecrireOctets(paul, octetsLignes(QStringList{QStringLiteral("*_*"), QStringLiteral("4")} + histoire));
    m_banc->form->partie().choisirEleve(QStringLiteral("Paul"));
    const QByteArray avant = octetsDe(paul);

    panne.declencher(paul);
    SAUTER_SI_INDISPONIBLE(panne);
    m_banc->form->MenuItem6->trigger();
    panne.lever();

    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    const QString erreur = m_banc->boites.erreurs().constFirst();
    QVERIFY2(erreur.contains(QDir::toNativeSeparators(paul)), qPrintable(erreur));
    QVERIFY2(erreur.contains(QStringLiteral("n'est pas perdue")), qPrintable(erreur));
    QCOMPARE(octetsDe(paul), avant);
    const EtatJeu &e = m_banc->form->etat();
    QCOMPARE(e.eleve.niveau, 4);
    QCOMPARE(e.points, 0);
    QCOMPARE(m_banc->form->essai().resultatsEnAttente(), 1);
    QCOMPARE(m_banc->form->Memo1->toPlainText(), histoire.join(QLatin1Char('\n')));
    m_banc->form->partie().listerEleves();
    QCOMPARE(m_banc->form->ComboBox1->count(), 1);

    // Zoé plays next: her line is hers, and Paul's game goes to Paul.
    Partie &p = m_banc->form->partie();
    p.inscrire(QStringLiteral("Zoé"));
    p.choisirEleve(QStringLiteral("Zoé"));
    p.jouer();
    p.commencer();
    marquer(*m_banc->form, 3);
    finir();
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QCOMPARE(m_banc->form->essai().resultatsEnAttente(), 0);
    const QStringList zoe = fichierTexte::lireLignes(QStringLiteral("Eleves/VORLAN/Zoé"));
    QCOMPARE(zoe.size(), 4);
    QVERIFY(zoe.constLast().endsWith(QStringLiteral(": 3 point(s).")));
    histoire.append(date() + QStringLiteral(" -> Niveau 4 (D) 0 à 99 : 12 point(s)."));
    const QStringList attendu = QStringList({QStringLiteral("*_*"), QStringLiteral("5")}) + histoire;
    QCOMPARE(fichierTexte::lireLignes(paul), attendu);

    // Nothing is left to record for Paul: closing adds nothing, steps nothing.
    p.fermer();
    QCOMPARE(fichierTexte::lireLignes(paul), attendu);
}

void TestResultats::finirPartieDe(const QString &nom, int points)
{
    jouerPour(nom, points);
    m_banc->form->MenuItem6->trigger();
}

void TestResultats::jouerPour(const QString &nom, int points)
{
    Partie &p = m_banc->form->partie();
    p.choisirEleve(nom);
    QCOMPARE(m_banc->form->etat().eleve.nom, nom);
    p.jouer();
    p.commencer();
    QVERIFY(m_banc->form->Entree->isHidden());
    marquer(*m_banc->form, points);
}

void TestResultats::panneDUnSeulEleve_data()
{
    QTest::addColumn<QString>("panne");
    // Whether the fault reaches every file of the folder (a full disk): then
    // Bruno's game waits too, and is named with Alice's.
    QTest::addColumn<bool>("partout");
    QTest::newRow("fichier d'Alice disparu") << "disparu" << false;
    QTest::newRow("fichier d'Alice renommé") << "renommé" << false;
    QTest::newRow("fichier d'Alice en lecture seule (immuable)") << "immuable" << false;
    QTest::newRow("un dossier à la place du fichier d'Alice") << "dossier" << false;
    QTest::newRow("fichier d'Alice plus grand que la taille permise") << "taille" << false;
    QTest::newRow("disque plein pour tous") << "plein" << true;
}

// Alice's save fails; Bruno and Claire play next. Each pupil's waiting game
// stands alone: theirs are written whatever Alice's file does, every message
// names each pupil whose game still waits, the command goes on, and once the
// fault is gone Alice's game reaches her file, once.
void TestResultats::panneDUnSeulEleve()
{
    QFETCH(QString, panne);
    QFETCH(bool, partout);
    const QMap<QString, Panne::Sorte> sortes{{QStringLiteral("immuable"), Panne::FichierImmuable},
                                             {QStringLiteral("dossier"), Panne::DossierALaPlace},
                                             {QStringLiteral("taille"), Panne::TailleLimitee},
                                             {QStringLiteral("plein"), Panne::DisquePlein}};
    std::optional<Panne> fixture;
    if (sortes.contains(panne)) {
        fixture.emplace(sortes.value(panne), m_banc->dossier.chemin(QStringLiteral("Eleves/VORLAN")));
        SAUTER_SI_INDISPONIBLE(*fixture);
    }
    const QString alice = eleves + QStringLiteral("Alice");
    QStringList histoire{enTete, ancienne};
    // Above the size a limited file may reach; Bruno's and Claire's stay below.
    for (int i = 0; i < 150; ++i)
        histoire.append(QStringLiteral("ligne ajoutée %1 pour passer la taille permise").arg(i));
    const QByteArray avant = octetsLignes(QStringList{QStringLiteral("*_*"), QStringLiteral("4")} + histoire);
    ecrireOctets(alice, avant);
    for (const QString &nom : {QStringLiteral("Bruno"), QStringLiteral("Claire")})
        ecrireOctets(eleves + nom, octetsLignes({QStringLiteral("*_*"), QStringLiteral("2"), enTete}));
    m_banc->form->partie().listerEleves();
    m_banc->form->partie().choisirEleve(QStringLiteral("Alice"));
    m_banc->form->partie().choisirEleve(QStringLiteral("Bruno"));
    m_banc->form->partie().choisirEleve(QStringLiteral("Claire"));

    // Alice's game under way, her file fails before it is recorded.
    jouerPour(QStringLiteral("Alice"), 12);
    if (fixture)
        fixture->declencher(alice);
    else if (panne == QLatin1String("disparu"))
        QVERIFY(QFile::remove(alice));
    if (fixture)
        SAUTER_SI_INDISPONIBLE(*fixture);
    const QString ailleurs = eleves + QStringLiteral("Alicia");
    if (panne == QStringLiteral("renommé"))
        QVERIFY(QFile::rename(alice, ailleurs));
    m_banc->form->MenuItem6->trigger();
    Partie &p = m_banc->form->partie();
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QVERIFY2(m_banc->boites.erreurs().constLast().contains(QStringLiteral("La partie de Alice n'est pas perdue")),
             qPrintable(m_banc->boites.erreurs().constLast()));
    QCOMPARE(m_banc->form->essai().elevesEnAttente(), QStringList{QStringLiteral("Alice")});

    const QString ligneBruno = date() + QStringLiteral(" -> Niveau 2 (D) 0 à 99 : 7 point(s).");
    const QString ligneClaire = date() + QStringLiteral(" -> Niveau 2 (D) 0 à 99 : 3 point(s).");
    finirPartieDe(QStringLiteral("Bruno"), 7);
    QCOMPARE(m_banc->boites.erreurs().size(), 2);
    // Bruno's game written, the command went on to its end; his own failed
    // save stops it, as any failed save does.
    QCOMPARE(!m_banc->form->Entree->isHidden(), !partout);
    if (partout) {
        QCOMPARE(m_banc->form->essai().elevesEnAttente(), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bruno")}));
        QVERIFY2(m_banc->boites.erreurs().constLast().contains(QStringLiteral("Les parties de Alice et de Bruno")),
                 qPrintable(m_banc->boites.erreurs().constLast()));
        fixture->lever();
    } else {
        QCOMPARE(m_banc->form->essai().elevesEnAttente(), QStringList{QStringLiteral("Alice")});
        QVERIFY2(m_banc->boites.erreurs().constLast().contains(QStringLiteral("La partie de Alice n'est pas perdue")),
                 qPrintable(m_banc->boites.erreurs().constLast()));
        QCOMPARE(fichierTexte::lireLignes(eleves + QStringLiteral("Bruno")),
                 (QStringList{QStringLiteral("*_*"), QStringLiteral("2"), enTete, ligneBruno}));
    }
    finirPartieDe(QStringLiteral("Claire"), 3);
    QCOMPARE(fichierTexte::lireLignes(eleves + QStringLiteral("Claire")),
             (QStringList{QStringLiteral("*_*"), QStringLiteral("2"), enTete, ligneClaire}));
    QCOMPARE(fichierTexte::lireLignes(eleves + QStringLiteral("Bruno")),
             (QStringList{QStringLiteral("*_*"), QStringLiteral("2"), enTete, ligneBruno}));
    if (partout) {
        // Freed, the disk took every waiting game with Claire's.
        QCOMPARE(p.resultatsEnAttente(), 0);
    } else {
        QCOMPARE(m_banc->boites.erreurs().size(), 3);
        QVERIFY(m_banc->boites.erreurs().constLast().contains(QStringLiteral("La partie de Alice n'est pas perdue")));
        QCOMPARE(m_banc->form->essai().elevesEnAttente(), QStringList{QStringLiteral("Alice")});
        // Alice's file is as it was, wherever it is.
        if (fixture)
            fixture->lever();
        if (panne == QStringLiteral("renommé")) {
            QCOMPARE(octetsDe(ailleurs), avant);
            QVERIFY(QFile::rename(ailleurs, alice));
        } else if (panne == QLatin1String("dossier")) {
            QVERIFY(QDir(alice).removeRecursively());
            ecrireOctets(alice, avant);
        } else if (panne == QLatin1String("disparu")) {
            ecrireOctets(alice, avant);
        }
        QCOMPARE(octetsDe(alice), avant);
        // The fault gone, Bruno's next game takes Alice's with it.
        finirPartieDe(QStringLiteral("Bruno"), 5);
        QCOMPARE(m_banc->boites.erreurs().size(), 3);
        QCOMPARE(p.resultatsEnAttente(), 0);
    }
    histoire.append(date() + QStringLiteral(" -> Niveau 4 (D) 0 à 99 : 12 point(s)."));
    QCOMPARE(fichierTexte::lireLignes(alice), QStringList({QStringLiteral("*_*"), QStringLiteral("5")}) + histoire);
}

QTEST_MAIN(TestResultats)
#include "tst_resultats.moc"
