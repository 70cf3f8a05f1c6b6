// Whole numbers: a text is accepted only when it is the number, written with
// an optional minus sign and digits, nothing else.

#include "commun/nombres.h"
#include "commun/erreur.h"
#include "entree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    const QString texte = texteDe(octets, taille);
    try {
        const int valeur = nombres::versEntier(texte);
        for (qsizetype i = 0; i < texte.size(); ++i)
            EXIGER((texte.at(i) >= QLatin1Char('0') && texte.at(i) <= QLatin1Char('9'))
                   || (i == 0 && texte.at(i) == QLatin1Char('-')));
        EXIGER(nombres::versEntier(QString::number(valeur)) == valeur);
    } catch (const ErreurSuites &) {
    }
    return 0;
}
