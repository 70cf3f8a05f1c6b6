// The pupil in play, his individual set and the recording of his games, all
// through the class folder.

#include "jeu/partie.h"

#include "regles/niveaux.h"
#include "commun/plateforme.h"
#include "regles/fichierParam.h"
#include "regles/reglesParam.h"
#include "classe/classe.h"
#include "regles/ligneResultat.h"

#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

void Partie::listerEleves() { emit elevesListes(m_classe.listerEleves()); }

void Partie::inscrire(const QString &nom)
{
    const registre::Refus refus = m_classe.inscrire(nom);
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
    chargerParametres(m_etat.joueur);
}

void Partie::chargerEleve(const QString &nom)
{
    emit historiqueChange(QString());
    m_historiqueMontre.clear();
    m_etat.joueur = nom;
    if (!m_classe.aUnFichier(m_etat.joueur))
        return;
    fichierEleve::Contenu contenu;
    try {
        contenu = m_classe.lireEleve(m_etat.joueur);
    } catch (const ErreurSuites &) {
        // A file that did not load is never written over: with no pupil in
        // play, no game can replace it by an empty history.
        m_etat.joueur.clear();
        permettreJouer(false);
        throw;
    }
    montrerEleve(contenu);
    // A pupil who chose no face gets the designed one, not the last pupil's.
    const QString police = m_classe.policeDe(m_etat.joueur);
    emit policeEleve(police.isEmpty() ? EtatJeu::policeDessinee : police);
}

void Partie::montrerEleve(const fichierEleve::Contenu &contenu)
{
    m_etat.niveau = m_niveauLu = contenu.niveau;
    m_etat.ligne = contenu.derniereLigne;
    const QStringList &h = contenu.historique;
    // A long history is laid out once: after a save, usually one line more.
    if (!m_historiqueMontre.isEmpty() && h.size() == m_historiqueMontre.size() + 1
        && std::equal(m_historiqueMontre.cbegin(), m_historiqueMontre.cend(), h.cbegin()))
        emit historiqueAllonge(h.constLast());
    else
        emit historiqueChange(fichierEleve::texteHistorique(h));
    m_historiqueMontre = h;
    permettreJouer(true);
    emit legendeChangee(legendeNiveau(m_etat.joueur, m_etat.niveau));
}

void Partie::chargerParametres(const QString &nom)
{
    if (const auto p = m_classe.lireParametres(nom))
        m_etat.parametres = *p;
}

void Partie::enregistrer(const QString &nom, const QString &ligneResultat, bool niveauGagne)
{
    // The game leaves play here, whole: its line and level step wait with
    // their pupil until written, so a retry never steps twice and a later
    // pupil never receives them.
    if (m_etat.points != 0 && !m_etat.joueur.isEmpty() && m_etat.enregistre != 1
        && fichierParam::nomSansSeparateur(nom)) {
        std::optional<int> niveauChoisi;
        if (m_etat.niveau != m_niveauLu)
            niveauChoisi = m_etat.niveau;
        m_enAttente.append({nom, ligneResultat, niveauGagne, niveauChoisi});
    }
    m_etat.enregistre = 1;
    enregistrerEnAttente();
}

void Partie::enregistrerEnAttente()
{
    while (!m_enAttente.isEmpty()) {
        const ResultatEnAttente r = m_enAttente.constFirst();
        fichierEleve::Contenu contenu;
        try {
            contenu = m_classe.enregistrerPartie(r.nom, r.ligne, r.niveauGagne, r.niveauChoisi);
        } catch (const ErreurSuites &e) {
            throw ErreurSuites(e.texte() + QChar(13)
                               + QStringLiteral("La partie de %1 n'est pas perdue : elle sera enregistrée avec la "
                                                "prochaine partie, tant que le programme reste ouvert.")
                                     .arg(r.nom));
        }
        m_enAttente.removeFirst();
        if (r.nom == m_etat.joueur)
            montrerEleve(contenu);
    }
}

void Partie::sauverResultat()
{
    if (m_etat.points == 0)
        return;
    const QString date = ligneResultat::dateDuJour();
    QString ligne;
    bool gagne = false;
    if (m_etat.parametres[0] == QLatin1String("non")) {
        gagne = m_etat.points >= 10;
        ligne = ligneResultat::niveau(date, m_etat.niveau, m_etat.sens, m_etat.mini, m_etat.maxi, m_etat.points);
        m_etat.cumul = gagne ? 0 : cumulApresPartie(m_etat.cumul, m_etat.intervalle);
    } else {
        ligne = ligneResultat::individuel(date, m_etat.typeSuite, m_etat.libelleOperateur, m_etat.parametres[6],
                                          m_etat.parametres[7], m_etat.points);
    }
    // Out of play whatever the save does: a failed one waits with its pupil.
    const auto horsJeu = qScopeGuard([this] { m_etat.points = 0; });
    enregistrer(m_etat.joueur, ligne, gagne);
}

void Partie::fermer()
{
    const QString date = ligneResultat::dateDuJour();
    const QString ligne =
        m_etat.parametres[0] == QLatin1String("oui")
            ? ligneResultat::individuel(date, m_etat.typeSuite, m_etat.libelleOperateur, m_etat.parametres[6],
                                        m_etat.parametres[7], m_etat.points)
            : ligneResultat::cloture(date, m_etat.niveau, m_etat.typeSuite, m_etat.libelleOperateur,
                                     m_etat.parametres[6], m_etat.parametres[7], m_etat.points);
    enregistrer(m_etat.joueur, ligne);
}

// --- individual parameters

void Partie::ouvrirParametres()
{
    if (!m_classe.aUnFichier(m_etat.joueur)) {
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
    emit parametresAffiches(m_etat.parametres);
    montrer(Element::Parametres, true);
}

void Partie::prendreChamps(const Parametres &champs)
{
    for (int i = 2; i < 9; ++i)
        m_etat.parametres[size_t(i)] = champs[size_t(i)];
    appliquerParametres();
}

void Partie::differencier(const Parametres &champs)
{
    retirerRangee(m_etat.nbCases);
    m_etat.parametres[0] = QStringLiteral("oui");
    prendreChamps(champs);
    m_classe.sauverParametres(m_etat.joueur, m_etat.parametres);
    preparer();
    montrer(Element::Parametres, false);
}

void Partie::nePasDifferencier()
{
    retirerRangee(m_etat.nbCases);
    m_etat.parametres[0] = QStringLiteral("non");
    m_classe.sauverParametres(m_etat.joueur, m_etat.parametres);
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
    if (m_etat.ticsJeu <= 99 && !estMontre(Element::Commencer) && !estMontre(Element::Depart)) {
        m_horloge->start();
        montrer(Element::Verifier, true);
    }
}

void Partie::appliquerParametres()
{
    // A set from a hand-edited file, or a field never left, reaches this point
    // unchecked: what cannot be played is replaced, and the teacher is told.
    const reglesParam::Controle c = reglesParam::controler(m_etat.parametres);
    if (!c.corrections.isEmpty()) {
        m_etat.parametres = c.parametres;
        emit message(reglesParam::lignes(
            QStringList{QStringLiteral("Les paramètres individuels de %1 ont été corrigés :").arg(m_etat.joueur)}
            + c.corrections));
    }
    m_etat.sens = m_etat.parametres[2];
    m_etat.nbCases = c.cases;
    m_etat.ecart = c.pas;
    m_etat.pourcentVides = c.vides;
    m_etat.mini = c.de;
    m_etat.maxi = c.a;
    m_etat.operateur = m_etat.parametres[8];
}
