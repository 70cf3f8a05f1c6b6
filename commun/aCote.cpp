#include "commun/aCote.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <memory>

namespace aCote {
namespace {

constexpr int attenteDirecteMs = 40;

} // namespace

void Avancement::verifier() const
{
    if (m_annule)
        throw Annule();
}

void executer(const std::function<void()> &travail, const Options &options)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        travail();
        return;
    }
    std::exception_ptr erreur;
    std::unique_ptr<QThread> fil(QThread::create([&] {
        try {
            travail();
        } catch (...) {
            erreur = std::current_exception();
        }
    }));
    fil->setObjectName(QStringLiteral("aCote"));
    QEventLoop boucle;
    // Queued to this thread: delivered inside the loop, even when the step
    // ends before the loop starts.
    QObject::connect(fil.get(), &QThread::finished, &boucle, &QEventLoop::quit, Qt::QueuedConnection);
    QEventLoop::ProcessEventsFlags drapeaux = options.drapeaux;
    QTimer minuterie;
    minuterie.setSingleShot(true);
    bool longue = false;
    if (options.pendant) {
        QObject::connect(&minuterie, &QTimer::timeout, &boucle, [&] {
            longue = true;
            boucle.quit();
        });
        minuterie.start(options.delai);
    }
    fil->start();
    // A step done at once (a save with no other PC in the way) is waited for
    // as before, with no event let in meanwhile: only a step that lasts
    // turns the loop, well within the tenth of a second a window may stand
    // still unnoticed.
    if (fil->wait(QDeadlineTimer(attenteDirecteMs))) {
        if (erreur)
            std::rethrow_exception(erreur);
        return;
    }
    boucle.exec(drapeaux);
    if (longue && !fil->isFinished()) {
        drapeaux = options.pendant();
        // The step may have ended while the box was made.
        if (!fil->isFinished())
            boucle.exec(drapeaux);
    }
    fil->wait();
    if (erreur)
        std::rethrow_exception(erreur);
}

} // namespace aCote
