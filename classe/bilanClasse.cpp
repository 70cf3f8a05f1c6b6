#include "classe/bilanClasse.h"

#include "commun/fichierTexte.h"
#include "commun/plateforme.h"
#include "regles/fichierParam.h"
#include "regles/fichierEleve.h"
#include "regles/niveaux.h"
#include "classe/registre.h"

namespace bilanClasse {

void resumer(BilanEleve &b)
{
    b.nbParties = 0;
    b.nbIllisibles = 0;
    b.derniere.reset();
    b.meilleur.reset();
    for (const PartieLue &p : std::as_const(b.parties)) {
        if (!p.lisible()) {
            ++b.nbIllisibles;
            continue;
        }
        ++b.nbParties;
        b.meilleur = qMax(b.meilleur.value_or(p.points), p.points);
        b.derniere = p;
    }

    int vues = 0, somme = 0;
    b.passageRecent = false;
    for (auto p = b.parties.crbegin(); p != b.parties.crend() && vues < recentes; ++p) {
        if (!p->lisible())
            continue;
        ++vues;
        somme += p->points;
        if (p->forme == PartieLue::Forme::Niveaux && p->points >= pointsPourMonter)
            b.passageRecent = true;
    }
    b.moyenneCinq = vues ? std::optional<double>(double(somme) / vues) : std::nullopt;
}

BilanEleve bilanEleve(const QString &dossierEleves, const QString &dossierParam, const QString &nom,
                      LecteurParties &lecteur)
{
    BilanEleve b;
    b.nom = nom;
    try {
        const fichierEleve::Contenu c = fichierEleve::lire(fichierEleve::chemin(dossierEleves, nom));
        b.niveau = c.niveau;
        b.parties = lecteur.lireHistorique(c.historique);
    } catch (const ErreurSuites &e) {
        b.erreur = e.texte();
    }
    const QString param = fichierParam::chemin(dossierParam, nom);
    if (fichierParam::nomSansSeparateur(nom) && fichierTexte::fichierExiste(param)) {
        try {
            b.individuel = fichierParam::lire(param).individuels();
        } catch (const ErreurSuites &e) {
            b.erreurParametres = e.texte();
        }
    }
    resumer(b);
    return b;
}

QList<BilanEleve> chargerClasse(const QString &dossierEleves, const QString &dossierParam)
{
    const QStringList noms = registre::listerEleves(dossierEleves);
    LecteurParties lecteur;
    QList<BilanEleve> classe;
    classe.reserve(noms.size());
    for (const QString &nom : noms)
        classe.append(bilanEleve(dossierEleves, dossierParam, nom, lecteur));
    return classe;
}

} // namespace bilanClasse
