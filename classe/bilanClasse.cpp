/*
 * Turns pupils' files into rows of figures, over all their games or over a period. A row gets its
 * level and games from the file, then resumer works out the counts and averages and situerNiveaux
 * the levels at both ends. Restricting a row swaps its games for those of the period and runs both
 * again. A file whose reading throws ErreurSuites leaves its reason in its own row, and the other
 * pupils are still read. One LecteurParties is passed along for all the rows of a class.
 */
#include "classe/bilanClasse.h"

#include "classe/fichiersEleve.h"
#include "classe/registre.h"
#include "commun/erreur.h"
#include "commun/fichierTexte.h"
#include "regles/niveaux.h"

namespace bilanClasse {

// Works from b.parties alone and resets each figure first, so it can run again on a row whose
// games have just been replaced.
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
        // value_or lets the first readable game stand as its own best: points of 4, 9 and 7 give
        // 4, 9 and 9. With no readable game the best stays empty rather than 0.
        b.meilleur = qMax(b.meilleur.value_or(p.points), p.points);
        b.derniere = p;
    }
    b.moyenne = b.nbParties ? std::optional<double>(double(total) / b.nbParties) : std::nullopt;

    // Points a hand-edited line gives may reach 2147483647 each.
    int vues = 0;
    qint64 somme = 0;
    b.passageRecent = false;
    // Goes back from the newest game, and unreadable lines do not use up a place among the five.
    // Points of 20, 1, 2, 3, 4 and 5, oldest first, give an average of 3, and the 20 counts
    // neither there nor as a recent pass. With fewer than five games the sum is divided by those
    // seen.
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

// Needs the whole history, oldest first, not the games of the period: the end level comes from a
// game played after it. With games at level 5 before, 6 and 7 within, and 8 after, the start is 6
// and the end 8, whatever the file's level is now.
void situerNiveaux(BilanEleve &b, const QList<PartieLue> &toutes, const Periode &periode)
{
    b.niveauDebut.reset();
    b.niveauFin.reset();
    if (!b.erreur.isEmpty())
        return;
    const QList<Periode::Place> places = periode.placer(toutes);
    bool joue = false; // on the levels, by the period's end
    std::optional<int> debut, fin;
    for (qsizetype i = 0; i < toutes.size(); ++i) {
        const PartieLue &p = toutes.at(i);
        if (!p.lisible() || !p.aNiveau())
            continue;
        const Periode::Place place = places.at(i);
        // A game before the period counts here too. A pupil who played at level 5 before it and
        // next at level 7 after it gets 7 for both ends, a gain of 0, while one whose first game
        // comes after it gets no levels.
        joue = joue || place != Periode::Place::Apres;
        // A game's line holds the level the pupil stood at when it began:
        // the first game from the period's start on tells the start, the
        // first after it the end. Points alone would not: a game without
        // clock moves no level, whatever its points.
        if (!debut && place != Periode::Place::Avant)
            debut = p.niveau;
        if (!fin && place == Periode::Place::Apres)
            fin = p.niveau;
    }
    if (!joue)
        return;
    b.niveauDebut = debut.value_or(b.niveau);
    b.niveauFin = fin.value_or(b.niveau);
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
    // A missing parameter file is no error and leaves individuel false. The name is checked
    // because it goes into the path as it is, and a separator would lead out of the parameter
    // folder. A failure here has its own field, so the pupil's games are still shown.
    if (registre::nomSansSeparateur(nom) && fichierTexte::fichierExiste(param)) {
        try {
            b.individuel = fichiersEleve::lireParametres(param).individuels();
        } catch (const ErreurSuites &e) {
            b.erreurParametres = e.texte();
        }
    }
    resumer(b);
    situerNiveaux(b, b.parties, Periode::tout());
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

void restreindre(BilanEleve &b, const Periode &periode)
{
    // bilan has already worked out the figures over all the games, so there is nothing to redo.
    if (periode.genre == Periode::Genre::Tout)
        return;
    // Copied before b.parties is replaced, since situerNiveaux still needs the games outside the
    // period.
    const QList<PartieLue> toutes = b.parties;
    b.parties = periode.filtrer(toutes);
    resumer(b);
    situerNiveaux(b, toutes, periode);
}

QList<BilanEleve> restreindre(const QList<BilanEleve> &classe, const Periode &periode)
{
    if (periode.genre == Periode::Genre::Tout)
        return classe;
    // The caller's rows stay whole, so another period can be taken from them later; a restricted
    // row has lost its other games.
    QList<BilanEleve> vue = classe;
    for (BilanEleve &b : vue)
        restreindre(b, periode);
    return vue;
}

QStringList noms(const DossierClasse &classe) { return registre::listerEleves(classe); }

void parcourir(const DossierClasse &classe, const QStringList &noms, const Periode &periode,
               const std::function<void(BilanEleve &b, int partiesEnTout)> &chacun)
{
    LecteurParties lecteur;
    for (const QString &nom : noms) {
        BilanEleve b = bilan(classe, classe, nom, lecteur);
        // Taken before restreindre, which counts nbParties again: with 40 readable games, 6 of
        // them in the period, chacun gets 40 beside a row that says 6.
        const int enTout = b.nbParties;
        restreindre(b, periode);
        chacun(b, enTout);
    }
}

QList<BilanEleve> chargerClasse(const DossierClasse &classe) { return charger(classe, classe); }

QList<BilanEleve> chargerArchive(const DossierClasse &archive, const DossierClasse &classe)
{
    return charger(archive, classe);
}

} // namespace bilanClasse
