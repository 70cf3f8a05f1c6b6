// The row of boxes on the window: building, filling, typing, removing.

#include "commun/fichierTexte.h"
#include "regles/rangee.h"
#include "regles/saisie.h"
#include "outilsRangee.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

// Drives the row of boxes through a real test window, from preparation to removal. preparer stops
// once the boxes exist, while commencerNiveau as the other tests call it goes on to a filled row;
// from there tests type, click, mark answers or let the game's time run out, then compare the
// boxes with the game state in etat(). The boxes belong to Panel1 and may be replaced or deleted
// between steps, so the tests fetch them again after a step that can rebuild them. Box numbers
// start at 1, whereas lists and layout positions start at 0.
class TestRangeeFenetre : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void creation_data();
    void creation();
    void disposition_data();
    void disposition();
    void niveauUn();
    void clavierDansLaRangee();
    void rangeeProposee_data();
    void rangeeProposee();
    void etiquetteOperateur_data();
    void etiquetteOperateur();
    void premierePauseSansCase();
    void tailles_data();
    void tailles();
    void tailleEnTapant();
    void filtreDesTouches_data();
    void filtreDesTouches();
    void doubleClic();
    void changementDePolice();
    void effacer();
    void secondePreparation();
    void nombresDeQuatreChiffres();

private:
    // Rebuilt by init and dropped by cleanup around each test function and each of its data rows,
    // so no pupil, font or history passes from one to the next. f() may be used only between the
    // two.
    std::unique_ptr<FenetreDeTest> m_t;
    FenetreTest &f() { return m_t->f(); }
};

void TestRangeeFenetre::init() { m_t = std::make_unique<FenetreDeTest>(); }

void TestRangeeFenetre::cleanup() { m_t.reset(); }

namespace {

// A game of a level with this many boxes, prepared by "Jouer": its boxes
// made, no row in them yet.
void preparer(FenetreTest &f, int nbCases)
{
    // Box count to a level that has it, for instance 6 boxes to level 9. A count outside the table
    // would give level 0, and the comparison below guards against a level whose count has changed.
    static const QMap<int, int> niveauDe{{5, 1}, {6, 9}, {7, 5}, {8, 13}};
    commencerNiveau(f, niveauDe.value(nbCases), false);
    QCOMPARE(f.etat().rangee.nbCases, nbCases);
}

} // namespace

void TestRangeeFenetre::creation_data()
{
    QTest::addColumn<int>("nbCases");
    for (int n = 5; n <= 8; ++n)
        QTest::addRow("%d cases", n) << n;
}

void TestRangeeFenetre::creation()
{
    QFETCH(int, nbCases);
    preparer(f(), nbCases);
    QVERIFY(f().Panel1->isHidden());
    // The list of numbers already has its full length at this stage, before a row has been drawn
    // into it.
    QCOMPARE(f().etat().valeurs.size(), qsizetype(nbCases));
    QCOMPARE(f().Panel1->findChildren<QLineEdit *>().size(), qsizetype(nbCases));
    for (int k = 1; k <= nbCases; ++k) {
        QLineEdit *c = f().caseRangee(k);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), f().Panel1);
        // Left to right in the order of creation.
        QCOMPARE(f().Panel1->layout()->indexOf(c), k - 1);
        QVERIFY(c->isEnabled());
        QVERIFY(!c->isReadOnly());
        QCOMPARE(couleurDe(c), blanc);
        QCOMPARE(c->font().family(), QStringLiteral("Arial"));
        // The size for two characters, which tailleDepart also gives: 42 points with 5 boxes, 39
        // with 8.
        QCOMPARE(c->font().pointSize(), 47 - nbCases);
        QCOMPARE(c->alignment(), Qt::AlignCenter);
        // Three characters are enough for the levels prepared here; nombresDeQuatreChiffres covers
        // a range that goes past 999.
        QCOMPARE(c->maxLength(), 3);
        // Until a row is proposed each box holds its own number, which is why the typing tests
        // clear a box first.
        QCOMPARE(c->text(), QString::number(k));
    }
    QCOMPARE(f().jeu()->rangee()->derniereCase(), f().caseRangee(nbCases));
}

void TestRangeeFenetre::disposition_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<int>("nbCases");
    QTest::newRow("1024, 5 cases") << 1024 << 5;
    QTest::newRow("1024, 8 cases") << 1024 << 8;
    QTest::newRow("1280, 7 cases") << 1280 << 7;
}

void TestRangeeFenetre::disposition()
{
    QFETCH(int, ecran);
    QFETCH(int, nbCases);
    // The window's widths are set before the boxes are made, so the row is laid out in the final
    // panel.
    f().ajusterLargeursPour(ecran);
    preparer(f(), nbCases);
    // Preparation leaves the panel hidden, and a hidden panel's layout is not worked out. Showing
    // it and activating the layout gives the boxes their geometry at once, without waiting for
    // events.
    f().Panel1->show();
    f().Panel1->layout()->activate();
    const QList<QLineEdit *> cases = casesDe(f());
    int plusEtroite = INT_MAX, plusLarge = 0;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QRect g = cases.at(i)->geometry();
        QCOMPARE(g.top(), 4);
        QCOMPARE(g.height(), f().Panel1->height() - 8);
        // QRect::right() is left + width - 1, so the next free pixel is right() + 1, and the 4
        // pixels of spacing come after it.
        const int gauche = i == 0 ? 4 : cases.at(i - 1)->geometry().right() + 1 + 4;
        QCOMPARE(g.left(), gauche);
        plusEtroite = std::min(plusEtroite, g.width());
        plusLarge = std::max(plusLarge, g.width());
    }
    QCOMPARE(cases.last()->geometry().right(), f().Panel1->width() - 1 - 4);
    // The pixels left over by the division go one to a box.
    QVERIFY(plusLarge - plusEtroite <= 1);
}

void TestRangeeFenetre::niveauUn()
{
    commencerNiveau(f(), 1);
    const QList<QLineEdit *> cases = casesDe(f());
    QCOMPARE(cases.size(), 5);
    // 60 % of 5 boxes gives 3. The last box stays blank, so the pupil always has something to fill
    // in.
    QCOMPARE(std::count_if(cases.begin(), cases.end(), estDonnee), 3);
    QVERIFY(!estDonnee(cases.last()));
    QVERIFY(!f().Panel1->isHidden());
}

void TestRangeeFenetre::clavierDansLaRangee()
{
    // "Commencer" hides itself under the pupil's click: the keys that follow
    // must reach the row, never the font chooser next in the tab order.
    f().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f()));
    // A pupil in play: no game starts without one.
    f().classe().inscrire(QStringLiteral("Paul"));
    f().partie().choisirEleve(QStringLiteral("Paul"));
    f().partie().jouer();
    // Puts the focus on the button that is about to disappear, so that its hiding has to send the
    // focus somewhere.
    f().BitBtn8->setFocus();
    QTest::mouseClick(f().BitBtn8, Qt::LeftButton);
    const QList<QLineEdit *> cases = casesDe(f());
    const auto premiere = std::find_if_not(cases.begin(), cases.end(), estDonnee);
    QVERIFY(premiere != cases.end());
    // focusWidget() is asked of the window, not of the application, so it answers even if the
    // desktop has not made the window active.
    QCOMPARE(f().focusWidget(), *premiere);
    QTest::keyClicks(f().focusWidget(), QStringLiteral("7"));
    QCOMPARE((*premiere)->text(), QStringLiteral("7"));
    // The chooser is editable: a digit that went astray would show in its text.
    QCOMPARE(f().ComboBox5->currentText(), QStringLiteral("Arial"));
}

void TestRangeeFenetre::rangeeProposee_data()
{
    QTest::addColumn<int>("niveau");
    QTest::newRow("niveau 2, décroissante") << 2;
    QTest::newRow("niveau 13, 8 cases") << 13;
    QTest::newRow("niveau 44, 0 à 999") << 44;
}

void TestRangeeFenetre::rangeeProposee()
{
    QFETCH(int, niveau);
    commencerNiveau(f(), niveau);
    // Many rounds, because where the given boxes fall and how many digits the numbers have change
    // from row to row.
    for (int tour = 0; tour < 20; ++tour) {
        const EtatJeu &e = f().etat();
        // Fetched anew in each round, after marquer has brought the next row.
        const QList<QLineEdit *> cases = casesDe(f());
        int donnees = 0;
        for (qsizetype k = 0; k < cases.size(); ++k) {
            QLineEdit *c = cases.at(k);
            if (estDonnee(c)) {
                ++donnees;
                QVERIFY(c->isReadOnly());
                QCOMPARE(c->text(), QString::number(e.valeurs.at(k)));
            } else {
                QCOMPARE(couleurDe(c), blanc);
                QVERIFY(!c->isReadOnly());
                QVERIFY(c->text().isEmpty());
            }
            // A blank box keeps the size of the number written before it was emptied.
            const int chiffres = int(QString::number(e.valeurs.at(k)).size());
            // The size follows the number of digits of the expected number, not the empty text:
            // with 8 boxes a blank standing for 7 is at 47 points and one standing for 42 at 39.
            // The last argument, 0, would come back for an unexpected length and fail the
            // comparison.
            QCOMPARE(c->font().pointSize(), taillePolice(chiffres, e.rangee.nbCases, 0));
        }
        QCOMPARE(donnees, e.nbRemplies);
        QCOMPARE(donnees, nombreRemplies(e.rangee.nbCases, e.rangee.pourcentVides));
        QVERIFY(!estDonnee(cases.last()));
        // The start value is the smallest number, at the left end of an increasing row and at the
        // right end of a decreasing one, so the smaller end serves for both.
        QCOMPARE(e.derniers[3], std::min(e.valeurs.first(), e.valeurs.last()));
        QVERIFY(!f().Panel1->isHidden());

        // A row found after an answer was coloured comes back white and empty.
        for (QLineEdit *c : cases)
            if (!estDonnee(c))
                colorer(c, rouge);
        // Closes this round and brings the next row; the red left above must be gone when the loop
        // comes back to the white check.
        marquer(f(), 1);
    }
}

void TestRangeeFenetre::etiquetteOperateur_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<QString>("libelle");
    QTest::newRow("niveau 1") << 1 << true << "+ 1" << " (+1) ";
    QTest::newRow("niveau 12") << 12 << true << "- 10" << " (- 10) ";
    QTest::newRow("niveau 7, sans étiquette") << 7 << false << QString() << " (+2) ";
}

void TestRangeeFenetre::etiquetteOperateur()
{
    QFETCH(int, niveau);
    QFETCH(bool, visible);
    QFETCH(QString, legende);
    QFETCH(QString, libelle);
    commencerNiveau(f(), niveau);
    QCOMPARE(!f().Label2->isHidden(), visible);
    if (visible) {
        QCOMPARE(f().Label2->text(), legende);
        // Sized to its text, centred over the ellipse.
        QCOMPARE(f().Label2->width(), f().Label2->sizeHint().width());
        // Half of the width left over goes on each side; the label's own width enters the sum, so
        // it must be sized before it is placed.
        QCOMPARE(f().Label2->x(), f().Shape3->x() + (f().Shape3->width() - f().Label2->width()) / 2);
    }
    // Shown or not, the operator goes into the results line.
    marquer(f(), 1);
    // The game is closed before the pupil's file is read, and the last line is the one for this
    // game. constLast needs a file with at least one line.
    f().partie().fermer();
    const QString ligne =
        fichierTexte::lireLignes(f().classe().dossier().eleve(f().etat().eleve.nom)).constLast();
    QVERIFY2(ligne.contains(QStringLiteral("->") + libelle + QStringLiteral(" de ")), qPrintable(ligne));
}

void TestRangeeFenetre::premierePauseSansCase()
{
    // Shortly after start the pause timer makes one row with no box: it only
    // records a start value and shows the operator.
    QVERIFY(f().Timer4->isActive());
    finirPause(f());
    QVERIFY(!f().Timer4->isActive());
    const int depart = f().etat().derniers[3];
    // With no box nothing is taken off the upper bound, so starts run up to 98, and the zero
    // history rules out 0 to 4.
    QVERIFY(depart >= 5 && depart <= 98);
    // Still 0 at index 2: the history was shifted once, so exactly one row was made.
    QCOMPARE(f().etat().derniers[2], 0);
    QVERIFY(!f().Label2->isHidden());
    QCOMPARE(f().Label2->text(), QStringLiteral("+ 1"));
    QVERIFY(f().Panel1->findChildren<QLineEdit *>().isEmpty());
}

void TestRangeeFenetre::tailles_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<QList<int>>("parCaracteres"); // 0, 1, 2, 3, 4 characters, from 20 points
    // One, two and three characters give 55, 47 and 40 less the number of boxes, here 50, 42 and
    // 35. Other lengths return the size passed in, here 20.
    QTest::newRow("5 cases") << 5 << QList<int>{20, 50, 42, 35, 20};
    QTest::newRow("6 cases") << 6 << QList<int>{20, 49, 41, 34, 20};
    QTest::newRow("7 cases") << 7 << QList<int>{20, 48, 40, 33, 20};
    QTest::newRow("8 cases") << 8 << QList<int>{20, 47, 39, 32, 20};
}

void TestRangeeFenetre::tailles()
{
    QFETCH(int, nbCases);
    QFETCH(QList<int>, parCaracteres);
    for (int n = 0; n < parCaracteres.size(); ++n)
        QCOMPARE(taillePolice(n, nbCases, 20), parCaracteres.at(n));
    QCOMPARE(tailleDepart(nbCases), parCaracteres.at(2));
}

void TestRangeeFenetre::tailleEnTapant()
{
    preparer(f(), 6);
    QLineEdit *c = f().caseRangee(2);
    c->clear();
    QTest::keyClick(c, Qt::Key_7);
    QCOMPARE(c->font().pointSize(), 49);
    QTest::keyClick(c, Qt::Key_2);
    QCOMPARE(c->font().pointSize(), 41);
    QTest::keyClick(c, Qt::Key_Backspace);
    QCOMPARE(c->font().pointSize(), 49);
    QTest::keyClick(c, Qt::Key_Backspace);
    QCOMPARE(c->text(), QString());
    // An emptied box keeps the size it had, since a length of 0 leaves the current size as it is.
    QCOMPARE(c->font().pointSize(), 49);
    QTest::keyClicks(c, QStringLiteral("7."));
    // The point counts as a character, so "7." takes the size for two.
    QCOMPARE(c->font().pointSize(), 41);
    QCOMPARE(c->alignment(), Qt::AlignCenter);
}

void TestRangeeFenetre::filtreDesTouches_data()
{
    QTest::addColumn<QString>("frappe");
    QTest::addColumn<QString>("texte");
    QTest::newRow("chiffres") << "42" << "42";
    QTest::newRow("point") << "7." << "7.";
    QTest::newRow("moins") << "-5" << "5";
    QTest::newRow("lettres") << "a1b" << "1";
    QTest::newRow("virgule") << "1,5" << "15";
    QTest::newRow("blanc") << " 7 " << "7";
    // Not the work of the key filter, which lets the 4 through: the box's limit of three
    // characters stops it.
    QTest::newRow("quatrième caractère") << "1234" << "123";
    QTest::newRow("retour arrière") << "12\b3" << "13";
    QTest::newRow("entrée") << "8\r" << "8";
}

void TestRangeeFenetre::filtreDesTouches()
{
    QFETCH(QString, frappe);
    QFETCH(QString, texte);
    preparer(f(), 5);
    QLineEdit *c = f().caseRangee(1);
    c->clear();
    QTest::keyClicks(c, frappe);
    QCOMPARE(c->text(), texte);

    // The rule alone, character by character.
    for (QChar ch : frappe) {
        QChar k = ch;
        filtrerTouche(k);
        // filtrerTouche works on its argument in place and turns a refused character into the null
        // one, hence the copy k. Backspace and Enter must pass although they are not text, or the
        // pupil could neither correct nor confirm.
        QCOMPARE(k.isNull(), !(ch.isDigit() || ch == QLatin1Char('.') || ch == toucheEffacer || ch == toucheEntree));
    }
}

void TestRangeeFenetre::doubleClic()
{
    commencerNiveau(f(), 1);
    f().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f()));
    const QList<QLineEdit *> cases = casesDe(f());
    QLineEdit *aRemplir = cases.last();
    // Text and colour are both set first, so the double click has to undo the two: the number and
    // the red mark.
    aRemplir->setText(QStringLiteral("12"));
    colorer(aRemplir, rouge);
    QTest::mouseDClick(aRemplir, Qt::LeftButton);
    QCOMPARE(aRemplir->text(), QString());
    QCOMPARE(couleurDe(aRemplir), blanc);

    // Dereferenced without a test for the end: level 1 gives three boxes, so one is found.
    QLineEdit *donnee = *std::find_if(cases.begin(), cases.end(), estDonnee);
    const QString avant = donnee->text();
    QTest::mouseDClick(donnee, Qt::LeftButton);
    QCOMPARE(donnee->text(), avant);
    QCOMPARE(couleurDe(donnee), couleurDonnee());
}

void TestRangeeFenetre::changementDePolice()
{
    commencerNiveau(f(), 1);
    // Setting the text alone, without picking an item, is enough to change the face of the boxes
    // already on the window.
    f().ComboBox5->setEditText(QStringLiteral("Courier"));
    QCOMPARE(f().etat().eleve.police, QStringLiteral("Courier"));
    for (QLineEdit *c : casesDe(f()))
        QCOMPARE(c->font().family(), QStringLiteral("Courier"));
    // The next rows keep it, and so does a new row of boxes.
    marquer(f(), 1);
    QCOMPARE(f().caseRangee(1)->font().family(), QStringLiteral("Courier"));
    f().partie().changerJoueur();
    // Once the row is removed caseRangee returns null, so the font change that follows has no box
    // to act on; the name waits in the state until jouer makes new ones.
    QVERIFY(!f().caseRangee(1));
    // With the row gone only the name is kept.
    f().ComboBox5->setEditText(QStringLiteral("Times"));
    QVERIFY(m_t->boites.erreurs().isEmpty());
    f().partie().jouer();
    QCOMPARE(f().caseRangee(5)->font().family(), QStringLiteral("Times"));
}

void TestRangeeFenetre::effacer()
{
    commencerNiveau(f(), 1);
    QVERIFY(!f().BitBtn6->isHidden());

    // The last tick ends the game: its row goes, and "Vérifier" with it.
    laisserPasser(f(), dureePartie::ticsParPartie);
    QVERIFY(f().Panel1->findChildren<QLineEdit *>().isEmpty());
    QVERIFY(!f().caseRangee(1));
    QVERIFY(f().BitBtn6->isHidden());
    // The settings outlive the boxes: a box count of 5 does not mean that box 1 exists, so code
    // that loops on it must allow for a null box.
    QCOMPARE(f().etat().rangee.nbCases, 5);

    // Removing it again ("Changer de joueur" after the end), and the
    // commands that reach the missing boxes: a late pause, "Vérifier".
    f().BitBtn6->show();
    f().partie().changerJoueur();
    QVERIFY(f().BitBtn6->isHidden());
    // A copy, since etat() follows the game; an unchanged history afterwards shows that the late
    // pause drew no row.
    const DepartsRecents historique = f().etat().derniers;
    finirPause(f());
    f().verifierRangee();
    f().jeu()->rangee()->calibrer(QStringLiteral("CaEdit"));
    QCOMPARE(f().etat().derniers, historique);
    QCOMPARE(f().etat().points, 0);
    QVERIFY(m_t->boites.erreurs().isEmpty());
}

void TestRangeeFenetre::secondePreparation()
{
    // A level command behind the end panel, then "Continuer": a row is
    // prepared while one is there.
    commencerNiveau(f(), 12);
    laisserPasser(f(), dureePartie::ticsParPartie);
    // Goes from level 12 to level 13 and prepares its 8 boxes; the click on BitBtn2 then prepares
    // them again over the first ones.
    f().partie().niveauSuivant();
    QCOMPARE(f().Panel1->findChildren<QLineEdit *>().size(), 8);
    f().BitBtn2->click();
    const QList<QLineEdit *> restantes = f().Panel1->findChildren<QLineEdit *>();
    QCOMPARE(restantes.size(), 8);
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(f().Panel1->findChildren<QLineEdit *>(QStringLiteral("CaEdit%1").arg(k)).size(), 1);
    QVERIFY(f().BitBtn6->isHidden());
    QVERIFY(m_t->boites.erreurs().isEmpty());
    f().partie().commencer();
    // The pointers taken before commencer are used again, so filling the row must reuse these
    // boxes and not make new ones. 40 % of 8 is 3.2, cut to 3.
    QCOMPARE(std::count_if(restantes.begin(), restantes.end(), estDonnee), 3);
}

void TestRangeeFenetre::nombresDeQuatreChiffres()
{
    // The panel widens "to" past 999 (from 999, 8 boxes of step 10): the
    // given boxes show whole numbers, and the pupil can type the answers.
    const DossierClasse &d = f().classe().dossier();
    f().partie().inscrire(QStringLiteral("Paul"));
    // One setting to a line: after the direction come step 10, 8 boxes, 60 % blank, then 999 and
    // 1094. The file is in place before the pupil is chosen and the game prepared, so the settings
    // are there when they are read.
    fichierTexte::ecrireLignes(d.parametres(QStringLiteral("Paul")),
                               QString::fromLatin1("oui,1,C,10,8,60,999,1094,oui").split(QLatin1Char(',')));
    f().partie().choisirEleve(QStringLiteral("Paul"));
    f().partie().jouer();
    f().partie().commencer();
    // A reference, not a copy: the points read on the last line are those after the check.
    const EtatJeu &e = f().etat();
    QCOMPARE(e.rangee.mini, 999);
    QCOMPARE(e.rangee.maxi, 1094);
    const QList<QLineEdit *> cases = casesDe(f());
    for (qsizetype k = 0; k < cases.size(); ++k) {
        if (estDonnee(cases.at(k))) {
            QCOMPARE(cases.at(k)->text(), QString::number(e.valeurs.at(k)));
        } else {
            // Starts go from 999 to 1013, so nearly all the numbers have four digits; a limit of
            // three characters would cut the answer and lose the point.
            QTest::keyClicks(cases.at(k), QString::number(e.valeurs.at(k)));
            QCOMPARE(cases.at(k)->text(), QString::number(e.valeurs.at(k)));
        }
    }
    f().verifierRangee();
    QCOMPARE(e.points, 1);
}

// Widgets need a full QApplication, so this main differs from the one in tst_rangee.cpp.
QTEST_MAIN(TestRangeeFenetre)
#include "tst_rangeeFenetre.moc"
