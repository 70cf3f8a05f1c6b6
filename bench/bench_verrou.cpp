// What the lock of a save costs when no other copy of the program holds it
// (the aim: under a millisecond), and a whole recorded game under it. The
// lock is a folder made and removed, with a small file in it; the game's save
// syncs the file and its folder to the disk, which is most of its cost on a
// real disk: run with TMPDIR=/dev/shm to see the rest alone.

#include "commun/fichierTexte.h"
#include "commun/verrou.h"
#include "classe/enregistrement.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void verrouLibre(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Paul"));
    fichierTexte::ecrireLignes(chemin, {QStringLiteral("*_*"), QStringLiteral("1")});
    for (auto _ : etat) {
        const Verrou verrou(chemin);
        benchmark::ClobberMemory();
    }
}

void enregistrerPartie(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const QString eleves = dossier.path() + QLatin1Char('/');
    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("12"), QStringLiteral("Tes résultats :")};
    for (int i = 0; i < int(etat.range(0)); ++i)
        lignes.append(QStringLiteral("14/12/2024 -> Niveau 12 (D) 0 à 99 : %1 point(s).").arg(i % 20));
    for (auto _ : etat) {
        etat.PauseTiming();
        fichierTexte::ecrireLignes(eleves + QStringLiteral("Paul"), lignes);
        etat.ResumeTiming();
        benchmark::DoNotOptimize(enregistrement::enregistrerPartie(DossierClasse(
            eleves), QStringLiteral("Paul"), QStringLiteral("17/12/2026 -> Niveau 12 (D) 0 à 99 : 9 point(s)."),
            true));
    }
    etat.SetComplexityN(etat.range(0));
}

} // namespace

BENCHMARK(verrouLibre)->Unit(benchmark::kMicrosecond);
BENCHMARK(enregistrerPartie)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
