// The buttons and menu commands that move between the screens and the levels.
// Each change of screen is one routine below, which the handlers call in the
// order their steps require.

#include "app/commandes.h"

#include "app/Unit1.h"
#include "app/auteur.h"
#include "app/fichierTexte.h"
#include "app/niveaux.h"
#include "app/plateforme.h"
#include "params/fichierParam.h"
#include "pupils/fichierEleve.h"

#include <QPushButton>
#include <QTimer>

bool fichierEleveExiste(const EtatJeu &etat)
{
    return fichierParam::nomSansSeparateur(etat.joueur)
        && fichierTexte::fichierExiste(fichierEleve::chemin(etat.dossierEleves, etat.joueur));
}

namespace {

// The row goes and "Vérifier" with it, also when no box was ever made (a level
// below the ladder plays with none).
void retirerRangee(TForm1 &f)
{
    f.effacerCases(f.etat().nbCases);
    f.BitBtn6->hide();
}

// From the end panel back to the start panel, the pupil still chosen.
void retourDepart(TForm1 &f)
{
    f.Fini->hide();
    f.BitBtn1->setEnabled(true);
    f.Entree->show();
}

// One level up or down during a game: the game so far is recorded under the
// new level, then the new level is prepared.
void changerNiveau(TForm1 &f, int pas, int borne)
{
    EtatJeu &e = f.etat();
    if (!f.Entree->isHidden()) {
        plateforme::message(&f, QStringList{QStringLiteral("Il est nécessaire de commencer le jeu"),
                                            QStringLiteral("pour faire cette opération")}
                                    .join(QChar(13)));
        return;
    }
    // A level beyond the ladder (53 after passing 52) counts as at the bound.
    if (pas < 0 ? e.niveau <= borne : e.niveau >= borne)
        return;
    retirerRangee(f);
    e.niveau += pas;
    f.Timer2->stop();
    f.sauveResultat();
    f.jouer();
}

} // namespace

void TForm1::BitBtn1Click(QObject *)
{
    if (fichierEleveExiste(m_etat))
        jouer();
}

void TForm1::BitBtn8Click(QObject *)
{
    BitBtn8->hide();
    m_etat.enregistre = 0;
    reinitialiser();
    Timer2->start();
    BitBtn6->show();
    proposer1();
}

void TForm1::BitBtn6Click(QObject *)
{
    if (m_etat.nbCases != 0)
        verifier();
}

void TForm1::BitBtn2Click(QObject *)
{
    Fini->hide();
    // A level command used behind the end panel left a row: building the new
    // one replaces it.
    jouer();
}

void TForm1::BitBtn3Click(QObject *) { retourDepart(*this); }

void TForm1::BitBtn4Click(QObject *)
{
    // The game was recorded when it ended.
    plateforme::terminer();
}

void TForm1::MenuItem4Click(QObject *)
{
    sauveResultat();
    plateforme::terminer();
}

void TForm1::MenuItem5Click(QObject *) { changerNiveau(*this, -1, 1); }

void TForm1::MenuItem9Click(QObject *) { changerNiveau(*this, +1, niveauMaximum); }

void TForm1::MenuItem2Click(QObject *)
{
    plateforme::message(this, QStringLiteral("Ce logiciel vous est proposé par ") + auteur::nom() + QChar(13)
                                  + auteur::contact());
}
