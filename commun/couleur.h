#pragma once
// The designer's colours are written $00BBGGRR: blue, green, red bytes.

#include <QColor>

constexpr QColor couleurLcl(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
