// Any screen: the factor that makes the designed window fit, over the usual
// screens, scale factors and text sizes; and the window drawn at scale 2 is
// the scale-1 window, twice as fine, the gauge drawn sharp at that ratio.
// The suite runs itself at Qt scale factor 2.

#include "fenetre/ajustement.h"
#include "ecrans/dimensions.h"
#include "outils.h"

#include <QApplication>

class TestAjustement : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void facteur_data();
    void facteur();
    void bornes();
    void echelleDeux();

private:
    std::unique_ptr<Banc> m_banc;
};

void TestAjustement::init() { m_banc = std::make_unique<Banc>(); }

void TestAjustement::cleanup() { m_banc.reset(); }

void TestAjustement::facteur_data()
{
    QTest::addColumn<QSize>("ecran");   // in device pixels
    QTest::addColumn<double>("echelle"); // Qt scale factor, or dpi / 96
    QTest::addColumn<bool>("reduite");
    // A desktop panel takes 32 device-independent pixels of height.
    const QList<QSize> ecrans{{1024, 600}, {1280, 800}, {1366, 768}, {1920, 1080}, {2560, 1440}};
    const QList<QPair<const char *, double>> echelles{{"x1", 1.0},    {"x1.25", 1.25}, {"x1.5", 1.5},
                                                      {"x2", 2.0},    {"120 dpi", 1.25}, {"144 dpi", 1.5}};
    for (const QSize &e : ecrans)
        for (const auto &[nom, s] : echelles) {
            const bool tient = qFloor(e.width() / s) >= 1008 && qFloor(e.height() / s) - 32 >= 486;
            QTest::addRow("%dx%d %s", e.width(), e.height(), nom) << e << s << !tient;
        }
}

void TestAjustement::facteur()
{
    QFETCH(QSize, ecran);
    QFETCH(double, echelle);
    QFETCH(bool, reduite);
    const QSize logique(qFloor(ecran.width() / echelle), qFloor(ecran.height() / echelle));
    const QSize disponible(logique.width(), logique.height() - 32);
    const double f = ajustement::facteurAjustement(disponible, ajustement::fenetreDesignee(logique.width()));
    QVERIFY(f > 0 && f <= 1);
    QCOMPARE(f < 1, reduite);
    // Drawn smaller by f, the screen is 1/f larger in the window's pixels:
    // the window, widened for that width, fits it whole.
    const QSize vu(qFloor(logique.width() / f), qFloor(logique.height() / f));
    const QSize place(qFloor(disponible.width() / f), qFloor(disponible.height() / f));
    const QSize fenetre = ajustement::fenetreDesignee(vu.width());
    QVERIFY2(fenetre.width() <= place.width() && fenetre.height() <= place.height(),
             qPrintable(QStringLiteral("%1x%2 dans %3x%4").arg(fenetre.width()).arg(fenetre.height())
                            .arg(place.width()).arg(place.height())));
    // Not smaller than needed: two thousandths more and it would not fit.
    const QSize avant = ajustement::fenetreDesignee(logique.width());
    if (reduite)
        QVERIFY(disponible.width() < avant.width() * (f + 0.002)
                || disponible.height() < avant.height() * (f + 0.002));
}

void TestAjustement::bornes()
{
    QCOMPARE(ajustement::facteurAjustement({1024, 736}, {1008, 486}), 1.0);
    QCOMPARE(ajustement::facteurAjustement({504, 243}, {1008, 486}), 0.5);
    QCOMPARE(ajustement::facteurAjustement({}, {1008, 486}), 1.0);
    QCOMPARE(ajustement::fenetreDesignee(1024), QSize(largeurs[0] + 8, 423 + 25 + 38));
    // Wider screens widen the window, as designed.
    QCOMPARE(ajustement::fenetreDesignee(1280).width(), 1280 - 1054 + largeurs[0] + 8);
}

void TestAjustement::echelleDeux()
{
    FenetreTest &f = m_banc->f();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.devicePixelRatio(), 2.0);
    f.Entree->hide();
    f.dessinerPoints(7);
    // The gauge's canvas has one pixel per screen pixel.
    QCOMPARE(f.gauge->toile().devicePixelRatio(), 2.0);
    QCOMPARE(f.gauge->toile().size(), f.gauge->size() * 2);

    QWidget *client = f.centralWidget();
    const QImage fine = client->grab().toImage();
    QCOMPARE(fine.size(), client->size() * 2);
    QImage simple(client->size(), QImage::Format_RGB32);
    simple.setDevicePixelRatio(1);
    client->render(&simple);
    const QImage reduite = fine.convertToFormat(QImage::Format_RGB32)
                               .scaled(client->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Everything at its place and scale: the two renders differ only by the
    // edges of letters and lines.
    const auto [ecart, loin] = ecartImages(simple, reduite);
    QVERIFY2(ecart < 6.0, qPrintable(QString::number(ecart)));
    QVERIFY2(loin < 0.02, qPrintable(QString::number(loin)));
    // The points are drawn sharp: the canvas holds more than the scale-1 drawing, upscaled.
    const QImage toile = f.gauge->toile().convertToFormat(QImage::Format_RGB32);
    const QImage grossie = toile.scaled(toile.size() / 2).scaled(toile.size());
    QVERIFY(toile != grossie);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestAjustement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ajustement.moc"
