#include "pupils/classe.h"

#include "app/fichierTexte.h"
#include "app/plateforme.h"
#include "params/fichierParam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A save younger than this may belong to another copy of the program working
// on the same folder; an older one was cut short and is only litter.
constexpr int ageRestesSecondes = 3600;

} // namespace

Classe::Classe(const QString &dossierEleves)
    : m_dossierEleves(dossierEleves), m_dossierParam(dossierEleves + QStringLiteral("Param/"))
{
}

QStringList Classe::listerEleves() const
{
    QDir().mkpath(m_dossierEleves);
    fichierTexte::nettoyerTravail(m_dossierEleves, ageRestesSecondes);
    fichierTexte::nettoyerTravail(m_dossierParam, ageRestesSecondes);
    return registre::listerEleves(m_dossierEleves);
}

registre::Refus Classe::inscrire(const QString &nom) const
{
    QDir dossiers;
    if (!dossiers.exists(m_dossierEleves))
        dossiers.mkdir(m_dossierEleves);
    if (!dossiers.exists(m_dossierParam))
        dossiers.mkdir(m_dossierParam);
    const registre::Refus refus =
        registre::examinerNom(nom, registre::inviteInscription, m_dossierEleves, m_dossierParam);
    if (refus.refuse)
        return refus;
    const QString chemin = fichierEleve::chemin(m_dossierEleves, nom);
    const bool nouveau = !QFileInfo::exists(chemin);
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(QStringLiteral("1")));
    try {
        creerParametres(nom);
    } catch (const ErreurSuites &) {
        // A pupil without a parameter file would play with the set of the
        // pupil chosen before, and could not be registered again: the
        // registration is undone whole. A file that was there stays.
        if (nouveau)
            QFile::remove(chemin);
        throw;
    }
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

void Classe::enregistrerPartie(const QString &nom, int niveau, const QString &ligneResultat) const
{
    // The file as it is now, not as it was shown: a history the pupil typed
    // over on screen must not replace the one on disk.
    const fichierEleve::Contenu contenu = lireEleve(nom);
    fichierTexte::ecrireLignes(fichierEleve::chemin(m_dossierEleves, nom),
                               fichierEleve::avecResultat(niveau, contenu.historique, ligneResultat));
}

std::optional<Parametres> Classe::lireParametres(const QString &nom) const
{
    // A parameter file always lies directly in its folder.
    if (!fichierParam::nomSansSeparateur(nom))
        return std::nullopt;
    const QString chemin = fichierParam::chemin(m_dossierParam, nom);
    if (!fichierTexte::fichierExiste(chemin))
        return std::nullopt;
    return fichierParam::lire(chemin);
}

void Classe::sauverParametres(const QString &nom, const Parametres &parametres) const
{
    fichierParam::ecrire(fichierParam::chemin(m_dossierParam, nom), parametres);
}

void Classe::creerParametres(const QString &nom) const
{
    fichierParam::ecrire(fichierParam::chemin(m_dossierParam, nom), fichierParam::nouvelEleve());
}

DureePartie Classe::dureePour(const QString &nom) const { return DureesClasse(m_dossierEleves).dureePour(nom); }
