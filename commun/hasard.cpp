/*
 * Seedings and draws share one generator, so a replay needs the same draws in the same order.
 */
#include "commun/hasard.h"

#include <QElapsedTimer>

void Hasard::semerDepuisHorloge()
{
    if (m_fixe)
        return;
    QElapsedTimer tic;
    tic.start();
    m_moteur.seed(quint32(tic.msecsSinceReference()));
}

void Hasard::fixer(quint32 graine)
{
    m_fixe = true;
    m_moteur.seed(graine);
}

int Hasard::tirer(int n)
{
    // The distribution requires n - 1 >= 0; returning here leaves the generator unadvanced.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_moteur);
}
