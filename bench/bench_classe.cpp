// The class table at scale: a class of 40 pupils with 2,000 result lines each
// (the three forms, a few hundred dates, some lines typed by hand) read into
// the table's model must take under 100 ms; the export of the same class is
// measured beside it, and the reports (from the files to the PDF's bytes),
// which must take under 1 s.

#include "enseignant/exportClasse.h"
#include "classe/dossierClasse.h"
#include "classe/fichiersEleve.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/rapportClasse.h"
#include "regles/fichierEleve.h"
#include "regles/ligneResultat.h"
#include "classe/registre.h"

#include <QGuiApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "classeDeBanc.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

QByteArray histoire(int eleve, int lignes)
{
    QByteArray contenu = "*_*\r\n12\r\nTes r\xc3\xa9sultats :\r\n";
    const QDate rentree(2024, 9, 2);
    for (int i = 0; i < lignes; ++i) {
        const QString date = rentree.addDays(i / 8).toString(QStringLiteral("dd/MM/yyyy"));
        const int points = (eleve + i * 7) % 15;
        QString l;
        switch (i % 10) {
        case 3:
            l = ligneResultat::individuel(date, {Sens::Decroissant, Sens::Decroissant, 3}, QStringLiteral("10"),
                                          QStringLiteral("80"), points);
            break;
        case 7:
            l = ligneResultat::cloture(date, 12, {Sens::Croissant, Sens::Croissant, 1}, QStringLiteral("0"),
                                       QStringLiteral("99"), points);
            break;
        case 9:
            l = i % 100 == 9 ? QStringLiteral("ligne tapée à la main") : ligneResultat::niveau(date, 12, Sens::Decroissant, 0, 99, points);
            break;
        default:
            l = ligneResultat::niveau(date, 12, Sens::Croissant, 0, 99, points);
        }
        contenu += l.toUtf8() + "\r\n";
    }
    return contenu;
}

QString classe(int eleves, int lignes)
{
    return classeDeBanc(eleves, lignes, [lignes](int e) { return histoire(e, lignes); });
}

void chargerLaClasse(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    ModeleClasse modele{DossierClasse()};
    for (auto _ : etat) {
        modele.charger();
        benchmark::DoNotOptimize(modele.rowCount());
    }
    if (modele.rowCount() != etat.range(0))
        etat.SkipWithError("la classe n'est pas entière");
}

// The share of the game's own reader in the above: the files alone.
void lireLesFichiers(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    const QStringList noms = registre::listerEleves(DossierClasse(QStringLiteral("Eleves/VORLAN/")));
    for (auto _ : etat)
        for (const QString &nom : noms)
            benchmark::DoNotOptimize(fichiersEleve::lireEleve(QStringLiteral("Eleves/VORLAN/") + nom));
}

void exporterLaClasse(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    const QList<BilanEleve> c =
        bilanClasse::chargerClasse(DossierClasse());
    for (auto _ : etat) {
        benchmark::DoNotOptimize(exportClasse::csvClasse(c, {}));
        benchmark::DoNotOptimize(exportClasse::csvParties(c));
    }
}

// What « suites --rapport » does once the command line is read: the class
// read from its files, then the summary and a page a pupil, charts included.
void rapportDeLaClasse(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    qsizetype taille = 0;
    for (auto _ : etat) {
        const QList<BilanEleve> c =
            bilanClasse::chargerClasse(DossierClasse());
        taille = rapportClasse::pdf({QStringLiteral("VORLAN"), Periode::tout(), QDate(2026, 12, 17), c, {}}).size();
        benchmark::DoNotOptimize(taille);
    }
    etat.counters["octets"] = double(taille);
}

} // namespace

BENCHMARK(rapportDeLaClasse)->Args({40, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(chargerLaClasse)->Args({40, 2000})->Args({30, 200})->Unit(benchmark::kMillisecond);
BENCHMARK(lireLesFichiers)->Args({40, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(exporterLaClasse)->Args({40, 2000})->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The table's data needs no display, like the command-line export; the
    // reports need fonts, which the offscreen platform gives.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
