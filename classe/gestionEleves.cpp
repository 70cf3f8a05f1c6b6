#include "classe/gestionEleves.h"

#include "classe/enregistrement.h"
#include "classe/fichiersEleve.h"
#include "classe/registre.h"
#include "classe/reglagesClasse.h"
#include "classe/transaction.h"
#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "commun/verrou.h"
#include "regles/fichierEleve.h"
#include "regles/niveaux.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace gestionEleves {

namespace {

const QString formatJour = QStringLiteral("yyyy-MM-dd");
// The hidden settings that keep a line per pupil.
const QStringList reglagesParEleve{QStringLiteral("polices.ini"), QStringLiteral("durees.ini")};

// Every refusal of a command says so: the command is all or nothing.
const QString rienChange = QStringLiteral(" Rien n'a été changé.");

[[noreturn]] void refuser(const QString &texte) { throw ErreurSuites(texte + rienChange); }

void exigerEleve(const DossierClasse &classe, const QString &nom)
{
    if (!registre::nomSansSeparateur(nom) || !fichierTexte::fichierExiste(classe.eleve(nom)))
        refuser(QStringLiteral("Le fichier de l'élève « %1 » est introuvable. Il a peut-être été renommé ou "
                               "supprimé : cliquez sur « Actualiser », puis recommencez.")
                    .arg(fichierTexte::nomAffiche(classe.eleve(nom))));
}



// The locks of a command, taken in the one order: pupils' files, then
// parameter files, then settings, each list given apart.
using Verrous = VerrousEnOrdre;

const QString archivesRelatif = QStringLiteral(".classe/archives/");
const QString retiresRelatif = QStringLiteral(".classe/retires/");

QStringList joursArchives(const DossierClasse &classe)
{
    return QDir(classe.chemin(archivesRelatif)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QStringList reglages(const DossierClasse &classe)
{
    QStringList r;
    for (const QString &f : reglagesParEleve)
        r.append(classe.interne() + f);
    return r;
}

// The pupil's archive of that day in this class folder.
QString cheminArchive(const DossierClasse &classe, const QString &jour, const QString &nom)
{
    return classe.chemin(archivesRelatif + jour + QLatin1Char('/') + nom);
}

// The pupils' lines of a settings file, refused when it cannot be read: it
// would otherwise be written back without the other pupils' lines.
QMap<QString, QString> lireReglage(const QString &chemin, QString &commentaire)
{
    std::optional<QMap<QString, QString>> valeurs = reglagesClasse::lireParEleve(chemin, commentaire);
    if (!valeurs)
        refuser(QStringLiteral("Le fichier « %1 » ne peut pas être lu. Vérifiez qu'il est accessible, puis "
                               "recommencez.")
                    .arg(fichierTexte::nomAffiche(chemin)));
    return *std::move(valeurs);
}

using Pas = Transaction::Pas;

// A file of the pupil moves: made at its new place, then set aside at the old one.
void deplacerFichier(QList<Pas> &pas, const QString &de, const QString &vers, const QStringList &lignes)
{
    pas.append({Pas::Genre::Creer, vers, lignes});
    pas.append({Pas::Genre::Retirer, de, {}});
}

// The steps that move the pupil's files from one class folder to the other:
// his file, his parameter file, his archives. Read now, under the locks.
void deplacerFichiers(QList<Pas> &pas, const DossierClasse &de, const QString &nom, const DossierClasse &vers,
                      const QString &nouveau)
{
    deplacerFichier(pas, de.eleve(nom), vers.eleve(nouveau), fichiersEleve::lignesEleve(de.eleve(nom)));
    if (const QString param = de.parametres(nom); fichierTexte::fichierExiste(param))
        deplacerFichier(pas, param, vers.parametres(nouveau), fichierTexte::lireLignes(param));
    for (const QString &jour : joursArchives(de))
        if (const QString archive = cheminArchive(de, jour, nom); fichierTexte::fichierExiste(archive))
            deplacerFichier(pas, archive, cheminArchive(vers, jour, nouveau), fichierTexte::lireLignes(archive));
}

// The steps that move the pupil's lines of the hidden settings (fonts, game
// lengths) under his new name, or into the other class.
void deplacerReglages(QList<Pas> &pas, const DossierClasse &de, const QString &nom, const DossierClasse &vers,
                      const QString &nouveau)
{
    const bool memeClasse = de.memeDossier(vers);
    for (const QString &f : reglagesParEleve) {
        const QString source = de.interne() + f;
        QString commentaire;
        QMap<QString, QString> valeurs = lireReglage(source, commentaire);
        if (!valeurs.contains(nom))
            continue;
        const QString valeur = valeurs.take(nom);
        if (memeClasse) {
            valeurs.insert(nouveau, valeur);
            pas.append({Pas::Genre::Remplacer, source, reglagesClasse::lignesParEleve(valeurs, commentaire)});
            continue;
        }
        pas.append({Pas::Genre::Remplacer, source, reglagesClasse::lignesParEleve(valeurs, commentaire)});
        const QString cible = vers.interne() + f;
        QString commentaireCible = commentaire;
        QMap<QString, QString> autres = lireReglage(cible, commentaireCible);
        autres.insert(nouveau, valeur);
        pas.append({Pas::Genre::Remplacer, cible, reglagesClasse::lignesParEleve(autres, commentaireCible)});
    }
}

// The pupil's files from one class folder to another (or the same one under
// a new name), all or nothing, under the locks of every file it touches,
// taken in the one order.
void transporterEleve(const DossierClasse &de, const QString &nom, const DossierClasse &vers, const QString &nouveau)
{
    fichierTexte::creerDossier(vers.param());
    Verrous v;
    v.prendre({de.eleve(nom), vers.eleve(nouveau)});
    v.prendre({de.parametres(nom), vers.parametres(nouveau)});
    v.prendre(reglages(de) + reglages(vers));
    // Looked at again under the locks: another PC may have changed the
    // folder. A pupil registered meanwhile under the new name makes the
    // transaction refuse to write over his file.
    exigerEleve(de, nom);
    QList<Pas> pas;
    deplacerFichiers(pas, de, nom, vers, nouveau);
    deplacerReglages(pas, de, nom, vers, nouveau);
    Transaction::faireTout(de, pas, vers);
}

} // namespace

QString Archive::libelle() const
{
    const QString date = jour.toString(QStringLiteral("dd/MM/yyyy"));
    return retires ? QStringLiteral("Élèves retirés le %1").arg(date) : QStringLiteral("Archive du %1").arg(date);
}

DossierClasse dossierArchive(const DossierClasse &classe, const QDate &jour)
{
    return DossierClasse(classe.chemin(archivesRelatif + jour.toString(formatJour)));
}

DossierClasse dossierRetires(const DossierClasse &classe, const QDate &jour)
{
    return DossierClasse(classe.chemin(retiresRelatif + jour.toString(formatJour)));
}

QList<Archive> archives(const DossierClasse &classe)
{
    QList<Archive> liste;
    for (const bool retires : {false, true}) {
        const QString parent = classe.chemin(retires ? retiresRelatif : archivesRelatif);
        for (const QString &nom : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDate jour = QDate::fromString(nom, formatJour);
            if (jour.isValid())
                liste.append({jour, retires, DossierClasse(parent + nom)});
        }
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Archive &a, const Archive &b) {
        return a.jour != b.jour ? a.jour > b.jour : !a.retires && b.retires;
    });
    return liste;
}

void changerNiveau(const DossierClasse &classe, const QString &nom, int niveau)
{
    if (niveau < 1 || niveau > niveauMaximum)
        refuser(QStringLiteral("Le niveau va de 1 à %1.").arg(niveauMaximum));
    exigerEleve(classe, nom);
    enregistrement::changerNiveau(classe, nom, niveau);
}

// One pupil's new school year, in the transaction: his result lines after
// those archived that day, his file back to its heading.
void archiverEleve(Transaction &t, const DossierClasse &classe, const QString &nom, bool niveauUn,
                   const DossierClasse &archive)
{
    exigerEleve(classe, nom);
    const QString chemin = classe.eleve(nom);
    const QStringList lignes = fichiersEleve::lignesEleve(chemin);
    const fichierEleve::Contenu contenu = fichiersEleve::contenu(chemin, lignes);
    QStringList resultats;
    for (const QString &l : contenu.historique)
        if (l != fichierEleve::entete && !l.trimmed().isEmpty())
            resultats.append(l);
    const QString niveau = niveauUn ? QStringLiteral("1") : lignes.at(1);
    if (resultats.isEmpty() && niveau == lignes.at(1))
        return;
    if (!resultats.isEmpty()) {
        // A second archive the same day comes after the first.
        const QString fichierArchive = archive.eleve(nom);
        if (fichierTexte::fichierExiste(fichierArchive)) {
            QStringList avant = fichierTexte::lireLignes(fichierArchive);
            if (avant.size() >= 2)
                avant[1] = lignes.at(1);
            t.remplacer(fichierArchive, avant + resultats);
        } else {
            t.creer(fichierArchive, QStringList{lignes.at(0), lignes.at(1), fichierEleve::entete} + resultats);
        }
    }
    t.remplacer(chemin, {lignes.at(0), niveau, fichierEleve::entete});
}

void archiver(const DossierClasse &classe, const QStringList &noms, bool niveauUn, const QDate &jour)
{
    for (const QString &nom : noms)
        exigerEleve(classe, nom);
    const DossierClasse archive = dossierArchive(classe, jour);
    Verrous v;
    QStringList fichiers;
    for (const QString &nom : noms)
        fichiers.append(classe.eleve(nom));
    v.prendre(fichiers);
    Transaction t(classe);
    for (const QString &nom : noms)
        archiverEleve(t, classe, nom, niveauUn, archive);
    t.valider();
}

void renommer(const DossierClasse &classe, const QString &nom, const QString &nouveau)
{
    if (nouveau == nom)
        return;
    exigerEleve(classe, nom);
    registre::exigerNom(nouveau, classe,
                        QStringLiteral("Le nom « %1 » ne peut pas servir : il est vide, contient « / » ou « \\ », "
                                       "ou un élève porte déjà ce nom.")
                            .arg(nouveau),
                        rienChange);
    transporterEleve(classe, nom, classe, nouveau);
}

void deplacer(const DossierClasse &classe, const QString &nom, const QString &autreDossier)
{
    const DossierClasse vers(QDir::cleanPath(QFileInfo(autreDossier).absoluteFilePath()));
    exigerEleve(classe, nom);
    if (!QFileInfo(vers.racine()).isDir())
        refuser(QStringLiteral("Le dossier « %1 » n'existe pas.").arg(QDir::toNativeSeparators(vers.racine())));
    if (QFileInfo(vers.racine()).canonicalFilePath() == QFileInfo(classe.racine()).canonicalFilePath())
        refuser(QStringLiteral("L'élève « %1 » est déjà dans cette classe.").arg(nom));
    // Its class's Param folder, or any folder inside a class, would file the
    // pupil where no class lists him.
    if (const QString refus = DossierClasse::refusCommeClasse(vers.racine()); !refus.isEmpty())
        refuser(refus);
    fichierTexte::creerDossier(vers.param());
    registre::exigerNom(nom, vers,
                        QStringLiteral("Un élève « %1 » est déjà inscrit dans le dossier « %2 ».")
                            .arg(nom, QDir::toNativeSeparators(vers.racine())),
                        rienChange);
    transporterEleve(classe, nom, vers, nom);
}

void retirer(const DossierClasse &classe, const QString &nom, const QDate &jour)
{
    exigerEleve(classe, nom);
    const DossierClasse vers = dossierRetires(classe, jour);
    if (!fichierTexte::creerDossier(vers.param()))
        refuser(QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(fichierTexte::nomAffiche(vers.racine())));
    transporterEleve(classe, nom, vers, nom);
}

} // namespace gestionEleves
