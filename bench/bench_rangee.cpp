// A row of 8 boxes made and shown, and checked: both happen between two
// frames while the pupil plays, so each must stay far below 16 ms.

#include "tests/fenetreTest.h"
#include "commun/plateforme.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Level 13: 8 boxes, step 5, 3 given.
void preparer(FenetreTest &f)
{
    f.etat().nbCases = 8;
    f.etat().ecart = 5;
    f.etat().pourcentVides = 60;
    f.etat().mini = 0;
    f.etat().maxi = 99;
    f.etat().couleurJauge = couleurLcl(0x00AA10AA);
}

void faireEtMontrer(benchmark::State &etat)
{
    FenetreTest f;
    f.essai().hasard().fixer(1);
    preparer(f);
    f.show();
    for (auto _ : etat) {
        f.essai().preparerRangee(8);
        f.essai().proposerRangee();
        // Layout and painting of the new boxes.
        QApplication::processEvents();
    }
}

void verifier(benchmark::State &etat)
{
    FenetreTest f;
    f.essai().hasard().fixer(1);
    preparer(f);
    f.show();
    f.essai().preparerRangee(8);
    f.essai().proposerRangee();
    const bool juste = etat.range(0) != 0;
    for (int k = 1; k <= 8; ++k)
        if (!f.caseRangee(k)->isReadOnly())
            f.caseRangee(k)->setText(juste ? QString::number(f.etat().valeurs.at(k - 1)) : QStringLiteral("1"));
    for (auto _ : etat) {
        // A right row starts the pause, which would refuse the next check.
        f.Timer4->stop();
        f.verifierRangee();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(faireEtMontrer)->Unit(benchmark::kMicrosecond);
BENCHMARK(verifier)->Arg(0)->Arg(1)->ArgName("juste")->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No box may wait for a click.
    plateforme::remplacer([](plateforme::Boite, const QString &) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
