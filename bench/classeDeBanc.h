#pragma once
// A class folder made once per size for the benchmarks: writing a large class
// takes longer than what is measured on it. Pupil e's file holds contenu(e).

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

inline QString classeDeBanc(int eleves, int lignes, const std::function<QByteArray(int eleve)> &contenu)
{
    static std::map<std::pair<int, int>, std::unique_ptr<QTemporaryDir>> dossiers;
    auto &d = dossiers[{eleves, lignes}];
    if (d)
        return d->path();
    d = std::make_unique<QTemporaryDir>();
    QDir().mkpath(d->filePath(QStringLiteral("Eleves/VORLAN/Param")));
    for (int e = 0; e < eleves; ++e) {
        QFile f(d->filePath(QStringLiteral("Eleves/VORLAN/Élève %1").arg(e)));
        if (f.open(QIODevice::WriteOnly))
            f.write(contenu(e));
    }
    return d->path();
}
