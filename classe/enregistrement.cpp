#include "classe/enregistrement.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"
#include "commun/verrou.h"
#include "regles/fichierParam.h"

#include <QFile>
#include <QFileInfo>

namespace enregistrement {

fichierEleve::Contenu enregistrerPartie(const QString &dossierEleves, const QString &nom,
                                        const QString &ligneResultat, bool niveauGagne,
                                        std::optional<int> niveauChoisi)
{
    const QString chemin = fichierEleve::chemin(dossierEleves, nom);
    const Verrou verrou(chemin);
    if (QFileInfo(chemin).isDir())
        throw ErreurSuites(QStringLiteral("Impossible d'enregistrer la partie : un dossier porte le nom de l'élève "
                                          "« %1 » (« %2 ») à la place de son fichier. Renommez ou déplacez ce "
                                          "dossier, remettez le fichier de l'élève à sa place, puis recommencez.")
                               .arg(nom, fichierTexte::nomAffiche(chemin)));
    if (!fichierTexte::fichierExiste(chemin))
        throw ErreurSuites(QStringLiteral("Impossible d'enregistrer la partie : le fichier de l'élève « %1 » est "
                                          "introuvable. Il a peut-être été renommé ou supprimé ; choisissez de "
                                          "nouveau l'élève dans la liste (ou inscrivez-le), puis recommencez.")
                               .arg(fichierTexte::nomAffiche(chemin)));
    QStringList lignes = fichierEleve::lireLignes(chemin);
    fichierEleve::Contenu contenu = fichierEleve::depuisLignes(chemin, lignes);
    if (niveauChoisi)
        contenu.niveau = *niveauChoisi;
    if (niveauGagne)
        ++contenu.niveau;
    // Only the level line changes: the marker and every other line stay as
    // the file holds them.
    lignes[1] = QString::number(contenu.niveau);
    lignes.append(ligneResultat);
    fichierTexte::ecrireLignes(chemin, lignes);
    contenu.historique = lignes.mid(2);
    contenu.derniereLigne = ligneResultat;
    return contenu;
}

bool inscrire(const QString &dossierEleves, const QString &dossierParam, const QString &nom)
{
    const QString eleve = fichierEleve::chemin(dossierEleves, nom);
    const QString parametres = fichierParam::chemin(dossierParam, nom);
    // Always the pupil's lock first, then the parameters': no two copies can
    // wait on each other.
    const Verrou verrouEleve(eleve);
    if (fichierTexte::fichierExiste(eleve))
        return false;
    const Verrou verrouParametres(parametres);
    fichierParam::ecrire(parametres, fichierParam::nouvelEleve());
    try {
        fichierTexte::ecrireLignes(eleve, fichierEleve::nouveau(QStringLiteral("1")));
    } catch (const ErreurSuites &) {
        QFile::remove(parametres);
        throw;
    }
    return true;
}

void sauverParametres(const QString &dossierParam, const QString &nom, const ParametresIndividuels &parametres)
{
    const QString chemin = fichierParam::chemin(dossierParam, nom);
    const Verrou verrou(chemin);
    fichierParam::ecrire(chemin, parametres);
}

ParametresIndividuels lireParametres(const QString &dossierParam, const QString &nom, bool *cree)
{
    if (cree)
        *cree = false;
    const QString chemin = fichierParam::chemin(dossierParam, nom);
    // A save replaces the file whole by a rename: a read needs no lock.
    if (fichierTexte::fichierExiste(chemin))
        return fichierParam::lire(chemin);
    const ParametresIndividuels defaut = fichierParam::nouvelEleve();
    try {
        const Verrou verrou(chemin);
        // Another copy may have made it while this one waited.
        if (fichierTexte::fichierExiste(chemin))
            return fichierParam::lire(chemin);
        fichierParam::ecrire(chemin, defaut);
        if (cree)
            *cree = true;
    } catch (const ErreurSuites &) {
        // Played with the default set all the same; the next save of the
        // parameters will say what is wrong with the folder.
    }
    return defaut;
}

} // namespace enregistrement
