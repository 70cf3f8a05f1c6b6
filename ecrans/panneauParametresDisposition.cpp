// The parameter panel as designed: every control with its place, size, text,
// font and colours, in stacking order.

#include "commun/formes.h"
#include "commun/miseEnForme.h"
#include "ecrans/panneauParametres.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using namespace miseEnForme;

// Creation order counts twice: a later child lies above earlier ones and follows them in the Tab
// chain. The control members are null until this has run, so it comes before relier() and
// afficher().
void PanneauParametres::construire()
{
    poserPanneau(this, "Param", 8, 14, 976, 401, 0x00F72483);
    // The two frames come first so that the labels and bars placed within them are drawn on top.
    auto *cadreVides = new Forme(Forme::Genre::Rectangle, this);
    cadreVides->setObjectName(QStringLiteral("Shape2"));
    cadreVides->setGeometry(528, 122, 386, 65);
    auto *cadreCases = new Forme(Forme::Genre::Rectangle, this);
    cadreCases->setObjectName(QStringLiteral("Shape1"));
    cadreCases->setGeometry(33, 122, 432, 64);
    const Police times19{"Times New Roman", 19, noir};
    const Police times37{"Times New Roman", 37, noir};
    const Police times48{"Times New Roman", 48, noir};
    etiquette(this, "Label3", 49, 140, 177, 22, QStringLiteral("Nombre total de cases :"), &times19);
    // This text must agree with the bar's starting value of 5, since the label is rewritten only
    // by a later move of the bar or by afficher().
    m_nbCases = etiquette(this, "Label7", 429, 125, 25, 56, QStringLiteral("5"), &times48);
    m_pourcentVides = etiquette(this, "Label6", 815, 130, 79, 43, QStringLiteral("60 %"), &times37);
    etiquette(this, "Label8", 551, 140, 116, 22, QStringLiteral("% cases vides :"), &times19);
    etiquette(this, "Label9", 596, 49, 185, 22, QStringLiteral("Ecart entre les nombres :"), &times19);
    etiquette(this, "Label10", 33, 49, 111, 22, QStringLiteral("Type de suite :"), &times19);
    // One label carries both captions: the runs of 25 and 62 spaces leave room for the two number
    // fields laid over it, so its font and their positions depend on each other.
    etiquette(this, "Label11", 33, 231, 798, 22,
              QStringLiteral("Travail sur les nombres de") + QString(25, QLatin1Char(' ')) + QStringLiteral("à")
                  + QString(62, QLatin1Char(' ')) + QStringLiteral("Afficher l'opérateur ?"),
              &times19);
    const Police times21marron{"Times New Roman", 21, marron};
    m_differencier = bouton(this, "BitBtn10", 272, 295, 327, 54, QStringLiteral("Différencier avec ces paramètres"),
                            &times21marron);
    m_barreCases = creer<QSlider>(this, "TrackBar1", 232, 130, 188, 48);
    m_barreCases->setOrientation(Qt::Horizontal);
    m_barreCases->setRange(5, 8);
    m_barreCases->setValue(5);
    // Qt's default page step of 10 would cross the whole range of 5 to 8 at once.
    m_barreCases->setPageStep(1);
    m_barreCases->setTickPosition(QSlider::TicksBothSides);
    m_barreCases->setTickInterval(1);
    m_neRienChanger = bouton(this, "BitBtn7", 63, 307, 148, 30, QStringLiteral("Ne rien changer"));
    m_barrePourcentVides = creer<QSlider>(this, "TrackBar2", 678, 130, 121, 48);
    m_barrePourcentVides->setOrientation(Qt::Horizontal);
    // The bar counts tens of percent: 6 is shown as "60 %", champs() multiplies by ten and
    // afficher() divides by ten.
    m_barrePourcentVides->setRange(5, 7);
    m_barrePourcentVides->setValue(6);
    m_barrePourcentVides->setTickPosition(QSlider::TicksBothSides);
    m_barrePourcentVides->setTickInterval(1);

    m_choixEcart = liste(this, "ComboBox2", 795, 38, 81, 44, true);
    // These entries are shortcuts rather than the limit: quitterEcart() checks whatever text the
    // list holds when it is left.
    for (int i = 1; i <= 10; ++i)
        m_choixEcart->addItem(QString::number(i));
    m_choixEcart->setCurrentIndex(0);
    appliquer(m_choixEcart, {"Times New Roman", 32, rouge}, QPalette::Text);
    fond(m_choixEcart, 0x00FFFEEA, QPalette::Base);
    m_choixSens = liste(this, "ComboBox3", 158, 46, 164, 29, true);
    // Order and wording both matter: afficher() selects index 0 for the increasing sense, and
    // champs() recognises it by comparing the text with "Croissante".
    m_choixSens->addItems({QStringLiteral("Croissante"), QStringLiteral("Décroissante")});
    m_choixSens->setCurrentIndex(0);
    appliquer(m_choixSens, {"Times New Roman", 19, bleu}, QPalette::Text);
    fond(m_choixSens, 0x00FFEAFF, QPalette::Base);

    const Police rouge37{"Times New Roman", 37, rouge};
    m_champMini = creer<QLineEdit>(this, "Edit3", 238, 212, 100, 47);
    m_champMini->setText(QStringLiteral("1"));
    appliquer(m_champMini, rouge37, QPalette::Text);
    fond(m_champMini, 0x00FFFFFF, QPalette::Base);
    m_champMini->setAlignment(Qt::AlignCenter);
    // A text longer than the limit would be cut, so poserTexte() raises it first: showing 1000
    // sets it to 4. Typing stays capped at three by filtrerChamp().
    m_champMini->setMaxLength(3);
    m_champMaxi = creer<QLineEdit>(this, "Edit4", 383, 211, 100, 47);
    m_champMaxi->setText(QStringLiteral("99"));
    appliquer(m_champMaxi, rouge37, QPalette::Text);
    fond(m_champMaxi, 0x00FFFFDD, QPalette::Base);
    m_champMaxi->setAlignment(Qt::AlignCenter);
    m_champMaxi->setMaxLength(3);
    m_choixOperateur = liste(this, "ComboBox4", 827, 222, 72, 31, false);
    // afficher() relies on "oui" being index 0, and champs() compares the text itself.
    m_choixOperateur->addItems({QStringLiteral("oui"), QStringLiteral("non")});
    m_choixOperateur->setCurrentIndex(0);
    // The button roles serve here, where the other two lists use Text and Base, because a list
    // without an edit line is painted like a button.
    appliquer(m_choixOperateur, {"Times New Roman", 21, marine}, QPalette::ButtonText);
    fond(m_choixOperateur, 0x00FFEAFF, QPalette::Button);
    const Police times21{"Times New Roman", 21, noir};
    m_nePasDifferencier =
        bouton(this, "BitBtn5", 624, 295, 264, 54, QStringLiteral("Ne pas différencier"), &times21);
}
