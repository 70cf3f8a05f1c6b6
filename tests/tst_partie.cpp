// One whole game played as a pupil plays it: registered, chosen, ten rows
// answered right before the clock runs out, the result in the pupil's file and
// the next level waiting.

#include "fenetreTest.h"
#include "commun/fichierTexte.h"
#include "tst_commandes_outils.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

class TestPartie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void partieEntiere();

private:
    std::unique_ptr<BancJourFixe> m_banc;
};

void TestPartie::init() { m_banc = std::make_unique<BancJourFixe>(); }

void TestPartie::cleanup() { m_banc.reset(); }

void TestPartie::partieEntiere()
{
    FenetreTest &f = *m_banc->form;
    const QString Zoe = QStringLiteral("Zoé");
    f.essai().fixerHasard(2024); // the same rows at every run

    // Registered on the start panel, then picked in the list.
    QTest::mouseDClick(f.Edit2, Qt::LeftButton);
    // Typed key by key; the accented key is sent with its text.
    QTest::keyClicks(f.Edit2, QStringLiteral("Zo"));
    QTest::sendKeyEvent(QTest::Click, f.Edit2, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    QCOMPARE(f.Edit2->text(), Zoe);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    const int place = f.ComboBox1->findText(Zoe);
    QVERIFY(place >= 0);
    f.ComboBox1->setCurrentIndex(place);
    QVERIFY(f.BitBtn1->isEnabled());
    QCOMPARE(f.windowTitle(), QStringLiteral(" Compléter des suites de nombres. Tu es Zoé et tu joues au niveau 1."));

    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
    QCOMPARE(ecran(f), QStringLiteral("en jeu"));
    QCOMPARE(f.etat().rangee.nbCases, 5);

    // Ten rows right, while the clock goes on.
    for (int points = 1; points <= 10; ++points) {
        repondreAuClavier(f);
        QCOMPARE(f.etat().points, points);
        for (int i = 0; i < dureePartie::ticsPause; ++i)
            f.partie().ticPause();
        for (int i = 0; i < 5; ++i)
            f.partie().ticHorloge();
    }
    QCOMPARE(f.etat().horloge.ticsJeu, 50);

    // The message comes over the game; the end panel only once it is closed.
    m_banc->boites.pendant = [&](boites::Boite, const QString &) {
        QVERIFY(f.Fini->isHidden());
        QVERIFY(!f.caseRangee(1));
    };
    while (f.etat().horloge.ticsJeu < 100)
        f.partie().ticHorloge();
    QCOMPARE(m_banc->boites.messages(), QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QVERIFY(m_banc->boites.erreurs().isEmpty());
    QCOMPARE(ecran(f), QStringLiteral("fini"));
    enregistrerEcran(&f, QStringLiteral("partie-finie"));

    // Level 1 passed: recorded under level 1, level 2 to play next.
    const QStringList lignes = fichierTexte::lireLignes(f.classe().dossier().racine() + Zoe);
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes.at(0), QStringLiteral("*_*"));
    QCOMPARE(lignes.at(1), QStringLiteral("2"));
    QCOMPARE(lignes.at(2), QStringLiteral("Tes résultats :"));
    const QString resultat = QStringLiteral(" -> Niveau 1 (C) 0 à 99 : 10 point(s).");
    QVERIFY2(lignes.at(3).endsWith(resultat), qPrintable(lignes.at(3)));
    QVERIFY(lignes.at(3).size() > resultat.size()); // the date first
    QVERIFY(f.Memo1->toPlainText().endsWith(lignes.at(3)));
    QVERIFY(f.windowTitle().endsWith(QStringLiteral(" et tu joues au niveau 2.")));

    // "Continuer": level 2, decreasing rows.
    QTest::mouseClick(f.BitBtn2, Qt::LeftButton);
    QCOMPARE(ecran(f), QStringLiteral("prepare"));
    QTest::mouseClick(f.BitBtn8, Qt::LeftButton);
    QCOMPARE(ecran(f), QStringLiteral("en jeu"));
    QCOMPARE(f.etat().eleve.niveau, 2);
    QCOMPARE(f.etat().rangee.sens, Sens::Decroissant);
    QVERIFY(f.etat().valeurs.constFirst() > f.etat().valeurs.constLast());
    QCOMPARE(f.etat().points, 0);
    QCOMPARE(f.etat().horloge.ticsJeu, 0);
}

QTEST_MAIN(TestPartie)
#include "tst_partie.moc"
