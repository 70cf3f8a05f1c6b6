// The register at scale: listing a crowded pupils folder into the chooser,
// and choosing then recording a pupil with a long history. Both must grow
// linearly with the number of pupils and of lines.

#include "tests/fenetreTest.h"
#include "tests/parties.h"
#include "commun/boites.h"
#include "classe/registre.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "classeDeBanc.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A working folder of its own for each size, made once: the files of 100,000
// pupils take longer to make than to list.
QString dossierAvec(int eleves, int lignes)
{
    QByteArray contenu = "*_*\r\n7\r\nTes r\xc3\xa9sultats :\r\n";
    for (int i = 0; i < lignes; ++i)
        contenu += QStringLiteral("14/12/2024 -> Niveau 7 (C) 0 à 99 : %1 point(s).\r\n").arg(i % 20).toUtf8();
    return classeDeBanc(eleves, lignes, [contenu](int) { return contenu; });
}

// The window, shown as the user sees it, in the given working folder.
std::unique_ptr<FenetreTest> fenetreDans(const QString &dossier)
{
    QDir::setCurrent(dossier);
    auto f = std::make_unique<FenetreTest>();
    f->show();
    QApplication::processEvents();
    return f;
}

void lister(benchmark::State &etat)
{
    const int n = int(etat.range(0));
    auto fenetre = fenetreDans(dossierAvec(n, 0));
    for (auto _ : etat) {
        fenetre->partie().listerEleves();
        QApplication::processEvents();
    }
    if (fenetre->ComboBox1->count() != n)
        etat.SkipWithError("liste incomplète");
    etat.SetComplexityN(n);
}

// The folder listing alone, to tell the file system's share from the chooser's.
void listerDossier(benchmark::State &etat)
{
    const int n = int(etat.range(0));
    const QString dossier = dossierAvec(n, 0) + QStringLiteral("/Eleves/VORLAN/");
    for (auto _ : etat)
        benchmark::DoNotOptimize(registre::listerEleves(DossierClasse(dossier)));
    etat.SetComplexityN(n);
}

void choisirEtEnregistrer(benchmark::State &etat)
{
    const int n = int(etat.range(0));
    const QString dossier = dossierAvec(1, n);
    auto fenetre = fenetreDans(dossier);
    const QString eleve = QStringLiteral("Eleves/VORLAN/Élève 0");
    const QByteArray original = [&] {
        QFile f(eleve);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Each pass records one line more: the history is put back before the
    // next pass, and after the last one for the next run of this size.
    const auto remettre = [&] {
        QFile f(eleve);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(original);
    };
    fenetre->ComboBox1->setEditText(QStringLiteral("Élève 0"));
    for (auto _ : etat) {
        // A game of 7 points under way, recorded as « Changer de joueur » does.
        etat.PauseTiming();
        remettre();
        fenetre->partie().jouer();
        fenetre->partie().commencer();
        marquer(*fenetre, 7);
        etat.ResumeTiming();
        fenetre->partie().choisirEleve(fenetre->ComboBox1->currentText());
        fenetre->partie().changerJoueur();
        QApplication::processEvents();
    }
    remettre();
    if (fenetre->Memo1->blockCount() != n + 2)
        etat.SkipWithError("historique incomplet");
    etat.SetComplexityN(n);
}

} // namespace

BENCHMARK(lister)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(listerDossier)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(choisirEtEnregistrer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No modal box may stop a measure: a failure shows as a skipped run.
    boites::remplacer([](boites::Boite, const QString &texte) { qWarning("%s", qPrintable(texte)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
