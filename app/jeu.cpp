// Preparing and starting a game: the level table or the pupil's own set
// decide the row and the clock.

#include "app/Unit1.h"

#include "app/niveaux.h"

#include <QPushButton>
#include <QTimer>

void TForm1::leniveau()
{
    const int intervalle = appliquerNiveau(m_etat);
    Timer2->setInterval(intervalle);
    miseEnPlace(m_etat.nbCases);
}

void TForm1::jouer()
{
    Timer2->stop();
    if (m_etat.parametres[0] == QLatin1String("non")) {
        leniveau();
    } else {
        // The clock keeps the interval it last had.
        differenciation();
        miseEnPlace(m_etat.nbCases);
    }
    BitBtn8->show();
    Entree->hide();
    BitBtn1->setEnabled(false);
    m_etat.enregistre = 0;
}

void TForm1::reinitialiser()
{
    setWindowTitle(legendeJeu(m_etat));
    m_etat.typeSuite = typeSuitePour(m_etat);
    m_etat.couleurJauge = couleurLcl(0x00AA10AA);
    m_etat.points = 0;
    m_etat.ticsJeu = 0;
    gaugeProgress(0);
    lescore(0);
    // After the interval of this game was set: the bonus lasts one game.
    m_etat.cumul = 0;
}
