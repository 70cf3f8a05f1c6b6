// The game clock: the gauge's pixels, the points over it, and a whole game
// tick by tick to the end panel.

#include "outilsRangee.h"

#include <QLabel>

class TestHorloge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jauge_data();
    void jauge();
    void points_data();
    void points();
    void pointAussitot();
    void partieEntiere();
    void ecranDeJeu_data();
    void ecranDeJeu();

private:
    std::unique_ptr<FenetreDeTest> m_t;
    FenetreTest &f() { return m_t->f(); }
};

void TestHorloge::init() { m_t = std::make_unique<FenetreDeTest>(); }

void TestHorloge::cleanup() { m_t.reset(); }

namespace {

const QColor aqua = couleurLcl(0x00FFFF00);
const QColor fondJauge = couleurLcl(0x00AA10AA);
const QColor citron = couleurLcl(0x0000FF00);
const QColor vertBord = couleurLcl(0x00008000);

QColor pixel(FenetreTest &f, int x, int y) { return f.gauge->toile().pixelColor(x, y); }

// The right-most column of the bar on the middle row, -1 when there is none.
int finDeBarre(FenetreTest &f)
{
    for (int x = f.gauge->width() - 1; x >= 0; --x) {
        const QColor c = pixel(f, x, f.gauge->height() / 2);
        if (c == citron || c == vertBord)
            return x;
    }
    return -1;
}

bool encre(const QColor &c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

} // namespace

void TestHorloge::jauge_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<int>("centiemes"); // of the game done
    QTest::addColumn<int>("derniere");
    QTest::newRow("326, rien") << 1024 << 0 << -1;
    QTest::newRow("326, 1 %") << 1024 << 1 << 2;
    QTest::newRow("326, 50 %") << 1024 << 50 << 162;
    QTest::newRow("326, tout") << 1024 << 100 << 325;
    QTest::newRow("552, rien") << 1280 << 0 << -1;
    QTest::newRow("552, 1 %") << 1280 << 1 << 4;
    QTest::newRow("552, 50 %") << 1280 << 50 << 275;
    QTest::newRow("552, tout") << 1280 << 100 << 551;
}

void TestHorloge::jauge()
{
    QFETCH(int, ecran);
    QFETCH(int, centiemes);
    QFETCH(int, derniere);
    f().ajusterLargeursPour(ecran);
    f().dessinerProgression(centiemes);
    const int w = f().gauge->width(), h = f().gauge->height();
    QCOMPARE(f().gauge->toile().size(), QSize(w, h));
    QCOMPARE(finDeBarre(f()), derniere);

    // The aqua frame, two pixels thick where the bar does not cover it.
    for (int y : {0, 1, h - 2, h - 1})
        QCOMPARE(pixel(f(), w / 2, y), aqua);
    QCOMPARE(pixel(f(), 0, h / 2), aqua);
    QCOMPARE(pixel(f(), 1, h / 2), aqua);
    if (derniere < w - 2) {
        QCOMPARE(pixel(f(), w - 2, h / 2), aqua);
        QCOMPARE(pixel(f(), w - 1, h / 2), aqua);
        QCOMPARE(pixel(f(), std::max(derniere + 1, 2), h / 2), fondJauge);
    }
    if (derniere < 0)
        return;
    // The bar: green edge, lime inside, from (2, 2) to its edge, above the bottom frame.
    QCOMPARE(pixel(f(), 2, h / 2), vertBord);
    QCOMPARE(pixel(f(), derniere, h / 2), vertBord);
    QCOMPARE(pixel(f(), derniere, 2), vertBord);
    QCOMPARE(pixel(f(), derniere, h - 3), vertBord);
    if (derniere - 1 > 2) {
        QCOMPARE(pixel(f(), derniere - 1, h / 2), citron);
        QCOMPARE(pixel(f(), derniere - 1, 3), citron);
        QCOMPARE(pixel(f(), derniere - 1, 1), aqua);
        QCOMPARE(pixel(f(), derniere - 1, h - 2), aqua);
    }
}

void TestHorloge::points_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<int>("points");
    QTest::newRow("326, 0") << 1024 << 0;
    QTest::newRow("326, 12") << 1024 << 12;
    QTest::newRow("552, 7") << 1280 << 7;
}

void TestHorloge::points()
{
    QFETCH(int, ecran);
    QFETCH(int, points);
    f().ajusterLargeursPour(ecran);
    f().dessinerProgression(50);
    const QImage sansTexte = f().gauge->toile().copy();
    f().dessinerPoints(points, 50);
    const QImage seul = f().gauge->toile().copy();
    // Drawn over an old score: the gauge is drawn afresh under the figures.
    f().dessinerPoints(888, 50);
    f().dessinerPoints(points, 50);
    const QImage &avecTexte = f().gauge->toile();
    QCOMPARE(avecTexte, seul);

    const int w = f().gauge->width(), h = f().gauge->height();
    QRect ink;
    int noirs = 0;
    QList<QPoint> blancs;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (avecTexte.pixelColor(x, y) != sansTexte.pixelColor(x, y)) {
                ink |= QRect(x, y, 1, 1);
                if (avecTexte.pixelColor(x, y) == QColor(Qt::white))
                    blancs.append(QPoint(x, y));
                noirs += encre(avecTexte.pixelColor(x, y));
            }
    QVERIFY(!ink.isEmpty());
    // No background behind the figures, only a thin white halo round them:
    // every white pixel lies within 3 pixels of the black figures.
    QVERIFY(blancs.size() > 50);
    for (const QPoint &b : std::as_const(blancs)) {
        bool pres = false;
        for (int dy = -3; dy <= 3 && !pres; ++dy)
            for (int dx = -3; dx <= 3 && !pres; ++dx)
                pres = QRect(0, 0, w, h).contains(b + QPoint(dx, dy)) && encre(avecTexte.pixelColor(b + QPoint(dx, dy)));
        QVERIFY2(pres, qPrintable(QStringLiteral("%1,%2").arg(b.x()).arg(b.y())));
    }
    // Large black figures, centred across the gauge, inside it.
    QVERIFY2(ink.height() > 30, qPrintable(QString::number(ink.height())));
    QVERIFY2(std::abs(ink.center().x() - w / 2) <= 4, qPrintable(QString::number(ink.center().x())));
    QVERIFY2(std::abs(ink.center().y() - h / 2) <= 12, qPrintable(QString::number(ink.center().y())));
    QVERIFY(noirs > 100);
    // The bar stays at the tick count.
    QCOMPARE(finDeBarre(f()), w * 50 / 100 - 1);
}

void TestHorloge::pointAussitot()
{
    commencerNiveau(f(), 1);
    for (int i = 0; i < 30; ++i)
        f().partie().ticHorloge();
    const QImage avant = f().gauge->toile().copy();
    repondreJuste(f());
    f().verifierRangee();
    QCOMPARE(f().etat().points, 1);
    QVERIFY(f().gauge->toile() != avant);
    QCOMPARE(f().etat().horloge.ticsJeu, 30);
    QCOMPARE(finDeBarre(f()), 326 * 30 / 100 - 1);
}

void TestHorloge::partieEntiere()
{
    commencerNiveau(f(), 1);
    QVERIFY(f().Timer2->isActive());
    QCOMPARE(finDeBarre(f()), -1);

    bool vu = false;
    std::array<int, 4> historiqueALaFin{};
    m_t->boites.pendant = [&](boites::Boite, const QString &) {
        // While the message is up: the row is gone, the end panel not yet shown.
        vu = true;
        QVERIFY(f().Fini->isHidden());
        QVERIFY(f().Panel1->findChildren<QLineEdit *>().isEmpty());
        QVERIFY(f().BitBtn6->isHidden());
        QVERIFY(!f().Timer2->isActive());
        // The pause of the last right row was called off with the row: its
        // ticks, still delivered under the message, write nothing.
        historiqueALaFin = f().etat().derniers;
        finirPause(f());
        QCOMPARE(f().etat().derniers, historiqueALaFin);
        QVERIFY(f().Panel1->findChildren<QLineEdit *>().isEmpty());
    };

    int justes = 0;
    for (int tic = 1; tic <= 99; ++tic) {
        f().partie().ticHorloge();
        if (tic % 10 == 0) {
            repondreJuste(f());
            f().verifierRangee();
            finirPause(f());
            ++justes;
        }
    }
    QCOMPARE(f().etat().points, justes);
    QVERIFY(f().Fini->isHidden());
    QVERIFY(m_t->boites.messages().isEmpty());
    QCOMPARE(f().Panel1->findChildren<QLineEdit *>().size(), 5);

    // A right row just before the end: its pause is running at the 100th tick.
    repondreJuste(f());
    f().verifierRangee();
    QVERIFY(f().Timer4->isActive());
    f().partie().ticHorloge();

    QVERIFY(vu);
    QCOMPARE(m_t->boites.messages(), QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QVERIFY(!f().Fini->isHidden());
    QVERIFY(!f().Timer2->isActive());
    QVERIFY(!f().Timer4->isActive());
    QCOMPARE(f().etat().horloge.ticsJeu, 100);
    QCOMPARE(f().etat().rangee.nbCases, 5);
    QCOMPARE(finDeBarre(f()), 325);
    QVERIFY(m_t->boites.erreurs().isEmpty());
}

void TestHorloge::ecranDeJeu_data()
{
    QTest::addColumn<int>("ecran");
    QTest::newRow("1024") << 1024;
    QTest::newRow("1280") << 1280;
}

void TestHorloge::ecranDeJeu()
{
    QFETCH(int, ecran);
    f().ajusterLargeursPour(ecran);
    commencerNiveau(f(), 14);
    marquer(f(), 7);
    // Some answers right, one wrong, one left empty.
    const QList<QLineEdit *> cases = casesDe(f());
    QList<QLineEdit *> aRemplir;
    for (QLineEdit *c : cases)
        if (!estDonnee(c))
            aRemplir.append(c);
    repondreJuste(f());
    aRemplir.at(1)->setText(aRemplir.at(1)->text() + QLatin1Char('1'));
    aRemplir.last()->clear();
    f().verifierRangee();
    laisserPasser(f(), 50);
    enregistrerEcran(&f(), QStringLiteral("jeu-%1").arg(ecran));

    QCOMPARE(couleurDe(aRemplir.at(0)), vert);
    QCOMPARE(couleurDe(aRemplir.at(1)), rouge);
    QCOMPARE(couleurDe(aRemplir.last()), rouge);
    // What the screen shows: the boxes' colours and the gauge's bar.
    const QImage image = f().centralWidget()->grab().toImage();
    const QPoint dansCase = aRemplir.at(1)->mapTo(f().centralWidget(), QPoint(6, 6));
    QCOMPARE(image.pixelColor(dansCase), rouge);
    const QPoint dansBarre = f().gauge->mapTo(f().centralWidget(), QPoint(10, 20));
    QCOMPARE(image.pixelColor(dansBarre), citron);
}

QTEST_MAIN(TestHorloge)
#include "tst_horloge.moc"
