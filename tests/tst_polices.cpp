// The font chooser: only faces that draw digits as digits (a symbol face is
// left out), faces for young readers first, the designed face on show as the
// list's current item, and each pupil's choice kept for that pupil.

#include "ecrans/polices.h"
#include "outils.h"
#include "classe/policesEleves.h"

#include <QFontDatabase>

namespace {

// Marlett, shipped with fonts-wine (scripts/installer tests): a symbol face
// whose "0" to "9" draw window buttons.
const QString marlett = QStringLiteral("/usr/share/wine/fonts/marlett.ttf");

} // namespace

class TestPolices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dessineChiffres_data();
    void dessineChiffres();
    void ordonner_data();
    void ordonner();
    void listeDuChoix();
    void retenirParEleve();
    void fichierDesPolices();
    void nomAvecPointVirgule();

private:
    QString m_symbole;
    std::unique_ptr<Banc> m_banc;
};

void TestPolices::initTestCase()
{
    const int id = QFontDatabase::addApplicationFont(marlett);
    if (id >= 0)
        m_symbole = QFontDatabase::applicationFontFamilies(id).value(0);
}

void TestPolices::init() { m_banc = std::make_unique<Banc>(); }

void TestPolices::cleanup() { m_banc.reset(); }

void TestPolices::dessineChiffres_data()
{
    QTest::addColumn<QString>("famille");
    QTest::addColumn<bool>("chiffres");
    QTest::newRow("DejaVu Sans") << "DejaVu Sans" << true;
    QTest::newRow("Liberation Serif") << "Liberation Serif" << true;
    QTest::newRow("Andika") << "Andika" << true;
    QTest::newRow("symboles") << "" << false; // the symbol face, filled in below
    QTest::newRow("absente") << "Police Absente Du Poste" << false;
    // Declares Latin and maps the digits' codes, to a pencil, a cross…
    QTest::newRow("dingbats D050000L") << "D050000L" << false;
    QTest::newRow("OpenDyslexic") << "OpenDyslexic" << true;
    QTest::newRow("Liberation Mono (zéro barré)") << "Liberation Mono" << true;
}

void TestPolices::dessineChiffres()
{
    QFETCH(QString, famille);
    QFETCH(bool, chiffres);
    if (famille.isEmpty()) {
        if (m_symbole.isEmpty())
            QSKIP("Marlett manque : scripts/installer tests installe fonts-wine.");
        famille = m_symbole;
    } else if (!QFontDatabase::hasFamily(famille) && famille != QLatin1String("Police Absente Du Poste"))
        QSKIP(qPrintable(famille + QStringLiteral(" manque : scripts/installer l'installe.")));
    QCOMPARE(polices::dessineChiffres(famille), chiffres);
}

void TestPolices::ordonner_data()
{
    QTest::addColumn<QStringList>("familles");
    QTest::addColumn<QStringList>("ordre");
    QTest::newRow("lisibles puis dessinées puis le reste")
        << QStringList{"zapf", "Times New Roman", "Arial", "OpenDyslexic", "b", "Andika", "C"}
        << QStringList{"Andika", "OpenDyslexic", "Arial", "Times New Roman", "b", "C", "zapf"};
    QTest::newRow("sans les lisibles") << QStringList{"Noto", "arial", "DejaVu"}
                                       << QStringList{"arial", "DejaVu", "Noto"};
    QTest::newRow("chaque famille une fois") << QStringList{"Andika", "x", "Andika", "x"}
                                             << QStringList{"Andika", "x"};
    // Qt names a family of several foundries once for each.
    QTest::newRow("sans les fonderies")
        << QStringList{"Nimbus Sans [urw]", "Arial", "Nimbus Sans [UKWN]", "C059 [urw]", "Andika [SIL ]"}
        << QStringList{"Andika", "Arial", "C059", "Nimbus Sans"};
}

void TestPolices::ordonner()
{
    QFETCH(QStringList, familles);
    QFETCH(QStringList, ordre);
    QCOMPARE(polices::ordonner(familles), ordre);
}

void TestPolices::listeDuChoix()
{
    QComboBox *choix = m_banc->f().ComboBox5;
    // Start-up opens no face: the list is filled when first opened, and
    // meanwhile the chooser shows the face in play.
    QCOMPARE(choix->count(), 0);
    QCOMPARE(choix->currentText(), QStringLiteral("Arial"));
    choix->showPopup();
    choix->hidePopup();
    const QStringList liste = itemsDe(choix);
    QCOMPARE(liste, polices::proposees());
    for (const QString &f : liste) {
        QVERIFY2(!f.contains(QLatin1Char('[')), qPrintable(f));
        QCOMPARE(liste.count(f), 1);
    }
    QVERIFY(!liste.contains(QStringLiteral("D050000L")));
    if (!m_symbole.isEmpty())
        QVERIFY(!liste.contains(m_symbole));
    for (const QString &f : liste)
        QVERIFY2(polices::dessineChiffres(f), qPrintable(f));
    if (QFontDatabase::families().contains(QStringLiteral("Andika")))
        QCOMPARE(liste.value(0), QStringLiteral("Andika"));
    // « Arial » on show, and the current item is Arial's (or none when not installed).
    QCOMPARE(choix->currentText(), QStringLiteral("Arial"));
    QCOMPARE(choix->currentIndex(), choix->findText(QStringLiteral("Arial"), Qt::MatchFixedString));
}

void TestPolices::retenirParEleve()
{
    FenetreTest &f = m_banc->f();
    for (const char *nom : {"Paul", "Zoé"})
        f.classe().inscrire(QString::fromUtf8(nom));
    f.partie().listerEleves();
    f.ComboBox5->showPopup();
    f.ComboBox5->hidePopup();
    const QString autre = itemsDe(f.ComboBox5).value(1);
    QVERIFY(!autre.isEmpty());

    f.partie().choisirEleve(QStringLiteral("Paul"));
    f.ComboBox5->setCurrentIndex(1); // Paul picks the second face
    QCOMPARE(f.etat().eleve.police, autre);
    f.partie().choisirEleve(QStringLiteral("Zoé"));
    // Zoé chose nothing: the designed face, not Paul's.
    QCOMPARE(f.ComboBox5->currentText(), EleveEnJeu::policeDessinee);
    QCOMPARE(f.etat().eleve.police, EleveEnJeu::policeDessinee);
    f.ComboBox5->setCurrentIndex(0);
    f.partie().choisirEleve(QStringLiteral("Paul"));
    QCOMPARE(f.ComboBox5->currentText(), autre);
    QCOMPARE(f.etat().eleve.police, autre);
    f.partie().choisirEleve(QStringLiteral("Zoé"));
    QCOMPARE(f.ComboBox5->currentIndex(), 0);
    // Typing on the way to a name is not a choice.
    f.ComboBox5->setEditText(QStringLiteral("Andi"));
    QCOMPARE(PolicesEleves(f.classe().dossier()).policeDe(QStringLiteral("Zoé")),
             itemsDe(f.ComboBox5).value(0));
}

void TestPolices::fichierDesPolices()
{
    const QString dossier = QStringLiteral("Eleves/CM1/");
    PolicesEleves polices{DossierClasse(dossier)};
    QCOMPARE(polices.chemin(), dossier + QStringLiteral(".classe/polices.ini"));
    QCOMPARE(polices.policeDe(QStringLiteral("Paul")), QString());
    polices.retenir(QStringLiteral("Zoé"), QStringLiteral("Andika"));
    polices.retenir(QStringLiteral("Paul"), QStringLiteral("DejaVu Sans"));
    polices.retenir(QStringLiteral("Zoé"), QStringLiteral("OpenDyslexic"));
    QCOMPARE(octetsDe(polices.chemin()),
             octetsLignes({QStringLiteral("DejaVu Sans;Paul"), QStringLiteral("OpenDyslexic;Zoé")}));
    QCOMPARE(polices.policeDe(QStringLiteral("Zoé")), QStringLiteral("OpenDyslexic"));
    // The pupil files are left as they are: nothing else in the folder.
    QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList());
}

void TestPolices::nomAvecPointVirgule()
{
    PolicesEleves polices{DossierClasse(QStringLiteral("Eleves/"))};
    polices.retenir(QStringLiteral("Paul;Marie"), QStringLiteral("Andika"));
    QCOMPARE(polices.policeDe(QStringLiteral("Paul;Marie")), QStringLiteral("Andika"));
    QVERIFY_THROWS_EXCEPTION(ErreurSuites, polices.retenir(QStringLiteral("Paul"), QStringLiteral("a;b")));
    try {
        polices.retenir(QStringLiteral("Paul"), QStringLiteral("a;b"));
    } catch (const ErreurSuites &e) {
        QVERIFY(e.texte().contains(QStringLiteral("polices.ini")));
    }
}

QTEST_MAIN(TestPolices)
#include "tst_polices.moc"
