#include "classe/classe.h"

#include "classe/dureesClasse.h"
#include "commun/fichierTexte.h"
#include "commun/plateforme.h"
#include "commun/systeme.h"
#include "regles/fichierParam.h"
#include "classe/enregistrement.h"
#include "classe/policesEleves.h"
#include "classe/transaction.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A save younger than this may belong to another copy of the program working
// on the same folder; an older one was cut short and is only litter.
constexpr int ageRestesSecondes = 3600;

} // namespace

QString Classe::dossierPersonnel() { return plateforme::dossierPersonnel() + QLatin1Char('/') + dossierElevesDefaut; }

Classe::Classe(const QString &dossierEleves)
    : m_dossierEleves(dossierEleves), m_dossierParam(dossierEleves + QStringLiteral("Param/"))
{
}

QStringList Classe::listerEleves() const
{
    QDir().mkpath(m_dossierEleves);
    // A teacher's command cut short (the program killed during a rename) is
    // finished or undone before anybody is listed.
    Transaction::reprendre(m_dossierEleves);
    fichierTexte::nettoyerTravail(m_dossierEleves, ageRestesSecondes);
    fichierTexte::nettoyerTravail(m_dossierParam, ageRestesSecondes);
    return registre::listerEleves(m_dossierEleves);
}

registre::Refus Classe::inscrire(const QString &nom) const
{
    QDir().mkpath(m_dossierParam);
    registre::Refus refus = registre::examinerNom(nom, registre::inviteInscription, m_dossierEleves, m_dossierParam);
    if (refus.refuse)
        return refus;
    // Another PC may have registered the same name since the check: nothing
    // is written over, and the pupil is simply there.
    enregistrement::inscrire(m_dossierEleves, m_dossierParam, nom);
    return refus;
}

bool Classe::aUnFichier(const QString &nom) const
{
    return fichierParam::nomSansSeparateur(nom)
        && fichierTexte::fichierExiste(fichierEleve::chemin(m_dossierEleves, nom));
}

fichierEleve::Contenu Classe::lireEleve(const QString &nom) const
{
    return fichierEleve::lire(fichierEleve::chemin(m_dossierEleves, nom));
}

fichierEleve::Contenu Classe::enregistrerPartie(const QString &nom, const QString &ligneResultat, bool niveauGagne,
                                                std::optional<int> niveauChoisi) const
{
    return enregistrement::enregistrerPartie(m_dossierEleves, nom, ligneResultat, niveauGagne, niveauChoisi);
}

std::optional<ParametresIndividuels> Classe::lireParametres(const QString &nom) const
{
    // A parameter file always lies directly in its folder, and belongs to a pupil.
    if (!aUnFichier(nom))
        return std::nullopt;
    return enregistrement::lireParametres(m_dossierParam, nom);
}

void Classe::sauverParametres(const QString &nom, const ParametresIndividuels &parametres) const
{
    enregistrement::sauverParametres(m_dossierParam, nom, parametres);
}

void Classe::creerParametres(const QString &nom) const { sauverParametres(nom, fichierParam::nouvelEleve()); }

QString Classe::policeDe(const QString &nom) const { return PolicesEleves(m_dossierEleves).policeDe(nom); }

void Classe::retenirPolice(const QString &nom, const QString &police) const
{
    PolicesEleves(m_dossierEleves).retenir(nom, police);
}

DureePartie Classe::dureePour(const QString &nom) const { return DureesClasse(m_dossierEleves).dureePour(nom); }
