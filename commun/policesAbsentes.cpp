#include "commun/policesAbsentes.h"

#include <QFont>
#include <QGuiApplication>

#include <private/qfontdatabase_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>

namespace policesAbsentes {
namespace {

QStringList s_remplacees;

// A family of the database, under its name or one of its other names.
QtFontFamily *trouver(QFontDatabasePrivate *base, const QString &nom)
{
    for (int i = 0; i < base->count; ++i)
        if (base->families[i]->matchesFamilyName(nom))
            return base->families[i];
    return nullptr;
}

// A generic name the platform lists ("Sans Serif") without a font file
// behind it: Qt fails to load it and then falls back.
bool sansFichier(QtFontFamily *famille)
{
    famille->ensurePopulated();
    for (int f = 0; f < famille->count; ++f)
        for (int s = 0; s < famille->foundries[f]->count; ++s) {
            const QtFontStyle *style = famille->foundries[f]->styles[s];
            for (int t = 0; t < style->count; ++t)
                if (style->pixelSizes[t].handle)
                    return false;
        }
    return true;
}

// The first installed family of the platform's fallbacks, in the order Qt
// tries them for a family it cannot load.
QString remplacante(QFontDatabasePrivate *base, const QString &famille, QFont::StyleHint genre)
{
    const QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    if (!integration)
        return QString();
    const QStringList repli =
        integration->fontDatabase()->fallbacksForFamily(famille, QFont::StyleNormal, genre, QChar::Script_Common);
    for (const QString &candidate : repli)
        if (QtFontFamily *installee = trouver(base, candidate); installee && !sansFichier(installee))
            return installee->name;
    return QString();
}

} // namespace

QList<std::pair<QString, QString>> relier(const QStringList &familles)
{
    QList<std::pair<QString, QString>> liens;
    if (!QGuiApplicationPrivate::platformIntegration())
        return liens;
    QFontDatabasePrivate *base = QFontDatabasePrivate::ensureFontDatabase();
    for (const QString &famille : familles) {
        if (trouver(base, famille))
            continue;
        if (const QString installee = remplacante(base, famille, QFont::AnyStyle); !installee.isEmpty()) {
            QPlatformFontDatabase::registerAliasToFontFamily(installee, famille);
            s_remplacees.append(famille);
            liens.append({famille, installee});
        }
    }
    // The default font keeps its size and style, and takes the face it
    // would have been drawn with under its own name.
    QFont parDefaut = QGuiApplication::font();
    const QString famille = parDefaut.family();
    if (QtFontFamily *f = trouver(base, famille); f && sansFichier(f)) {
        if (const QString installee = remplacante(base, famille, parDefaut.styleHint()); !installee.isEmpty()) {
            parDefaut.setFamily(installee);
            QGuiApplication::setFont(parDefaut);
            liens.append({famille, installee});
        }
    }
    return liens;
}

bool remplacee(const QString &famille) { return s_remplacees.contains(famille, Qt::CaseInsensitive); }

} // namespace policesAbsentes
