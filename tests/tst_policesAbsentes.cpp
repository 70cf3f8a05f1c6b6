// The designed faces the computer lacks, tied to their stand-ins before the
// window measures any text: each name must draw the very face Qt chose for it
// without the tie, in every style, and the default font its own face.

#include "commun/policesAbsentes.h"

#include <QApplication>
#include <QFontDatabase>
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

QTEST_MAIN(TestPolicesAbsentes)
#include "tst_policesAbsentes.moc"
