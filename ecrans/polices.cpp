#include "ecrans/polices.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <vector>

namespace polices {
namespace {

constexpr int cote = 64;

// The enclosed counters of a glyph drawn alone: background regions that do
// not touch the picture's edge ("8" has two, "0" one, "1" and "7" none).
int trous(const QRawFont &brute, char32_t chiffre)
{
    const QList<quint32> glyphes = brute.glyphIndexesForString(QString::fromUcs4(&chiffre, 1));
    if (glyphes.size() != 1 || glyphes.first() == 0)
        return -1;
    QPainterPath trace = brute.pathForGlyph(glyphes.first());
    const QRectF boite = trace.boundingRect();
    if (boite.isEmpty())
        return -1;
    // The glyph fills the picture, a margin of background all round.
    const qreal echelle = (cote - 8) / qMax(boite.width(), boite.height());
    QTransform t;
    t.translate(4, 4);
    t.scale(echelle, echelle);
    t.translate(-boite.left(), -boite.top());
    QImage image(cote, cote, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(t.map(trace), Qt::black);
    }
    std::vector<char> vu(cote * cote, 0);
    const auto fond = [&](int x, int y) { return image.constScanLine(y)[x] > 127; };
    const auto remplir = [&](int x0, int y0) {
        std::vector<QPoint> pile{{x0, y0}};
        vu[y0 * cote + x0] = 1;
        while (!pile.empty()) {
            const QPoint q = pile.back();
            pile.pop_back();
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint v = q + d;
                if (v.x() < 0 || v.y() < 0 || v.x() >= cote || v.y() >= cote || vu[v.y() * cote + v.x()]
                    || !fond(v.x(), v.y()))
                    continue;
                vu[v.y() * cote + v.x()] = 1;
                pile.push_back(v);
            }
        }
    };
    remplir(0, 0); // the margin joins the whole outside
    int n = 0;
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x)
            if (!vu[y * cote + x] && fond(x, y)) {
                ++n;
                remplir(x, y);
            }
    return n;
}

} // namespace

QString sansFonderie(const QString &famille)
{
    const qsizetype crochet = famille.lastIndexOf(QStringLiteral(" ["));
    return crochet > 0 && famille.endsWith(QLatin1Char(']')) ? famille.left(crochet) : famille;
}

bool dessineChiffres(const QString &famille)
{
    // A symbol face declares no Latin writing system, even when it maps
    // glyphs to the digits' codes.
    if (!QFontDatabase::writingSystems(famille).contains(QFontDatabase::Latin))
        return false;
    QFont police(famille);
    police.setPixelSize(32);
    // No borrowing: the digits must come from this very face.
    police.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont brute = QRawFont::fromFont(police);
    if (!brute.isValid() || brute.familyName().compare(sansFonderie(famille), Qt::CaseInsensitive) != 0)
        return false;
    for (char32_t c = U'0'; c <= U'9'; ++c)
        if (!brute.supportsCharacter(c))
            return false;
    // A dingbat face declares Latin and maps every code: its "8" is a cross,
    // its "0" a pencil. Digits have their counters: two in 8, one or two
    // (a slashed zero) in 0, none in 1 and 7.
    const int huit = trous(brute, U'8'), zero = trous(brute, U'0');
    return huit == 2 && (zero == 1 || zero == 2) && trous(brute, U'1') == 0 && trous(brute, U'7') == 0;
}

QStringList ordonner(const QStringList &familles)
{
    QStringList uniques;
    for (const QString &f : familles)
        if (const QString nom = sansFonderie(f); !uniques.contains(nom, Qt::CaseInsensitive))
            uniques.append(nom);
    QStringList devant;
    for (const QStringList *groupe : {&lisibles, &dessinees})
        for (const QString &voulue : *groupe)
            for (const QString &f : uniques)
                if (f.compare(voulue, Qt::CaseInsensitive) == 0 && !devant.contains(f, Qt::CaseInsensitive))
                    devant.append(f);
    QStringList reste;
    for (const QString &f : uniques)
        if (!devant.contains(f, Qt::CaseInsensitive))
            reste.append(f);
    reste.sort(Qt::CaseInsensitive);
    return devant + reste;
}

QStringList proposees()
{
    // Each family once, probed under its name without foundry.
    QStringList familles;
    for (const QString &f : ordonner(QFontDatabase::families()))
        if (dessineChiffres(f))
            familles.append(f);
    return familles;
}

} // namespace polices
