#include "regles/francais.h"

namespace francais {
namespace {

// The letter without its accents: É → E, Œ stays Œ (a vowel of its own).
QChar lettreDeBase(QChar c)
{
    const QString decomposee = QString(c).normalized(QString::NormalizationForm_D);
    return decomposee.isEmpty() ? c : decomposee.front().toLower();
}

bool voyelle(QChar c)
{
    static const QString voyelles = QStringLiteral("aeiouæœ");
    return voyelles.contains(lettreDeBase(c));
}

} // namespace

QString de(const QString &nom)
{
    bool elision = false;
    if (!nom.isEmpty()) {
        const QChar premiere = lettreDeBase(nom.front());
        if (premiere == QLatin1Char('y'))
            elision = nom.size() > 1 && nom.at(1).isLetter() && !voyelle(nom.at(1));
        else
            elision = voyelle(nom.front());
    }
    return (elision ? QStringLiteral("d'") : QStringLiteral("de ")) + nom;
}

} // namespace francais
