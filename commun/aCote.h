#pragma once
// Long steps beside the window's thread: a lock waited for (up to 10 s while
// another PC saves), a whole class written or read. The step runs on a
// thread of its own and never touches a widget; meanwhile the calling
// thread's events keep turning (the window repaints, timers and assistive
// tools are answered), so nothing long runs in the window's thread.

#include <QEventLoop>

#include <atomic>
#include <exception>
#include <functional>
#include <optional>

namespace aCote {

// Where a step stands, shared between it and whoever shows it: its share
// done (fait of total, total 0 when unknown) and whether it is asked to stop.
class Avancement
{
public:
    void annoncer(qint64 total) { m_total = total; }
    void avancer(qint64 n = 1)
    {
        m_fait += n;
        if (m_surAvance)
            m_surAvance(m_fait);
    }
    qint64 fait() const { return m_fait; }
    qint64 total() const { return m_total; }
    void annuler() { m_annule = true; }
    bool annule() const { return m_annule; }
    // Throws Annule when asked to stop: called by the step between two safe points.
    void verifier() const;
    // Tests cancel at a given point through it; it runs in the step's thread.
    void surAvance(std::function<void(qint64 fait)> f) { m_surAvance = std::move(f); }

private:
    std::atomic<qint64> m_fait{0}, m_total{0};
    std::atomic<bool> m_annule{false};
    std::function<void(qint64)> m_surAvance;
};

// Thrown by Avancement::verifier: the step was cancelled, and undid what it began.
struct Annule : std::exception
{
    const char *what() const noexcept override { return "annulé"; }
};

// Runs travail on a thread of its own and returns once it is done; a step
// that takes more than a few hundredths of a second has the calling
// thread's events turning meanwhile with these flags (by default
// the user's input waits until the end, so no command of the window can
// come in the middle of the step); what travail throws is thrown again here.
// Outside the application's thread (or with no application), runs it in place.
// `pendant`, when given, runs once in the calling thread after `delai` ms if
// travail is not done by then (a progress box that only shows for a long
// step); the flags may then change (a modal box lets its own buttons in).
struct Options
{
    QEventLoop::ProcessEventsFlags drapeaux = QEventLoop::ExcludeUserInputEvents;
    int delai = 300;
    std::function<QEventLoop::ProcessEventsFlags()> pendant;
};
void executer(const std::function<void()> &travail, const Options &options = {});

// The same for a step that gives a value.
template <class F>
auto valeur(F &&travail, const Options &options = {}) -> decltype(travail())
{
    std::optional<decltype(travail())> v;
    executer([&] { v.emplace(travail()); }, options);
    return std::move(*v);
}

} // namespace aCote
