// The parameter panel: opening, filling, reading back, the range rule and the
// three ways to close it; and the parameter files behind it.

#include "fenetreTest.h"
#include "classe/fichiersEleve.h"
#include "commun/fichierTexte.h"
#include "commun/messages.h"
#include "regles/fichierParam.h"
#include "regles/ligneResultat.h"
#include "tst_commandes_outils.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

namespace {
// The pupil most tests register, choose and play as. The name is also the base of the path below,
// so the two must change together.
const QString Paul = QStringLiteral("Paul");
// Relative, so it resolves against the current directory. The tests write this file by hand and
// read it back to compare its lines or raw bytes.
const QString cheminPaul = QStringLiteral("Eleves/VORLAN/Param/Paul.param");
// %1 takes the number that was refused and %2 the smallest one accepted, which also replaces it in
// the field. With 0 on the left, a step of 1 and 5 boxes, typing 19 gives the pair 19 and 20. The
// lines are parted by a lone CR, and the tests compare the text exactly.
const QString messageTropPetit = QStringLiteral("Le nombre choisi est trop petit.\r"
                                                "Il faut réduire le nombre de gauche\r"
                                                "ou choisir un nombre supérieur à %1.\r"
                                                "Je conseille un minimum de %2.");
// Writes a parameter set as one comma-separated literal. split keeps the empty parts, so
// "oui,1,C,1,5,,,," still gives nine elements and a missing value keeps its position.
QStringList neuf(const char *texte) { return QString::fromUtf8(texte).split(QLatin1Char(',')); }
} // namespace

// Tests the parameter panel from the form down to the bytes of the parameter file. A set has nine
// text lines: 0 is "oui" when the pupil plays with his own set, 1 is carried along untouched, then
// come direction, step, boxes, percentage of empty boxes, left number, right number and operator.
// Most tests write such a file, choose the pupil to load it, open the panel, change fields and
// close with BitBtn10 (save and play), BitBtn5 (back to the level) or BitBtn7 (no change). They
// then compare the file, the set in memory, the row in play and the messages shown.
class TestParametres : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before and cleanup after each test function, and again around each data
    // row, so no row sees the form, the messages or the set of the row before.
    void init();
    void cleanup();
    // QtTest finds a test's rows through the slot of the same name ending in _data. Renaming one
    // of the pair without the other would leave the test without its rows.
    void sansEleve_data();
    void sansEleve();
    void panneauPendantLaPartie();
    void affichage_data();
    void affichage();
    void lecture_data();
    void lecture();
    void differencier_data();
    void differencier();
    void differencierEnJeu_data();
    void differencierEnJeu();
    void nePasDifferencier();
    void apresLaFin_data();
    void apresLaFin();
    void nePasDifferencierSelonEcran_data();
    void nePasDifferencierSelonEcran();
    void neRienChanger_data();
    void neRienChanger();
    void regle_data();
    void regle();
    void sortieParLeFocus();
    void frappe_data();
    void frappe();
    void doubleClic();
    void barres_data();
    void barres();
    void sortieSelonRaison_data();
    void sortieSelonRaison();
    void corrections_data();
    void corrections();
    void sauvegardeEchouee();
    void ecranParam();

    // From here on the tests deal with the file behind the panel: its creation, its reading, its
    // rewriting and the cases where it must not be loaded.
    void creer();
    void charger_data();
    void charger();
    void reecrire_data();
    void reecrire();
    void chargerRien_data();
    void chargerRien();
    void allerRetour();

private:
    // Paul registered if he is not, his parameter file holding these
    // lines, then chosen: his set is in force.
    void choisirAvec(const QStringList &lignes);
    // A pupil just registered, chosen: pupil file, new parameter file, loaded.
    void nouvelEleve(int niveau = 1);
    // Opens the panel by a direct call on the game, without the menu item. sansEleve and
    // panneauPendantLaPartie trigger MenuItem8 instead, so they cover the menu path.
    void ouvrir();
    void enJeu();

    // Holds the form and the record of message boxes. It is replaced for each row, so a reference
    // taken from it must not outlive the test function.
    std::unique_ptr<BancJourFixe> m_banc;
};

// A new fixture also means bars and fields back at their initial values, which regle and
// doubleClic count on, since they run without choosing a pupil.
void TestParametres::init() { m_banc = std::make_unique<BancJourFixe>(); }

void TestParametres::cleanup() { m_banc.reset(); }

// Registers through the text of Edit2, checks that the parameter file came with the registration,
// then has the pupil chosen at the given level. A failed check here returns from this helper only,
// and the calling test goes on to its next line.
void TestParametres::nouvelEleve(int niveau)
{
    FenetreTest &f = *m_banc->form;
    f.Edit2->setText(Paul);
    f.partie().inscrire(f.Edit2->text());
    QVERIFY(QFileInfo::exists(cheminPaul));
    eleveInscrit(f, Paul, niveau);
}

// The order matters: registering creates a parameter file of its own, so these lines are written
// after it, and the choice comes last because that is what loads the file.
void TestParametres::choisirAvec(const QStringList &lignes)
{
    FenetreTest &f = *m_banc->form;
    // Skips the registration when the pupil exists, so a level given earlier is kept:
    // nePasDifferencierSelonEcran registers him at level 3 and then calls this.
    if (!QFileInfo::exists(f.classe().dossier().eleve(Paul)))
        nouvelEleve();
    ecrireOctets(cheminPaul, octetsLignes(lignes));
    f.partie().choisirEleve(Paul);
}

void TestParametres::ouvrir()
{
    m_banc->form->partie().ouvrirParametres();
    QVERIFY(!m_banc->form->Param->isHidden());
}

// Goes through the two steps of a start: jouer prepares the row, commencer sets the game running.
// The final check makes sure a test that needs a running game really has one.
void TestParametres::enJeu()
{
    nouvelEleve();
    m_banc->form->partie().jouer();
    m_banc->form->partie().commencer();
    QCOMPARE(ecran(*m_banc->form), QStringLiteral("en jeu"));
}

void TestParametres::sansEleve_data()
{
    // The four names fail for different reasons: nothing chosen, only the beginning of a
    // registered name, a folder where a file is needed, and a path that leaves the class folder.
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<QString>("dossier"); // a folder made where the file would be
    QTest::newRow("aucun eleve choisi") << "" << "";
    QTest::newRow("nom sans fichier") << "Pau" << "";
    QTest::newRow("dossier du nom") << "Pierre" << "Eleves/VORLAN/Pierre";
    QTest::newRow("separateur") << "../Paul" << "";
}

// Opening must be refused with one message when the chooser does not name a registered pupil, and
// the running game must not notice the attempt.
void TestParametres::sansEleve()
{
    QFETCH(QString, joueur);
    QFETCH(QString, dossier);
    FenetreTest &f = *m_banc->form;
    enJeu(); // Paul plays; the chooser then names another text
    // From the class folder, "../Paul" leads to this existing file. The row therefore fails
    // because of the separator in the name and not for want of a file.
    ecrireOctets(QStringLiteral("Eleves/Paul"), "*_*\r\n1\r\n");
    if (!dossier.isEmpty())
        QVERIFY(QDir().mkpath(dossier));
    // Typed into the chooser, hidden by the game.
    f.partie().choisirEleve(joueur);

    f.MenuItem8->trigger();
    // Compares the whole list, so a second box would fail the test as well.
    QCOMPARE(m_banc->boites.messages(), QStringList{QStringLiteral("Choisissez un joueur SVP.")});
    QVERIFY(f.Param->isHidden());
    // A refused opening must not stop the game, whereas a successful one halts its clock.
    QCOMPARE(ecran(f), QStringLiteral("en jeu"));
}

// Opening the panel during a game writes the score at once and sets the points to 0, but keeps the
// row and the time already played.
void TestParametres::panneauPendantLaPartie()
{
    FenetreTest &f = *m_banc->form;
    enJeu();
    marquer(f, 3);
    laisserPasser(f, 40);
    // A copy taken before the opening, to prove that closing gives back the same numbers and does
    // not draw new ones.
    const QList<int> rangee = f.etat().valeurs;

    // Opening records the game so far.
    f.MenuItem8->trigger();
    QVERIFY(!f.Param->isHidden());
    // The clock has to stand still while the panel is open, or the game could end behind it.
    QVERIFY(!f.Timer2->isActive());
    QVERIFY(f.BitBtn6->isHidden());
    // The points go back to 0 because the three just recorded would otherwise count again when the
    // game resumes.
    QCOMPARE(f.etat().points, 0);
    const QString ligne = ligneResultat::dateDuJour() + QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 3 point(s).");
    QStringList lignes = fichierTexte::lireLignes(QStringLiteral("Eleves/VORLAN/Paul"));
    // The size is checked here and again at the end of the game: 4 both times means the result
    // line was added by the opening and by nothing after it.
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes.constLast(), ligne);

    // The game goes on with its row and its clock, from 0 points.
    f.BitBtn7->click();
    QCOMPARE(ecran(f), QStringLiteral("en jeu"));
    QCOMPARE(f.etat().valeurs, rangee);
    // Still the 40 tics that passed before the opening: neither the opening nor the closing gives
    // time back or takes any.
    QCOMPARE(f.etat().horloge.ticsJeu, 40);
    repondreAuClavier(f);
    QCOMPARE(f.etat().points, 1);

    // Its end records nothing more.
    while (f.etat().horloge.ticsJeu < 100)
        f.partie().ticHorloge();
    QCOMPARE(ecran(f), QStringLiteral("fini"));
    lignes = fichierTexte::lireLignes(QStringLiteral("Eleves/VORLAN/Paul"));
    QCOMPARE(lignes.size(), 4);
    // The point scored after the panel closed is not written, and the line still tells of 3
    // points.
    QCOMPARE(lignes.constLast(), ligne);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

// What each control must show for a given set. The bars can only show values in their range, while
// the labels and text fields show the text of the file, even where the two disagree.
void TestParametres::affichage_data()
{
    QTest::addColumn<QStringList>("parametres");
    QTest::addColumn<int>("sens"); // item of ComboBox3
    QTest::addColumn<QString>("pas");
    // Position of TrackBar1. An unreadable number of boxes gives 5 and one above 8 gives 8.
    QTest::addColumn<int>("cases");
    QTest::addColumn<QString>("label7");
    // Position of TrackBar2, in tens of percent: 60 is shown as 6.
    QTest::addColumn<int>("vides");
    QTest::addColumn<QString>("label6");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("operateur");

    QTest::newRow("depart") << neuf("non,1,C,1,5,60,0,99,oui") << 0 << "1" << 5 << "5" << 6 << "60 %" << "0"
                            << "99" << "oui";
    // 40 would be position 4, but the bar starts at 5. The label still says 40 %, so the teacher
    // sees what the file holds.
    QTest::newRow("nouvel eleve a 40") << neuf("non,1,C,1,5,40,0,99,oui") << 0 << "1" << 5 << "5" << 5
                                       << "40 %" << "0" << "99" << "oui";
    // The bar stops at 8 while Label7 keeps the 9 of the file.
    QTest::newRow("9 cases") << neuf("oui,1,C,1,9,60,0,99,oui") << 0 << "1" << 8 << "9" << 6 << "60 %" << "0"
                             << "99" << "oui";
    QTest::newRow("decroissante") << neuf("oui,1,D,7,8,70,10,200,non") << 1 << "7" << 8 << "8" << 7 << "70 %"
                                  << "10" << "200" << "non";
    // Only a capital C selects the increasing order. Other text, a small c included, shows the
    // second item.
    QTest::newRow("c minuscule") << neuf("oui,1,c,1,6,50,0,99,oui") << 1 << "1" << 6 << "6" << 5 << "50 %"
                                 << "0" << "99" << "oui";
    // 75 divided by 10 is cut to 7, not rounded to 8, and the label keeps the exact figure.
    QTest::newRow("75 tronque") << neuf("oui,1,C,1,5,75,0,99,oui") << 0 << "1" << 5 << "5" << 7 << "75 %"
                                << "0" << "99" << "oui";
    // Typing is held to three characters, but a number placed by the program may have four.
    QTest::newRow("a de 4 chiffres") << neuf("oui,1,C,10,8,60,999,1094,oui") << 0 << "10" << 8 << "8" << 6
                                     << "60 %" << "999" << "1094" << "oui";
    // An operator line that is empty shows as "non": only "oui" in the rows here gives "oui".
    QTest::newRow("operateur inconnu") << neuf("oui,1,C,1,5,60,0,99,") << 0 << "1" << 5 << "5" << 6 << "60 %"
                                       << "0" << "99" << "non";
    // Opening neither corrects nor reports anything. The bars fall back to 5 and 6, and the
    // unreadable texts appear as they stand.
    QTest::newRow("textes illisibles") << neuf("oui,1,C,x,y,z,u,v,oui") << 0 << "x" << 5 << "y" << 6 << "z %"
                                       << "u" << "v" << "oui";
}

void TestParametres::affichage()
{
    QFETCH(QStringList, parametres);
    QFETCH(int, sens);
    QFETCH(QString, pas);
    QFETCH(int, cases);
    QFETCH(QString, label7);
    QFETCH(int, vides);
    QFETCH(QString, label6);
    QFETCH(QString, de);
    QFETCH(QString, a);
    QFETCH(QString, operateur);
    FenetreTest &f = *m_banc->form;
    // Left elsewhere by an earlier opening.
    f.TrackBar1->setValue(7);
    f.TrackBar2->setValue(7);
    // Lower case, so it matches no item exactly. The opening must replace the typed text as well
    // as the index.
    f.ComboBox3->setEditText(QStringLiteral("croissante"));
    choisirAvec(parametres);
    // The spies start after the bars were put at 7, since those moves emit the signal too.
    QSignalSpy bouge1(f.TrackBar1, &QSlider::valueChanged);
    QSignalSpy bouge2(f.TrackBar2, &QSlider::valueChanged);

    ouvrir();
    QVERIFY(!f.Param->isHidden());
    QCOMPARE(f.ComboBox3->currentIndex(), sens);
    // The index alone would not do: the text of an editable combo box can differ from that of its
    // current item.
    QCOMPARE(f.ComboBox3->currentText(), f.ComboBox3->itemText(sens));
    QCOMPARE(f.ComboBox2->currentText(), pas);
    QCOMPARE(f.TrackBar1->value(), cases);
    QCOMPARE(f.Label7->text(), label7);
    QCOMPARE(f.TrackBar2->value(), vides);
    QCOMPARE(f.Label6->text(), label6);
    QCOMPARE(f.Edit3->text(), de);
    QCOMPARE(f.Edit4->text(), a);
    QCOMPARE(f.ComboBox4->currentText(), operateur);
    // Placed by the program, the bars run no change handler.
    QCOMPARE(bouge1.count(), 0);
    QCOMPARE(bouge2.count(), 0);
    QVERIFY(m_banc->boites.messages().isEmpty());
}

// The direction is read by exact comparison with "Croissante". A small initial or a blank at the
// end is enough to give D.
void TestParametres::lecture_data()
{
    QTest::addColumn<QString>("texteSens");
    QTest::addColumn<QString>("sens");
    QTest::newRow("Croissante") << "Croissante" << "C";
    QTest::newRow("croissante") << "croissante" << "D";
    QTest::newRow("Décroissante") << "Décroissante" << "D";
    QTest::newRow("Croissante avec un blanc") << "Croissante " << "D";
}

// Passes the fields straight to differencier, without a click or a focus change, so what is tested
// is the reading of the fields and not the checks made on leaving them.
void TestParametres::lecture()
{
    QFETCH(QString, texteSens);
    QFETCH(QString, sens);
    FenetreTest &f = *m_banc->form;
    // The "x" must turn into "oui", since this way of closing puts the pupil's own set in force.
    // The "y" must come through unchanged, as no control shows it.
    choisirAvec({QStringLiteral("x"), QStringLiteral("y"), {}, {}, {}, {}, {}, {}, {}});
    ouvrir();
    f.ComboBox3->setEditText(texteSens);
    f.ComboBox2->setEditText(QStringLiteral("3"));
    f.TrackBar1->setValue(7);
    f.TrackBar2->setValue(5);
    f.Edit3->setText(QStringLiteral("12"));
    f.Edit4->setText(QStringLiteral("80"));
    f.ComboBox4->setCurrentIndex(1);

    // The fields become the set and are played; the second line stays.
    f.partie().differencier(f.parametres()->champs());
    // Bar position 5 comes back as "50". No message is due, because 12 + 3 × 7 + 15 = 48 is below
    // the right number 80.
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres),
             (QStringList{"oui", "y", sens, "3", "7", "50", "12", "80", "non"}));
    // The same values again, now converted for the row in play: this shows that the set was used
    // as well as stored.
    QCOMPARE(sens::lettre(f.etat().rangee.sens), sens);
    QCOMPARE(f.etat().rangee.ecart, 3);
    QCOMPARE(f.etat().rangee.nbCases, 7);
    QCOMPARE(f.etat().rangee.pourcentVides, 50);
    QCOMPARE(f.etat().rangee.mini, 12);
    QCOMPARE(f.etat().rangee.maxi, 80);
    QVERIFY(!f.etat().rangee.operateur);
    QVERIFY(m_banc->boites.messages().isEmpty());
}

// The saved set is read back from the controls, so a value that a bar cannot show changes on
// saving, even when the teacher touches nothing.
void TestParametres::differencier_data()
{
    QTest::addColumn<QStringList>("fichier"); // the pupil's file before
    QTest::addColumn<QStringList>("reglages"); // sens, pas, cases, vides, de, a, operateur; empty: untouched
    QTest::addColumn<QStringList>("attendu");

    // 40 % puts the bar at its lowest position, 5, which is saved as 50.
    QTest::newRow("nouvel eleve sans rien toucher")
        << neuf("non,1,C,1,5,40,0,99,oui") << QStringList() << neuf("oui,1,C,1,5,50,0,99,oui");
    QTest::newRow("six cases decroissantes")
        << neuf("non,1,C,1,5,40,0,99,oui") << neuf("Décroissante,2,6,7,10,80,non")
        << neuf("oui,1,D,2,6,70,10,80,non");
    // The file's 9 puts the bar at 8, and 8 is what goes back to the file.
    QTest::newRow("element 4 a 9") << neuf("non,1,C,1,9,60,0,99,oui") << QStringList()
                                   << neuf("oui,1,C,1,8,60,0,99,oui");
    // Element 1 has no control in the panel, so its text is taken from the set that was loaded.
    QTest::newRow("element 1 garde") << neuf("non,quoi,C,1,5,60,0,99,oui") << QStringList()
                                     << neuf("oui,quoi,C,1,5,60,0,99,oui");
}

// Saves with BitBtn10 and follows the set to three places: the file, the set in memory and the row
// prepared from it.
void TestParametres::differencier()
{
    QFETCH(QStringList, fichier);
    QFETCH(QStringList, reglages);
    QFETCH(QStringList, attendu);
    FenetreTest &f = *m_banc->form;
    eleveInscrit(f, Paul);
    // Must come before the choice, which reads the file. A later write would leave the earlier set
    // in force.
    ecrireOctets(cheminPaul, octetsLignes(fichier));
    f.partie().choisirEleve(Paul);
    ouvrir();
    // The values follow the order given for the column "reglages", which leaves out elements 0 and
    // 1 because the panel cannot set them.
    if (!reglages.isEmpty()) {
        f.ComboBox3->setCurrentText(reglages.at(0));
        f.ComboBox2->setEditText(reglages.at(1));
        f.TrackBar1->setValue(reglages.at(2).toInt());
        f.TrackBar2->setValue(reglages.at(3).toInt());
        f.Edit3->setText(reglages.at(4));
        f.Edit4->setText(reglages.at(5));
        f.ComboBox4->setCurrentText(reglages.at(6));
    }

    f.BitBtn10->click();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(lignesParam(f, Paul), attendu);
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres), attendu);
    QVERIFY(f.Param->isHidden());
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    QCOMPARE(f.etat().rangee.nbCases, attendu.at(4).toInt());
    // The pupil's own set keeps the clock as it was.
    QCOMPARE(f.Timer2->interval(), 2000);
}

// One row gets longer and one shorter, as leftovers of the old row would show differently: as
// extra boxes, or as boxes missing from the new one.
void TestParametres::differencierEnJeu_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("cases");
    QTest::newRow("de 5 a 6 cases") << 1 << 6;
    QTest::newRow("de 8 a 5 cases") << 13 << 5;
}

// Saving from the panel during a game drops that game and prepares a new row of the chosen size.
void TestParametres::differencierEnJeu()
{
    QFETCH(int, niveau);
    QFETCH(int, cases);
    FenetreTest &f = *m_banc->form;
    nouvelEleve(niveau);
    f.partie().jouer();
    f.partie().commencer();
    ouvrir();
    f.TrackBar1->setValue(cases);
    f.BitBtn10->click();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    // The new row alone, of the new size.
    QCOMPARE(f.Panel1->findChildren<QLineEdit *>().size(), cases);
    QVERIFY(f.caseRangee(cases));
    f.partie().commencer();
    QCOMPARE(ecran(f), QStringLiteral("en jeu"));
    // The numbers must follow the new size too, or boxes and values would no longer match once the
    // game runs.
    QCOMPARE(f.etat().valeurs.size(), cases);
}

// BitBtn5 changes only the first line of the file to "non". The other eight stay as last saved, so
// the set can be taken up again later.
void TestParametres::nePasDifferencier()
{
    FenetreTest &f = *m_banc->form;
    nouvelEleve();
    ouvrir();
    f.BitBtn10->click();
    // The first save turned the new pupil's 40 into 50. That makes the set differ from a fresh one
    // and shows later that BitBtn5 kept it and did not reset it.
    QCOMPARE(lignesParam(f, Paul), neuf("oui,1,C,1,5,50,0,99,oui"));
    ouvrir();
    // What the teacher changes now is dropped.
    f.TrackBar1->setValue(8);
    f.ComboBox2->setEditText(QStringLiteral("4"));
    f.Edit3->setText(QStringLiteral("20"));

    f.BitBtn5->click();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(lignesParam(f, Paul), neuf("non,1,C,1,5,50,0,99,oui"));
    QVERIFY(f.Param->isHidden());
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
}

// With the first button the row takes the 7 boxes just set. With the second it takes the 5 of
// level 1, though the bar was moved to 7 there too.
void TestParametres::apresLaFin_data()
{
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("cases");
    QTest::newRow("Différencier") << "BitBtn10" << 7;
    QTest::newRow("Ne pas différencier") << "BitBtn5" << 5;
}

// Closing the panel after a finished game prepares the next row behind the end panel, and BitBtn2
// must then show that row without adding a second one.
void TestParametres::apresLaFin()
{
    QFETCH(QString, bouton);
    QFETCH(int, cases);
    FenetreTest &f = *m_banc->form;
    enJeu();
    while (f.etat().horloge.ticsJeu < 100)
        f.partie().ticHorloge();
    // The row is gone already; the panel removes it again without failing.
    ouvrir();
    f.TrackBar1->setValue(7);
    // The button is looked up by its object name, so the names in the rows must match those of the
    // form.
    f.findChild<QPushButton *>(bouton)->click();
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QVERIFY(f.Param->isHidden());
    QCOMPARE(f.Panel1->findChildren<QLineEdit *>().size(), cases);
    // Behind the end panel, the next game waits for "Continuer".
    QVERIFY(!f.Fini->isHidden());
    f.BitBtn2->click();
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    QCOMPARE(f.Panel1->findChildren<QLineEdit *>().size(), cases);
}

// What BitBtn5 leads to depends on the screen the panel was opened from.
void TestParametres::nePasDifferencierSelonEcran_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("apres");
    QTest::newRow("en jeu") << "en jeu" << "prepare";
    // The prepared game has lost its row: it is prepared again.
    QTest::newRow("prepare") << "prepare" << "prepare";
    // "Jouer" will prepare it.
    QTest::newRow("depart") << "depart" << "depart";
}

// The pupil's own set has 8 boxes and level 3 has 5, so the size of the row tells which of the two
// is in force.
void TestParametres::nePasDifferencierSelonEcran()
{
    QFETCH(QString, avant);
    QFETCH(QString, apres);
    FenetreTest &f = *m_banc->form;
    nouvelEleve(3);
    // Paul played with his own set of 8 boxes until now.
    choisirAvec(neuf("oui,1,C,1,8,60,0,99,oui"));
    if (avant != QLatin1String("depart"))
        f.partie().jouer();
    if (avant == QLatin1String("en jeu"))
        f.partie().commencer();
    QCOMPARE(ecran(f), avant);
    ouvrir();

    f.BitBtn5->click();
    QCOMPARE(ecran(f), apres);
    // True for the start screen as well: the set is switched off at once, even when no row is
    // prepared.
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres).at(0), QStringLiteral("non"));
    if (apres == QLatin1String("prepare")) {
        // Level 3's row, ready for "Commencer".
        QCOMPARE(f.etat().rangee.nbCases, 5);
        QCOMPARE(f.Panel1->findChildren<QLineEdit *>().size(), 5);
    }
}

// BitBtn7 must bring back the same screen and the same time, whatever the state of the game.
void TestParametres::neRienChanger_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<int>("tics");
    QTest::addColumn<QString>("apres");
    QTest::newRow("en jeu") << "en jeu" << 40 << "en jeu";
    // One tic before the end: opening and closing must not use up that last tic, or the game would
    // come back finished.
    QTest::newRow("au dernier tic") << "en jeu" << 99 << "en jeu";
    QTest::newRow("partie finie") << "fini" << 100 << "fini";
    QTest::newRow("prepare") << "prepare" << 0 << "prepare";
    // The time played stays at 40 after leaving the player, and the panel must not reset it.
    QTest::newRow("apres changer de joueur") << "depart" << 40 << "depart";
}

// Closes without saving and compares the screen, the clock, the row, the set in memory and the
// file with what they were before the opening.
void TestParametres::neRienChanger()
{
    QFETCH(QString, avant);
    QFETCH(int, tics);
    QFETCH(QString, apres);
    FenetreTest &f = *m_banc->form;
    if (avant == QLatin1String("prepare")) {
        nouvelEleve();
        f.partie().jouer();
    } else {
        enJeu();
        laisserPasser(f, tics);
    }
    if (avant == QLatin1String("depart"))
        f.partie().changerJoueur();
    QCOMPARE(ecran(f), avant);
    const QList<int> rangee = f.etat().valeurs;
    // A copy, not a reference: comparing the state with itself after the closing would prove
    // nothing.
    const ParametresIndividuels set = f.etat().eleve.parametres;
    const QByteArray fichier = octetsDe(cheminPaul);
    ouvrir();
    f.Edit3->setText(QStringLiteral("30"));
    f.TrackBar1->setValue(8);

    f.BitBtn7->click();
    QVERIFY(f.Param->isHidden());
    QCOMPARE(ecran(f), apres);
    QCOMPARE(f.etat().horloge.ticsJeu, tics);
    if (apres == QLatin1String("en jeu")) {
        // The game goes on with its row.
        QCOMPARE(f.etat().valeurs, rangee);
        QVERIFY(f.caseRangee(f.etat().rangee.nbCases));
    }
    QVERIFY(f.etat().eleve.parametres == set);
    QCOMPARE(octetsDe(cheminPaul), fichier);
    // The next opening shows the set again.
    ouvrir();
    // The 30 and the 8 boxes typed before were left in the controls. The opening has to fill them
    // again from the set, or dropped changes would come back.
    QCOMPARE(f.Edit3->text(), QStringLiteral("0"));
    QCOMPARE(f.Label7->text(), QStringLiteral("5"));
}

// The right number must be at least left + step × boxes + 15. If it is smaller it is raised to
// that value, with a message only when the field left is Edit4 itself. Otherwise the change is a
// silent result of another setting.
void TestParametres::regle_data()
{
    QTest::addColumn<int>("cases");
    QTest::addColumn<QString>("pas");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("a");
    // Decides which check runs first: the field left is validated by itself, then the rule is
    // applied to the right number.
    QTest::addColumn<QString>("quitte"); // the control the focus leaves
    QTest::addColumn<QString>("pasApres");
    QTest::addColumn<QString>("deApres");
    QTest::addColumn<QString>("aApres");
    QTest::addColumn<QStringList>("messages");

    const QStringList rien;
    // 0 + 10 × 8 + 15 = 95, so 99 is enough.
    QTest::newRow("99 - 0 suffit a 8 x 10") << 8 << "10" << "0" << "99" << "Edit3" << "10" << "0" << "99" << rien;
    // 5 + 80 + 15 = 100, one more than the 99 present. It is raised without a word, as the teacher
    // was in the left field.
    QTest::newRow("de 5 donne 100 sans rien dire")
        << 8 << "10" << "5" << "99" << "Edit3" << "10" << "5" << "100" << rien;
    // 0 + 1 × 5 + 15 = 20. The teacher typed the 19 himself, so he is told why it changes.
    QTest::newRow("a 19 trop petit") << 5 << "1" << "0" << "19" << "Edit4" << "1" << "0" << "20"
                                     << QStringList{messageTropPetit.arg(QStringLiteral("19"), QStringLiteral("20"))};
    QTest::newRow("a 20 suffit") << 5 << "1" << "0" << "20" << "Edit4" << "1" << "0" << "20" << rien;
    // 999 + 80 + 15 = 1094. The rule may write four digits although only three can be typed.
    QTest::newRow("a de plus de 3 chiffres")
        << 8 << "10" << "999" << "99" << "Edit3" << "10" << "999" << "1094" << rien;
    // An empty field counts as 0 and is not reported as a bad number, so the only message is that
    // of the rule, with 0 as the refused value.
    QTest::newRow("a vide") << 5 << "1" << "0" << "" << "Edit4" << "1" << "0" << "20"
                            << QStringList{messageTropPetit.arg(QStringLiteral("0"), QStringLiteral("20"))};
    QTest::newRow("de vide") << 5 << "1" << "" << "99" << "Edit3" << "1" << "0" << "99" << rien;
    // An empty step becomes 1 without a message, then 0 + 1 × 8 + 15 gives 23.
    QTest::newRow("pas vide") << 8 << "" << "0" << "20" << "ComboBox2" << "1" << "0" << "23" << rien;
    QTest::newRow("pas 10 choisi") << 8 << "10" << "0" << "50" << "ComboBox2" << "10" << "0" << "95" << rien;
    // 94 is just one below the minimum of 95. Moving the bar of boxes applies the rule like
    // leaving a field.
    QTest::newRow("barre a 8") << 8 << "10" << "0" << "94" << "TrackBar1" << "10" << "0" << "95" << rien;
    // Text that is not a whole number from 1 to 999 is reported with its value and replaced by 1.
    // The 99 then satisfies the rule and stays.
    QTest::newRow("pas illisible")
        << 5 << "deux" << "0" << "99" << "ComboBox2" << "1" << "0" << "99"
        << QStringList{QStringLiteral("L'écart « deux » n'est pas un nombre entier de 1 à 999 : il est remplacé par 1.")};
    QTest::newRow("pas nul")
        << 5 << "0" << "0" << "99" << "ComboBox2" << "1" << "0" << "99"
        << QStringList{QStringLiteral("L'écart « 0 » n'est pas un nombre entier de 1 à 999 : il est remplacé par 1.")};
    QTest::newRow("pas negatif")
        << 5 << "-4" << "0" << "99" << "ComboBox2" << "1" << "0" << "99"
        << QStringList{QStringLiteral("L'écart « -4 » n'est pas un nombre entier de 1 à 999 : il est remplacé par 1.")};
    // The replacement is 0, the lowest left number allowed, and not the 1 in front of the point.
    QTest::newRow("de avec un point")
        << 5 << "1" << "1.5" << "99" << "Edit3" << "1" << "0" << "99"
        << QStringList{QStringLiteral(
               "Le nombre de gauche « 1.5 » n'est pas un nombre entier de 0 à 999 : il est remplacé par 0.")};
    // Two messages, in this order: the field is first replaced by 0, and the rule then refuses
    // that 0 and raises it to 20.
    QTest::newRow("a avec un point")
        << 5 << "1" << "0" << "9.9" << "Edit4" << "1" << "0" << "20"
        << QStringList{QStringLiteral("Le nombre de droite « 9.9 » n'est pas un nombre entier : il est remplacé par 0."),
                       messageTropPetit.arg(QStringLiteral("0"), QStringLiteral("20"))};
    // The step is refused when its own field is left; until then the rule waits.
    QTest::newRow("pas pas encore valide") << 5 << "x" << "0" << "19" << "Edit4" << "x" << "0" << "19" << rien;
}

// Sets the four controls and calls the handler of the control being left directly, so neither a
// pupil, an open panel nor real keyboard focus is needed.
void TestParametres::regle()
{
    QFETCH(int, cases);
    QFETCH(QString, pas);
    QFETCH(QString, de);
    QFETCH(QString, a);
    QFETCH(QString, quitte);
    QFETCH(QString, pasApres);
    QFETCH(QString, deApres);
    QFETCH(QString, aApres);
    QFETCH(QStringList, messages);
    FenetreTest &f = *m_banc->form;
    f.TrackBar1->setValue(cases);
    f.ComboBox2->setEditText(pas);
    f.Edit3->setText(de);
    f.Edit4->setText(a);

    if (quitte == QLatin1String("ComboBox2"))
        f.parametres()->quitterEcart();
    else if (quitte == QLatin1String("Edit3"))
        f.parametres()->quitterMini();
    else if (quitte == QLatin1String("Edit4"))
        f.parametres()->quitterMaxi();
    else
        f.parametres()->quitterBarreCases();
    // Compared before the fields and as a whole list, so a missing, extra or misplaced message
    // shows first.
    QCOMPARE(m_banc->boites.messages(), messages);
    QCOMPARE(f.ComboBox2->currentText(), pasApres);
    QCOMPARE(f.Edit3->text(), deApres);
    QCOMPARE(f.Edit4->text(), aApres);
}

// The same rule as in regle, but reached by real keys and a real click. It proves that leaving the
// field is connected to the check and that the check comes before the button's action.
void TestParametres::sortieParLeFocus()
{
    FenetreTest &f = *m_banc->form;
    nouvelEleve();
    ouvrir();
    f.show();
    QApplication::setActiveWindow(&f);
    // Qt gives keyboard focus only within the active window, so the focus steps below would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Edit4->setFocus();
    QTRY_VERIFY(f.Edit4->hasFocus());
    f.Edit4->clear();
    QTest::keyClicks(f.Edit4, QStringLiteral("19"));
    // Pressing a button takes the focus: the field is checked before the click.
    m_banc->boites.pendant = [&](boites::Boite, const QString &) { QVERIFY(!f.Param->isHidden()); };
    QTest::mouseClick(f.BitBtn7, Qt::LeftButton);
    QCOMPARE(m_banc->boites.messages(), QStringList{messageTropPetit.arg(QStringLiteral("19"), QStringLiteral("20"))});
    // The correction was made on the way out, before BitBtn7 closed the panel.
    QCOMPARE(f.Edit4->text(), QStringLiteral("20"));
    QVERIFY(f.Param->isHidden());
}

// Edit3 takes digits only, and Edit4 takes a point as well. The limit is three characters, but it
// applies to typing and not to text the program has placed.
void TestParametres::frappe_data()
{
    QTest::addColumn<bool>("droite"); // Edit4, else Edit3
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("tape"); // "<" is the backspace key
    QTest::addColumn<QString>("apres");
    QTest::newRow("chiffres") << false << "" << "12" << "12";
    QTest::newRow("lettres, signes et blancs") << false << "" << "1a-, +2" << "12";
    QTest::newRow("point") << true << "" << "4.5" << "4.5";
    QTest::newRow("trois au plus") << true << "" << "12345" << "123";
    // The four digits stay in full: a field already over the limit refuses the key and is not cut
    // down to three.
    QTest::newRow("apres le 4e chiffre de la regle") << true << "1094" << "7" << "1094";
    // Two deletions leave "10", so there is room for the 7.
    QTest::newRow("effacer puis taper") << true << "1094" << "<<7" << "107";
    // One deletion leaves "109", already three characters, so the 7 is refused.
    QTest::newRow("effacer puis trop taper") << true << "1094" << "<7" << "109";
}

void TestParametres::frappe()
{
    QFETCH(bool, droite);
    QFETCH(QString, avant);
    QFETCH(QString, tape);
    QFETCH(QString, apres);
    FenetreTest &f = *m_banc->form;
    QLineEdit *champ = droite ? f.Edit4 : f.Edit3;
    QStringList lignes = lignesDuJeu(ParametresIndividuels());
    // The starting text goes through the file and the opening, since typing could not put four
    // digits there. Index 7 of the set is Edit4 and index 6 is Edit3.
    lignes[droite ? 7 : 6] = avant;
    choisirAvec(lignes);
    ouvrir();
    // Puts the cursor at the end with nothing selected. With a selection, the first key would
    // replace the text instead of adding to it.
    champ->end(false);
    for (const QChar c : tape) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(champ, Qt::Key_Backspace);
        else
            QTest::keyClicks(champ, QString(c));
    }
    QCOMPARE(champ->text(), apres);
}

// A double click empties either number field, and the empty field must then be accepted by the
// check made on leaving it.
void TestParametres::doubleClic()
{
    FenetreTest &f = *m_banc->form;
    for (QLineEdit *champ : {f.Edit3, f.Edit4}) {
        champ->setText(QStringLiteral("42"));
        QTest::mouseDClick(champ, Qt::LeftButton);
        QCOMPARE(champ->text(), QString());
    }
    // Emptied "to" then left: 0, then raised by the rule with its message.
    f.Edit3->setText(QStringLiteral("0"));
    f.parametres()->quitterMaxi();
    // 0 + 1 × 5 + 15, with the step and the number of boxes of a form on which no pupil has been
    // chosen.
    QCOMPARE(f.Edit4->text(), QStringLiteral("20"));
    QCOMPARE(m_banc->boites.messages(), QStringList{messageTropPetit.arg(QStringLiteral("0"), QStringLiteral("20"))});
}

// Moved by the user, the bars do run their handlers, which write the labels: TrackBar1 its own
// value, TrackBar2 ten times its value with a percent sign.
void TestParametres::barres_data()
{
    QTest::addColumn<int>("cases");
    QTest::addColumn<int>("vides");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<QString>("label6");
    QTest::newRow("5 et 50") << 5 << 5 << "5" << "50 %";
    QTest::newRow("7 et 70") << 7 << 7 << "7" << "70 %";
    QTest::newRow("8 et 50") << 8 << 5 << "8" << "50 %";
}

void TestParametres::barres()
{
    QFETCH(int, cases);
    QFETCH(int, vides);
    QFETCH(QString, label7);
    QFETCH(QString, label6);
    FenetreTest &f = *m_banc->form;
    // Start elsewhere, so that every row moves both bars.
    choisirAvec(neuf("non,1,C,1,6,60,0,99,oui"));
    ouvrir();
    f.TrackBar1->setValue(cases);
    f.TrackBar2->setValue(vides);
    QCOMPARE(f.Label7->text(), label7);
    QCOMPARE(f.Label6->text(), label6);
}

void TestParametres::sortieSelonRaison_data()
{
    QTest::addColumn<int>("raison");
    QTest::addColumn<bool>("verifie");
    QTest::newRow("Tab vers un autre champ") << int(Qt::TabFocusReason) << true;
    QTest::newRow("clic sur un autre champ") << int(Qt::MouseFocusReason) << true;
    QTest::newRow("autre fenêtre") << int(Qt::ActiveWindowFocusReason) << false;
    QTest::newRow("menu ouvert") << int(Qt::PopupFocusReason) << false;
}

// The checks of a field run when the focus moves to another control, not
// when the window loses it to another window or a menu.
void TestParametres::sortieSelonRaison()
{
    QFETCH(int, raison);
    QFETCH(bool, verifie);
    FenetreTest &f = *m_banc->form;
    f.Edit3->setText(QStringLiteral("0"));
    f.Edit4->setText(QStringLiteral("5"));
    QFocusEvent sortie(QEvent::FocusOut, Qt::FocusReason(raison));
    // sendEvent delivers the event at once and needs neither a shown window nor real focus, which
    // makes each focus reason easy to produce.
    QCoreApplication::sendEvent(f.Edit4, &sortie);
    // 5 is below the minimum of 20, so a check that runs shows one message and one that is skipped
    // leaves the 5 alone.
    QCOMPARE(m_banc->boites.messages().size(), verifie ? 1 : 0);
    QCOMPARE(f.Edit4->text(), verifie ? QStringLiteral("20") : QStringLiteral("5"));
}

// A file edited by hand can hold values that cannot be played. Each one is brought to a playable
// value and named in a single message, while texts that are already valid keep their exact
// spelling.
void TestParametres::corrections_data()
{
    QTest::addColumn<QStringList>("parametres");
    QTest::addColumn<QStringList>("corriges");
    QTest::addColumn<QStringList>("dits"); // the lines after the heading of the message

    QTest::newRow("jouable") << neuf("oui,1,D,3,7,60,5,99,non") << neuf("oui,1,D,3,7,60,5,99,non") << QStringList();
    // "007" and "060" read as 7 and 60, both in range, so the texts are not rewritten.
    QTest::newRow("zeros en tete gardes") << neuf("oui,1,C,007,5,060,0,099,oui")
                                          << neuf("oui,1,C,007,5,060,0,099,oui") << QStringList();
    // The panel's bar starts at 50, but 40 can be played and is left alone here.
    QTest::newRow("40 % garde") << neuf("oui,1,C,1,5,40,0,99,oui") << neuf("oui,1,C,1,5,40,0,99,oui")
                                << QStringList();
    QTest::newRow("9 cases") << neuf("oui,1,C,1,9,60,0,99,oui") << neuf("oui,1,C,1,8,60,0,99,oui")
                             << QStringList{QStringLiteral("Le nombre de cases « 9 » devient 8.")};
    // Empty values are replaced by 60 and 0, then by 20, the minimum worked out from them. The
    // empty operator is neither corrected nor reported and plays as "non".
    QTest::newRow("fichier court") << neuf("oui,1,C,1,5,,,,") << neuf("oui,1,C,1,5,60,0,20,")
                                   << QStringList{QStringLiteral("Le pourcentage de cases vides «  » devient 60."),
                                                  QStringLiteral("Le nombre de gauche «  » devient 0."),
                                                  QStringLiteral("Le nombre de droite «  » devient 20.")};
    QTest::newRow("pas illisible") << neuf("oui,1,C,2.5,5,60,0,99,oui") << neuf("oui,1,C,1,5,60,0,99,oui")
                                   << QStringList{QStringLiteral("L'écart « 2.5 » devient 1.")};
    QTest::newRow("pas nul") << neuf("oui,1,C,0,5,60,0,99,oui") << neuf("oui,1,C,1,5,60,0,99,oui")
                             << QStringList{QStringLiteral("L'écart « 0 » devient 1.")};
    // With 5 boxes, 80 % leaves one box given. At 100 % there would be none.
    QTest::newRow("aucune case donnee") << neuf("oui,1,C,1,5,100,0,99,oui") << neuf("oui,1,C,1,5,80,0,99,oui")
                                        << QStringList{QStringLiteral("Le pourcentage de cases vides « 100 » devient 80.")};
    // Zero is raised only to 1 and not to the usual 60, unlike an unreadable value.
    QTest::newRow("aucune case vide") << neuf("oui,1,C,1,5,0,0,99,oui") << neuf("oui,1,C,1,5,1,0,99,oui")
                                      << QStringList{QStringLiteral("Le pourcentage de cases vides « 0 » devient 1.")};
    QTest::newRow("de negatif") << neuf("oui,1,C,1,5,60,-10,99,oui") << neuf("oui,1,C,1,5,60,0,99,oui")
                                << QStringList{QStringLiteral("Le nombre de gauche « -10 » devient 0.")};
    // 0 + 10 × 8 + 15 = 95, the same minimum as in the panel.
    QTest::newRow("etendue trop etroite") << neuf("oui,1,C,10,8,60,0,50,oui") << neuf("oui,1,C,10,8,60,0,95,oui")
                                          << QStringList{QStringLiteral("Le nombre de droite « 50 » devient 95.")};
    // Here the upper limit is 1094, the largest right number the panel's rule gives with a step of
    // 10.
    QTest::newRow("a au-dela des cases") << neuf("oui,1,C,1,5,60,0,5000,oui") << neuf("oui,1,C,1,5,60,0,1094,oui")
                                         << QStringList{QStringLiteral("Le nombre de droite « 5000 » devient 1094.")};
    // What the panel's rule gave (999 + 8 × 10 + 15) stays when the boxes are fewer.
    QTest::newRow("a donne par la regle, 5 cases") << neuf("oui,1,C,10,5,60,999,1094,oui")
                                                   << neuf("oui,1,C,10,5,60,999,1094,oui") << QStringList();
    // Too large for an int, so it counts as unreadable and takes the minimum 20, not the upper
    // limit 1094 as 5000 does.
    QTest::newRow("a plus grand qu'un entier")
        << neuf("oui,1,C,1,5,60,0,99999999999,oui") << neuf("oui,1,C,1,5,60,0,20,oui")
        << QStringList{QStringLiteral("Le nombre de droite « 99999999999 » devient 20.")};
    // The order matters: the step is first cut to 999, then the right number becomes 999 + 999 × 8
    // + 15 = 9006. The minimum wins even where it is above 1094.
    QTest::newRow("grand pas") << neuf("oui,1,C,5000,8,60,999,99,oui") << neuf("oui,1,C,999,8,60,999,9006,oui")
                               << QStringList{QStringLiteral("L'écart « 5000 » devient 999."),
                                              QStringLiteral("Le nombre de droite « 99 » devient 9006.")};
}

void TestParametres::corrections()
{
    QFETCH(QStringList, parametres);
    QFETCH(QStringList, corriges);
    QFETCH(QStringList, dits);
    FenetreTest &f = *m_banc->form;
    choisirAvec(parametres);

    // The corrections are made when the game is prepared. Loading alone keeps the texts of the
    // file, as charger shows.
    f.partie().jouer();
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres), corriges);
    QCOMPARE(sens::lettre(f.etat().rangee.sens), corriges.at(2));
    // toInt reads in base ten, so "007" in the expected set compares as 7.
    QCOMPARE(f.etat().rangee.ecart, corriges.at(3).toInt());
    QCOMPARE(f.etat().rangee.nbCases, corriges.at(4).toInt());
    QCOMPARE(f.etat().rangee.pourcentVides, corriges.at(5).toInt());
    QCOMPARE(f.etat().rangee.mini, corriges.at(6).toInt());
    QCOMPARE(f.etat().rangee.maxi, corriges.at(7).toInt());
    QCOMPARE(f.etat().rangee.operateur, corriges.at(8) == QLatin1String("oui"));
    if (dits.isEmpty()) {
        QVERIFY(m_banc->boites.messages().isEmpty());
    } else {
        // One box for the whole set, with the corrections in the order of the set's lines.
        const QStringList attendu{
            messages::lignes(QStringList{QStringLiteral("Les paramètres individuels de Paul ont été corrigés :")} + dits)};
        QCOMPARE(m_banc->boites.messages(), attendu);
    }
    // Told once: the set in force is now playable.
    m_banc->boites.vider();
    f.partie().jouer();
    QVERIFY(m_banc->boites.messages().isEmpty());
}

// When the file cannot be written, one error names it, the old file stays whole and the panel
// stays open with the teacher's values, so that he can try again.
void TestParametres::sauvegardeEchouee()
{
    FenetreTest &f = *m_banc->form;
    nouvelEleve();
    const QByteArray avant = octetsDe(cheminPaul);
    // Nothing can be written beside the file.
    QVERIFY(QDir(QStringLiteral("Eleves/VORLAN/Param/.ecriture")).removeRecursively());
    // An ordinary file now has the name of the folder, so nothing can be created under that path,
    // whatever the rights of the account running the test.
    ecrireOctets(QStringLiteral("Eleves/VORLAN/Param/.ecriture"), "");
    ouvrir();
    f.TrackBar1->setValue(7);

    f.BitBtn10->click();
    QCOMPARE(m_banc->boites.erreurs().size(), 1);
    QVERIFY(m_banc->boites.erreurs().constFirst().contains(QStringLiteral("Paul.param")));
    QCOMPARE(octetsDe(cheminPaul), avant);
    // The steps after the save did not run; the set keeps its new values.
    QVERIFY(!f.Param->isHidden());
    QCOMPARE(ecran(f), QStringLiteral("depart"));
    // The set in memory is changed before the save is attempted, so it is already "oui" with 7
    // boxes although the file still holds the earlier lines.
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres).at(0), QStringLiteral("oui"));
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres).at(4), QStringLiteral("7"));
}

void TestParametres::ecranParam()
{
    FenetreTest &f = *m_banc->form;
    nouvelEleve();
    // Opened from the start panel, the panel shows over it.
    ouvrir();
    enregistrerEcran(&f, QStringLiteral("parametres"));
    // Grabs the central widget alone, so the points below are counted from its corner and not from
    // that of the window.
    const QImage image = f.centralWidget()->grab().toImage();
    QCOMPARE(image.pixelColor(8 + 500, 14 + 20), couleurLcl(0x00F72483));
    QCOMPARE(image.pixelColor(8 + 600, 14 + 380), couleurLcl(0x00F72483));
    // A new pupil's 40, shown as stored although the bar itself cannot go below 50.
    QCOMPARE(f.Label6->text(), QStringLiteral("40 %"));
}

// Saving must replace an existing file completely. Each of the nine lines ends with CR LF, the
// last one included.
void TestParametres::creer()
{
    FenetreTest &f = *m_banc->form;
    QVERIFY(QDir().mkpath(f.classe().dossier().param()));
    // Shorter than a full set and with other words, so anything left of it would show in the byte
    // comparison.
    ecrireOctets(cheminPaul, "oui\r\nvieux\r\n");
    f.classe().sauverParametres(Paul, fichierParam::nouvelEleve());
    QCOMPARE(octetsDe(cheminPaul), QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n"));
}

// CR LF, a lone LF and a lone CR each end a line. The result has nine elements whatever the file
// holds: missing lines become empty and further ones are ignored.
void TestParametres::charger_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("attendu");

    const QStringList nouveau = neuf("non,1,C,1,5,40,0,99,oui");
    QTest::newRow("CR LF") << QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n") << nouveau;
    QTest::newRow("LF") << QByteArray("non\n1\nC\n1\n5\n40\n0\n99\noui\n") << nouveau;
    QTest::newRow("CR") << QByteArray("non\r1\rC\r1\r5\r40\r0\r99\roui\r") << nouveau;
    // LF followed by CR counts as two line ends and gives an empty line. The file then has ten
    // lines, and the final "oui" falls outside the nine.
    QTest::newRow("melanges") << QByteArray("non\r1\nC\r\n1\n\r5\r40\n0\r\n99\roui") << neuf("non,1,C,1,,5,40,0,99");
    QTest::newRow("sans fin de ligne") << QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui") << nouveau;
    QTest::newRow("cinq lignes") << QByteArray("oui\r\n1\r\nD\r\n2\r\n6\r\n") << neuf("oui,1,D,2,6,,,,");
    QTest::newRow("douze lignes") << QByteArray("oui\r\n1\r\nD\r\n2\r\n6\r\n70\r\n10\r\n80\r\nnon\r\nx\r\ny\r\nz\r\n")
                                  << neuf("oui,1,D,2,6,70,10,80,non");
    QTest::newRow("vide") << QByteArray() << neuf(",,,,,,,,");
    // Empty lines are not skipped: they hold their place, so "oui" stays in third position.
    QTest::newRow("lignes vides") << QByteArray("\r\n\r\noui\r\n") << neuf(",,oui,,,,,,");
    // The two bytes are the UTF-8 form of "é".
    QTest::newRow("accents") << QByteArray("oui\r\n1\r\nD\xC3\xA9\r\n") << neuf("oui,1,Dé,,,,,,");
}

// The pupil file is written first because choosing a name without one loads nothing.
void TestParametres::charger()
{
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, attendu);
    FenetreTest &f = *m_banc->form;
    // A set belongs to a registered pupil.
    ecrireOctets(f.classe().dossier().racine() + Paul, "*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n");
    ecrireOctets(cheminPaul, octets);
    f.partie().choisirEleve(Paul);
    QCOMPARE(lignesDuJeu(f.etat().eleve.parametres), attendu);
}

// A file read then written again by the program, as a save after "Ne pas
// différencier" does: nine lines ended by CR LF, each text as it was read,
// also the words a hand edit spelt otherwise than the program.
void TestParametres::reecrire_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QByteArray>("ecrits");

    const QByteArray programme("oui\r\n1\r\nD\r\n2\r\n6\r\n70\r\n10\r\n80\r\nnon\r\n");
    QTest::newRow("fichier du programme") << programme << programme;
    QTest::newRow("nouvel eleve") << QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n")
                                  << QByteArray("non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    QTest::newRow("LF") << QByteArray("oui\n1\nD\n2\n6\n70\n10\n80\nnon\n") << programme;
    QTest::newRow("CR sans fin") << QByteArray("oui\r1\rD\r2\r6\r70\r10\r80\rnon") << programme;
    // The six missing lines are written as empty ones, so a short file comes out with nine.
    QTest::newRow("trois lignes") << QByteArray("oui\r\n1\r\nC\r\n") << QByteArray("oui\r\n1\r\nC\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    QTest::newRow("douze lignes") << programme + "x\r\ny\r\nz\r\n" << programme;
    QTest::newRow("vide") << QByteArray() << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    // None of these texts is put into another form: the blank before 6, the capitals and the words
    // that are not numbers must come back byte for byte. Turning them into numbers on reading
    // would break this row.
    QTest::newRow("retouche") << QByteArray("OUI\r\n7\r\nc\r\n007\r\n 6\r\nabc\r\n-3\r\n1e3\r\nNon\r\n")
                              << QByteArray("OUI\r\n7\r\nc\r\n007\r\n 6\r\nabc\r\n-3\r\n1e3\r\nNon\r\n");
    QTest::newRow("mots vides") << QByteArray("\r\n1\r\n\r\n1\r\n5\r\n60\r\n0\r\n99\r\n\r\n")
                                << QByteArray("\r\n1\r\n\r\n1\r\n5\r\n60\r\n0\r\n99\r\n\r\n");
    QTest::newRow("accents") << QByteArray("oui\r\n1\r\nD\xC3\xA9\r\n")
                             << QByteArray("oui\r\n1\r\nD\xC3\xA9\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

// Works on the file functions alone, without choosing a pupil. The result goes to a second file,
// so the source left as it was cannot pass for a correct rewrite.
void TestParametres::reecrire()
{
    QFETCH(QByteArray, octets);
    QFETCH(QByteArray, ecrits);
    FenetreTest &f = *m_banc->form;
    QVERIFY(QDir().mkpath(f.classe().dossier().param()));
    ecrireOctets(cheminPaul, octets);
    const QString copie = f.classe().dossier().parametres(QStringLiteral("Copie"));
    fichiersEleve::ecrireParametres(copie, fichiersEleve::lireParametres(cheminPaul));
    QCOMPARE(octetsDe(copie), ecrits);
}

// Names that must not load a set. In the rows that give a path to a file, a readable set really
// lies there, so it is the name that must be refused.
void TestParametres::chargerRien_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("fichier"); // what lies at the path the name gives
    QTest::addColumn<bool>("dossier");
    QTest::newRow("pas de fichier") << "Paul" << "" << false;
    QTest::newRow("dossier .param") << "Paul" << "Eleves/VORLAN/Param/Paul.param" << true;
    // From the folder Param, this name leads one level up, to a file outside it.
    QTest::newRow("separateur /") << "../Paul" << "Eleves/VORLAN/Paul.param" << false;
    // The backslash parts folders on Windows only. Elsewhere it is an ordinary character in a file
    // name, yet the name must be refused there too.
    QTest::newRow("separateur \\") << "sous\\Paul" << "Eleves/VORLAN/Param/sous\\Paul.param" << false;
    QTest::newRow("sous-dossier") << "sous/Paul" << "Eleves/VORLAN/Param/sous/Paul.param" << false;
}

void TestParametres::chargerRien()
{
    QFETCH(QString, nom);
    QFETCH(QString, fichier);
    QFETCH(bool, dossier);
    FenetreTest &f = *m_banc->form;
    if (dossier)
        QVERIFY(QDir().mkpath(fichier));
    else if (!fichier.isEmpty())
        ecrireOctets(fichier, "non\r\n1\r\nD\r\n3\r\n8\r\n70\r\n0\r\n99\r\nnon\r\n");
    // The previous pupil's set stays in force, "oui" included.
    const DossierClasse &d = f.classe().dossier();
    ecrireOctets(d.eleve(QStringLiteral("Zoé")), "*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n");
    ecrireOctets(d.parametres(QStringLiteral("Zoé")), "oui\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    f.partie().choisirEleve(QStringLiteral("Zoé"));
    const ParametresIndividuels avant = f.etat().eleve.parametres;
    // Makes sure the first pupil's set was really loaded. Otherwise two empty sets could compare
    // equal at the end.
    QCOMPARE(lignesDuJeu(avant).at(0), QStringLiteral("oui"));
    f.partie().choisirEleve(nom);
    QVERIFY(f.etat().eleve.parametres == avant);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

// A set saved and then loaded must be equal to the original, even with empty elements, blanks
// around a number or a word the program would not write.
void TestParametres::allerRetour()
{
    FenetreTest &f = *m_banc->form;
    QVERIFY(QDir().mkpath(f.classe().dossier().param()));
    ecrireOctets(f.classe().dossier().racine() + Paul, "*_*\r\n1\r\nTes r\xC3\xA9sultats :\r\n");
    const ParametresIndividuels ecrits = jeuDeLignes({QStringLiteral("oui"), QString(), QStringLiteral("Décroissante ?"),
                            QStringLiteral(" 2 "), QStringLiteral("6"), QStringLiteral("70"),
                            QStringLiteral("10"), QStringLiteral("1094"), QString()});
    f.classe().sauverParametres(Paul, ecrits);
    // Nine line ends although the last element is empty: without the ninth, a reader could not
    // tell that line from a missing one.
    QCOMPARE(octetsDe(cheminPaul).count("\r\n"), 9);
    // Shows that the set in force is still another one, so the equality below can only come from
    // reading the file.
    QVERIFY(f.etat().eleve.parametres != ecrits);
    f.partie().choisirEleve(Paul);
    QVERIFY(f.etat().eleve.parametres == ecrits);
}

QTEST_MAIN(TestParametres)
#include "tst_parametres.moc"
