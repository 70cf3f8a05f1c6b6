// The flow of a game: preparing it, the row and its checking, the two clocks,
// the commands that move between screens and levels, then the pupil in play,
// his individual set and the recording of his games through the class folder.

#include "jeu/partie.h"

#include "regles/niveaux.h"
#include "commun/terminaison.h"
#include "commun/erreur.h"
#include "commun/messages.h"
#include "regles/verification.h"
#include "regles/reglesParam.h"
#include "regles/ligneResultat.h"
#include "classe/classe.h"
#include "commun/aCote.h"

#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

Partie::Partie(Classe &classe, QObject *parent)
    : QObject(parent), m_classe(classe), m_horloge(new QTimer(this)), m_pause(new QTimer(this))
{
    // The game clock and the pause are counted in ticks: coarse timers may run
    // a few per cent early.
    m_horloge->setTimerType(Qt::PreciseTimer);
    m_pause->setTimerType(Qt::PreciseTimer);
    m_horloge->setObjectName(QStringLiteral("Timer2"));
    m_horloge->setInterval(HorlogeJeu::intervalleDessine);
    m_pause->setObjectName(QStringLiteral("Timer4"));
    m_pause->setInterval(ticPauseMs);
    connect(m_horloge, &QTimer::timeout, this, [this] { surTic(&Partie::ticHorloge); });
    connect(m_pause, &QTimer::timeout, this, [this] { surTic(&Partie::ticPause); });
}

Partie::~Partie() = default;

void Partie::surTic(void (Partie::*tic)())
{
    // While a save waits for its lock the game stands still: a tick then
    // would run the clock on (and could end the game into a second save).
    if (m_occupe)
        return;
    // A tick comes from the event loop: a failing step is reported, never thrown into Qt.
    erreur::executer([this](const QString &texte) { emit erreur(texte); }, [this, tic] { (this->*tic)(); });
}

void Partie::aCoteDe(const std::function<void()> &etape)
{
    const bool avant = m_occupe;
    m_occupe = true;
    // The outermost step says when it is over, shown or not: a window
    // closed meanwhile waits for that.
    const auto fin = qScopeGuard([&] {
        m_occupe = avant;
        if (!avant)
            emit attente(false);
    });
    aCote::Options options;
    options.pendant = [&] {
        emit attente(true);
        return QEventLoop::ExcludeUserInputEvents;
    };
    aCote::executer(etape, options);
}

bool Partie::estMontre(Element e) const { return m_montre.at(int(e)); }

void Partie::montrer(Element e, bool montre)
{
    m_montre.at(int(e)) = montre;
    emit visibiliteChangee(e, montre);
}

void Partie::permettreJouer(bool permis)
{
    m_jouerPermis = permis;
    emit jouerPermisChange(permis);
}

void Partie::demarrer()
{
    // The pause timer runs from the start, as the window was designed; its
    // first run makes a row of no box and records one start value.
    m_pause->start();
    m_etat.rangee.mini = ReglagesRangee::miniDessine;
    m_etat.rangee.maxi = ReglagesRangee::maxiDessine;
    listerEleves();
    m_hasard.semerDepuisHorloge();
    // No pupil: a name nobody can register.
    m_etat.eleve.nom.clear();
}

// --- preparing and starting a game

void Partie::appliquerNiveau()
{
    // Below the ladder, too, a row applies: a level of 0 or less would give
    // no boxes, and the pupil could never score.
    m_etat.eleve.niveau = niveauJouable(m_etat.eleve.niveau);
    m_etat.rangee = rangeeDuNiveau(m_etat.eleve.niveau);
    m_etat.horloge.intervalle = intervalleDuNiveau(m_etat.eleve.niveau);
    m_intervalleBase = m_etat.horloge.intervalle + m_etat.horloge.cumul;
    m_horloge->setInterval(m_duree.intervallePour(m_intervalleBase));
    preparerRangee(m_etat.rangee.nbCases);
}

void Partie::preparer()
{
    m_horloge->stop();
    m_duree = m_classe.dureePour(m_etat.eleve.nom);
    if (!m_etat.eleve.parametres.individuels()) {
        appliquerNiveau();
    } else {
        // The clock keeps the interval it last had.
        m_horloge->setInterval(m_duree.intervallePour(m_intervalleBase));
        appliquerParametres();
        preparerRangee(m_etat.rangee.nbCases);
    }
    emit dureeAnnoncee(m_duree.annonce(m_horloge->interval()));
    montrer(Element::Commencer, true);
    montrer(Element::Depart, false);
    permettreJouer(false);
    m_etat.enregistre = false;
}

void Partie::reinitialiser()
{
    emit legendeChangee(legendeJeu(m_etat.eleve));
    m_etat.points = 0;
    m_etat.horloge.ticsJeu = 0;
    montrerJauge();
    // After the interval of this game was set: the bonus lasts one game.
    m_etat.horloge.cumul = 0;
}

void Partie::jouer()
{
    if (m_classe.aUnFichier(m_etat.eleve.nom))
        preparer();
}

void Partie::commencer()
{
    // No game without a pupil, nor behind the start panel.
    if (estMontre(Element::Depart) || !m_classe.aUnFichier(m_etat.eleve.nom))
        return;
    montrer(Element::Commencer, false);
    m_etat.enregistre = false;
    reinitialiser();
    m_horloge->start();
    montrer(Element::Verifier, true);
    proposerRangee();
}

// --- the row

void Partie::preparerRangee(int n)
{
    // Settings that give no row are refused before anything is drawn or built.
    if (n < 0)
        throw ErreurSuites(QStringLiteral("Le nombre de cases (%1) n'est pas valide.").arg(n));
    if (const QString raison = refusRangee(m_etat.rangee); !raison.isEmpty())
        throw ErreurSuites(raison);
    // A row prepared again while one is on show (a level command behind the
    // end panel, then "Continuer") replaces it.
    if (m_casesSurPanneau > 0)
        montrer(Element::Verifier, false);
    // No pause may fill the new boxes before "Commencer".
    m_pause->stop();
    m_etat.horloge.attente = 0;
    m_hasard.semerDepuisHorloge();
    m_casesPresentes = m_casesSurPanneau = n;
    emit casesCreees(n, m_etat.eleve.police);
    m_etat.valeurs.resize(n);
}

void Partie::proposerRangee()
{
    // A late pause after the row was removed: there is nothing to fill.
    if (m_etat.rangee.nbCases > m_casesPresentes)
        return;
    const Rangee rangee = faireRangee(m_etat.rangee, m_etat.derniers, m_hasard);
    m_etat.nbRemplies = int(rangee.remplies.size());
    m_etat.valeurs = rangee.valeurs;
    emit rangeeProposee(rangee);
    emit operateurChange(m_etat.rangee.operateur, m_etat.rangee.sens, m_etat.rangee.ecart);
}

void Partie::retirerRangee(int n)
{
    if (n == 0)
        return;
    // Boxes 1 to n go: whatever stays after them is no row to fill.
    if (n > 0) {
        m_casesPresentes = 0;
        m_casesSurPanneau = std::max(0, m_casesSurPanneau - n);
    }
    emit casesRetirees(n);
    if (n > 0)
        montrer(Element::Verifier, false);
    // The pause belonged to the row just removed.
    m_pause->stop();
    m_etat.horloge.attente = 0;
}

// The row goes and "Vérifier" with it, also when no box was ever made (a level
// below the ladder plays with none).
void Partie::retirerRangeeEtVerifier()
{
    retirerRangee(m_etat.rangee.nbCases);
    montrer(Element::Verifier, false);
}

void Partie::verifierRangee(const QStringList &textes)
{
    // A right row counts once: during its pause it is already counted.
    const int nbCases = m_etat.rangee.nbCases;
    if (nbCases == 0 || m_pause->isActive() || nbCases < 0 || m_etat.valeurs.size() != nbCases
        || textes.size() != nbCases)
        return;
    emit rangeeVerifiee(casesJustes(textes, m_etat.valeurs));
    if (!rangeeJuste(textes, m_etat.valeurs))
        return;
    ++m_etat.points;
    montrerJauge();
    // A game without clock ends with its last row, at once.
    if (m_duree.mode == DureePartie::Mode::SansHorloge && m_duree.finie(m_etat.horloge.ticsJeu, m_etat.points)) {
        finirPartie();
        return;
    }
    m_etat.horloge.attente = 0;
    m_pause->start();
}

void Partie::montrerJauge()
{
    emit jaugeChangee(m_duree.avancement(m_etat.horloge.ticsJeu, m_etat.points), m_etat.points);
}

void Partie::changerPolice(const QString &police) { m_etat.eleve.police = police; }

void Partie::retenirPolice(const QString &police)
{
    if (!m_classe.aUnFichier(m_etat.eleve.nom))
        return;
    const Classe classe = m_classe;
    const QString nom = m_etat.eleve.nom;
    aCoteDe([&] { classe.retenirPolice(nom, police); });
}

// --- clocks

void Partie::ticHorloge()
{
    // Without clock, time neither fills the gauge nor ends the game.
    if (m_duree.mode == DureePartie::Mode::SansHorloge)
        return;
    ++m_etat.horloge.ticsJeu;
    montrerJauge();
    if (m_etat.horloge.ticsJeu != dureePartie::ticsParPartie)
        return;
    finirPartie();
}

void Partie::finirPartie()
{
    m_horloge->stop();
    retirerRangee(m_etat.rangee.nbCases);
    emit message(QStringLiteral("C'est fini pour cette fois."));
    montrer(Element::Fin, true);
    sauverResultat();
}

void Partie::ticPause()
{
    // A tick that comes after the pause was called off belongs to no row.
    if (!m_pause->isActive())
        return;
    ++m_etat.horloge.attente;
    if (m_etat.horloge.attente == dureePartie::ticsPause) {
        m_pause->stop();
        proposerRangee();
    }
}

// --- commands between screens and levels

void Partie::continuer()
{
    montrer(Element::Fin, false);
    // A level command used behind the end panel left a row: building the new
    // one replaces it.
    preparer();
}

void Partie::autreJoueur()
{
    montrer(Element::Fin, false);
    permettreJouer(true);
    montrer(Element::Depart, true);
}

void Partie::quitterApresPartie()
{
    // The game was recorded when it ended.
    terminaison::terminer();
}

void Partie::quitter()
{
    sauverResultat();
    terminaison::terminer();
}

void Partie::niveauPrecedent() { changerNiveau(-1, 1); }

void Partie::niveauSuivant() { changerNiveau(+1, niveauMaximum); }

// One level up or down during a game: the game so far is recorded under the
// new level, then the new level is prepared.
void Partie::changerNiveau(int saut, int borne)
{
    if (estMontre(Element::Depart)) {
        emit message(messages::lignes({QStringLiteral("Il est nécessaire de commencer le jeu"),
                                       QStringLiteral("pour faire cette opération")}));
        return;
    }
    // A level beyond the ladder (53 after passing 52) counts as at the bound.
    if (saut < 0 ? m_etat.eleve.niveau <= borne : m_etat.eleve.niveau >= borne)
        return;
    retirerRangeeEtVerifier();
    m_etat.eleve.niveau += saut;
    m_horloge->stop();
    sauverResultat();
    preparer();
}

void Partie::changerJoueur()
{
    m_horloge->stop();
    retirerRangee(m_etat.rangee.nbCases);
    sauverResultat();
    permettreJouer(true);
    montrer(Element::Depart, true);
}

// --- the pupil in play

void Partie::listerEleves()
{
    QStringList avertissements;
    QStringList noms;
    // A teacher's change cut short is finished or undone first, under its locks.
    const Classe classe = m_classe;
    aCoteDe([&] { noms = classe.listerEleves(&avertissements); });
    emit elevesListes(noms);
    if (!avertissements.isEmpty())
        emit message(messages::lignes(avertissements));
    // A save under way (this listing came in the middle of it) owns the
    // waiting games until it is done.
    if (m_occupe)
        return;
    // Games a program closed while their saves failed are written now, or
    // wait here.
    const qsizetype avant = m_enAttente.size();
    m_enAttente = PartiesEnAttente(m_classe.dossier()).reprendre(m_enAttente);
    if (m_enAttente.size() > avant)
        enregistrerEnAttente(QString());
}

void Partie::inscrire(const QString &nom)
{
    registre::Refus refus;
    const Classe classe = m_classe;
    aCoteDe([&] { refus = classe.inscrire(nom); });
    if (refus.refuse) {
        if (!refus.message.isEmpty())
            emit message(refus.message);
        return;
    }
    listerEleves();
}

void Partie::choisirEleve(const QString &nom)
{
    chargerEleve(nom);
    chargerParametres(m_etat.eleve.nom);
}

void Partie::chargerEleve(const QString &nom)
{
    // The pupil just chosen, chosen again (Enter after typing the name) keeps
    // the history laid out: the file is read again, and the box changes only
    // if the file did (montrerEleve).
    const bool memeEleve = nom == m_etat.eleve.nom && !m_historiqueMontre.isEmpty();
    if (!memeEleve)
        oublierHistorique();
    m_etat.eleve.nom = nom;
    if (!m_classe.aUnFichier(nom)) {
        if (memeEleve)
            oublierHistorique();
        return;
    }
    fichierEleve::Contenu contenu;
    try {
        contenu = m_classe.lireEleve(nom);
    } catch (const ErreurSuites &) {
        // A file that did not load is never written over: with no pupil in
        // play, no game can replace it by an empty history.
        if (memeEleve)
            oublierHistorique();
        m_etat.eleve.nom.clear();
        permettreJouer(false);
        throw;
    }
    montrerEleve(contenu);
    // A pupil who chose no face gets the designed one, not the last pupil's.
    const QString police = m_classe.policeDe(nom);
    emit policeEleve(police.isEmpty() ? EleveEnJeu::policeDessinee : police);
}

void Partie::montrerEleve(const fichierEleve::Contenu &contenu)
{
    m_etat.eleve.niveau = m_niveauLu = contenu.niveau;
    m_etat.eleve.derniereLigne = contenu.derniereLigne;
    const QStringList &h = contenu.historique;
    // A long history is laid out once: after a save, usually one line more;
    // the same pupil chosen again, not at all.
    const bool allonge = !m_historiqueMontre.isEmpty() && h.size() == m_historiqueMontre.size() + 1
                         && std::equal(m_historiqueMontre.cbegin(), m_historiqueMontre.cend(), h.cbegin());
    if (allonge)
        emit historiqueAllonge(h.constLast());
    else if (h.isEmpty() || h != m_historiqueMontre)
        emit historiqueChange(fichierEleve::texteHistorique(h));
    m_historiqueMontre = h;
    permettreJouer(true);
    emit legendeChangee(legendeNiveau(m_etat.eleve.nom, m_etat.eleve.niveau));
}

void Partie::oublierHistorique()
{
    emit historiqueChange(QString());
    m_historiqueMontre.clear();
}

void Partie::chargerParametres(const QString &nom)
{
    // A missing parameter file is made again, under its lock.
    std::optional<ParametresIndividuels> p;
    const Classe classe = m_classe;
    aCoteDe([&] { p = classe.lireParametres(nom); });
    if (p)
        m_etat.eleve.parametres = *p;
}

void Partie::enregistrer(const QString &nom, const QString &ligneResultat, bool niveauGagne)
{
    // The game leaves play here, whole: its line and level step wait with
    // their pupil until written, so a retry never steps twice and a later
    // pupil never receives them.
    if (m_etat.points != 0 && !m_etat.eleve.nom.isEmpty() && !m_etat.enregistre
        && registre::nomSansSeparateur(nom)) {
        std::optional<int> niveauChoisi;
        if (m_etat.eleve.niveau != m_niveauLu)
            niveauChoisi = m_etat.eleve.niveau;
        m_enAttente.append({nom, ligneResultat, niveauGagne, niveauChoisi, m_niveauLu});
    }
    m_etat.enregistre = true;
    enregistrerEnAttente(nom);
}

void Partie::enregistrerEnAttente(const QString &nom)
{
    // One pass at a time: a game that comes while a save waits (a command a
    // screen reader sent meanwhile) was added to the list, and the pass under
    // way writes it; a second pass would write the same games twice.
    if (m_occupe)
        return;
    // Each pupil's games stand alone: a file that refuses its game holds back
    // only that pupil's later games (kept in their order), never another's.
    QStringList enPanne;
    QStringList raisons;
    for (qsizetype i = 0; i < m_enAttente.size();) {
        const PartieEnAttente r = m_enAttente.at(i);
        if (enPanne.contains(r.nom)) {
            ++i;
            continue;
        }
        fichierEleve::Contenu contenu;
        try {
            const Classe classe = m_classe;
            aCoteDe([&] {
                contenu = classe.enregistrerPartie(r.nom, r.ligne, r.niveauGagne, r.niveauChoisi, r.niveauLu);
            });
        } catch (const ErreurSuites &e) {
            enPanne.append(r.nom);
            raisons.append(e.texte());
            ++i;
            continue;
        }
        m_enAttente.removeAt(i);
        if (r.nom == m_etat.eleve.nom)
            montrerEleve(contenu);
    }
    m_enAttenteGardees = PartiesEnAttente(m_classe.dossier()).garder(m_enAttente);
    if (enPanne.isEmpty())
        return;
    const QString texte = messageEnAttente(raisons, enPanne, m_enAttenteGardees);
    // The save asked for failed: the command stops there, as for any failed
    // save. Only other pupils' games failed: this save is done and the command
    // goes on; the teacher is told all the same.
    if (enPanne.contains(nom))
        throw ErreurSuites(texte);
    emit erreur(texte);
}

QStringList Partie::elevesEnAttente() const
{
    QStringList noms;
    for (const PartieEnAttente &r : m_enAttente)
        if (!noms.contains(r.nom))
            noms.append(r.nom);
    return noms;
}

QString Partie::messageEnAttente(const QStringList &raisons, const QStringList &eleves, bool gardees)
{
    // Whole reasons for the first few files; every waiting pupil is named.
    constexpr qsizetype raisonsMontrees = 3;
    QStringList lignes = raisons.first(std::min(raisons.size(), raisonsMontrees));
    // Kept on this PC, they are written at the next start if the program
    // closes before.
    const QString quand = gardees ? QStringLiteral("avec la prochaine partie ou au prochain démarrage du programme "
                                                   "sur cette classe")
                                  : QStringLiteral("avec la prochaine partie, tant que le programme reste ouvert");
    if (eleves.size() == 1) {
        lignes.append(QStringLiteral("La partie de %1 n'est pas perdue : elle sera enregistrée %2.")
                          .arg(eleves.constFirst(), quand));
    } else {
        QString noms = eleves.first(eleves.size() - 1).join(QStringLiteral(", de "));
        noms += QStringLiteral(" et de ") + eleves.constLast();
        lignes.append(QStringLiteral("Les parties de %1 ne sont pas perdues : elles seront enregistrées %2.")
                          .arg(noms, quand));
    }
    return messages::lignes(lignes);
}

void Partie::sauverResultat()
{
    if (m_etat.points == 0)
        return;
    const QString date = ligneResultat::dateDuJour();
    const EleveEnJeu &eleve = m_etat.eleve;
    const ReglagesRangee &r = m_etat.rangee;
    QString ligne;
    bool gagne = false;
    if (!eleve.parametres.individuels()) {
        ligne = ligneResultat::niveau(date, eleve.niveau, r.sens, r.mini, r.maxi, m_etat.points);
        // A game without clock ends after its rows, not its time: its points
        // say nothing of speed, so it moves neither the level nor the clock.
        if (m_duree.mode != DureePartie::Mode::SansHorloge) {
            gagne = m_etat.points >= pointsPourMonter;
            HorlogeJeu &h = m_etat.horloge;
            h.cumul = gagne ? 0 : cumulApresPartie(h.cumul, h.intervalle);
        }
    } else {
        ligne = ligneResultat::individuel(date, suitesJouees(), eleve.parametres.mini, eleve.parametres.maxi,
                                          m_etat.points);
    }
    // Out of play whatever the save does: a failed one waits with its pupil.
    const auto horsJeu = qScopeGuard([this] { m_etat.points = 0; });
    enregistrer(eleve.nom, ligne, gagne);
}

ligneResultat::Suites Partie::suitesJouees() const
{
    const ReglagesRangee &r = m_etat.rangee;
    return {ligneResultat::suitesNommees(m_etat.eleve.parametres.sens, r.sens), r.sens, r.ecart};
}

void Partie::fermer()
{
    const QString date = ligneResultat::dateDuJour();
    const EleveEnJeu &eleve = m_etat.eleve;
    const QString ligne =
        eleve.parametres.mode == ParametresIndividuels::Mode::Individuels
            ? ligneResultat::individuel(date, suitesJouees(), eleve.parametres.mini, eleve.parametres.maxi,
                                        m_etat.points)
            : ligneResultat::cloture(date, eleve.niveau, suitesJouees(), eleve.parametres.mini,
                                     eleve.parametres.maxi, m_etat.points);
    enregistrer(eleve.nom, ligne);
}

// --- individual parameters

void Partie::ouvrirParametres()
{
    if (!m_classe.aUnFichier(m_etat.eleve.nom)) {
        emit message(QStringLiteral("Choisissez un joueur SVP."));
        return;
    }
    m_horloge->stop();
    montrer(Element::Verifier, false);
    montrer(Element::Parametres, true);
    sauverResultat();
    afficherParametres();
}

void Partie::afficherParametres()
{
    m_horloge->stop();
    emit parametresAffiches(m_etat.eleve.parametres);
    montrer(Element::Parametres, true);
}

void Partie::prendreChamps(const ParametresIndividuels &champs)
{
    // The mode and the second line stay as they were.
    ParametresIndividuels &p = m_etat.eleve.parametres;
    p.sens = champs.sens;
    p.autrement.sens = champs.autrement.sens;
    p.ecart = champs.ecart;
    p.nbCases = champs.nbCases;
    p.pourcentVides = champs.pourcentVides;
    p.mini = champs.mini;
    p.maxi = champs.maxi;
    p.operateur = champs.operateur;
    p.autrement.operateur = champs.autrement.operateur;
    appliquerParametres();
}

void Partie::differencier(const ParametresIndividuels &champs)
{
    retirerRangee(m_etat.rangee.nbCases);
    m_etat.eleve.parametres.mode = ParametresIndividuels::Mode::Individuels;
    m_etat.eleve.parametres.autrement.mode.reset();
    prendreChamps(champs);
    sauverParametres();
    preparer();
    montrer(Element::Parametres, false);
}

void Partie::nePasDifferencier()
{
    retirerRangee(m_etat.rangee.nbCases);
    m_etat.eleve.parametres.mode = ParametresIndividuels::Mode::Niveaux;
    m_etat.eleve.parametres.autrement.mode.reset();
    sauverParametres();
    // A game prepared and not yet started has just lost its row: it is prepared
    // again, on the pupil's level. On the start panel "Jouer" will do it.
    if (!estMontre(Element::Commencer) || !estMontre(Element::Depart))
        preparer();
    montrer(Element::Parametres, false);
}

void Partie::neRienChanger()
{
    montrer(Element::Parametres, false);
    // A game left by "Changer de joueur" is over, even before its last tick.
    if (m_etat.horloge.ticsJeu < dureePartie::ticsParPartie && !estMontre(Element::Commencer)
        && !estMontre(Element::Depart)) {
        m_horloge->start();
        montrer(Element::Verifier, true);
    }
}

void Partie::sauverParametres()
{
    const Classe classe = m_classe;
    const QString nom = m_etat.eleve.nom;
    const ParametresIndividuels parametres = m_etat.eleve.parametres;
    aCoteDe([&] { classe.sauverParametres(nom, parametres); });
}

void Partie::appliquerParametres()
{
    // A set from a hand-edited file, or a field never left, reaches this point
    // unchecked: what cannot be played is replaced, and the teacher is told.
    ParametresIndividuels &p = m_etat.eleve.parametres;
    const reglesParam::Controle c = reglesParam::controler(p);
    if (!c.corrections.isEmpty()) {
        p = c.parametres;
        emit message(messages::lignes(
            QStringList{QStringLiteral("Les paramètres individuels de %1 ont été corrigés :").arg(m_etat.eleve.nom)}
            + c.corrections));
    }
    m_etat.rangee = {c.nbCases, c.ecart, c.pourcentVides, p.sens, c.mini, c.maxi, p.operateur};
}
