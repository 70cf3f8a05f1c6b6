// The parameter file of the chosen pupil, seen from the window.
#include "app/Unit1.h"

#include "app/fichierTexte.h"
#include "params/fichierParam.h"

void TForm1::creerParametres(const QString &nom)
{
    fichierParam::ecrire(fichierParam::chemin(m_etat.dossierParam, nom), fichierParam::nouvelEleve());
}

void TForm1::sauverParametres(const QString &nom)
{
    fichierParam::ecrire(fichierParam::chemin(m_etat.dossierParam, nom), m_etat.parametres);
}

void TForm1::chargeParametres(const QString &nom)
{
    // A parameter file always lies directly in its folder.
    if (!fichierParam::nomSansSeparateur(nom))
        return;
    const QString chemin = fichierParam::chemin(m_etat.dossierParam, nom);
    if (!fichierTexte::fichierExiste(chemin))
        return;
    m_etat.parametres = fichierParam::lire(chemin);
}
