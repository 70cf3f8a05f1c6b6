// Checking the answers: the rule on texts, the colours, the point and the
// pause before the next row.

#include "regles/verification.h"
#include "outilsRangee.h"

// The two table tests on texts call texteJuste, casesJustes and rangeeJuste with no row on screen.
// The others start a level in a test window, fill the boxes, call verifierRangee and read back the
// colours, the points and Timer4. The pause tests call ticPause themselves, so they can stop
// between two ticks without waiting for the clock.
class TestVerification : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void texte_data();
    void texte();
    void rangeeEntiere_data();
    void rangeeEntiere();
    void reponses_data();
    void reponses();
    void corrigerPuisVerifierEncore();
    void pause();
    void secondeVerificationPendantLaPause();
    void pauseAnnuleeAvecLaRangee_data();
    void pauseAnnuleeAvecLaRangee();

private:
    std::unique_ptr<FenetreDeTest> m_t;
    // Valid only between init and cleanup, which make and destroy what m_t holds.
    FenetreTest &f() { return m_t->f(); }
};

// Qt Test calls this before every data row as well as every plain test, so points and pauses never
// carry over from one case to the next.
void TestVerification::init() { m_t = std::make_unique<FenetreDeTest>(); }

void TestVerification::cleanup() { m_t.reset(); }

void TestVerification::texte_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<int>("attendu");
    QTest::addColumn<bool>("juste");
    QTest::newRow("7") << "7" << 7 << true;
    // The text has to match, not just the value: "07" would convert to 7 and is still wrong.
    QTest::newRow("07") << "07" << 7 << false;
    QTest::newRow("7.") << "7." << 7 << false;
    QTest::newRow(".7") << ".7" << 7 << false;
    QTest::newRow("vide") << "" << 7 << false;
    QTest::newRow("0") << "0" << 0 << true;
    QTest::newRow("00 pour 0") << "00" << 0 << false;
    // The start of the right number is not enough.
    QTest::newRow("10 pour 100") << "10" << 100 << false;
    QTest::newRow("100") << "100" << 100 << true;
}

void TestVerification::texte()
{
    QFETCH(QString, saisi);
    QFETCH(int, attendu);
    QFETCH(bool, juste);
    QCOMPARE(texteJuste(saisi, attendu), juste);
}

void TestVerification::rangeeEntiere_data()
{
    QTest::addColumn<QStringList>("textes");
    QTest::addColumn<QList<bool>>("justes");
    QTest::addColumn<bool>("toute");
    const QList<int> valeurs{3, 4, 5};
    QTest::newRow("juste") << QStringList{"3", "4", "5"} << QList<bool>{true, true, true} << true;
    QTest::newRow("une fausse") << QStringList{"3", "6", "5"} << QList<bool>{true, false, true} << false;
    // The fourth box has no expected value, so it is wrong whatever it holds; the result has one
    // entry per text, here 4 for 3 values.
    QTest::newRow("case en trop") << QStringList{"3", "4", "5", "6"} << QList<bool>{true, true, true, false}
                                  << false;
    // Both boxes present are right, yet the row is not: rangeeJuste must compare the counts too,
    // since a list of all true from casesJustes does not prove the row complete.
    QTest::newRow("case en moins") << QStringList{"3", "4"} << QList<bool>{true, true} << false;
}

void TestVerification::rangeeEntiere()
{
    QFETCH(QStringList, textes);
    QFETCH(QList<bool>, justes);
    QFETCH(bool, toute);
    const QList<int> valeurs{3, 4, 5};
    QCOMPARE(casesJustes(textes, valeurs), justes);
    QCOMPARE(rangeeJuste(textes, valeurs), toute);
}

namespace {
// How the pupil answers a blank box whose number is v.
enum class Reponse { Juste, Fausse, Vide, ZeroDevant, PointDerriere };
} // namespace
// Lets the test table carry this type through QVariant. The macro specialises a Qt template, so it
// stays at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Reponse)

void TestVerification::reponses_data()
{
    QTest::addColumn<QList<Reponse>>("reponses"); // blank boxes, left to right
    QTest::addColumn<bool>("point");
    using R = Reponse;
    // Level 13: 8 boxes, 3 given, 5 to fill.
    QTest::newRow("toutes justes") << QList<R>{R::Juste, R::Juste, R::Juste, R::Juste, R::Juste} << true;
    QTest::newRow("une fausse") << QList<R>{R::Juste, R::Fausse, R::Juste, R::Juste, R::Juste} << false;
    QTest::newRow("une vide") << QList<R>{R::Juste, R::Juste, R::Juste, R::Juste, R::Vide} << false;
    QTest::newRow("zéro devant") << QList<R>{R::ZeroDevant, R::Juste, R::Juste, R::Juste, R::Juste} << false;
    QTest::newRow("point derrière") << QList<R>{R::Juste, R::Juste, R::PointDerriere, R::Juste, R::Juste}
                                    << false;
    QTest::newRow("toutes vides") << QList<R>{R::Vide, R::Vide, R::Vide, R::Vide, R::Vide} << false;
}

void TestVerification::reponses()
{
    QFETCH(QList<Reponse>, reponses);
    QFETCH(bool, point);
    commencerNiveau(f(), 13);
    const QList<QLineEdit *> cases = casesDe(f());
    QList<QLineEdit *> aRemplir;
    QStringList donnees;
    // Sorted before anything is typed, so that the given texts are recorded as the level first
    // showed them.
    for (QLineEdit *c : cases) {
        if (estDonnee(c))
            donnees.append(c->text());
        else
            aRemplir.append(c);
    }
    // The loops below use one index for both lists; a level with another number of blanks must
    // stop here rather than read past the end of the answers.
    QCOMPARE(aRemplir.size(), reponses.size());
    for (qsizetype i = 0; i < aRemplir.size(); ++i) {
        // The values cover the whole row, given boxes included, so the index is the box's place in
        // the row and not its rank among the blanks. If the second blank is the fifth box, its
        // number is at index 4, not 1.
        const QString juste = QString::number(f().etat().valeurs.at(cases.indexOf(aRemplir.at(i))));
        switch (reponses.at(i)) {
        case Reponse::Juste: aRemplir.at(i)->setText(juste); break;
        case Reponse::Fausse: aRemplir.at(i)->setText(QString::number(juste.toInt() + 1)); break;
        case Reponse::Vide: aRemplir.at(i)->clear(); break;
        case Reponse::ZeroDevant: aRemplir.at(i)->setText(QLatin1Char('0') + juste); break;
        case Reponse::PointDerriere: aRemplir.at(i)->setText(juste + QLatin1Char('.')); break;
        }
    }
    f().verifierRangee();

    // Each blank is judged alone: with "une fausse" the second turns red and the other four stay
    // green.
    for (qsizetype i = 0; i < aRemplir.size(); ++i)
        QCOMPARE(couleurDe(aRemplir.at(i)), reponses.at(i) == Reponse::Juste ? vert : rouge);
    // Sorted again after the check, so a box that no longer passes for a given one would shorten
    // this list and fail the comparison.
    QStringList donneesApres;
    for (QLineEdit *c : cases)
        if (estDonnee(c))
            donneesApres.append(c->text());
    QCOMPARE(donneesApres, donnees); // given boxes keep their colour and number
    QCOMPARE(f().etat().points, point ? 1 : 0);
    // The pause starts only when the whole row is right; otherwise the pupil keeps the row to
    // correct it.
    QCOMPARE(f().Timer4->isActive(), point);
}

void TestVerification::corrigerPuisVerifierEncore()
{
    commencerNiveau(f(), 1);
    repondreJuste(f());
    QLineEdit *derniere = f().caseRangee(5);
    const QString juste = derniere->text();
    // An extra digit makes the text differ from the right one whatever the number: 12 becomes 121.
    derniere->setText(juste + QLatin1Char('1'));
    f().verifierRangee();
    QCOMPARE(couleurDe(derniere), rouge);
    QCOMPARE(f().etat().points, 0);

    // A double-click empties it, the right number makes the row count.
    QTest::mouseDClick(derniere, Qt::LeftButton);
    QCOMPARE(couleurDe(derniere), blanc);
    derniere->setText(juste);
    f().verifierRangee();
    QCOMPARE(couleurDe(derniere), vert);
    // The other boxes still hold their right answers, so mending one completes the row. The failed
    // check before it neither gave a point nor barred this one.
    QCOMPARE(f().etat().points, 1);
}

void TestVerification::pause()
{
    commencerNiveau(f(), 1);
    const QList<int> premiere = f().etat().valeurs;
    repondreJuste(f());
    f().verifierRangee();
    QCOMPARE(f().etat().points, 1);
    QVERIFY(f().Timer4->isActive());
    // Three ticks of 300 ms keep the found row on show for about 900 ms.
    QCOMPARE(f().Timer4->interval(), 300);

    // Two ticks: the green row stays on show.
    f().partie().ticPause();
    f().partie().ticPause();
    QCOMPARE(f().etat().valeurs, premiere);
    QCOMPARE(couleurDe(f().caseRangee(5)), vert);
    // The third makes the next row.
    f().partie().ticPause();
    QVERIFY(!f().Timer4->isActive());
    // Relies on the new row never repeating the one just found.
    QVERIFY(f().etat().valeurs != premiere);
    QCOMPARE(couleurDe(f().caseRangee(5)), blanc);
    QVERIFY(f().caseRangee(5)->text().isEmpty());
    // The end of the pause gives no second point.
    QCOMPARE(f().etat().points, 1);
}

void TestVerification::secondeVerificationPendantLaPause()
{
    commencerNiveau(f(), 1);
    repondreJuste(f());
    f().verifierRangee();
    f().partie().ticPause();
    f().partie().ticPause();
    f().verifierRangee();
    f().verifierRangee();
    // The row is still right during the pause, so counting every check would give 3 here.
    QCOMPARE(f().etat().points, 1);
    // Nor is the next row put off.
    const QList<int> premiere = f().etat().valeurs;
    // Two ticks came before the extra checks, so this is the third. Had a check restarted the
    // count, it would be the first again and the old row would still be there.
    f().partie().ticPause();
    QVERIFY(f().etat().valeurs != premiere);

    // The next row counts again once it is found.
    repondreJuste(f());
    f().verifierRangee();
    // The bar on a second point belongs to the row found and goes with it.
    QCOMPARE(f().etat().points, 2);
}

void TestVerification::pauseAnnuleeAvecLaRangee_data()
{
    QTest::addColumn<bool>("nouvelleRangee");
    QTest::newRow("rangée effacée") << false;
    QTest::newRow("rangée effacée puis préparée") << true;
}

void TestVerification::pauseAnnuleeAvecLaRangee()
{
    QFETCH(bool, nouvelleRangee);
    commencerNiveau(f(), 1);
    repondreJuste(f());
    f().verifierRangee();
    f().partie().ticPause();
    // A command in the pause removes the row: « Changer de joueur », or a
    // level command, which prepares another.
    if (nouvelleRangee)
        f().partie().niveauSuivant();
    else
        f().partie().changerJoueur();
    // Taken after the command, so whatever the command itself recorded is already in; only a row
    // made by the late tick could change it.
    const DepartsRecents historique = f().etat().derniers;
    QVERIFY(!f().Timer4->isActive());
    // A tick already on its way changes nothing.
    finirPause(f());
    QCOMPARE(f().etat().derniers, historique);
    if (nouvelleRangee) {
        // The prepared row must still be waiting as the command left it, not started or replaced
        // by the late tick.
        QVERIFY(f().Panel1->isHidden());
        QCOMPARE(f().caseRangee(1)->text(), QStringLiteral("1"));
    }
    QVERIFY(m_t->boites.erreurs().isEmpty());
}

// Creates the application object before the tests run; the widgets made in init cannot exist
// without it.
QTEST_MAIN(TestVerification)
#include "tst_verification.moc"
