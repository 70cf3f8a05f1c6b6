#include "classe/gestionEleves.h"

#include "classe/dossierClasse.h"
#include "classe/enregistrement.h"
#include "classe/registre.h"
#include "classe/transaction.h"
#include "commun/fichierTexte.h"
#include "commun/plateforme.h"
#include "commun/verrou.h"
#include "regles/fichierEleve.h"
#include "regles/fichierParam.h"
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

QString dossierParam(const QString &dossierEleves) { return dossierEleves + QStringLiteral("Param/"); }
QString avecBarre(const QString &d) { return d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/'); }

[[noreturn]] void refuser(const QString &texte) { throw ErreurSuites(texte + QStringLiteral(" Rien n'a été changé.")); }

void exigerEleve(const QString &dossierEleves, const QString &nom)
{
    if (!fichierParam::nomSansSeparateur(nom)
        || !fichierTexte::fichierExiste(fichierEleve::chemin(dossierEleves, nom)))
        refuser(QStringLiteral("Le fichier de l'élève « %1 » est introuvable. Il a peut-être été renommé ou "
                               "supprimé : cliquez sur « Actualiser », puis recommencez.")
                    .arg(fichierTexte::nomAffiche(fichierEleve::chemin(dossierEleves, nom))));
}

// The locks of a command, always taken in one order (pupils' files, then
// parameter files, then settings), so that two commands never wait on each
// other; each list is sorted. Released in reverse order when the command ends.
class Verrous
{
public:
    void prendre(QStringList chemins)
    {
        for (QString &c : chemins)
            c = QFileInfo(c).absoluteFilePath();
        std::sort(chemins.begin(), chemins.end());
        chemins.erase(std::unique(chemins.begin(), chemins.end()), chemins.end());
        for (const QString &c : std::as_const(chemins))
            m_verrous.push_back(std::make_unique<Verrou>(c));
    }

    ~Verrous()
    {
        while (!m_verrous.empty())
            m_verrous.pop_back();
    }

private:
    std::vector<std::unique_ptr<Verrou>> m_verrous;
};

QStringList joursArchives(const QString &dossierEleves)
{
    return QDir(dossierClasse::chemin(dossierEleves) + QStringLiteral("archives"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QString cheminArchive(const QString &dossierEleves, const QString &jour, const QString &nom)
{
    return dossierClasse::chemin(dossierEleves) + QStringLiteral("archives/") + jour + QLatin1Char('/') + nom;
}

QStringList reglages(const QString &dossierEleves)
{
    QStringList r;
    for (const QString &f : reglagesParEleve)
        r.append(dossierClasse::chemin(dossierEleves) + f);
    return r;
}

// The pupils' lines of a settings file, refused when it cannot be read: it
// would otherwise be written back without the other pupils' lines.
QMap<QString, QString> lireReglage(const QString &chemin, QString &commentaire)
{
    const std::optional<QStringList> lignes = dossierClasse::lireReglages(chemin);
    if (!lignes)
        refuser(QStringLiteral("Le fichier « %1 » ne peut pas être lu. Vérifiez qu'il est accessible, puis "
                               "recommencez.")
                    .arg(fichierTexte::nomAffiche(chemin)));
    if (!lignes->isEmpty() && lignes->constFirst().startsWith(QLatin1Char('#')))
        commentaire = lignes->constFirst();
    return dossierClasse::lireParEleve(chemin);
}

// The pupil's files from one class folder to another (or the same one under
// a new name), each step in the transaction. The caller holds the locks.
void transporter(Transaction &t, const QString &de, const QString &nom, const QString &vers, const QString &nouveau)
{
    const QString eleve = fichierEleve::chemin(de, nom);
    t.creer(fichierEleve::chemin(vers, nouveau), fichierEleve::lireLignes(eleve));
    t.retirer(eleve);

    const QString param = fichierParam::chemin(dossierParam(de), nom);
    if (fichierTexte::fichierExiste(param)) {
        t.creer(fichierParam::chemin(dossierParam(vers), nouveau), fichierTexte::lireLignes(param));
        t.retirer(param);
    }

    for (const QString &jour : joursArchives(de)) {
        const QString archive = cheminArchive(de, jour, nom);
        if (!fichierTexte::fichierExiste(archive))
            continue;
        t.creer(cheminArchive(vers, jour, nouveau), fichierTexte::lireLignes(archive));
        t.retirer(archive);
    }

    const bool memeClasse = QFileInfo(de).absoluteFilePath() == QFileInfo(vers).absoluteFilePath();
    for (const QString &f : reglagesParEleve) {
        const QString source = dossierClasse::chemin(de) + f;
        QString commentaire;
        QMap<QString, QString> valeurs = lireReglage(source, commentaire);
        if (!valeurs.contains(nom))
            continue;
        const QString valeur = valeurs.take(nom);
        if (memeClasse) {
            valeurs.insert(nouveau, valeur);
            t.remplacer(source, dossierClasse::lignesParEleve(valeurs, commentaire));
            continue;
        }
        t.remplacer(source, dossierClasse::lignesParEleve(valeurs, commentaire));
        const QString cible = dossierClasse::chemin(vers) + f;
        QString commentaireCible = commentaire;
        QMap<QString, QString> autres = lireReglage(cible, commentaireCible);
        autres.insert(nouveau, valeur);
        t.remplacer(cible, dossierClasse::lignesParEleve(autres, commentaireCible));
    }
}

// Every lock a move of the pupil needs, in the one order.
void verrouillerTransport(Verrous &v, const QString &de, const QString &nom, const QString &vers,
                          const QString &nouveau)
{
    v.prendre({fichierEleve::chemin(de, nom), fichierEleve::chemin(vers, nouveau)});
    v.prendre({fichierParam::chemin(dossierParam(de), nom), fichierParam::chemin(dossierParam(vers), nouveau)});
    v.prendre(reglages(de) + reglages(vers));
}

void transporterEleve(const QString &de, const QString &nom, const QString &vers, const QString &nouveau)
{
    QDir().mkpath(dossierParam(vers));
    Verrous v;
    verrouillerTransport(v, de, nom, vers, nouveau);
    // Looked at again under the locks: another PC may have changed the folder.
    exigerEleve(de, nom);
    if (fichierTexte::fichierExiste(fichierEleve::chemin(vers, nouveau)))
        refuser(QStringLiteral("Un élève « %1 » est déjà inscrit dans le dossier « %2 ».")
                    .arg(nouveau, QDir::toNativeSeparators(vers)));
    Transaction t(de);
    transporter(t, de, nom, vers, nouveau);
    t.valider();
}

} // namespace

QString Archive::libelle() const
{
    const QString date = jour.toString(QStringLiteral("dd/MM/yyyy"));
    return retires ? QStringLiteral("Élèves retirés le %1").arg(date) : QStringLiteral("Archive du %1").arg(date);
}

QString dossierArchive(const QString &dossierEleves, const QDate &jour)
{
    return dossierClasse::chemin(dossierEleves) + QStringLiteral("archives/") + jour.toString(formatJour)
           + QLatin1Char('/');
}

QString dossierRetires(const QString &dossierEleves, const QDate &jour)
{
    return dossierClasse::chemin(dossierEleves) + QStringLiteral("retires/") + jour.toString(formatJour)
           + QLatin1Char('/');
}

QList<Archive> archives(const QString &dossierEleves)
{
    QList<Archive> liste;
    for (const bool retires : {false, true}) {
        const QString parent =
            dossierClasse::chemin(dossierEleves) + (retires ? QStringLiteral("retires/") : QStringLiteral("archives/"));
        for (const QString &nom : QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDate jour = QDate::fromString(nom, formatJour);
            if (jour.isValid())
                liste.append({jour, retires, parent + nom + QLatin1Char('/')});
        }
    }
    std::stable_sort(liste.begin(), liste.end(), [](const Archive &a, const Archive &b) {
        return a.jour != b.jour ? a.jour > b.jour : !a.retires && b.retires;
    });
    return liste;
}

void changerNiveau(const QString &dossierEleves, const QString &nom, int niveau)
{
    if (niveau < 1 || niveau > niveauMaximum)
        refuser(QStringLiteral("Le niveau va de 1 à %1.").arg(niveauMaximum));
    exigerEleve(dossierEleves, nom);
    enregistrement::changerNiveau(dossierEleves, nom, niveau);
}

void archiver(const QString &dossierEleves, const QStringList &noms, bool niveauUn, const QDate &jour)
{
    for (const QString &nom : noms)
        exigerEleve(dossierEleves, nom);
    const QString dossier = dossierArchive(dossierEleves, jour);
    Verrous v;
    QStringList fichiers;
    for (const QString &nom : noms)
        fichiers.append(fichierEleve::chemin(dossierEleves, nom));
    v.prendre(fichiers);
    Transaction t(dossierEleves);
    for (const QString &nom : noms) {
        exigerEleve(dossierEleves, nom);
        const QString chemin = fichierEleve::chemin(dossierEleves, nom);
        const QStringList lignes = fichierEleve::lireLignes(chemin);
        const fichierEleve::Contenu contenu = fichierEleve::depuisLignes(chemin, lignes);
        QStringList resultats;
        for (const QString &l : contenu.historique)
            if (l != fichierEleve::entete && !l.trimmed().isEmpty())
                resultats.append(l);
        const QString niveau = niveauUn ? QStringLiteral("1") : lignes.at(1);
        if (resultats.isEmpty() && niveau == lignes.at(1))
            continue;
        if (!resultats.isEmpty()) {
            // A second archive the same day comes after the first.
            const QString archive = dossier + nom;
            if (fichierTexte::fichierExiste(archive)) {
                QStringList avant = fichierTexte::lireLignes(archive);
                if (avant.size() >= 2)
                    avant[1] = lignes.at(1);
                t.remplacer(archive, avant + resultats);
            } else {
                t.creer(archive, QStringList{lignes.at(0), lignes.at(1), fichierEleve::entete} + resultats);
            }
        }
        t.remplacer(chemin, {lignes.at(0), niveau, fichierEleve::entete});
    }
    t.valider();
}

void renommer(const QString &dossierEleves, const QString &nom, const QString &nouveau)
{
    if (nouveau == nom)
        return;
    exigerEleve(dossierEleves, nom);
    const registre::Refus refus =
        registre::examinerNom(nouveau, registre::inviteInscription, dossierEleves, dossierParam(dossierEleves));
    if (refus.refuse)
        refuser(!refus.message.isEmpty()
                    ? refus.message
                    : QStringLiteral("Le nom « %1 » ne peut pas servir : il est vide, contient « / » ou « \\ », "
                                     "ou un élève porte déjà ce nom.")
                          .arg(nouveau));
    transporterEleve(dossierEleves, nom, dossierEleves, nouveau);
}

void deplacer(const QString &dossierEleves, const QString &nom, const QString &autreDossier)
{
    const QString vers = avecBarre(QDir::cleanPath(QFileInfo(autreDossier).absoluteFilePath()));
    exigerEleve(dossierEleves, nom);
    if (!QFileInfo(vers).isDir())
        refuser(QStringLiteral("Le dossier « %1 » n'existe pas.").arg(QDir::toNativeSeparators(vers)));
    if (QFileInfo(vers).canonicalFilePath() == QFileInfo(dossierEleves).canonicalFilePath())
        refuser(QStringLiteral("L'élève « %1 » est déjà dans cette classe.").arg(nom));
    QDir().mkpath(dossierParam(vers));
    const registre::Refus refus = registre::examinerNom(nom, registre::inviteInscription, vers, dossierParam(vers));
    if (refus.refuse)
        refuser(!refus.message.isEmpty() ? refus.message
                                         : QStringLiteral("Un élève « %1 » est déjà inscrit dans le dossier « %2 ».")
                                               .arg(nom, QDir::toNativeSeparators(vers)));
    transporterEleve(dossierEleves, nom, vers, nom);
}

void retirer(const QString &dossierEleves, const QString &nom, const QDate &jour)
{
    exigerEleve(dossierEleves, nom);
    const QString vers = dossierRetires(dossierEleves, jour);
    if (!QDir().mkpath(dossierParam(vers)))
        refuser(QStringLiteral("Le dossier « %1 » ne peut pas être créé.").arg(fichierTexte::nomAffiche(vers)));
    transporterEleve(dossierEleves, nom, vers, nom);
}

} // namespace gestionEleves
