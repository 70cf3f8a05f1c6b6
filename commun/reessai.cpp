/*
 * Both bounds share one loop, which asks whether to go on only after a failed try, so a success
 * never waits and the first try always happens.
 */
#include "commun/reessai.h"

#include <QDeadlineTimer>
#include <QThread>

namespace reessai {

namespace {

// Tries until done, or until `encore` says the bound is reached.
bool tant(const std::function<bool()> &essai, const std::function<bool()> &encore)
{
    for (;;) {
        if (essai())
            return true;
        if (!encore())
            return false;
        QThread::msleep(static_cast<unsigned long>(pause.count()));
    }
}

} // namespace

bool jusquA(std::chrono::milliseconds duree, const std::function<bool()> &essai)
{
    const QDeadlineTimer fin(duree);
    return tant(essai, [&fin] { return !fin.hasExpired(); });
}

bool auPlus(int essais, const std::function<bool()> &essai)
{
    int faits = 0;
    // With essais at 3, the count goes 1, 2, 3: three tries, two pauses.
    return tant(essai, [&] { return ++faits < essais; });
}

} // namespace reessai
