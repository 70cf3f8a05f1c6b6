// A row of 8 boxes made and shown, and checked: both happen between two
// frames while the pupil plays, so each must stay far below 16 ms.

#include "tests/fenetreTest.h"
#include "tests/parties.h"
#include "commun/boites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// The pupil's files go into a folder of the bench's own while it runs.
struct DossierDuBanc
{
    DossierDuBanc() { QDir::setCurrent(dossier.path()); }
    ~DossierDuBanc() { QDir::setCurrent(avant); }
    QString avant = QDir::currentPath();
    QTemporaryDir dossier;
};

// A pupil at level 13 (8 boxes, step 5, 3 given), chosen.
void preparer(FenetreTest &f)
{
    f.partie().inscrire(QStringLiteral("Paul"));
    QFile fichier(f.classe().dossier().eleve(QStringLiteral("Paul")));
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fichier.write("*_*\r\n13\r\nTes r\xc3\xa9sultats :\r\n");
    fichier.close();
    f.partie().choisirEleve(QStringLiteral("Paul"));
}

void faireEtMontrer(benchmark::State &etat)
{
    const DossierDuBanc dossier;
    FenetreTest f;
    f.essai().fixerHasard(1);
    preparer(f);
    f.show();
    for (auto _ : etat) {
        // The boxes made ("Jouer"), then the row in them ("Commencer").
        f.partie().jouer();
        f.partie().commencer();
        // Layout and painting of the new boxes.
        QApplication::processEvents();
    }
}

void verifier(benchmark::State &etat)
{
    const DossierDuBanc dossier;
    FenetreTest f;
    f.essai().fixerHasard(1);
    preparer(f);
    f.show();
    f.partie().jouer();
    f.partie().commencer();
    const bool juste = etat.range(0) != 0;
    const auto repondre = [&] {
        for (int k = 1; k <= 8; ++k)
            if (!f.caseRangee(k)->isReadOnly())
                f.caseRangee(k)->setText(juste ? QString::number(f.etat().valeurs.at(k - 1)) : QStringLiteral("1"));
    };
    repondre();
    for (auto _ : etat) {
        f.verifierRangee();
        QApplication::processEvents();
        // A right row starts the pause, which would refuse the next check:
        // the pause ends and the next row is answered, out of the measure.
        if (juste) {
            etat.PauseTiming();
            finirPause(f);
            repondre();
            etat.ResumeTiming();
        }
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
    boites::remplacer([](boites::Boite, const QString &) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
