// The pupil register, the pupil file and the results log, seen from the window.
#include "app/Unit1.h"

#include "app/commandes.h"
#include "app/fichierTexte.h"
#include "app/niveaux.h"
#include "app/plateforme.h"
#include "params/fichierParam.h"
#include "pupils/fichierEleve.h"
#include "pupils/ligneResultat.h"
#include "pupils/registre.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString invite = QStringLiteral("Qui joue ?");
const QString inviteInscription = QStringLiteral("Inscrire nouveau joueur ici.");
const QString sansJoueur = QStringLiteral("null");

// A save younger than this may belong to another copy of the program working
// on the same folder; an older one was cut short and is only litter.
constexpr int ageRestesSecondes = 3600;

} // namespace

void TForm1::Toutdebut()
{
    QDir().mkpath(m_etat.dossierEleves);
    fichierTexte::nettoyerTravail(m_etat.dossierEleves, ageRestesSecondes);
    fichierTexte::nettoyerTravail(m_etat.dossierParam, ageRestesSecondes);
    // The program's own refill is no choice of the user: the pupil chosen
    // before stays in play.
    const QSignalBlocker bloque(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(registre::listerEleves(m_etat.dossierEleves));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(invite);
}

void TForm1::Button5Click(QObject *)
{
    QDir dossiers;
    if (!dossiers.exists(m_etat.dossierEleves))
        dossiers.mkdir(m_etat.dossierEleves);
    if (!dossiers.exists(m_etat.dossierParam))
        dossiers.mkdir(m_etat.dossierParam);
    const QString nom = Edit2->text();
    const registre::Refus refus =
        registre::examinerNom(nom, inviteInscription, m_etat.dossierEleves, m_etat.dossierParam);
    if (refus.refuse) {
        if (!refus.message.isEmpty())
            plateforme::message(this, refus.message);
        return;
    }
    inscrit(nom, QStringLiteral("1"), m_etat.dossierEleves);
    Toutdebut();
}

void TForm1::ComboBox1Change(QObject *)
{
    chargeinfos();
    chargeParametres(m_etat.joueur);
}

void TForm1::Edit2DblClick(QObject *) { Edit2->clear(); }

void TForm1::MenuItem6Click(QObject *)
{
    Timer2->stop();
    effacerCases(m_etat.nbCases);
    sauveResultat();
    BitBtn1->setEnabled(true);
    Entree->show();
}

void TForm1::inscrit(const QString &nom, const QString &niveauTexte, const QString &dossier)
{
    const QString chemin = fichierEleve::chemin(dossier, nom);
    const bool nouveau = !QFileInfo::exists(chemin);
    fichierTexte::ecrireLignes(chemin, fichierEleve::nouveau(niveauTexte));
    try {
        creerParametres(nom);
    } catch (const ErreurSuites &) {
        // A pupil without a parameter file would play with the set of the
        // pupil chosen before, and could not be registered again: the
        // registration is undone whole. A file that was there stays.
        if (nouveau)
            QFile::remove(chemin);
        throw;
    }
}

void TForm1::chargeinfos()
{
    Memo1->clear();
    m_etat.joueur = ComboBox1->currentText();
    if (!fichierEleveExiste(m_etat))
        return;
    const QString chemin = fichierEleve::chemin(m_etat.dossierEleves, m_etat.joueur);
    fichierEleve::Contenu contenu;
    try {
        contenu = fichierEleve::lire(chemin);
    } catch (const ErreurSuites &) {
        // A file that did not load is never written over: with no pupil in
        // play, no game can replace it by an empty history.
        m_etat.joueur = sansJoueur;
        BitBtn1->setEnabled(false);
        throw;
    }
    m_etat.niveau = contenu.niveau;
    m_etat.ligne = contenu.derniereLigne;
    // Built once: a line appended at a time costs the layout of the whole memo.
    Memo1->setPlainText(fichierEleve::texteHistorique(contenu.historique));
    BitBtn1->setEnabled(true);
    setWindowTitle(legendeNiveau(m_etat.joueur, m_etat.niveau));
}

void TForm1::enregistrer(const QString &nom, const QString &ligneResultat)
{
    // A name with a separator names no pupil file; nothing is written for it.
    if (m_etat.points != 0 && m_etat.joueur != sansJoueur && m_etat.enregistre != 1
        && fichierParam::nomSansSeparateur(nom)) {
        fichierTexte::ecrireLignes(
            fichierEleve::chemin(m_etat.dossierEleves, nom),
            fichierEleve::avecResultat(m_etat.niveau, fichierEleve::lignesHistorique(*Memo1->document()),
                                       ligneResultat));
        chargeinfos();
    }
    m_etat.enregistre = 1;
}

void TForm1::sauveResultat()
{
    if (m_etat.points == 0)
        return;
    const QString date = ligneResultat::dateDuJour();
    if (m_etat.parametres[0] == QLatin1String("non")) {
        if (m_etat.points >= 10) {
            ++m_etat.niveau;
            enregistrer(m_etat.joueur, ligneResultat::niveau(date, m_etat.niveau - 1, m_etat.sens, m_etat.mini,
                                                             m_etat.maxi, m_etat.points));
            m_etat.cumul = 0;
        } else {
            enregistrer(m_etat.joueur, ligneResultat::niveau(date, m_etat.niveau, m_etat.sens, m_etat.mini,
                                                             m_etat.maxi, m_etat.points));
            m_etat.cumul = cumulApresPartie(m_etat.cumul, m_etat.intervalle);
        }
    } else {
        enregistrer(m_etat.joueur, ligneResultat::individuel(date, m_etat.typeSuite, m_etat.libelleOperateur,
                                                             m_etat.parametres[6], m_etat.parametres[7],
                                                             m_etat.points));
    }
    m_etat.points = 0;
}

void TForm1::FormClose(QObject *)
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
