#pragma once
// The random draws of the game: uniform from 0 to n - 1, seeded from the
// system's millisecond tick count. A test fixes the seed once and the clock
// seeding points then leave it alone, so a run can be replayed.

#include <QtGlobal>
#include <random>

class Hasard
{
public:
    // Seeds from the tick count, unless a test fixed the seed.
    void semerDepuisHorloge();
    // Fixes the seed for good: later clock seedings are ignored.
    void fixer(quint32 graine);
    // Uniform from 0 to n - 1; 0 when n is 0 or less.
    int tirer(int n);

private:
    std::mt19937 m_moteur{5489u};
    bool m_fixe = false;
};
