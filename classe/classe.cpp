#include "classe/classe.h"

#include "classe/dureesClasse.h"
#include "classe/enregistrement.h"
#include "classe/fichiersEleve.h"
#include "classe/policesEleves.h"
#include "classe/transaction.h"
#include "commun/fichierTexte.h"

#include <QDir>

namespace {

// A save younger than this may belong to another copy of the program working
// on the same folder; an older one was cut short and is only litter.
constexpr int ageRestesSecondes = 3600;

} // namespace

Classe::Classe(const DossierClasse &dossier) : m_dossier(dossier) {}

QStringList Classe::listerEleves(QStringList *avertissements) const
{
    fichierTexte::creerDossier(m_dossier.racine());
    // A teacher's command cut short (the program killed during a rename) is
    // finished or undone before anybody is listed.
    const QStringList reprise = Transaction::reprendre(m_dossier);
    if (avertissements)
        *avertissements = reprise;
    fichierTexte::nettoyerTravail(m_dossier.racine(), ageRestesSecondes);
    fichierTexte::nettoyerTravail(m_dossier.param(), ageRestesSecondes);
    return registre::listerEleves(m_dossier);
}

registre::Refus Classe::inscrire(const QString &nom) const
{
    fichierTexte::creerDossier(m_dossier.param());
    registre::Refus refus = registre::examinerNom(nom, registre::inviteInscription, m_dossier);
    if (refus.refuse)
        return refus;
    // Another PC may have registered the same name since the check: nothing
    // is written over, and the pupil is simply there.
    enregistrement::inscrire(m_dossier, nom);
    return refus;
}

bool Classe::aUnFichier(const QString &nom) const
{
    return registre::nomSansSeparateur(nom) && fichierTexte::fichierExiste(m_dossier.eleve(nom));
}

fichierEleve::Contenu Classe::lireEleve(const QString &nom) const
{
    return fichiersEleve::lireEleve(m_dossier.eleve(nom));
}

fichierEleve::Contenu Classe::enregistrerPartie(const QString &nom, const QString &ligneResultat, bool niveauGagne,
                                                std::optional<int> niveauChoisi, int niveauLu) const
{
    return enregistrement::enregistrerPartie(m_dossier, nom, ligneResultat, niveauGagne, niveauChoisi, niveauLu);
}

std::optional<ParametresIndividuels> Classe::lireParametres(const QString &nom) const
{
    // A parameter file always lies directly in its folder, and belongs to a pupil.
    if (!aUnFichier(nom))
        return std::nullopt;
    return enregistrement::lireParametres(m_dossier, nom);
}

void Classe::sauverParametres(const QString &nom, const ParametresIndividuels &parametres) const
{
    enregistrement::sauverParametres(m_dossier, nom, parametres);
}

QString Classe::policeDe(const QString &nom) const { return PolicesEleves(m_dossier).policeDe(nom); }

void Classe::retenirPolice(const QString &nom, const QString &police) const
{
    PolicesEleves(m_dossier).retenir(nom, police);
}

DureePartie Classe::dureePour(const QString &nom) const { return DureesClasse(m_dossier).dureePour(nom); }
