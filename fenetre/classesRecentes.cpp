/*
 * Keeps a short list of folder paths in the settings: reading skips paths that no longer lead to a
 * folder, and remembering one rewrites the list.
 */
#include "fenetre/classesRecentes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace classesRecentes {
namespace {

const QString cle = QStringLiteral("classesRecentes");

QString forme(const QString &dossier) { return QDir::cleanPath(QFileInfo(dossier).absoluteFilePath()); }

} // namespace

QStringList lire()
{
    QStringList l;
    const QSettings r(QStringLiteral("Suites"), QStringLiteral("suites"));
    for (const QString &d : r.value(cle).toStringList())
        if (QFileInfo(d).isDir())
            l.append(d);
    return l;
}

void retenir(const QString &dossier)
{
    QSettings r(QStringLiteral("Suites"), QStringLiteral("suites"));
    QStringList l = r.value(cle).toStringList();
    const QString d = forme(dossier);
    // Taken out before being put in front, so a folder opened again moves up instead of appearing
    // twice.
    l.removeAll(d);
    l.prepend(d);
    r.setValue(cle, l.mid(0, nombreMax));
}

} // namespace classesRecentes
