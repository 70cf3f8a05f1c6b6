#include "commun/reessai.h"

#include <QDeadlineTimer>
#include <QThread>

namespace reessai {

bool jusquA(std::chrono::milliseconds duree, const std::function<bool()> &essai)
{
    const QDeadlineTimer fin(duree);
    for (;;) {
        if (essai())
            return true;
        if (fin.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(pause.count()));
    }
}

} // namespace reessai
