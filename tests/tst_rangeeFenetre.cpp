// The row of boxes on the window: building, filling, typing, removing.

#include "regles/rangee.h"
#include "regles/saisie.h"
#include "outilsRangee.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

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
    void reglagesRefuses();
    void nombresDeQuatreChiffres();

private:
    std::unique_ptr<FenetreDeTest> m_t;
    FenetreTest &f() { return m_t->f(); }
};

void TestRangeeFenetre::init() { m_t = std::make_unique<FenetreDeTest>(); }

void TestRangeeFenetre::cleanup() { m_t.reset(); }

namespace {
void preparer(FenetreTest &f, int nbCases)
{
    f.etat().nbCases = nbCases;
    f.essai().preparerRangee(nbCases);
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
        QCOMPARE(c->font().pointSize(), 47 - nbCases);
        QCOMPARE(c->alignment(), Qt::AlignCenter);
        QCOMPARE(c->maxLength(), 3);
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
    f().ajusterLargeursPour(ecran);
    preparer(f(), nbCases);
    f().Panel1->show();
    f().Panel1->layout()->activate();
    const QList<QLineEdit *> cases = casesDe(f());
    int plusEtroite = INT_MAX, plusLarge = 0;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QRect g = cases.at(i)->geometry();
        QCOMPARE(g.top(), 4);
        QCOMPARE(g.height(), f().Panel1->height() - 8);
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
    f().etat().niveau = 1;
    f().essai().preparer();
    f().BitBtn8->setFocus();
    QTest::mouseClick(f().BitBtn8, Qt::LeftButton);
    const QList<QLineEdit *> cases = casesDe(f());
    const auto premiere = std::find_if_not(cases.begin(), cases.end(), estDonnee);
    QVERIFY(premiere != cases.end());
    QCOMPARE(f().focusWidget(), *premiere);
    QTest::keyClicks(f().focusWidget(), QStringLiteral("7"));
    QCOMPARE((*premiere)->text(), QStringLiteral("7"));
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
    for (int tour = 0; tour < 20; ++tour) {
        const EtatJeu &e = f().etat();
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
            QCOMPARE(c->font().pointSize(), taillePolice(chiffres, e.nbCases, 0));
        }
        QCOMPARE(donnees, e.nbRemplies);
        QCOMPARE(donnees, nombreRemplies(e.nbCases, e.pourcentVides));
        QVERIFY(!estDonnee(cases.last()));
        QCOMPARE(e.derniers[3], std::min(e.valeurs.first(), e.valeurs.last()));
        QVERIFY(!f().Panel1->isHidden());

        // A row found after an answer was coloured comes back white and empty.
        for (QLineEdit *c : cases)
            if (!estDonnee(c))
                colorer(c, rouge);
        f().essai().proposerRangee();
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
    QCOMPARE(f().etat().libelleOperateur, libelle);
    QCOMPARE(!f().Label2->isHidden(), visible);
    if (!visible)
        return;
    QCOMPARE(f().Label2->text(), legende);
    // Sized to its text, centred over the ellipse.
    QCOMPARE(f().Label2->width(), f().Label2->sizeHint().width());
    QCOMPARE(f().Label2->x(), f().Shape3->x() + (f().Shape3->width() - f().Label2->width()) / 2);
}

void TestRangeeFenetre::premierePauseSansCase()
{
    // Shortly after start the pause timer makes one row with no box: it only
    // records a start value and shows the operator.
    QVERIFY(f().Timer4->isActive());
    finirPause(f());
    QVERIFY(!f().Timer4->isActive());
    const int depart = f().etat().derniers[3];
    QVERIFY(depart >= 5 && depart <= 98);
    QCOMPARE(f().etat().derniers[2], 0);
    QVERIFY(!f().Label2->isHidden());
    QCOMPARE(f().Label2->text(), QStringLiteral("+ 1"));
    QCOMPARE(f().etat().libelleOperateur, QStringLiteral(" (+1) "));
    QVERIFY(f().Panel1->findChildren<QLineEdit *>().isEmpty());
}

void TestRangeeFenetre::tailles_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<QList<int>>("parCaracteres"); // 0, 1, 2, 3, 4 characters, from 20 points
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
    QCOMPARE(c->font().pointSize(), 49);
    QTest::keyClicks(c, QStringLiteral("7."));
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
        QCOMPARE(k.isNull(), !(ch.isDigit() || ch == QLatin1Char('.') || ch == QChar(8) || ch == QChar(13)));
    }
}

void TestRangeeFenetre::doubleClic()
{
    commencerNiveau(f(), 1);
    f().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f()));
    const QList<QLineEdit *> cases = casesDe(f());
    QLineEdit *aRemplir = cases.last();
    aRemplir->setText(QStringLiteral("12"));
    colorer(aRemplir, rouge);
    QTest::mouseDClick(aRemplir, Qt::LeftButton);
    QCOMPARE(aRemplir->text(), QString());
    QCOMPARE(couleurDe(aRemplir), blanc);

    QLineEdit *donnee = *std::find_if(cases.begin(), cases.end(), estDonnee);
    const QString avant = donnee->text();
    QTest::mouseDClick(donnee, Qt::LeftButton);
    QCOMPARE(donnee->text(), avant);
    QCOMPARE(couleurDe(donnee), EtatJeu::couleurCase());
}

void TestRangeeFenetre::changementDePolice()
{
    commencerNiveau(f(), 1);
    f().ComboBox5->setEditText(QStringLiteral("Courier"));
    QCOMPARE(f().etat().police, QStringLiteral("Courier"));
    for (QLineEdit *c : casesDe(f()))
        QCOMPARE(c->font().family(), QStringLiteral("Courier"));
    // The next rows keep it, and so does a new row of boxes.
    f().essai().proposerRangee();
    QCOMPARE(f().caseRangee(1)->font().family(), QStringLiteral("Courier"));
    f().essai().retirerRangee(5);
    // With the row gone only the name is kept.
    f().ComboBox5->setEditText(QStringLiteral("Times"));
    QVERIFY(m_t->boites.erreurs().isEmpty());
    f().essai().preparerRangee(5);
    QCOMPARE(f().caseRangee(5)->font().family(), QStringLiteral("Times"));
}

void TestRangeeFenetre::effacer()
{
    commencerNiveau(f(), 1);
    QVERIFY(!f().BitBtn6->isHidden());
    f().essai().retirerRangee(0);
    QCOMPARE(f().Panel1->findChildren<QLineEdit *>().size(), 5);
    QVERIFY(!f().BitBtn6->isHidden());

    f().essai().retirerRangee(5);
    QVERIFY(f().Panel1->findChildren<QLineEdit *>().isEmpty());
    QVERIFY(!f().caseRangee(1));
    QVERIFY(f().BitBtn6->isHidden());
    QCOMPARE(f().etat().nbCases, 5);

    // Removing it again, and the commands that reach the missing boxes.
    f().BitBtn6->show();
    f().essai().retirerRangee(5);
    QVERIFY(f().BitBtn6->isHidden());
    const std::array<int, 4> historique = f().etat().derniers;
    f().essai().proposerRangee();
    f().verifierRangee();
    f().jeu()->rangee()->calibrer(QStringLiteral("CaEdit"));
    QCOMPARE(f().etat().derniers, historique);
    QCOMPARE(f().etat().points, 0);
    QVERIFY(m_t->boites.erreurs().isEmpty());
}

void TestRangeeFenetre::secondePreparation()
{
    // A level command behind the end panel, then "Continuer": a row is
    // prepared while one is there, first smaller, then larger.
    commencerNiveau(f(), 1);
    f().etat().niveau = 13;
    f().essai().preparer();
    QCOMPARE(f().Panel1->findChildren<QLineEdit *>().size(), 8);
    f().etat().niveau = 1;
    f().essai().preparer();
    const QList<QLineEdit *> restantes = f().Panel1->findChildren<QLineEdit *>();
    QCOMPARE(restantes.size(), 5);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(f().Panel1->findChildren<QLineEdit *>(QStringLiteral("CaEdit%1").arg(k)).size(), 1);
    QVERIFY(f().BitBtn6->isHidden());
    QVERIFY(m_t->boites.erreurs().isEmpty());
    f().essai().proposerRangee();
    QCOMPARE(std::count_if(restantes.begin(), restantes.end(), estDonnee), 3);
}

void TestRangeeFenetre::reglagesRefuses()
{
    commencerNiveau(f(), 1);
    const QStringList textes{f().caseRangee(1)->text(), f().caseRangee(2)->text(), f().caseRangee(3)->text()};
    const std::array<int, 4> historique = f().etat().derniers;

    // Settings from a hand-made parameter file: the range is too narrow.
    f().etat().maxi = 17;
    f().etat().nbCases = 8;
    plateforme::executer(&f(), [&] { f().essai().preparerRangee(8); });
    QCOMPARE(m_t->boites.erreurs().size(), 1);
    QVERIFY(m_t->boites.erreurs().first().startsWith(
        QStringLiteral("Ces paramètres ne permettent pas de proposer une suite.")));
    // Nothing was built nor drawn: the row on show is still there.
    QCOMPARE(f().Panel1->findChildren<QLineEdit *>().size(), 5);
    QCOMPARE(f().etat().derniers, historique);

    // Refused the same way when a row is asked for.
    f().etat().nbCases = 5;
    plateforme::executer(&f(), [&] { f().essai().proposerRangee(); });
    QCOMPARE(m_t->boites.erreurs().size(), 2);
    QCOMPARE(f().etat().derniers, historique);
    const QStringList apres{f().caseRangee(1)->text(), f().caseRangee(2)->text(), f().caseRangee(3)->text()};
    QCOMPARE(apres, textes);
}

void TestRangeeFenetre::nombresDeQuatreChiffres()
{
    // The panel widens "to" past 999 (from 999, 8 boxes of step 10): the
    // given boxes show whole numbers, and the pupil can type the answers.
    EtatJeu &e = f().etat();
    e.nbCases = 8;
    e.ecart = 10;
    e.pourcentVides = 60;
    e.mini = 999;
    e.maxi = 1094;
    f().essai().preparerRangee(8);
    f().essai().proposerRangee();
    const QList<QLineEdit *> cases = casesDe(f());
    for (qsizetype k = 0; k < cases.size(); ++k) {
        if (estDonnee(cases.at(k))) {
            QCOMPARE(cases.at(k)->text(), QString::number(e.valeurs.at(k)));
        } else {
            QTest::keyClicks(cases.at(k), QString::number(e.valeurs.at(k)));
            QCOMPARE(cases.at(k)->text(), QString::number(e.valeurs.at(k)));
        }
    }
    f().verifierRangee();
    QCOMPARE(e.points, 1);
}

QTEST_MAIN(TestRangeeFenetre)
#include "tst_rangeeFenetre.moc"
