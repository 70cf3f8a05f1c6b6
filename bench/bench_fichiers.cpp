// Whole-file saves and loads of a pupil's history, the cost every recorded
// game pays.

#include "commun/fichierTexte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Three heading lines come first, then one line per game, so historique(1000) gives 1003 entries.
// The points follow i % 20 and run from 0 to 19 over and over, which mixes one-digit and two-digit
// values.
QStringList historique(int lignes)
{
    QStringList l{QStringLiteral("*_*"), QStringLiteral("12"), QStringLiteral("Tes résultats :")};
    for (int i = 0; i < lignes; ++i)
        l.append(QStringLiteral("14/12/2024 -> Niveau 12 (D) 0 à 99 : %1 point(s).").arg(i % 20));
    return l;
}

void ecrire(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Paul"));
    const QStringList lignes = historique(int(etat.range(0)));
    // The list is built before the loop, so only the saves are timed, all to the same path.
    for (auto _ : etat)
        fichierTexte::ecrireLignes(chemin, lignes);
    etat.SetComplexityN(etat.range(0));
}

void lire(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Paul"));
    // Written once, ahead of the loop: the passes time the reading alone.
    fichierTexte::ecrireLignes(chemin, historique(int(etat.range(0))));
    for (auto _ : etat)
        benchmark::DoNotOptimize(fichierTexte::lireLignes(chemin));
    etat.SetComplexityN(etat.range(0));
}

// A pupil's file as the program reads it (size, line length, control
// characters checked, never through a link)...
void lireBorne(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Paul"));
    fichierTexte::ecrireLignes(chemin, historique(int(etat.range(0))));
    fichierTexte::Bornes bornes;
    bornes.tailleMax = 4 * 1024 * 1024;
    bornes.ligneMax = 4 * 1024;
    bornes.controlesRefuses = true;
    bornes.lienRefuse = true;
    for (auto _ : etat)
        benchmark::DoNotOptimize(fichierTexte::lireLignes(chemin, bornes));
    etat.SetComplexityN(etat.range(0));
}

// ... and the floor: read whole, decoded, split, nothing checked.
void lireNu(benchmark::State &etat)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Paul"));
    fichierTexte::ecrireLignes(chemin, historique(int(etat.range(0))));
    for (auto _ : etat) {
        // A new QFile for each pass puts the opening in the measure too; its destructor closes it
        // when the pass ends.
        QFile f(chemin);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")));
    }
    etat.SetComplexityN(etat.range(0));
}

} // namespace

// A game line takes 51 or 52 bytes in UTF-8 with its line ending, so 70000 of them come to about
// 3.6 million, below the 4194304 set in tailleMax. The 100000 used for lire would come to about
// 5.15 million. lireNu keeps the same sizes so that the two can be compared.
BENCHMARK(lireBorne)->Arg(1000)->Arg(10000)->Arg(70000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(lireNu)->Arg(1000)->Arg(10000)->Arg(70000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ecrire)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(lire)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
