// The teacher's commands behind the teacher's code: asked only when a code is
// set, a wrong or withheld code leaves the game as it was.

#include "enseignant/codeEnseignant.h"
#include "tst_commandes_outils.h"

#include <QAction>

class TestCodeCommandes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void commande_data();
    void commande();

private:
    std::unique_ptr<BancJourFixe> m_banc;
    // The question that was in force before the row replaced it, kept here so that cleanup() can
    // put it back.
    codeEnseignant::Demande m_ancienne;
};

void TestCodeCommandes::init()
{
    m_banc = std::make_unique<BancJourFixe>();
    // A fresh count of wrong codes for each row: a wait never reaches the next.
    codeEnseignant::tentatives() = Tentatives([] { return std::chrono::milliseconds(0); });
}

// Qt Test calls this after a failed row as well, so the row's question, which refers to local
// variables of commande(), is taken out even when a check has left that function early.
void TestCodeCommandes::cleanup()
{
    codeEnseignant::remplacerDemande(std::move(m_ancienne));
    m_banc.reset();
}

void TestCodeCommandes::commande_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("code");     // set by the teacher, empty for none
    QTest::addColumn<QString>("donne");    // typed at the question, "-" for giving up
    QTest::addColumn<bool>("demande");
    QTest::addColumn<bool>("fait");
    QTest::newRow("sans code: niveau suivant") << "MenuItem9" << "" << "" << false << true;
    QTest::newRow("bon code: niveau suivant") << "MenuItem9" << "123456" << "123456" << true << true;
    QTest::newRow("mauvais code: niveau suivant") << "MenuItem9" << "123456" << "654321" << true << false;
    QTest::newRow("abandon: niveau suivant") << "MenuItem9" << "123456" << "-" << true << false;
    QTest::newRow("bon code: niveau précédent") << "MenuItem5" << "123456" << "123456" << true << true;
    QTest::newRow("mauvais code: niveau précédent") << "MenuItem5" << "123456" << "000000" << true << false;
    QTest::newRow("bon code: paramètres") << "MenuItem8" << "123456" << "123456" << true << true;
    QTest::newRow("mauvais code: paramètres") << "MenuItem8" << "123456" << "x" << true << false;
}

void TestCodeCommandes::commande()
{
    QFETCH(QString, action);
    QFETCH(QString, code);
    QFETCH(QString, donne);
    QFETCH(bool, demande);
    QFETCH(bool, fait);
    FenetreTest &f = *m_banc->form;
    // The code is set before the command is triggered. With an empty one nothing is set, and the
    // row then expects no question at all.
    if (!code.isEmpty())
        QVERIFY(CodeEnseignant(f.classe().dossier()).definirCode(QString(), code));
    int questions = 0;
    // Stands in for the dialog: it counts the calls and answers at once. Giving up is nullopt,
    // which is not the same as typing a wrong text.
    m_ancienne = codeEnseignant::remplacerDemande([&](QWidget *, const QString &) -> std::optional<QString> {
        ++questions;
        if (donne == QLatin1String("-"))
            return std::nullopt;
        return donne;
    });
    // Level 4 lies away from both bounds, 1 and 52, so a command that is let through can move
    // either way and the change shows.
    eleveInscrit(f, QStringLiteral("Paul"), 4);
    f.partie().jouer();
    f.partie().commencer();

    // Goes through the menu action and not through partie(), since the code stands between the
    // two.
    f.findChild<QAction *>(action)->trigger();
    // One question at most: a wrong code must not bring it up a second time within the same
    // command.
    QCOMPARE(questions, demande ? 1 : 0);
    const bool parametresOuverts = !f.Param->isHidden();
    const bool niveauChange = f.etat().eleve.niveau != 4;
    // Each command is judged by its own effect: the settings window for MenuItem8, a level other
    // than 4 for the two level commands.
    QCOMPARE(action == QLatin1String("MenuItem8") ? parametresOuverts : niveauChange, fait);
    // A refusal must not stop or prepare a game either; the one under way stays on screen.
    if (!fait)
        QCOMPARE(ecran(f), QStringLiteral("en jeu"));
}

QTEST_MAIN(TestCodeCommandes)
#include "tst_codeCommandes.moc"
