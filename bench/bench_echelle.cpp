// A school's scale, each step against its floor in the same run: the class
// folder read plainly (every file read, decoded and split, nothing checked),
// then the class table's model, the class window, the export from the
// command line (both files, from the files to the disk); a pupil's file read
// plainly, then that pupil chosen in the window (his history shown). Each
// from 10 to 10,000 pupils of 100 games, or 10 to 70,000 lines: the time of
// each must grow linearly (bench/echelle.py draws the curves and the ratios,
// and runs another build's binary beside this one).

#include "classe/dossierClasse.h"
#include "classe/gestionEleves.h"
#include "classe/registre.h"
#include "enseignant/fenetreClasse.h"
#include "enseignant/modeleClasse.h"
#include "enseignant/sansFenetre.h"
#include "regles/ligneResultat.h"
#include "tests/fenetreTest.h"
#include "tests/parties.h"
#include "commun/plateforme.h"
#include "commun/verrou.h"
#include "commun/boites.h"
#include "commun/erreur.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <thread>

#include "classeDeBanc.h"

#include <benchmark/benchmark.h>

namespace {

// Pupil e's history of n games, the forms a class writes, dates over the year.
QByteArray histoire(int e, int n)
{
    QByteArray contenu = "*_*\r\n12\r\nTes r\xc3\xa9sultats :\r\n";
    const QDate rentree(2024, 9, 2);
    for (int i = 0; i < n; ++i) {
        const QString date = rentree.addDays(i / 8 % 300).toString(QStringLiteral("dd/MM/yyyy"));
        const int points = (e + i * 7) % 15;
        QString l;
        if (i % 10 == 3)
            l = ligneResultat::individuel(date, {Sens::Decroissant, Sens::Decroissant, 3}, QStringLiteral("10"),
                                          QStringLiteral("80"), points);
        else if (i % 100 == 9)
            l = QStringLiteral("ligne tapée à la main");
        else
            l = ligneResultat::niveau(date, 12 + i / 50 % 5, Sens::Croissant, 0, 99, points);
        contenu += l.toUtf8() + "\r\n";
    }
    return contenu;
}

QString classe(int eleves, int parties)
{
    return classeDeBanc(eleves, parties, [parties](int e) { return histoire(e, parties); }) + QStringLiteral("/");
}

const QString eleves = QStringLiteral("Eleves/VORLAN/");

// The floor: every pupil's file read whole, decoded, split into lines.
void lireLaClasse(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    const QStringList noms = QDir(eleves).entryList(QDir::Files);
    for (auto _ : etat)
        for (const QString &nom : noms) {
            QFile f(eleves + nom);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")));
        }
    etat.SetComplexityN(etat.range(0) * etat.range(1));
}

void modele(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    ModeleClasse m{DossierClasse()};
    for (auto _ : etat) {
        m.charger();
        benchmark::DoNotOptimize(m.rowCount());
    }
    if (m.rowCount() != etat.range(0))
        etat.SkipWithError("la classe n'est pas entière");
    etat.SetComplexityN(etat.range(0) * etat.range(1));
}

// The window as the teacher opens it: read, laid out, shown, drawn.
void fenetre(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    for (auto _ : etat) {
        FenetreClasse f{DossierClasse()};
        f.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(f.modele()->rowCount());
    }
    etat.SetComplexityN(etat.range(0) * etat.range(1));
}

// « suites --exporter »: from the files to both CSV files on the disk.
void exporter(benchmark::State &etat)
{
    QDir::setCurrent(classe(int(etat.range(0)), int(etat.range(1))));
    QString messages;
    QTextStream erreurs(&messages);
    for (auto _ : etat)
        if (sansFenetre::exporter(DossierClasse(), QStringLiteral("export.csv"), erreurs) != 0)
            etat.SkipWithError(qPrintable(messages));
    etat.counters["octets"] = double(QFileInfo(QStringLiteral("export-parties.csv")).size());
    etat.SetComplexityN(etat.range(0) * etat.range(1));
}

// One pupil's file read plainly, and the same pupil chosen in the window.
void lireUnEleve(benchmark::State &etat)
{
    QDir::setCurrent(classe(1, int(etat.range(0))));
    for (auto _ : etat) {
        QFile f(eleves + QStringLiteral("Élève 0"));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")));
    }
    etat.SetComplexityN(etat.range(0));
}

void choisirUnEleve(benchmark::State &etat)
{
    QDir::setCurrent(classe(1, int(etat.range(0))));
    FenetreTest f;
    f.show();
    QApplication::processEvents();
    for (auto _ : etat) {
        // Another pupil (none) between two choices: the history is shown anew each time.
        etat.PauseTiming();
        f.partie().choisirEleve(QString());
        QApplication::processEvents();
        etat.ResumeTiming();
        f.partie().choisirEleve(QStringLiteral("Élève 0"));
        QApplication::processEvents();
    }
    etat.SetComplexityN(etat.range(0));
}

// A game's save waits 10 s for the lock of the pupil's file, which another
// copy of the program (here this one, alive) holds, then let go: the longest
// the window's event loop goes without turning meanwhile, seen by a probe
// every 5 ms (a window that does not turn its loop draws nothing either).
void attenteDUnVerrou(benchmark::State &etat)
{
    QDir::setCurrent(classe(1, 10));
    FenetreTest f;
    f.show();
    QApplication::processEvents();
    const QString verrou = Verrou::chemin(QFileInfo(eleves + QStringLiteral("Élève 0")).absoluteFilePath());
    qint64 ecartMax = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        f.ComboBox1->setEditText(QStringLiteral("Élève 0"));
        f.partie().jouer();
        f.partie().commencer();
        marquer(f, 3);
        QDir().mkpath(verrou);
        QFile infos(verrou + QStringLiteral("/q.banc"));
        const Verrou::Poste ici = Verrou::posteActuel();
        const qint64 pid = QCoreApplication::applicationPid();
        if (infos.open(QIODevice::WriteOnly))
            infos.write(QByteArray::number(pid) + "\nsuites\n" + ici.nom.toUtf8() + '\n' + ici.id + '\n'
                        + ici.demarrage + '\n' + plateforme::debutProcessus(pid) + '\n');
        infos.close();
        QElapsedTimer montre;
        qint64 dernier = 0;
        QTimer sonde;
        sonde.setInterval(5);
        // Let go after 10 s by a thread of its own, whether the window's
        // loop turns or not.
        std::thread lacher([&] {
            QThread::msleep(10000);
            infos.remove();
            QDir().rmdir(verrou);
        });
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            const qint64 t = montre.elapsed();
            ecartMax = qMax(ecartMax, t - dernier);
            dernier = t;
        });
        const auto attente = Verrou::remplacerAttente(std::chrono::seconds(30));
        etat.ResumeTiming();
        montre.start();
        sonde.start();
        try {
            f.partie().changerJoueur();
        } catch (const ErreurSuites &e) {
            etat.SkipWithError(qPrintable(e.texte()));
        }
        ecartMax = qMax(ecartMax, montre.elapsed() - dernier);
        sonde.stop();
        etat.PauseTiming();
        lacher.join();
        Verrou::remplacerAttente(attente);
        etat.ResumeTiming();
    }
    etat.counters["ecart_max_ms"] = double(ecartMax);
}

// A new school year for the whole class: every pupil's games into the
// archive, all or nothing; a class made anew before each run.
void archiver(benchmark::State &etat)
{
    const int n = int(etat.range(0));
    for (auto _ : etat) {
        etat.PauseTiming();
        QTemporaryDir d;
        QDir().mkpath(d.filePath(QStringLiteral("Eleves/VORLAN/Param")));
        for (int e = 0; e < n; ++e) {
            QFile f(d.filePath(QStringLiteral("Eleves/VORLAN/Élève %1").arg(e)));
            if (f.open(QIODevice::WriteOnly))
                f.write(histoire(e, 100));
        }
        QDir::setCurrent(d.path());
        const QStringList noms = registre::listerEleves(DossierClasse());
        etat.ResumeTiming();
        gestionEleves::archiver(DossierClasse(), noms, true, QDate(2026, 7, 1));
        etat.PauseTiming();
        QDir::setCurrent(QDir::tempPath());
        etat.ResumeTiming();
    }
    etat.SetComplexityN(n);
}

void classes(benchmark::internal::Benchmark *b)
{
    for (const int n : {10, 100, 1000, 10000})
        b->Args({n, 100});
    // A class of 30 with long histories, as the table's and the window's bars say.
    b->Args({30, 2000})->Args({30, 10000});
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void histoires(benchmark::internal::Benchmark *b)
{
    for (const int n : {10, 100, 1000, 10000, 70000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK(lireLaClasse)->Apply(classes);
BENCHMARK(modele)->Apply(classes);
BENCHMARK(fenetre)->Apply(classes);
BENCHMARK(exporter)->Apply(classes);
BENCHMARK(lireUnEleve)->Apply(histoires);
BENCHMARK(choisirUnEleve)->Apply(histoires);
BENCHMARK(archiver)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(attenteDUnVerrou)->Iterations(1)->Unit(benchmark::kMillisecond);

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
