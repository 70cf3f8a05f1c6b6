// The designed faces the computer lacks, tied to their stand-ins before the
// window measures any text: each name must draw the very face Qt chose for it
// without the tie, in every style, and the default font its own face. A
// button's text drawn in a wider face than the designed one still fits.

#include "commun/miseEnForme.h"
#include "commun/policesAbsentes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QStyle>
#include <QRawFont>
#include <QTest>

namespace {

// The font file Qt draws a request with: its own names and header (the
// family Qt reports is the name asked for once tied).
QByteArray face(const QString &famille, int pixels, bool gras, bool italique)
{
    QFont f(famille);
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    const QRawFont brute = QRawFont::fromFont(f);
    return brute.fontTable("name") + brute.fontTable("head") + brute.styleName().toUtf8();
}

} // namespace

class TestPolicesAbsentes : public QObject
{
    Q_OBJECT

private slots:
    void memesFaces();
    void texteDuBouton_data();
    void texteDuBouton();
};

void TestPolicesAbsentes::memesFaces()
{
    // Asked before and after, at other sizes, so no cached face answers.
    struct Cas
    {
        QString famille;
        bool gras, italique;
        QByteArray avant;
    };
    QList<Cas> cas;
    for (const QString &famille : policesAbsentes::dessinees)
        for (const bool gras : {false, true})
            for (const bool italique : {false, true})
                cas.append({famille, gras, italique, face(famille, 21, gras, italique)});
    const QFont parDefaut = QApplication::font();
    const QByteArray defautAvant = QRawFont::fromFont(parDefaut).fontTable("name");
    QStringList installees;
    for (const QString &famille : policesAbsentes::dessinees)
        if (QFontDatabase::hasFamily(famille))
            installees.append(famille);

    const auto liens = policesAbsentes::relier();
    for (const auto &[demandee, installee] : liens) {
        QVERIFY2(QFontDatabase::hasFamily(installee), qPrintable(installee));
        QVERIFY2(!installees.contains(demandee), qPrintable(demandee));
    }
    // The tied names still count as not installed, the others as they were.
    for (const QString &famille : policesAbsentes::dessinees)
        QCOMPARE(QFontDatabase::hasFamily(famille) && !policesAbsentes::remplacee(famille),
                 installees.contains(famille));
    for (const Cas &c : cas)
        QCOMPARE(face(c.famille, 37, c.gras, c.italique), c.avant);
    QCOMPARE(QRawFont::fromFont(QApplication::font()).fontTable("name"), defautAvant);
    QCOMPARE(QApplication::font().pointSizeF(), parDefaut.pointSizeF());
    // Again: nothing more to tie, nothing changed.
    QVERIFY(policesAbsentes::relier().isEmpty());
    for (const Cas &c : cas)
        QCOMPARE(face(c.famille, 19, c.gras, c.italique), c.avant);
}

void TestPolicesAbsentes::texteDuBouton_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<bool>("reduit");
    // « Inscrire » at 21 pixels, bold, in a face wider than Times New Roman.
    QTest::newRow("le texte tient : la taille dessinée") << 200 << false;
    QTest::newRow("trop large : plus petit, le bouton à sa place") << 60 << true;
}

void TestPolicesAbsentes::texteDuBouton()
{
    QFETCH(int, largeur);
    QFETCH(bool, reduit);
    QWidget fenetre;
    fenetre.resize(300, 100);
    const miseEnForme::Police large{"DejaVu Sans", 21, miseEnForme::noir, true};
    QPushButton *b = miseEnForme::bouton(&fenetre, "Button5", 10, 10, largeur, 26, QStringLiteral("Inscrire"), &large);
    fenetre.show();
    QCOMPARE(b->geometry(), QRect(10, 10, largeur, 26));
    QCOMPARE(b->font().pixelSize() < 21, reduit);
    const int place = largeur - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    QVERIFY(QFontMetrics(b->font()).horizontalAdvance(b->text()) <= place);
}

QTEST_MAIN(TestPolicesAbsentes)
#include "tst_policesAbsentes.moc"
