/*
 * Keeps one replaceable ending in a static; while it is empty, terminer() asks Qt's event loop to
 * quit.
 */
#include "commun/terminaison.h"

#include <QCoreApplication>

namespace terminaison {
namespace {

std::function<void()> &finCourante()
{
    static std::function<void()> f;
    return f;
}

} // namespace

void terminer()
{
    if (finCourante())
        finCourante()();
    else
        QCoreApplication::quit();
}

// An empty fin restores the default.
std::function<void()> remplacer(std::function<void()> fin) { return std::exchange(finCourante(), std::move(fin)); }

} // namespace terminaison
