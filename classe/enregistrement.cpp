#include "classe/enregistrement.h"

#include "classe/fichiersEleve.h"
#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "commun/verrou.h"
#include "regles/fichierParam.h"
#include "regles/niveaux.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace enregistrement {

namespace {

// The one read-change-write of a pupil's file: under its lock, from the file
// as it is on the disk now; `changer` edits the lines and what they say.
// `quoi` begins the message when the file is gone.
fichierEleve::Contenu modifierEleve(const DossierClasse &dossier, const QString &nom, const QString &quoi,
                                    const std::function<void(QStringList &, fichierEleve::Contenu &)> &changer)
{
    const QString chemin = dossier.eleve(nom);
    const Verrou verrou(chemin);
    if (QFileInfo(chemin).isDir())
        throw ErreurSuites(QStringLiteral("%1 : un dossier porte le nom de l'élève « %2 » (« %3 ») à la place de "
                                          "son fichier. Renommez ou déplacez ce dossier, remettez le fichier de "
                                          "l'élève à sa place, puis recommencez.")
                               .arg(quoi, nom, fichierTexte::nomAffiche(chemin)));
    if (!fichierTexte::fichierExiste(chemin))
        throw ErreurSuites(QStringLiteral("%1 : le fichier de l'élève « %2 » est "
                                          "introuvable. Il a peut-être été renommé ou supprimé ; choisissez de "
                                          "nouveau l'élève dans la liste (ou inscrivez-le), puis recommencez.")
                               .arg(quoi, fichierTexte::nomAffiche(chemin)));
    QStringList lignes = fichiersEleve::lignesEleve(chemin);
    fichierEleve::Contenu contenu = fichiersEleve::contenu(chemin, lignes);
    changer(lignes, contenu);
    // Only the level line changes: the marker and every other line stay as
    // the file holds them.
    lignes[1] = QString::number(contenu.niveau);
    fichierTexte::ecrireLignes(chemin, lignes);
    contenu.historique = lignes.mid(2);
    contenu.derniereLigne = lignes.constLast();
    return contenu;
}

} // namespace

fichierEleve::Contenu enregistrerPartie(const DossierClasse &dossier, const QString &nom,
                                        const QString &ligneResultat, bool niveauGagne,
                                        std::optional<int> niveauChoisi, std::optional<int> niveauLu)
{
    return modifierEleve(dossier, nom, QStringLiteral("Impossible d'enregistrer la partie"),
                         [&](QStringList &lignes, fichierEleve::Contenu &contenu) {
                             lignes.append(ligneResultat);
                             // Changed since the game began: that decision stands.
                             if (niveauLu && contenu.niveau != *niveauLu)
                                 return;
                             if (niveauChoisi)
                                 contenu.niveau = *niveauChoisi;
                             // A won game steps from the rung it was played at: a level
                             // read beyond the ladder (hand-edited, up to 2147483647)
                             // never overflows, and what is stored then is 2 to 53.
                             // Otherwise the level read stays as it is (a game on
                             // individual parameters never changes it).
                             if (niveauGagne)
                                 contenu.niveau = niveauJouable(contenu.niveau) + 1;
                         });
}

fichierEleve::Contenu changerNiveau(const DossierClasse &dossier, const QString &nom, int niveau)
{
    return modifierEleve(dossier, nom, QStringLiteral("Impossible de changer le niveau"),
                         [niveau](QStringList &, fichierEleve::Contenu &contenu) { contenu.niveau = niveau; });
}

bool inscrire(const DossierClasse &dossier, const QString &nom)
{
    const QString eleve = dossier.eleve(nom);
    const QString parametres = dossier.parametres(nom);
    // Always the pupil's lock first, then the parameters': no two copies can
    // wait on each other.
    const Verrou verrouEleve(eleve);
    if (fichierTexte::fichierExiste(eleve))
        return false;
    const Verrou verrouParametres(parametres);
    fichiersEleve::ecrireParametres(parametres, fichierParam::nouvelEleve());
    try {
        fichierTexte::ecrireLignes(eleve, fichierEleve::nouveau(QStringLiteral("1")));
    } catch (const ErreurSuites &) {
        QFile::remove(parametres);
        throw;
    }
    return true;
}

void sauverParametres(const DossierClasse &dossier, const QString &nom, const ParametresIndividuels &parametres)
{
    const QString chemin = dossier.parametres(nom);
    const Verrou verrou(chemin);
    fichiersEleve::ecrireParametres(chemin, parametres);
}

ParametresIndividuels lireParametres(const DossierClasse &dossier, const QString &nom, bool *cree)
{
    if (cree)
        *cree = false;
    const QString chemin = dossier.parametres(nom);
    // A save replaces the file whole by a rename: a read needs no lock.
    if (fichierTexte::fichierExiste(chemin))
        return fichiersEleve::lireParametres(chemin);
    const ParametresIndividuels defaut = fichierParam::nouvelEleve();
    try {
        const Verrou verrou(chemin);
        // Another copy may have made it while this one waited.
        if (fichierTexte::fichierExiste(chemin))
            return fichiersEleve::lireParametres(chemin);
        fichiersEleve::ecrireParametres(chemin, defaut);
        if (cree)
            *cree = true;
    } catch (const ErreurSuites &) {
        // Played with the default set all the same; the next save of the
        // parameters will say what is wrong with the folder.
    }
    return defaut;
}

} // namespace enregistrement
