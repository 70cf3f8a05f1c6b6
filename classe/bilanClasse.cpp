#include "classe/bilanClasse.h"

#include "classe/fichiersEleve.h"
#include "classe/registre.h"
#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "regles/niveaux.h"

namespace bilanClasse {

void resumer(BilanEleve &b)
{
    b.nbParties = 0;
    b.nbIllisibles = 0;
    b.derniere.reset();
    b.meilleur.reset();
    qint64 total = 0;
    for (const PartieLue &p : std::as_const(b.parties)) {
        if (!p.lisible()) {
            ++b.nbIllisibles;
            continue;
        }
        ++b.nbParties;
        total += p.points;
        b.meilleur = qMax(b.meilleur.value_or(p.points), p.points);
        b.derniere = p;
    }
    b.moyenne = b.nbParties ? std::optional<double>(double(total) / b.nbParties) : std::nullopt;

    // Points a hand-edited line gives may reach 2147483647 each.
    int vues = 0;
    qint64 somme = 0;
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

namespace {

// The row of a pupil whose file lies in `eleves`, his parameters in `parametres`.
BilanEleve bilan(const DossierClasse &eleves, const DossierClasse &parametres, const QString &nom,
                 LecteurParties &lecteur)
{
    BilanEleve b;
    b.nom = nom;
    try {
        const fichierEleve::Contenu c = fichiersEleve::lireEleve(eleves.eleve(nom));
        b.niveau = c.niveau;
        b.parties = lecteur.lireHistorique(c.historique);
    } catch (const ErreurSuites &e) {
        b.erreur = e.texte();
    }
    const QString param = parametres.parametres(nom);
    if (registre::nomSansSeparateur(nom) && fichierTexte::fichierExiste(param)) {
        try {
            b.individuel = fichiersEleve::lireParametres(param).individuels();
        } catch (const ErreurSuites &e) {
            b.erreurParametres = e.texte();
        }
    }
    resumer(b);
    return b;
}

QList<BilanEleve> charger(const DossierClasse &eleves, const DossierClasse &parametres)
{
    const QStringList noms = registre::listerEleves(eleves);
    LecteurParties lecteur;
    QList<BilanEleve> classe;
    classe.reserve(noms.size());
    for (const QString &nom : noms)
        classe.append(bilan(eleves, parametres, nom, lecteur));
    return classe;
}

} // namespace

BilanEleve bilanEleve(const DossierClasse &classe, const QString &nom, LecteurParties &lecteur)
{
    return bilan(classe, classe, nom, lecteur);
}

QList<BilanEleve> restreindre(const QList<BilanEleve> &classe, const Periode &periode)
{
    if (periode.genre == Periode::Genre::Tout)
        return classe;
    QList<BilanEleve> vue = classe;
    for (BilanEleve &b : vue) {
        b.parties = periode.filtrer(b.parties);
        resumer(b);
    }
    return vue;
}

QList<BilanEleve> chargerClasse(const DossierClasse &classe) { return charger(classe, classe); }

QList<BilanEleve> chargerArchive(const DossierClasse &archive, const DossierClasse &classe)
{
    return charger(archive, classe);
}

} // namespace bilanClasse
