// The results log: the three forms of a result line, what a recorded game
// writes into the pupil file, the level step and the bonus, and saves that fail.

#include "fenetreTest.h"
#include "commun/fichierTexte.h"
#include "pannes.h"
#include "regles/ligneResultat.h"
#include "regles/fichierEleve.h"
#include "classe/registre.h"
#include "tst_commandes_outils.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>

namespace {

const QString eleves = QStringLiteral("Eleves/VORLAN/");
const QString paul = QStringLiteral("Eleves/VORLAN/Paul");
const QString enTete = QStringLiteral("Tes résultats :");
const QString ancienne = QStringLiteral("13/12/2024 -> Niveau 4 (D) 0 à 99 : 3 point(s).");

QString date() { return QLocale::system().toString(jourFixe, QLocale::ShortFormat); }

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
    void panneDUnSeulEleve_data();
    void panneDUnSeulEleve();

private:
    // The chosen pupil ends a game on the levels with these points, left
    // through « Changer de joueur ».
    void finirPartieDe(const QString &nom, int niveau, int points);

    // Paul plays level `niveau` of the ladder (its settings as leniveau set
    // them) and his file holds a heading and one older line.
    void partie(int niveau, int points);

    std::unique_ptr<BancJourFixe> m_banc;
};

void TestResultats::init() { m_banc = std::make_unique<BancJourFixe>(); }

void TestResultats::cleanup() { m_banc.reset(); }

void TestResultats::partie(int niveau, int points)
{
    m_banc->form->Edit2->setText(QStringLiteral("Paul"));
    m_banc->form->Button5->click();
    ecrireOctets(paul, octetsLignes({QStringLiteral("*_*"), QString::number(niveau), enTete, ancienne}));
    m_banc->form->ComboBox1->setCurrentIndex(m_banc->form->ComboBox1->findText(QStringLiteral("Paul")));
    QCOMPARE(m_banc->form->etat().joueur, QStringLiteral("Paul"));
    m_banc->form->BitBtn1->setEnabled(false); // as a game set up leaves it
    EtatJeu &e = m_banc->form->etat();
    e.sens = niveau % 2 ? QStringLiteral("C") : QStringLiteral("D");
    e.mini = 0;
    e.maxi = 99;
    e.intervalle = 2000;
    e.typeSuite = QStringLiteral(" Suites croissantes ");
    e.libelleOperateur = QStringLiteral(" (+2) ");
    e.enregistre = 0;
    e.points = points;
}

// The examples the program's users know, doubled blanks included.
void TestResultats::lignes_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("attendue");
    const QString d = QStringLiteral("14/12/2024");
    QTest::newRow("niveau") << ligneResultat::niveau(d, 1, QStringLiteral("C"), 0, 99, 7)
                            << QStringLiteral("14/12/2024 -> Niveau 1 (C) 0 à 99 : 7 point(s).");
    QTest::newRow("niveau, nombres négatifs") << ligneResultat::niveau(d, -2, QStringLiteral("D"), -5, 0, 1)
                                              << QStringLiteral("14/12/2024 -> Niveau -2 (D) -5 à 0 : 1 point(s).");
    QTest::newRow("individuel")
        << ligneResultat::individuel(d, QStringLiteral(" Suites croissantes "), QStringLiteral(" (+2) "),
                                     QStringLiteral("0"), QStringLiteral("99"), 5)
        << QStringLiteral("14/12/2024 ->  Suites croissantes -> (+2)  de 0 à 99 : 5 point(s).");
    QTest::newRow("individuel, décroissant, bornes telles quelles")
        << ligneResultat::individuel(d, QStringLiteral(" Suites décroissantes "), QStringLiteral(" (- 3) "),
                                     QStringLiteral("010"), QString(), 12)
        << QStringLiteral("14/12/2024 ->  Suites décroissantes -> (- 3)  de 010 à  : 12 point(s).");
    QTest::newRow("clôture")
        << ligneResultat::cloture(d, 1, QStringLiteral(" Suites croissantes "), QStringLiteral(" (+1) "),
                                  QStringLiteral("0"), QStringLiteral("99"), 3)
        << QStringLiteral("14/12/2024 -> Niveau 1 ->  Suites croissantes -> (+1)  de 0 à 99 : 3 point(s).");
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
    QTest::addColumn<int>("cumul");
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<int>("enregistre");
    QTest::addColumn<QString>("nouvelle"); // empty: nothing written
    QTest::addColumn<int>("niveauApres");
    QTest::addColumn<int>("cumulApres");

    const QString paul = QStringLiteral("Paul");
    const QString d = date();
    const QString non = QStringLiteral("non");
    QTest::newRow("niveau 1, 7 points") << non << 1 << 7 << 0 << paul << 0
                                        << d + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 7 point(s).") << 1 << 200;
    QTest::newRow("niveau 4, 12 points") << non << 4 << 12 << 150 << paul << 0
                                         << d + QStringLiteral(" -> Niveau 4 (D) 0 à 99 : 12 point(s).") << 5 << 0;
    QTest::newRow("niveau 52 passé") << non << 52 << 10 << 0 << paul << 0
                                     << d + QStringLiteral(" -> Niveau 52 (D) 0 à 99 : 10 point(s).") << 53 << 0;
    QTest::newRow("9 points, bonus plafonné au tiers") << non << 3 << 9 << 600 << paul << 0
                                                      << d + QStringLiteral(" -> Niveau 3 (C) 0 à 99 : 9 point(s).")
                                                      << 3 << 666;
    QTest::newRow("0 point") << non << 4 << 0 << 150 << paul << 0 << QString() << 4 << 150;
    QTest::newRow("individuel") << QStringLiteral("oui") << 4 << 12 << 150 << paul << 0
                                << d + QStringLiteral(" ->  Suites croissantes -> (+2)  de 0 à 99 : 12 point(s).") << 4
                                << 150;
    QTest::newRow("mode vide: individuel") << QString() << 4 << 3 << 150 << paul << 0
                                           << d + QStringLiteral(" ->  Suites croissantes -> (+2)  de 0 à 99 : 3 point(s).")
                                           << 4 << 150;
    // The level follows the pupil's file: with nobody to record for, it stays.
    QTest::newRow("aucun joueur: rien d'écrit") << non << 4 << 12 << 150 << QString() << 0 << QString() << 4 << 0;
    QTest::newRow("nom tapé avec séparateur: aucun fichier") << non << 4 << 7 << 0 << QStringLiteral("../VORLAN/Paul")
                                                           << 0 << QString() << 4 << 200;
    QTest::newRow("partie déjà enregistrée") << non << 4 << 5 << 0 << paul << 1 << QString() << 4 << 200;
}

// The file gains the new line at the end of the history and the level to
// play next on line 2; the memo and the caption show it at once.
void TestResultats::sauveResultat()
{
    QFETCH(QString, mode);
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(int, cumul);
    QFETCH(QString, joueur);
    QFETCH(int, enregistre);
    QFETCH(QString, nouvelle);
    QFETCH(int, niveauApres);
    QFETCH(int, cumulApres);
    partie(niveau, points);
    EtatJeu &e = m_banc->form->etat();
    poserLigne(e.parametres, 0, mode);
    e.cumul = cumul;
    e.joueur = joueur;
    e.enregistre = enregistre;
    const QByteArray avant = octetsDe(paul);

    m_banc->form->essai().sauverResultat();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(e.niveau, niveauApres);
    QCOMPARE(e.cumul, cumulApres);
    QCOMPARE(e.points, 0);
    QCOMPARE(e.enregistre, points ? 1 : enregistre);
    QCOMPARE(registre::listerEleves(eleves), QStringList{QStringLiteral("Paul")});
    if (nouvelle.isEmpty()) {
        QCOMPARE(octetsDe(paul), avant);
        return;
    }
    const QStringList histoire{enTete, ancienne, nouvelle};
    QCOMPARE(octetsDe(paul), octetsLignes(QStringList{QStringLiteral("*_*"), QString::number(niveauApres)} + histoire));
    QCOMPARE(m_banc->form->Memo1->toPlainText(), histoire.join(QLatin1Char('\n')));
    QCOMPARE(m_banc->form->windowTitle(),
             QStringLiteral(" Compléter des suites de nombres. Tu es Paul et tu joues au niveau %1.").arg(niveauApres));
    QVERIFY(m_banc->form->BitBtn1->isEnabled());
    QCOMPARE(e.ligne, nouvelle);
}

void TestResultats::fermeture_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("nouvelle");
    const QString d = date();
    QTest::newRow("niveaux, 12 points: pas de montée") << QStringLiteral("non") << 12
        << d + QStringLiteral(" -> Niveau 4 ->  Suites croissantes -> (+2)  de 7 à 70 : 12 point(s).");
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
    partie(4, points);
    EtatJeu &e = m_banc->form->etat();
    poserLigne(e.parametres, 0, mode);
    poserLigne(e.parametres, 6, QStringLiteral("7"));
    poserLigne(e.parametres, 7, QStringLiteral("70"));
    e.cumul = 150;
    const QByteArray avant = octetsDe(paul);
    m_banc->form->show();
    QVERIFY(m_banc->form->close());
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(e.niveau, 4);
    QCOMPARE(e.cumul, 150);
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
    m_banc->form->essai().sauverResultat();
    const QByteArray apres = octetsDe(paul);
    m_banc->form->etat().points = 3; // a later "Paramètres individuels" panel let the game go on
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
    m_banc->form->essai().sauverResultat();
    const QStringList histoire{enTete, ancienne, motDuMaitre,
                               date() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 7 point(s).")};
    QCOMPARE(octetsDe(paul), octetsLignes(QStringList{QStringLiteral("*_*"), QStringLiteral("1")} + histoire));
    QCOMPARE(fichierTexte::lireLignes(paul).mid(2), histoire);
    QCOMPARE(fichierEleve::lignesHistorique(*m_banc->form->Memo1->document()), histoire);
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
    m_banc->form->essai().sauverResultat();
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
    partie(1, 0);
    QCOMPARE(fichierEleve::lignesHistorique(*m_banc->form->Memo1->document()), (QStringList{enTete, ancienne}));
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
    QCOMPARE(fichierEleve::lignesHistorique(*m_banc->form->Memo1->document()), montre);
    QCOMPARE(m_banc->form->etat().joueur, QStringLiteral("Paul"));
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
    m_banc->form->essai().chargerEleve(QStringLiteral("Paul"));
    m_banc->form->BitBtn1->setEnabled(false);
    m_banc->form->etat().cumul = 150;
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
    EtatJeu &e = m_banc->form->etat();
    QCOMPARE(e.niveau, 4);
    QCOMPARE(e.points, 0);
    QCOMPARE(m_banc->form->essai().resultatsEnAttente(), 1);
    QCOMPARE(m_banc->form->Memo1->toPlainText(), histoire.join(QLatin1Char('\n')));
    m_banc->form->essai().listerEleves();
    QCOMPARE(m_banc->form->ComboBox1->count(), 1);

    // Zoé plays next: her line is hers, and Paul's game goes to Paul.
    Partie &p = m_banc->form->partie();
    p.inscrire(QStringLiteral("Zoé"));
    p.choisirEleve(QStringLiteral("Zoé"));
    e.points = 3;
    e.enregistre = 0;
    m_banc->form->essai().sauverResultat();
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

void TestResultats::finirPartieDe(const QString &nom, int niveau, int points)
{
    Partie &p = m_banc->form->partie();
    p.choisirEleve(nom);
    QCOMPARE(m_banc->form->etat().joueur, nom);
    EtatJeu &e = m_banc->form->etat();
    e.niveau = niveau;
    e.sens = niveau % 2 ? QStringLiteral("C") : QStringLiteral("D");
    e.mini = 0;
    e.maxi = 99;
    e.intervalle = 2000;
    e.enregistre = 0;
    e.points = points;
    m_banc->form->Entree->hide(); // as a game in play leaves it
    m_banc->form->MenuItem6->trigger();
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

    if (fixture)
        fixture->declencher(alice);
    else if (panne == QLatin1String("disparu"))
        QVERIFY(QFile::remove(alice));
    if (fixture)
        SAUTER_SI_INDISPONIBLE(*fixture);
    const QString ailleurs = eleves + QStringLiteral("Alicia");
    if (panne == QStringLiteral("renommé"))
        QVERIFY(QFile::rename(alice, ailleurs));
    finirPartieDe(QStringLiteral("Alice"), 4, 12);
    Partie &p = m_banc->form->partie();
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QVERIFY2(m_banc->boites.erreurs().constLast().contains(QStringLiteral("La partie de Alice n'est pas perdue")),
             qPrintable(m_banc->boites.erreurs().constLast()));
    QCOMPARE(m_banc->form->essai().elevesEnAttente(), QStringList{QStringLiteral("Alice")});

    const QString ligneBruno = date() + QStringLiteral(" -> Niveau 2 (D) 0 à 99 : 7 point(s).");
    const QString ligneClaire = date() + QStringLiteral(" -> Niveau 2 (D) 0 à 99 : 3 point(s).");
    finirPartieDe(QStringLiteral("Bruno"), 2, 7);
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
    finirPartieDe(QStringLiteral("Claire"), 2, 3);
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
        finirPartieDe(QStringLiteral("Bruno"), 2, 5);
        QCOMPARE(m_banc->boites.erreurs().size(), 3);
        QCOMPARE(p.resultatsEnAttente(), 0);
    }
    histoire.append(date() + QStringLiteral(" -> Niveau 4 (D) 0 à 99 : 12 point(s)."));
    QCOMPARE(fichierTexte::lireLignes(alice), QStringList({QStringLiteral("*_*"), QStringLiteral("5")}) + histoire);
}

QTEST_MAIN(TestResultats)
#include "tst_resultats.moc"
