#include "ecrans/ecranJeu.h"

#include "commun/forme.h"
#include "commun/labelDessin.h"
#include "commun/miseEnForme.h"
#include "commun/boites.h"
#include "commun/policesAbsentes.h"
#include "ecrans/jauge.h"
#include "ecrans/choixPolice.h"
#include "jeu/partie.h"
#include "ecrans/rangeeCases.h"
#include "regles/etatJeu.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace miseEnForme;

EcranJeu::EcranJeu(Partie &partie, QWidget *parent) : QWidget(parent), m_partie(partie)
{
    setObjectName(QStringLiteral("EcranJeu"));
    construire();

    connect(m_boutonCommencer, &QPushButton::clicked, this, boites::garde(this, [this] { m_partie.commencer(); }));
    connect(m_boutonVerifier, &QPushButton::clicked, this, boites::garde(this, [this] { verifier(); }));
    // Only what the user types is a change: the program's own settings of the
    // text go through with the signals blocked.
    connect(m_choixPolice, &QComboBox::editTextChanged, this, boites::garde(this, [this] {
                const QString police = m_choixPolice->currentText();
                m_partie.changerPolice(police);
                m_rangee->changerPolice(police);
                // Only a face of the list: the letters typed on the way to a name are not choices.
                if (m_choixPolice->propose(police))
                    m_partie.retenirPolice(police);
            }));
    // Enter in a box checks the row, only while "Vérifier" is there to press,
    // once the box's key is handled: the check may end the game and remove
    // the box whose key it was.
    connect(m_rangee, &RangeeCases::rangeeValidee, this, boites::garde(this, [this] {
                if (!m_boutonVerifier->isHidden())
                    verifier();
            }), Qt::QueuedConnection);
    connect(&m_partie, &Partie::policeEleve, this, &EcranJeu::reprendrePolice);

    connect(&m_partie, &Partie::casesCreees, m_rangee, &RangeeCases::creerCases);
    connect(&m_partie, &Partie::casesRetirees, m_rangee, &RangeeCases::retirerCases);
    connect(&m_partie, &Partie::rangeeProposee, m_rangee, &RangeeCases::montrerRangee);
    connect(&m_partie, &Partie::rangeeVerifiee, m_rangee, &RangeeCases::colorerVerification);
    connect(&m_partie, &Partie::operateurChange, this, &EcranJeu::montrerOperateur);
    connect(&m_partie, &Partie::jaugeChangee, this, &EcranJeu::afficherJauge);
    // The designed text until a game is prepared, then that game's real length.
    connect(&m_partie, &Partie::dureeAnnoncee, this, [this](const QString &texte) {
        m_duree->setText(texte);
        m_duree->resize(qMax(139, m_duree->sizeHint().width()), m_duree->height());
    });
}

void EcranJeu::construire()
{
    m_fleche = image(this, "Image2", 69, 60, 151, 90, ":/fleche.png");

    m_jauge = creer<LabelDessin>(this, "gauge", 649, 309, 326, 100);
    fond(m_jauge, jauge::fond);
    m_jauge->redessinerAvec([this] {
        jauge::dessinerProgression(m_jauge->toile(), m_jaugeMontree.faite);
        jauge::dessinerPoints(m_jauge->toile(), m_jaugeMontree.points);
    });

    const Police times32{"Times New Roman", 32, noir};
    m_consigne = etiquette(this, "Label1", 26, 14, 588, 37,
                           QStringLiteral("Tu complètes les suites numériques proposées. "), &times32);
    m_duree = etiquette(this, "Label12", 704, 283, 139, 14, QStringLiteral("Durée du jeu : environ 4 mn."));
    m_ellipse = new Forme(Forme::Genre::Ellipse, this);
    m_ellipse->setObjectName(QStringLiteral("Shape3"));
    m_ellipse->setGeometry(48, 64, 105, 65);
    const Police times37{"Times New Roman", 37, noir};
    m_operateur = etiquette(this, "Label2", 70, 75, 60, 43, QStringLiteral("+10"), &times37);
    m_invitePolice = etiquette(this, "Label13", 16, 360, 168, 14,
                               QStringLiteral("Changer ici la police de caractères."));

    m_choixPolice = liste<ChoixPolice>(this, "ComboBox5", 16, 377, 248, 21, true);
    m_choixPolice->setEditText(QStringLiteral("Police de caractères"));

    const Police verifierPolice{"Times New Roman", 32, marron};
    m_boutonVerifier = bouton(this, "BitBtn6", 408, 326, 188, 59, QStringLiteral("Vérifier"), &verifierPolice);
    m_boutonVerifier->hide();
    const Police commencerPolice{"Times New Roman", 48, noir};
    m_boutonCommencer =
        bouton(this, "BitBtn8", 362, 309, 272, 100, QStringLiteral("Commencer"), &commencerPolice);

    m_cadreRangee = creer<QGroupBox>(this, "GroupBox1", 16, 141, 966, 124);
    // The designed coordinates of the row panel are in the group box's client
    // area (962 x 106 inside the frame), which this inner widget stands for.
    auto *cadre = new QVBoxLayout(m_cadreRangee);
    cadre->setContentsMargins(2, 16, 2, 2);
    auto *interieur = new QWidget(m_cadreRangee);
    interieur->setObjectName(QStringLiteral("GroupBox1Client"));
    cadre->addWidget(interieur);
    m_rangee = new RangeeCases(interieur);
    poserPanneau(m_rangee, "Panel1", 7, 0, 945, 95, 0x00370000);
}

void EcranJeu::elargir(int cadre, int rangee, int jauge)
{
    m_cadreRangee->resize(cadre, m_cadreRangee->height());
    m_rangee->resize(rangee, m_rangee->height());
    m_jauge->resize(jauge, m_jauge->height());
}

void EcranJeu::montrerPoliceEnJeu() { m_choixPolice->montrer(m_partie.police()); }

void EcranJeu::reprendrePolice(const QString &choisie)
{
    // A face since removed from the computer gives the designed face, as for
    // a pupil who chose none, never the previous pupil's. Asked of the font
    // database, not of the list, which may not be filled yet; a designed face
    // drawn by its stand-in is not installed.
    const QString police = QFontDatabase::hasFamily(choisie) && !policesAbsentes::remplacee(choisie)
                               ? choisie
                               : EleveEnJeu::policeDessinee;
    m_choixPolice->montrer(police);
    m_partie.changerPolice(police);
    m_rangee->changerPolice(police);
}

void EcranJeu::afficherJauge(PartFaite faite, int points)
{
    m_jaugeMontree = {faite, points};
    jauge::dessinerProgression(m_jauge->toile(), faite);
    jauge::dessinerPoints(m_jauge->toile(), points);
    m_jauge->montrer();
}

QString EcranJeu::legendeOperateur(Sens sens, int ecart)
{
    return sens::signe(sens) + QLatin1Char(' ') + QString::number(ecart);
}

void EcranJeu::montrerOperateur(bool montre, Sens sens, int ecart)
{
    if (!montre) {
        m_operateur->hide();
        return;
    }
    const QString legende = legendeOperateur(sens, ecart);
    m_operateur->show();
    m_operateur->setText(legende);
    // Its name says what it is; what it shows (« + 1 ») is read as its description.
    m_operateur->setAccessibleDescription(legende);
    m_operateur->adjustSize();
    m_operateur->move(m_ellipse->x() + (m_ellipse->width() - m_operateur->width()) / 2, m_operateur->y());
}

void EcranJeu::verifier() { m_partie.verifierRangee(m_rangee->reponses()); }
