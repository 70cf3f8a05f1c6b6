// Start-up as the pupil waits for it: the window built, the class listed and
// the first frame shown. Run it under /usr/bin/time -v for the memory of a
// whole start.

#include "fenetre/fenetrePrincipale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A class of thirty pupils, as a teacher has.
void preparerClasse(const QTemporaryDir &d)
{
    QDir().mkpath(d.filePath(QStringLiteral("Eleves/VORLAN/Param")));
    for (int i = 0; i < 30; ++i) {
        QFile f(d.filePath(QStringLiteral("Eleves/VORLAN/Élève %1").arg(i)));
        if (f.open(QIODevice::WriteOnly))
            f.write("*_*\r\n3\r\nTes r\xc3\xa9sultats :\r\n");
    }
}

void BM_Demarrage(benchmark::State &state)
{
    QTemporaryDir d;
    preparerClasse(d);
    QDir::setCurrent(d.path());
    for (auto _ : state) {
        FenetrePrincipale fenetre;
        fenetre.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(fenetre.isVisible());
    }
}
BENCHMARK(BM_Demarrage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
