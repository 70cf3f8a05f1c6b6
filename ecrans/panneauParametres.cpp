// The parameter panel: every control as designed, in stacking order; its
// fields shown from the set, checked as they are left, read back when the
// teacher decides. The rules live in reglesParam.

#include "ecrans/panneauParametres.h"

#include "commun/evenements.h"
#include "commun/forme.h"
#include "commun/miseEnForme.h"
#include "commun/boites.h"
#include "jeu/partie.h"
#include "ecrans/filtreSaisie.h"
#include "regles/saisie.h"
#include "regles/reglesParam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int longueurTapee = 3;

// The three-character limit is for typing only: the range rule may give a
// longer number, which the field must then show whole.
void poserTexte(QLineEdit *champ, const QString &texte)
{
    if (champ->text() == texte)
        return;
    champ->setMaxLength(std::max(longueurTapee, int(texte.size())));
    champ->setText(texte);
}

// Set from the program, a track bar does not run its change handler, so its
// label keeps the element's own text even where the bar had to hold its
// position within its limits.
void poserPosition(QSlider *barre, int position)
{
    const QSignalBlocker bloque(barre);
    barre->setValue(position);
}

} // namespace

using namespace miseEnForme;

namespace {

// A bar of whole steps, ticks on both sides.
void reglerBarre(QSlider *barre, int mini, int maxi, int valeur)
{
    barre->setOrientation(Qt::Horizontal);
    barre->setRange(mini, maxi);
    barre->setValue(valeur);
    barre->setTickPosition(QSlider::TicksBothSides);
    barre->setTickInterval(1);
}

// A number field of the range: three figures, centred, red.
void reglerChamp(QLineEdit *champ, const QString &texte, quint32 couleurFond)
{
    champ->setText(texte);
    appliquer(champ, {"Times New Roman", 37, rouge}, QPalette::Text);
    fond(champ, couleurFond, QPalette::Base);
    champ->setAlignment(Qt::AlignCenter);
    champ->setMaxLength(3);
}

} // namespace

// The controls are made in the designed order, which their stacking and the
// keyboard's order follow.
void PanneauParametres::construire()
{
    poserPanneau(this, "Param", 8, 14, 976, 401, 0x00F72483);
    construireCadres();
    construireLibelles();
    construireBarres();
    construireChoix();
    construireChamps();
}

void PanneauParametres::construireCadres()
{
    auto *cadreVides = new Forme(Forme::Genre::Rectangle, this);
    cadreVides->setObjectName(QStringLiteral("Shape2"));
    cadreVides->setGeometry(528, 122, 386, 65);
    auto *cadreCases = new Forme(Forme::Genre::Rectangle, this);
    cadreCases->setObjectName(QStringLiteral("Shape1"));
    cadreCases->setGeometry(33, 122, 432, 64);
}

void PanneauParametres::construireLibelles()
{
    const Police times19{"Times New Roman", 19, noir};
    const Police times37{"Times New Roman", 37, noir};
    const Police times48{"Times New Roman", 48, noir};
    etiquette(this, "Label3", 49, 140, 177, 22, QStringLiteral("Nombre total de cases :"), &times19);
    m_nbCases = etiquette(this, "Label7", 429, 125, 25, 56, QStringLiteral("5"), &times48);
    m_pourcentVides = etiquette(this, "Label6", 815, 130, 79, 43, QStringLiteral("60 %"), &times37);
    etiquette(this, "Label8", 551, 140, 116, 22, QStringLiteral("% cases vides :"), &times19);
    etiquette(this, "Label9", 596, 49, 185, 22, QStringLiteral("Ecart entre les nombres :"), &times19);
    etiquette(this, "Label10", 33, 49, 111, 22, QStringLiteral("Type de suite :"), &times19);
    etiquette(this, "Label11", 33, 231, 798, 22,
              QStringLiteral("Travail sur les nombres de") + QString(25, QLatin1Char(' ')) + QStringLiteral("à")
                  + QString(62, QLatin1Char(' ')) + QStringLiteral("Afficher l'opérateur ?"),
              &times19);
}

// The two bars, and between them two of the buttons, as designed.
void PanneauParametres::construireBarres()
{
    const Police times21marron{"Times New Roman", 21, marron};
    m_differencier = bouton(this, "BitBtn10", 272, 295, 327, 54, QStringLiteral("Différencier avec ces paramètres"),
                            &times21marron);
    m_barreCases = creer<QSlider>(this, "TrackBar1", 232, 130, 188, 48);
    reglerBarre(m_barreCases, 5, 8, 5);
    m_barreCases->setPageStep(1);
    m_neRienChanger = bouton(this, "BitBtn7", 63, 307, 148, 30, QStringLiteral("Ne rien changer"));
    m_barrePourcentVides = creer<QSlider>(this, "TrackBar2", 678, 130, 121, 48);
    reglerBarre(m_barrePourcentVides, 5, 7, 6);
}

void PanneauParametres::construireChoix()
{
    m_choixEcart = liste(this, "ComboBox2", 795, 38, 81, 44, true);
    for (int i = 1; i <= 10; ++i)
        m_choixEcart->addItem(QString::number(i));
    m_choixEcart->setCurrentIndex(0);
    appliquer(m_choixEcart, {"Times New Roman", 32, rouge}, QPalette::Text);
    fond(m_choixEcart, 0x00FFFEEA, QPalette::Base);
    m_choixSens = liste(this, "ComboBox3", 158, 46, 164, 29, true);
    m_choixSens->addItems({QStringLiteral("Croissante"), QStringLiteral("Décroissante")});
    m_choixSens->setCurrentIndex(0);
    appliquer(m_choixSens, {"Times New Roman", 19, bleu}, QPalette::Text);
    fond(m_choixSens, 0x00FFEAFF, QPalette::Base);
}

// The range, the operator's display, and the last button.
void PanneauParametres::construireChamps()
{
    m_champMini = creer<QLineEdit>(this, "Edit3", 238, 212, 100, 47);
    reglerChamp(m_champMini, QStringLiteral("1"), 0x00FFFFFF);
    m_champMaxi = creer<QLineEdit>(this, "Edit4", 383, 211, 100, 47);
    reglerChamp(m_champMaxi, QStringLiteral("99"), 0x00FFFFDD);
    m_choixOperateur = liste(this, "ComboBox4", 827, 222, 72, 31, false);
    m_choixOperateur->addItems({QStringLiteral("oui"), QStringLiteral("non")});
    m_choixOperateur->setCurrentIndex(0);
    appliquer(m_choixOperateur, {"Times New Roman", 21, marine}, QPalette::ButtonText);
    fond(m_choixOperateur, 0x00FFEAFF, QPalette::Button);
    const Police times21{"Times New Roman", 21, noir};
    m_nePasDifferencier =
        bouton(this, "BitBtn5", 624, 295, 264, 54, QStringLiteral("Ne pas différencier"), &times21);
}

PanneauParametres::PanneauParametres(Partie &partie, QWidget *parent) : QWidget(parent), m_partie(partie)
{
    construire();
    relier();
    connect(&m_partie, &Partie::parametresAffiches, this, &PanneauParametres::afficher);
}

void PanneauParametres::relier()
{
    connect(m_differencier, &QPushButton::clicked, this, boites::garde(this, [this] { m_partie.differencier(champs()); }));
    connect(m_nePasDifferencier, &QPushButton::clicked, this, boites::garde(this, [this] { m_partie.nePasDifferencier(); }));
    connect(m_neRienChanger, &QPushButton::clicked, this, boites::garde(this, [this] { m_partie.neRienChanger(); }));
    connect(m_barreCases, &QSlider::valueChanged, this,
            boites::garde(this, [this] { m_nbCases->setText(QString::number(m_barreCases->value())); }));
    connect(m_barrePourcentVides, &QSlider::valueChanged, this, boites::garde(this, [this] {
                m_pourcentVides->setText(QString::number(m_barrePourcentVides->value() * 10) + QStringLiteral(" %"));
            }));
    for (QLineEdit *champ : {m_champMini, m_champMaxi}) {
        filtrerSaisie(champ);
        evenements::surDoubleClic(champ, boites::garde(this, [champ] { champ->clear(); }));
        evenements::surTouche(champ, [this, champ](QChar &t) {
            boites::executer(this, [&] { filtrerChamp(champ, t); });
        });
    }
    evenements::surSortie(m_champMini, boites::garde(this, [this] { quitterMini(); }));
    evenements::surSortie(m_champMaxi, boites::garde(this, [this] { quitterMaxi(); }));
    evenements::surSortie(m_choixEcart, boites::garde(this, [this] { quitterEcart(); }));
    evenements::surSortie(m_barreCases, boites::garde(this, [this] { quitterBarreCases(); }));
}

void PanneauParametres::afficher(const ParametresIndividuels &p)
{
    m_choixSens->setCurrentIndex(p.sens == Sens::Croissant ? 0 : 1);
    m_choixEcart->setEditText(p.ecart);
    // The bars stand where a game would take the values; a text that is no
    // number stands where the check of the set would put it.
    const auto joue = reglesParam::controler(p);
    poserPosition(m_barreCases, joue.nbCases);
    m_nbCases->setText(p.nbCases);
    poserPosition(m_barrePourcentVides, joue.pourcentVides / 10);
    m_pourcentVides->setText(p.pourcentVides + QStringLiteral(" %"));
    poserTexte(m_champMini, p.mini);
    poserTexte(m_champMaxi, p.maxi);
    // The list holds "oui" and "non" only; any text but "oui" hides the label.
    m_choixOperateur->setCurrentIndex(p.operateur ? 0 : 1);
}

ParametresIndividuels PanneauParametres::champs() const
{
    ParametresIndividuels p;
    p.sens = m_choixSens->currentText() == QLatin1String("Croissante") ? Sens::Croissant
                                                                        : Sens::Decroissant;
    p.ecart = m_choixEcart->currentText();
    p.nbCases = QString::number(m_barreCases->value());
    p.pourcentVides = QString::number(m_barrePourcentVides->value() * 10);
    p.mini = m_champMini->text();
    p.maxi = m_champMaxi->text();
    // The list holds "oui" and "non" only.
    p.operateur = m_choixOperateur->currentText() == QLatin1String("oui");
    return p;
}

// The text a field keeps when it is left: an empty field takes its default; a
// text it may not hold is refused, said so, and replaced by the default.
QString PanneauParametres::texteAccepte(const QString &texte, bool valide, const QString &defaut,
                                        const QString &champ, const QString &attendu)
{
    if (texte.isEmpty())
        return defaut;
    if (valide)
        return texte;
    boites::message(this, reglesParam::messageRefus(champ, texte, attendu, defaut));
    return defaut;
}

// The range rule on the fields. A field that does not hold a number yet is
// refused when it is left, and the whole set is checked again when applied.
void PanneauParametres::elargirEtendue(bool avecMessage)
{
    const auto s = reglesParam::lireEcart(m_choixEcart->currentText());
    const auto a = reglesParam::lireMini(m_champMini->text());
    const auto b = reglesParam::lireMaxi(m_champMaxi->text());
    if (!s || !a || !b)
        return;
    const int n = m_barreCases->value();
    if (reglesParam::etendueSuffisante(n, *s, *a, *b))
        return;
    const int m = reglesParam::plancherMaxi(n, *s, *a);
    if (avecMessage)
        boites::message(this, reglesParam::messageTropPetit(m_champMaxi->text(), m));
    poserTexte(m_champMaxi, QString::number(m));
}

// The filter of the boxes, and at most three typed characters.
void PanneauParametres::filtrerChamp(QLineEdit *champ, QChar &touche)
{
    filtrerTouche(touche);
    const bool imprimable = !touche.isNull() && touche != toucheEffacer && touche != toucheEntree;
    if (imprimable && champ->text().size() - champ->selectedText().size() >= longueurTapee)
        touche = QChar();
}

void PanneauParametres::quitterEcart()
{
    const QString texte = m_choixEcart->currentText();
    m_choixEcart->setEditText(texteAccepte(texte, reglesParam::lireEcart(texte).has_value(), QStringLiteral("1"),
                                           QStringLiteral("L'écart"),
                                           QStringLiteral("un nombre entier de 1 à %1").arg(reglesParam::plafondEcart)));
    elargirEtendue(false);
}

void PanneauParametres::quitterMini()
{
    const QString texte = m_champMini->text();
    poserTexte(m_champMini, texteAccepte(texte, reglesParam::lireMini(texte).has_value(), QStringLiteral("0"),
                                       QStringLiteral("Le nombre de gauche"),
                                       QStringLiteral("un nombre entier de 0 à %1").arg(reglesParam::plafondMini)));
    elargirEtendue(false);
}

void PanneauParametres::quitterMaxi()
{
    const QString texte = m_champMaxi->text();
    poserTexte(m_champMaxi, texteAccepte(texte, reglesParam::lireMaxi(texte).has_value(), QStringLiteral("0"),
                                      QStringLiteral("Le nombre de droite"), QStringLiteral("un nombre entier")));
    elargirEtendue(true);
}

void PanneauParametres::quitterBarreCases() { elargirEtendue(false); }
