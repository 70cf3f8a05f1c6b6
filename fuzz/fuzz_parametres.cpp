// A parameter file, then the check of its set: any set is made playable, and
// a set made playable needs no further correction.

#include "commun/fichierTexte.h"
#include "entree.h"
#include "regles/fichierParam.h"
#include "regles/reglesParam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    const QString texte = texteDe(octets, taille);
    const QStringList lues = fichierTexte::decouper(texte);
    const ParametresIndividuels p = fichierParam::depuisLignes(lues);
    // The set writes back the nine lines it was read from, whatever they said.
    const QStringList ecrites = fichierParam::versLignes(p);
    EXIGER(ecrites.size() == 9);
    for (int i = 0; i < 9; ++i)
        EXIGER(ecrites.at(i) == (i < lues.size() ? lues.at(i) : QString()));
    const reglesParam::Controle c = reglesParam::controler(p);
    EXIGER(c.nbCases >= reglesParam::nbCasesMinimum && c.nbCases <= reglesParam::nbCasesMaximum);
    EXIGER(c.ecart >= 1 && c.ecart <= reglesParam::plafondEcart);
    EXIGER(c.pourcentVides >= reglesParam::pourcentVidesMinimum && c.pourcentVides <= reglesParam::pourcentVidesMaximum);
    EXIGER(c.mini >= 0 && c.mini <= reglesParam::plafondMini);
    EXIGER(reglesParam::etendueSuffisante(c.nbCases, c.ecart, c.mini, c.maxi));
    EXIGER(reglesParam::controler(c.parametres).corrections.isEmpty());

    // The panel's fields read the same texts one by one.
    for (const QString &champ : ecrites) {
        if (const auto v = reglesParam::lireEcart(champ))
            EXIGER(*v >= 1 && *v <= reglesParam::plafondEcart);
        if (const auto v = reglesParam::lireMini(champ))
            EXIGER(*v >= 0 && *v <= reglesParam::plafondMini);
        if (const auto v = reglesParam::lireMaxi(champ))
            EXIGER(*v >= 0);
    }
    return 0;
}
