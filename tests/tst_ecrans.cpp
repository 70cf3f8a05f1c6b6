// Renders the screens to PNG files, to compare them by eye with the design.
// The files go to $SUITES_ECRANS (the build tree's "ecrans" folder under ctest).

#include "fenetreTest.h"
#include "outils.h"

#include <QDir>

class TestEcrans : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void depart_data();
    void depart();

private:
    std::unique_ptr<Banc> m_banc;
};

void TestEcrans::init() { m_banc = std::make_unique<Banc>(); }

void TestEcrans::cleanup() { m_banc.reset(); }

void TestEcrans::depart_data()
{
    QTest::addColumn<int>("ecran");
    QTest::newRow("1024") << 1024;
    QTest::newRow("1280") << 1280;
}

void TestEcrans::depart()
{
    QFETCH(int, ecran);
    m_banc->form->ajusterLargeursPour(ecran);
    enregistrerEcran(m_banc->form.get(), QStringLiteral("depart-%1").arg(ecran));
    // The designed colours where they belong: window, start panel, memo.
    const QImage image = m_banc->form->centralWidget()->grab().toImage();
    QCOMPARE(image.pixelColor(4, 4), couleurLcl(0x00FFAEF9));
    QCOMPARE(image.pixelColor(8 + 200, 8 + 120), couleurLcl(0x00FFDDDD));
    QCOMPARE(image.pixelColor(8 + 363 + 100, 8 + 72 + 100), couleurLcl(0x00CFFFD0));
}

QTEST_MAIN(TestEcrans)
#include "tst_ecrans.moc"
