/*
 * Joins the disk to the two text formats; nothing here takes a lock, so a caller that reads,
 * changes and writes back must hold it throughout.
 */
#include "classe/fichiersEleve.h"

#include "commun/fichierTexte.h"
#include "regles/fichierParam.h"

namespace fichiersEleve {

QStringList lignesEleve(const QString &chemin)
{
    fichierTexte::Bornes bornes;
    bornes.tailleMax = 4 * 1024 * 1024;
    bornes.ligneMax = 4 * 1024;
    bornes.controlesRefuses = true;
    bornes.lienRefuse = true;
    return fichierTexte::lireLignes(chemin, bornes);
}

// The path serves only to name the file: the disk is not read again, so what is parsed is exactly
// the lines the caller holds.
fichierEleve::Contenu contenu(const QString &chemin, const QStringList &lignes)
{
    return fichierEleve::depuisLignes(fichierTexte::nomAffiche(chemin), lignes);
}

fichierEleve::Contenu lireEleve(const QString &chemin) { return contenu(chemin, lignesEleve(chemin)); }

ParametresIndividuels lireParametres(const QString &chemin)
{
    return fichierParam::depuisLignes(fichierTexte::lireLignes(chemin));
}

void ecrireParametres(const QString &chemin, const ParametresIndividuels &parametres)
{
    fichierTexte::ecrireLignes(chemin, fichierParam::versLignes(parametres));
}

} // namespace fichiersEleve
