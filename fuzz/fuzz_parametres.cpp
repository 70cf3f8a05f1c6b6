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
    EXIGER(c.cases >= reglesParam::casesMinimum && c.cases <= reglesParam::casesMaximum);
    EXIGER(c.pas >= 1 && c.pas <= reglesParam::pasMaximum);
    EXIGER(c.vides >= reglesParam::videsMinimum && c.vides <= reglesParam::videsMaximum);
    EXIGER(c.de >= 0 && c.de <= reglesParam::deMaximum);
    EXIGER(reglesParam::etendueSuffisante(c.cases, c.pas, c.de, c.a));
    EXIGER(reglesParam::controler(c.parametres).corrections.isEmpty());

    // The panel's fields read the same texts one by one.
    for (const QString &champ : ecrites) {
        if (const auto v = reglesParam::lirePas(champ))
            EXIGER(*v >= 1 && *v <= reglesParam::pasMaximum);
        if (const auto v = reglesParam::lireDe(champ))
            EXIGER(*v >= 0 && *v <= reglesParam::deMaximum);
        if (const auto v = reglesParam::lireA(champ))
            EXIGER(*v >= 0);
    }
    return 0;
}
