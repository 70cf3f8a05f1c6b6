/*
 * Writes a direction in several forms and reads two of them back without a second table: lu
 * formats both directions with the writing function itself, so a text changed in lettre or suites
 * is changed for reading too.
 */
#include "regles/sens.h"

namespace sens {
namespace {

// The direction a text written in this form names, if any.
std::optional<Sens> lu(QStringView texte, QString (*forme)(Sens))
{
    // A direction left out of this list could be written but not read back. The match is exact:
    // "c" gives nothing.
    for (const Sens s : {Sens::Croissant, Sens::Decroissant})
        if (texte == forme(s))
            return s;
    return std::nullopt;
}

} // namespace

QString lettre(Sens s) { return s == Sens::Croissant ? QStringLiteral("C") : QStringLiteral("D"); }

std::optional<Sens> depuisLettre(QStringView texte) { return lu(texte, lettre); }

QString suites(Sens s)
{
    return s == Sens::Croissant ? QStringLiteral("Suites croissantes") : QStringLiteral("Suites décroissantes");
}

std::optional<Sens> depuisSuites(QStringView texte) { return lu(texte, suites); }

QString mot(Sens s) { return s == Sens::Croissant ? QStringLiteral("croissante") : QStringLiteral("décroissante"); }

QString motPluriel(Sens s) { return mot(s) + QLatin1Char('s'); }

QChar signe(Sens s) { return s == Sens::Croissant ? QLatin1Char('+') : QLatin1Char('-'); }

} // namespace sens
