// The commands that move between the screens and the levels.

#include "fenetreTest.h"
#include "commun/fichierTexte.h"
#include "regles/ligneResultat.h"
#include "tst_commandes_outils.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

class TestCommandes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jouer_data();
    void jouer();
    void commencer();
    void niveauSurDepart_data();
    void niveauSurDepart();
    void changerNiveau_data();
    void changerNiveau();
    void niveauEnregistre_data();
    void niveauEnregistre();
    void finDePartie_data();
    void finDePartie();
    void autreJoueurPuisJouer();
    void niveauDerriereLaFin();
    void verifierSansRangee();
    void quitterMenu_data();
    void quitterMenu();
    void aPropos();
    void ecranFin();

private:
    // The game screen of a pupil at this level, as "Commencer" leaves it.
    void enJeu(int niveau);
    // The end panel over the game, as the last tick of the clock leaves it.
    void fini();

    // Made anew for each test and each data row, so the form, the recorded message boxes and the
    // files start fresh.
    std::unique_ptr<BancJourFixe> m_banc;
};

void TestCommandes::init() { m_banc = std::make_unique<BancJourFixe>(); }

void TestCommandes::cleanup() { m_banc.reset(); }

// Takes the same two steps as a pupil, jouer() and then commencer(), since the first only prepares
// the game. The screen is checked here so that a test does not go on unnoticed from a wrong start.
void TestCommandes::enJeu(int niveau)
{
    eleveInscrit(*m_banc->form, QStringLiteral("Paul"), niveau);
    m_banc->form->partie().jouer();
    m_banc->form->partie().commencer();
    QCOMPARE(ecran(*m_banc->form), QStringLiteral("en jeu"));
}

// Drives the clock by hand up to tick 100 instead of waiting for the timer. Ticks already spent
// count, so it can be called at any point of a game.
void TestCommandes::fini()
{
    FenetreTest &f = *m_banc->form;
    while (f.etat().horloge.ticsJeu < 100)
        f.partie().ticHorloge();
    QCOMPARE(ecran(f), QStringLiteral("fini"));
    // Drops the boxes seen so far, so that a test's later checks on messages and errors concern
    // only its own steps.
    m_banc->boites.vider();
}

void TestCommandes::jouer_data()
{
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<QString>("fichier"); // made below the working folder, empty for none
    QTest::addColumn<bool>("dossier");     // the file is a folder
    QTest::addColumn<QString>("attendu");

    QTest::newRow("aucun eleve") << "" << "" << false << "depart";
    // The plain case: the name typed matches a file directly in the class folder.
    QTest::newRow("eleve inscrit") << "Paul" << "Eleves/VORLAN/Paul" << false << "prepare";
    // "null" is a name like any other and must not be taken for the absence of a pupil.
    QTest::newRow("eleve nomme null") << "null" << "Eleves/VORLAN/null" << false << "prepare";
    // The start of an existing name is not enough; the file must match in full.
    QTest::newRow("nom sans fichier") << "Pau" << "Eleves/VORLAN/Paul" << false << "depart";
    // Something called Paul exists, but it is a folder, so testing for mere existence would let it
    // through.
    QTest::newRow("dossier du nom") << "Paul" << "Eleves/VORLAN/Paul" << true << "depart";
    // The file does exist where ../Paul leads from the class folder, so the refusal must come from
    // the separator in the name and not from a missing file. The next row does the same with the
    // other separator.
    QTest::newRow("separateur /") << "../Paul" << "Eleves/Paul" << false << "depart";
    QTest::newRow("separateur \\") << "..\\Paul" << "Eleves/Paul" << false << "depart";
}

void TestCommandes::jouer()
{
    QFETCH(QString, joueur);
    QFETCH(QString, fichier);
    QFETCH(bool, dossier);
    QFETCH(QString, attendu);
    FenetreTest &f = *m_banc->form;
    if (dossier)
        QVERIFY(QDir().mkpath(fichier));
    else if (!fichier.isEmpty())
        ecrireOctets(fichier, "*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n");
    f.partie().choisirEleve(joueur);
    // Enabled by hand, so that the last check shows whether jouer() itself turned the button off:
    // it does when a game is set up, and leaves it alone when the name is refused.
    f.BitBtn1->setEnabled(true);

    f.partie().jouer();
    QCOMPARE(ecran(f), attendu);
    // Refused silently; a game set up takes "Jouer" away.
    QVERIFY(m_banc->boites.messages().isEmpty());
    QCOMPARE(f.BitBtn1->isEnabled(), attendu == QLatin1String("depart"));
}

void TestCommandes::commencer()
{
    FenetreTest &f = *m_banc->form;
    eleveInscrit(f, QStringLiteral("Léa"), 9);
    // A poor game at level 9 (2200 ms) slows the next one by 220 ms.
    f.partie().jouer();
    f.partie().commencer();
    marquer(f, 1);
    // One point after the full 100 ticks is a poor game: a tenth of 2200 ms, that is 220, is put
    // by for the next one.
    fini();
    QCOMPARE(f.etat().horloge.cumul, 220);
    f.BitBtn2->click();
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    // Preparing a game leaves the old tick count in place. Only commencer() brings it back to 0,
    // as checked below.
    QCOMPARE(f.etat().horloge.ticsJeu, 100);

    f.partie().commencer();
    QCOMPARE(ecran(f), QStringLiteral("en jeu"));
    // The clock keeps the interval the game was prepared with, bonus included.
    QCOMPARE(f.Timer2->interval(), 2420);
    // The 220 ms are already in the interval, 2200 + 220 = 2420, so the reserve is emptied at the
    // start; otherwise the next game would be slowed twice.
    QCOMPARE(f.etat().horloge.cumul, 0);
    QCOMPARE(f.etat().enregistre, false);
    QCOMPARE(f.etat().points, 0);
    QCOMPARE(f.etat().horloge.ticsJeu, 0);
    QCOMPARE(f.windowTitle(), QStringLiteral(" Compléter des suites de nombres. Tu es Léa et tu joues au niveau 9."));
    // The first row is on show: level 9 has six boxes.
    QVERIFY(!f.Panel1->isHidden());
    // Boxes are numbered from 1. A filled box must be read-only and an empty one open to typing,
    // which the comparison of the two flags checks in one go. The pointer is tested first because
    // a missing box gives null.
    for (int k = 1; k <= 6; ++k)
        QVERIFY(f.caseRangee(k) && !f.caseRangee(k)->text().isEmpty() == f.caseRangee(k)->isReadOnly());
}

void TestCommandes::niveauSurDepart_data()
{
    QTest::addColumn<bool>("suivant");
    QTest::addColumn<int>("niveau");
    // Level 5 could move both ways, so only the start panel can be what stops it.
    QTest::newRow("suivant") << true << 5;
    QTest::newRow("precedent") << false << 5;
    // The start panel is tested before the bounds.
    QTest::newRow("suivant a 52") << true << 52;
    QTest::newRow("precedent a 1") << false << 1;
}

void TestCommandes::niveauSurDepart()
{
    QFETCH(bool, suivant);
    QFETCH(int, niveau);
    FenetreTest &f = *m_banc->form;
    eleveInscrit(f, QStringLiteral("Paul"), niveau);
    // Compared as raw bytes and not as lines, so that even a rewrite with the same text but other
    // line ends would show.
    const QByteArray avant = octetsDe(QStringLiteral("Eleves/VORLAN/Paul"));

    if (suivant)
        f.partie().niveauSuivant();
    else
        f.partie().niveauPrecedent();
    QCOMPARE(m_banc->boites.messages(),
             QStringList{QStringLiteral("Il est nécessaire de commencer le jeu\rpour faire cette opération")});
    QCOMPARE(f.etat().eleve.niveau, niveau);
    // No row of boxes has been laid out: the refusal comes before any preparation.
    QCOMPARE(f.etat().rangee.nbCases, 0);
    QCOMPARE(ecran(f), QStringLiteral("depart"));
    QCOMPARE(octetsDe(QStringLiteral("Eleves/VORLAN/Paul")), avant);
}

void TestCommandes::changerNiveau_data()
{
    QTest::addColumn<bool>("suivant");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<QString>("ecranAttendu");
    QTest::addColumn<int>("cases"); // of the level on screen
    QTest::addColumn<int>("intervalle");

    // The part of the game recorded before (one point, a poor game) slows the
    // next game by a tenth of its level's tick.
    QTest::newRow("suivant de 5") << true << 5 << 6 << "prepare" << 7 << 2000 + 200;
    // The number of boxes is that of the level arrived at, 5 at level 4, not of the level left.
    QTest::newRow("precedent de 5") << false << 5 << 4 << "prepare" << 5 << 2000 + 200;
    QTest::newRow("suivant de 51") << true << 51 << 52 << "prepare" << 8 << 2800 + 280;
    QTest::newRow("precedent de 2") << false << 2 << 1 << "prepare" << 5 << 2000 + 200;
    // The two parts come from different levels: 2400 is the tick of level 29, while the 260 was
    // earned by the poor game at level 28. It is no tenth of 2400.
    QTest::newRow("suivant de 28") << true << 28 << 29 << "prepare" << 8 << 2400 + 260;
    // At the bounds the game goes on untouched.
    QTest::newRow("suivant a 52") << true << 52 << 52 << "en jeu" << 8 << 2800;
    // No slowing here, since no new game is prepared: the interval stays the one the current game
    // runs at.
    QTest::newRow("precedent a 1") << false << 1 << 1 << "en jeu" << 5 << 2000;
}

void TestCommandes::changerNiveau()
{
    QFETCH(bool, suivant);
    QFETCH(int, niveau);
    QFETCH(int, attendu);
    QFETCH(QString, ecranAttendu);
    QFETCH(int, cases);
    QFETCH(int, intervalle);
    FenetreTest &f = *m_banc->form;
    enJeu(niveau);
    partieDejaEnregistree(f);
    // Some ticks are spent so that the count checked below differs from both 0 and 100.
    laisserPasser(f, 20);
    // Makes sure of the starting point: the game is already recorded, so the flag checked after
    // the command tells a new game from the old one.
    QCOMPARE(f.etat().enregistre, true);

    if (suivant)
        f.partie().niveauSuivant();
    else
        f.partie().niveauPrecedent();
    QCOMPARE(f.etat().eleve.niveau, attendu);
    QCOMPARE(ecran(f), ecranAttendu);
    QCOMPARE(f.etat().rangee.nbCases, cases);
    QCOMPARE(f.Timer2->interval(), intervalle);
    // 20 in every row: at the bounds the game keeps its clock, and a change of level prepares the
    // next game without resetting the count.
    QCOMPARE(f.etat().horloge.ticsJeu, 20);
    // A new game is set up only when the level changed.
    QCOMPARE(f.etat().enregistre, ecranAttendu != QLatin1String("prepare"));
    QVERIFY(m_banc->boites.messages().isEmpty());
}

void TestCommandes::niveauEnregistre_data()
{
    QTest::addColumn<bool>("suivant");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("ligne"); // after the date
    QTest::addColumn<int>("niveauApres"); // line 2 of the file, and the level prepared

    QTest::newRow("suivant, 3 points") << true << 3 << " -> Niveau 6 (C) 0 à 99 : 3 point(s)." << 6;
    // Ten points pass the level the game is recorded under.
    QTest::newRow("suivant, 12 points") << true << 12 << " -> Niveau 6 (C) 0 à 99 : 12 point(s)." << 7;
    // The level changes before the result is written. From 5 the command goes to 4, the line says
    // level 4, and the 12 points then pass it, so the pupil is back at 5.
    QTest::newRow("precedent, 12 points") << false << 12 << " -> Niveau 4 (C) 0 à 99 : 12 point(s)." << 5;
    // With 3 points nothing is passed, so the pupil stays at level 4, both on the line and in the
    // file.
    QTest::newRow("precedent, 3 points") << false << 3 << " -> Niveau 4 (C) 0 à 99 : 3 point(s)." << 4;
}

void TestCommandes::niveauEnregistre()
{
    QFETCH(bool, suivant);
    QFETCH(int, points);
    QFETCH(QString, ligne);
    QFETCH(int, niveauApres);
    FenetreTest &f = *m_banc->form;
    enJeu(5);
    marquer(f, points);

    // Uses the menu actions, with no teacher's code set, so the whole path from the menu to the
    // file is covered.
    if (suivant)
        f.MenuItem9->trigger();
    else
        f.MenuItem5->trigger();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    const QStringList lignes = fichierTexte::lireLignes(QStringLiteral("Eleves/VORLAN/Paul"));
    QCOMPARE(lignes, (QStringList{QStringLiteral("*_*"), QString::number(niveauApres),
                                  QStringLiteral("Tes résultats :"), ligneResultat::dateDuJour() + ligne}));
    QCOMPARE(f.etat().eleve.niveau, niveauApres);
    // The points went into the file with the old game; left in place, they would count again for
    // the next one.
    QCOMPARE(f.etat().points, 0);
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    QVERIFY(f.windowTitle().endsWith(QStringLiteral(" au niveau %1.").arg(niveauApres)));
}

void TestCommandes::finDePartie_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<int>("terminaisons");
    QTest::newRow("Continuer") << "BitBtn2" << "prepare" << 0;
    QTest::newRow("Autre joueur") << "BitBtn3" << "depart" << 0;
    // "Quitter" leaves the end panel up, because the bench only counts the request to end and the
    // process goes on.
    QTest::newRow("Quitter") << "BitBtn4" << "fini" << 1;
}

void TestCommandes::finDePartie()
{
    QFETCH(QString, bouton);
    QFETCH(QString, attendu);
    QFETCH(int, terminaisons);
    FenetreTest &f = *m_banc->form;
    enJeu(3);
    fini();
    // A line typed by hand, found in no file. If one of the buttons reloaded the history, it would
    // disappear.
    f.Memo1->setPlainText(QStringLiteral("Tes résultats :\nune ligne tapée"));

    f.findChild<QPushButton *>(bouton)->click();
    QCOMPARE(ecran(f), attendu);
    QCOMPARE(m_banc->boites.terminaisons, terminaisons);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    // The pupil stays chosen, with the history as it stands.
    QCOMPARE(f.etat().eleve.nom, QStringLiteral("Paul"));
    QCOMPARE(f.Memo1->toPlainText(), QStringLiteral("Tes résultats :\nune ligne tapée"));
    // "Jouer" comes back only with the start panel; after "Continuer" a game is already set up.
    QCOMPARE(f.BitBtn1->isEnabled(), attendu == QLatin1String("depart"));
}

void TestCommandes::autreJoueurPuisJouer()
{
    FenetreTest &f = *m_banc->form;
    enJeu(4);
    fini();
    // Nobody is chosen between the two calls: the start panel comes back with Paul still selected,
    // so jouer() must work at once. Five boxes are those of level 4.
    f.partie().autreJoueur();
    f.partie().jouer();
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    QCOMPARE(f.etat().eleve.nom, QStringLiteral("Paul"));
    QCOMPARE(f.etat().rangee.nbCases, 5);
}

void TestCommandes::niveauDerriereLaFin()
{
    FenetreTest &f = *m_banc->form;
    enJeu(12); // 6 boxes
    fini();
    // Prepared behind the end panel, which stays.
    f.partie().niveauSuivant();
    // The level moves from 12 to 13 although the game is over and its panel hides the new row.
    QCOMPARE(f.etat().eleve.niveau, 13);
    QVERIFY(!f.Fini->isHidden());
    f.BitBtn2->click();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    // One row, of level 13's eight boxes.
    QCOMPARE(f.Panel1->findChildren<QLineEdit *>().size(), 8);
    QVERIFY(f.caseRangee(8));
}

void TestCommandes::verifierSansRangee()
{
    FenetreTest &f = *m_banc->form;
    // Shown by hand, since no game has been set up. The click then meets a form without any box,
    // and must neither raise an error nor give a point.
    f.BitBtn6->show();
    f.BitBtn6->click();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(f.etat().points, 0);
}

void TestCommandes::quitterMenu_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("lignes");
    // Three head lines plus one result make 4. Without points nothing is recorded and the file
    // keeps its 3 lines.
    QTest::newRow("avec des points") << 4 << 4;
    QTest::newRow("sans point") << 0 << 3;
}

void TestCommandes::quitterMenu()
{
    QFETCH(int, points);
    QFETCH(int, lignes);
    FenetreTest &f = *m_banc->form;
    enJeu(2);
    marquer(f, points);
    // The file as it stands when the program is told to end.
    QStringList fichier;
    // The file is read inside the call that ends the program, because the result has to be written
    // by then; reading it after trigger() would not prove that order.
    auto fin = terminaison::remplacer(
        [&] { fichier = fichierTexte::lireLignes(QStringLiteral("Eleves/VORLAN/Paul")); });
    f.MenuItem4->trigger();
    // Put back before the checks, since a failing one leaves the function and would leave behind a
    // handler that refers to the local fichier.
    terminaison::remplacer(std::move(fin));
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    // Also fails when the handler was never called, as the list is then still empty.
    QCOMPARE(fichier.size(), lignes);
    if (points)
        QCOMPARE(fichier.constLast(), ligneResultat::dateDuJour() + QStringLiteral(" -> Niveau 2 (D) 0 à 99 : 4 point(s)."));
}

void TestCommandes::aPropos()
{
    m_banc->form->MenuItem2->trigger();
    // The parts of the message are separated by a bare \r, so the expected text must keep it.
    QCOMPARE(m_banc->boites.messages(),
             QStringList{QStringLiteral("Ce logiciel vous est proposé par l'équipe Suites\rsuites@ecole.invalid")});
}

void TestCommandes::ecranFin()
{
    enJeu(1);
    fini();
    enregistrerEcran(m_banc->form.get(), QStringLiteral("fin"));
    // The end panel in its green over the game screen, its three buttons inside.
    const QImage image = m_banc->form->centralWidget()->grab().toImage();
    // LCL colours hold blue in the high byte and red in the low one, so 0x0000AA30 is red 30,
    // green AA, blue 00. The point lies ten pixels in from 336, 17, and the second one below is
    // taken on the game screen outside the panel.
    QCOMPARE(image.pixelColor(336 + 10, 17 + 10), couleurLcl(0x0000AA30));
    QCOMPARE(image.pixelColor(20, 300), couleurLcl(0x00FFAEF9));
    // geometry() is given in the coordinates of the button's parent and rect() in those of Fini,
    // so the comparison holds only as long as the three buttons are direct children of the panel.
    for (QPushButton *b : {m_banc->form->BitBtn2, m_banc->form->BitBtn3, m_banc->form->BitBtn4})
        QVERIFY(m_banc->form->Fini->rect().contains(b->geometry()));
}

QTEST_MAIN(TestCommandes)
#include "tst_commandes.moc"
