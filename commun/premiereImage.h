#pragma once
// For the start-up bench (bench/demarrage.sh): with SUITES_PREMIERE_IMAGE
// set, a program prints the wall-clock time its first frame reached the
// screen (microseconds since the epoch) and quits. The program and the bare
// window it is compared with watch the same way. Header only: the bare
// window links Qt alone.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace premiereImage {

class Guet : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_vue) {
            m_vue = true;
            // After the event loop's turn: the painted frame has been flushed.
            QTimer::singleShot(0, qApp, [] {
                const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(maintenant).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_vue = false;
};

inline void guetter(QWidget *fenetre)
{
    if (qEnvironmentVariableIsSet("SUITES_PREMIERE_IMAGE"))
        fenetre->installEventFilter(new Guet(fenetre));
}

} // namespace premiereImage
