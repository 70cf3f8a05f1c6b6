#pragma once
// What every fuzz target shares: the bytes made into a text, and a check that
// stops the run when a property of a reader does not hold.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The first byte chooses how the rest is read: as UTF-8 (what files hold), or
// as raw UTF-16 (what a field can hold: NULs, lone surrogate halves).
inline QString texteDe(const uint8_t *octets, size_t taille)
{
    if (taille == 0)
        return {};
    const char *reste = reinterpret_cast<const char *>(octets + 1);
    const qsizetype n = qsizetype(taille - 1);
    if (octets[0] & 1)
        return QString(reinterpret_cast<const QChar *>(reste), n / 2);
    return QString::fromUtf8(reste, n);
}

#define EXIGER(condition)                                                                                    \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "propriété fausse : %s\n", #condition);                                     \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
