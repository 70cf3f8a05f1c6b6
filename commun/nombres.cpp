#include "commun/nombres.h"

#include "commun/erreur.h"

namespace nombres {

int versEntier(const QString &texte)
{
    // Only an optional minus sign and the digits 0 to 9: no blanks, no plus
    // sign, no thousands separator, nothing after a NUL (which the conversion
    // below would stop at), so what is accepted here is what is written back.
    const qsizetype debut = texte.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool chiffres = texte.size() > debut;
    for (qsizetype i = debut; chiffres && i < texte.size(); ++i)
        chiffres = texte.at(i) >= QLatin1Char('0') && texte.at(i) <= QLatin1Char('9');
    bool ok = false;
    const int valeur = chiffres ? texte.toInt(&ok, 10) : 0;
    if (!ok)
        throw ErreurSuites(QStringLiteral("« %1 » n'est pas un nombre entier valide.").arg(texte));
    return valeur;
}

} // namespace nombres
