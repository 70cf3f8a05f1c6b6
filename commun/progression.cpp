/*
 * Runs a step through aCote with a modal box that appears only once aCote calls the pendant hook.
 * The step and the box share one Avancement: the step reports into it, a timer reads it every 100
 * ms, and the cancel button raises its request there. An observer held in one static sees each box
 * right after it is shown.
 */
#include "commun/progression.h"

#include "commun/typographie.h"

#include <QProgressDialog>
#include <QTimer>

#include <memory>

namespace progression {
namespace {

Temoin &temoinCourant()
{
    static Temoin t;
    return t;
}

QProgressDialog *boite(QWidget *parent, const QString &texte, bool annulable)
{
    auto *b = new QProgressDialog(typographie::insecables(texte), annulable ? QStringLiteral("Annuler") : QString(), 0, 0, parent);
    b->setObjectName(QStringLiteral("progression"));
    b->setWindowTitle(QStringLiteral("Suites"));
    b->setWindowModality(Qt::ApplicationModal);
    // Otherwise reaching the maximum would reset and hide the box while the step still runs.
    b->setAutoClose(false);
    b->setAutoReset(false);
    b->setMinimumDuration(0);
    if (!annulable)
        b->setCancelButton(nullptr);
    return b;
}

} // namespace

Temoin remplacerTemoin(Temoin temoin) { return std::exchange(temoinCourant(), std::move(temoin)); }

QProgressDialog *boiteOccupee(QWidget *parent, const QString &texte)
{
    QProgressDialog *b = boite(parent, texte, false);
    b->show();
    if (temoinCourant())
        temoinCourant()(*b);
    return b;
}

bool executer(QWidget *parent, const QString &texte, const std::function<void(aCote::Avancement &)> &travail,
              Annulation annulation)
{
    aCote::Avancement avancement;
    std::unique_ptr<QProgressDialog> b;
    QTimer suivi;
    const auto montrer = [&] {
        const qint64 total = avancement.total();
        // With no total yet, the box keeps its 0 to 0 range, which Qt draws as busy.
        if (total <= 0)
            return;
        // A share of a thousand: the box takes an int, a class's games may pass it.
        b->setMaximum(1000);
        // Multiplied before dividing: 250 of 2000 gives 125, where dividing first would give 0.
        // The cap holds if more is done than announced.
        b->setValue(int(qMin<qint64>(1000, avancement.fait() * 1000 / total)));
    };
    aCote::Options options;
    options.pendant = [&] {
        const bool annulable = annulation == Annulation::Permise;
        b.reset(boite(parent, texte, annulable));
        QObject::connect(b.get(), &QProgressDialog::canceled, b.get(), [&] {
            avancement.annuler();
            b->setLabelText(typographie::insecables(QStringLiteral("Annulation en cours…")));
        });
        QObject::connect(&suivi, &QTimer::timeout, b.get(), montrer);
        montrer();
        b->show();
        suivi.start(100);
        if (temoinCourant())
            temoinCourant()(*b);
        // Once the box shows, it is modal: only its own button comes in.
        return annulable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    };
    try {
        aCote::executer([&] { travail(avancement); }, options);
    } catch (const aCote::Annule &) {
        // Pressing the button is not enough: a step that finishes without throwing Annule still
        // returns true.
        return false;
    }
    return true;
}

} // namespace progression
