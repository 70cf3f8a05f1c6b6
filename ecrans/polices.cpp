#include "ecrans/polices.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace polices {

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
    if (!brute.isValid() || brute.familyName().compare(famille, Qt::CaseInsensitive) != 0)
        return false;
    for (char32_t c = U'0'; c <= U'9'; ++c)
        if (!brute.supportsCharacter(c))
            return false;
    return true;
}

QStringList ordonner(const QStringList &familles)
{
    QStringList devant;
    for (const QStringList *groupe : {&lisibles, &dessinees})
        for (const QString &voulue : *groupe)
            for (const QString &f : familles)
                if (f.compare(voulue, Qt::CaseInsensitive) == 0 && !devant.contains(f, Qt::CaseInsensitive))
                    devant.append(f);
    QStringList reste;
    for (const QString &f : familles)
        if (!devant.contains(f, Qt::CaseInsensitive) && !reste.contains(f))
            reste.append(f);
    reste.sort(Qt::CaseInsensitive);
    return devant + reste;
}

QStringList proposees()
{
    QStringList familles;
    for (const QString &f : QFontDatabase::families())
        if (dessineChiffres(f))
            familles.append(f);
    return ordonner(familles);
}

} // namespace polices
