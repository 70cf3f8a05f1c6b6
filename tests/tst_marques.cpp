// A checked row read without telling red from green: every right and wrong
// box carries a mark of its own, which stays clear once the render is seen
// as a pupil with deuteranopia or protanopia sees it.

#include "ecrans/caseMarquee.h"
#include "ecrans/caseRangee.h"
#include "ecrans/rangeeCases.h"
#include "outilsRangee.h"

#include <QtMath>

#include <array>

namespace {

using Matrice = std::array<double, 9>;

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
constexpr Matrice deuteranopie{0.367322, 0.860646, -0.227968, 0.280085, 0.672501,
                               0.047413, -0.011820, 0.042940, 0.968881};
constexpr Matrice protanopie{0.152286, 1.052583, -0.204868, 0.114503, 0.786281,
                             0.099216, -0.003882, -0.048116, 1.051998};
constexpr Matrice ordinaire{1, 0, 0, 0, 1, 0, 0, 0, 1};

double lineaire(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
}

int versSrgb(double c)
{
    c = qBound(0.0, c, 1.0);
    const double s = c <= 0.0031308 ? 12.92 * c : 1.055 * qPow(c, 1 / 2.4) - 0.055;
    return qRound(s * 255);
}

QImage simuler(const QImage &source, const Matrice &m)
{
    QImage image = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double r = lineaire(qRed(ligne[x])), g = lineaire(qGreen(ligne[x])), b = lineaire(qBlue(ligne[x]));
            ligne[x] = qRgb(versSrgb(m[0] * r + m[1] * g + m[2] * b), versSrgb(m[3] * r + m[4] * g + m[5] * b),
                            versSrgb(m[6] * r + m[7] * g + m[8] * b));
        }
    }
    return image;
}

double luminance(QRgb p)
{
    return 0.2126 * lineaire(qRed(p)) + 0.7152 * lineaire(qGreen(p)) + 0.0722 * lineaire(qBlue(p));
}

// The dark pixels of a zone, as a mask.
QList<bool> sombres(const QImage &image, const QRect &zone)
{
    QList<bool> masque;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            masque.append(luminance(image.pixel(x, y)) < 0.1);
    return masque;
}

double part(const QList<bool> &masque) { return double(masque.count(true)) / masque.size(); }

} // namespace

class TestMarques : public QObject
{
    Q_OBJECT

private slots:
    void marquesLisibles_data();
    void marquesLisibles();
    void sansMarqueCommeUneCase();
    void donneesEtCasesViderSansMarque();
    void ecranRangeeVerifiee();
};

void TestMarques::marquesLisibles_data()
{
    QTest::addColumn<Matrice>("vision");
    QTest::newRow("vision ordinaire") << ordinaire;
    QTest::newRow("deutéranopie") << deuteranopie;
    QTest::newRow("protanopie") << protanopie;
}

void TestMarques::marquesLisibles()
{
    QFETCH(Matrice, vision);
    QWidget fond;
    RangeeCases rangee(&fond);
    rangee.setGeometry(0, 0, 945, 95);
    rangee.creerCases(6, QStringLiteral("Arial"));
    rangee.montrerRangee({{3, 5, 7, 9, 11, 13}, {}, 3});
    rangee.colorerVerification({true, false, true, false, false, true});
    const QImage image = simuler(rangee.grab().toImage(), vision);

    const auto zone = [&rangee](int k) {
        auto *c = static_cast<CaseMarquee *>(rangee.caseNumero(k));
        return c->zoneMarque().translated(c->pos());
    };
    QList<QList<bool>> masques;
    for (int k = 1; k <= 6; ++k) {
        const QList<bool> m = sombres(image, zone(k));
        // A dark mark on a light disc: a contrast every eye reads.
        QVERIFY2(part(m) > 0.08 && part(m) < 0.6, qPrintable(QString::number(part(m))));
        masques.append(m);
    }
    // Right marks alike, wrong marks alike, right and wrong far apart.
    const auto ecart = [&masques](int a, int b) {
        int differents = 0;
        for (qsizetype i = 0; i < masques.at(a).size(); ++i)
            differents += masques.at(a).at(i) != masques.at(b).at(i);
        return double(differents) / masques.at(a).size();
    };
    QCOMPARE(ecart(0, 2), 0.0);
    QCOMPARE(ecart(1, 3), 0.0);
    QVERIFY2(ecart(0, 1) > 0.1, qPrintable(QString::number(ecart(0, 1))));
}

void TestMarques::sansMarqueCommeUneCase()
{
    // Unchecked, the box is drawn exactly as the plain line edit it replaces.
    QWidget fond;
    QLineEdit simple(&fond);
    CaseMarquee marquee(&fond);
    for (QLineEdit *c : {&simple, static_cast<QLineEdit *>(&marquee)}) {
        c->resize(120, 80);
        c->setText(QStringLiteral("42"));
        c->setAlignment(Qt::AlignCenter);
        colorer(c, couleurLcl(0x0000FF00));
    }
    QCOMPARE(marquee.grab().toImage(), simple.grab().toImage());
    marquee.marquer(CaseMarquee::Marque::Juste);
    QVERIFY(marquee.grab().toImage() != simple.grab().toImage());
}

void TestMarques::donneesEtCasesViderSansMarque()
{
    QWidget fond;
    RangeeCases rangee(&fond);
    rangee.creerCases(4, QStringLiteral("Arial"));
    rangee.montrerRangee({{2, 4, 6, 8}, {1}, 2});
    rangee.colorerVerification({true, false, true, true});
    const auto marque = [&rangee](int k) { return static_cast<CaseMarquee *>(rangee.caseNumero(k))->marque(); };
    QCOMPARE(marque(1), CaseMarquee::Marque::Aucune); // given
    QCOMPARE(marque(2), CaseMarquee::Marque::Fausse);
    QCOMPARE(marque(3), CaseMarquee::Marque::Juste);
    // A double click empties a box and takes its mark with its colour.
    QTest::mouseDClick(rangee.caseNumero(2), Qt::LeftButton);
    QCOMPARE(marque(2), CaseMarquee::Marque::Aucune);
    // A new row starts without marks.
    rangee.montrerRangee({{2, 4, 6, 8}, {1}, 2});
    QCOMPARE(marque(3), CaseMarquee::Marque::Aucune);
}

void TestMarques::ecranRangeeVerifiee()
{
    // For the teacher's guide: a row with right and wrong answers, checked.
    FenetreDeTest banc;
    FenetreTest &f = banc.f();
    f.Entree->hide();
    commencerNiveau(f, 20);
    repondreJuste(f);
    const QList<QLineEdit *> aRemplir = f.jeu()->rangee()->casesARemplir();
    QVERIFY(aRemplir.size() >= 2);
    aRemplir.last()->setText(aRemplir.last()->text() + QLatin1Char('1'));
    f.verifierRangee();
    QCOMPARE(static_cast<CaseMarquee *>(aRemplir.first())->marque(), CaseMarquee::Marque::Juste);
    QCOMPARE(static_cast<CaseMarquee *>(aRemplir.last())->marque(), CaseMarquee::Marque::Fausse);
    f.jeu()->setFocus(); // no focus frame in the picture
    enregistrerEcran(&f, QStringLiteral("rangee-verifiee"));
}

QTEST_MAIN(TestMarques)
#include "tst_marques.moc"
