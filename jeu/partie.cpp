// The flow of a game: preparing it, the row and its checking, the two clocks
// and the commands that move between screens and levels.

#include "jeu/partie.h"

#include "commun/auteur.h"
#include "regles/niveaux.h"
#include "commun/plateforme.h"
#include "regles/verification.h"
#include "classe/classe.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int ticsPartie = 100;
// The pause after a right row lasts this many ticks of the pause timer.
constexpr int ticsPause = 3;

} // namespace

Partie::Partie(Classe &classe, QObject *parent)
    : QObject(parent), m_classe(classe), m_horloge(new QTimer(this)), m_pause(new QTimer(this))
{
    // The game clock and the pause are counted in ticks: coarse timers may run
    // a few per cent early.
    m_horloge->setTimerType(Qt::PreciseTimer);
    m_pause->setTimerType(Qt::PreciseTimer);
    m_horloge->setObjectName(QStringLiteral("Timer2"));
    m_horloge->setInterval(2000);
    m_pause->setObjectName(QStringLiteral("Timer4"));
    m_pause->setInterval(300);
    connect(m_horloge, &QTimer::timeout, this, [this] { surTic(&Partie::ticHorloge); });
    connect(m_pause, &QTimer::timeout, this, [this] { surTic(&Partie::ticPause); });
}

Partie::~Partie() = default;

void Partie::surTic(void (Partie::*tic)())
{
    // A tick comes from the event loop: a failing step is reported, never thrown into Qt.
    plateforme::executer([this](const QString &texte) { emit erreur(texte); }, [this, tic] { (this->*tic)(); });
}

bool Partie::estMontre(Element e) const { return m_montre[int(e)]; }

void Partie::montrer(Element e, bool montre)
{
    m_montre[int(e)] = montre;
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
    m_etat.mini = 0;
    m_etat.maxi = 99;
    listerEleves();
    m_hasard.semerDepuisHorloge();
    // No pupil: a name nobody can register.
    m_etat.joueur.clear();
}

// --- preparing and starting a game

void Partie::appliquerNiveau()
{
    m_intervalleBase = ::appliquerNiveau(m_etat);
    m_horloge->setInterval(m_duree.intervallePour(m_intervalleBase));
    preparerRangee(m_etat.nbCases);
}

void Partie::preparer()
{
    m_horloge->stop();
    m_duree = m_classe.dureePour(m_etat.joueur);
    if (m_etat.parametres[0] == QLatin1String("non")) {
        appliquerNiveau();
    } else {
        // The clock keeps the interval it last had.
        m_horloge->setInterval(m_duree.intervallePour(m_intervalleBase));
        appliquerParametres();
        preparerRangee(m_etat.nbCases);
    }
    montrer(Element::Commencer, true);
    montrer(Element::Depart, false);
    permettreJouer(false);
    m_etat.enregistre = 0;
}

void Partie::reinitialiser()
{
    emit legendeChangee(legendeJeu(m_etat));
    m_etat.typeSuite = typeSuitePour(m_etat);
    m_etat.couleurJauge = couleurLcl(0x00AA10AA);
    m_etat.points = 0;
    m_etat.ticsJeu = 0;
    montrerJauge();
    // After the interval of this game was set: the bonus lasts one game.
    m_etat.cumul = 0;
}

void Partie::jouer()
{
    if (m_classe.aUnFichier(m_etat.joueur))
        preparer();
}

void Partie::commencer()
{
    // No game without a pupil, nor behind the start panel.
    if (estMontre(Element::Depart) || !m_classe.aUnFichier(m_etat.joueur))
        return;
    montrer(Element::Commencer, false);
    m_etat.enregistre = 0;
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
    if (const QString raison = refusRangee(m_etat); !raison.isEmpty())
        throw ErreurSuites(raison);
    // A row prepared again while one is on show (a level command behind the
    // end panel, then "Continuer") replaces it.
    if (m_casesSurPanneau > 0)
        montrer(Element::Verifier, false);
    // No pause may fill the new boxes before "Commencer".
    m_pause->stop();
    m_etat.attente = 0;
    m_hasard.semerDepuisHorloge();
    m_casesPresentes = m_casesSurPanneau = n;
    emit casesCreees(n, m_etat.police);
    m_etat.valeurs.resize(n);
}

void Partie::proposerRangee()
{
    // A late pause after the row was removed: there is nothing to fill.
    if (m_etat.nbCases > m_casesPresentes)
        return;
    const Rangee rangee = faireRangee(m_etat, m_hasard);
    m_etat.nbRemplies = int(rangee.remplies.size());
    m_etat.depart = rangee.depart;
    m_etat.valeurs = rangee.valeurs;
    emit rangeeProposee(rangee);
    m_etat.libelleOperateur = libelleOperateurPour(m_etat.sens, m_etat.ecart);
    emit operateurChange(m_etat.operateur == QLatin1String("oui") ? legendeOperateur(m_etat.sens, m_etat.ecart)
                                                                   : QString());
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
    m_etat.attente = 0;
}

// The row goes and "Vérifier" with it, also when no box was ever made (a level
// below the ladder plays with none).
void Partie::retirerRangeeEtVerifier()
{
    retirerRangee(m_etat.nbCases);
    montrer(Element::Verifier, false);
}

void Partie::verifierRangee(const QStringList &textes)
{
    // A right row counts once: during its pause it is already counted.
    if (m_etat.nbCases == 0 || m_pause->isActive() || m_etat.nbCases < 0
        || m_etat.valeurs.size() != m_etat.nbCases || textes.size() != m_etat.nbCases)
        return;
    emit rangeeVerifiee(casesJustes(textes, m_etat.valeurs));
    if (!rangeeJuste(textes, m_etat.valeurs))
        return;
    ++m_etat.points;
    montrerJauge();
    // A game without clock ends with its last row, at once.
    if (m_duree.mode == DureePartie::Mode::SansHorloge && m_duree.finie(m_etat.ticsJeu, m_etat.points)) {
        finirPartie();
        return;
    }
    m_etat.attente = 0;
    m_pause->start();
}

void Partie::montrerJauge()
{
    emit jaugeChangee(m_duree.avancement(m_etat.ticsJeu, m_etat.points), m_etat.points, m_etat.couleurJauge);
}

void Partie::changerPolice(const QString &police) { m_etat.police = police; }

void Partie::retenirPolice(const QString &police)
{
    if (m_classe.aUnFichier(m_etat.joueur))
        m_classe.retenirPolice(m_etat.joueur, police);
}

// --- clocks

void Partie::ticHorloge()
{
    // Without clock, time neither fills the gauge nor ends the game.
    if (m_duree.mode == DureePartie::Mode::SansHorloge)
        return;
    ++m_etat.ticsJeu;
    montrerJauge();
    if (m_etat.ticsJeu != ticsPartie)
        return;
    finirPartie();
}

void Partie::finirPartie()
{
    m_horloge->stop();
    retirerRangee(m_etat.nbCases);
    emit message(QStringLiteral("C'est fini pour cette fois."));
    montrer(Element::Fin, true);
    sauverResultat();
}

void Partie::ticPause()
{
    // A tick that comes after the pause was called off belongs to no row.
    if (!m_pause->isActive())
        return;
    ++m_etat.attente;
    if (m_etat.attente == ticsPause) {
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
    plateforme::terminer();
}

void Partie::quitter()
{
    sauverResultat();
    plateforme::terminer();
}

void Partie::niveauPrecedent() { changerNiveau(-1, 1); }

void Partie::niveauSuivant() { changerNiveau(+1, niveauMaximum); }

// One level up or down during a game: the game so far is recorded under the
// new level, then the new level is prepared.
void Partie::changerNiveau(int pas, int borne)
{
    if (estMontre(Element::Depart)) {
        emit message(QStringList{QStringLiteral("Il est nécessaire de commencer le jeu"),
                                 QStringLiteral("pour faire cette opération")}
                         .join(QChar(13)));
        return;
    }
    // A level beyond the ladder (53 after passing 52) counts as at the bound.
    if (pas < 0 ? m_etat.niveau <= borne : m_etat.niveau >= borne)
        return;
    retirerRangeeEtVerifier();
    m_etat.niveau += pas;
    m_horloge->stop();
    sauverResultat();
    preparer();
}

void Partie::changerJoueur()
{
    m_horloge->stop();
    retirerRangee(m_etat.nbCases);
    sauverResultat();
    permettreJouer(true);
    montrer(Element::Depart, true);
}
