// A pupil's file as read from the disk: any bytes load or are refused with a
// message; what loads has the level its second line says.

#include "commun/fichierTexte.h"
#include "commun/nombres.h"
#include "commun/erreur.h"
#include "entree.h"
#include "regles/fichierEleve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t taille)
{
    const QStringList lignes = fichierTexte::decouper(texteDe(octets, taille));
    try {
        const fichierEleve::Contenu c = fichierEleve::depuisLignes(QStringLiteral("Paul"), lignes);
        EXIGER(c.niveau == nombres::versEntier(lignes.at(1)));
        EXIGER(c.historique == lignes.mid(2));
        EXIGER(c.derniereLigne == lignes.constLast());
    } catch (const ErreurSuites &e) {
        EXIGER(!e.texte().isEmpty());
    }
    return 0;
}
