// The parameter panel's fields: shown from the set, checked as they are left,
// read back when the teacher decides. The rules live in reglesParam.

#include "ecrans/panneauParametres.h"

#include "commun/evenements.h"
#include "commun/plateforme.h"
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

PanneauParametres::PanneauParametres(Partie &partie, QWidget *parent) : QWidget(parent), m_partie(partie)
{
    construire();
    relier();
    connect(&m_partie, &Partie::parametresAffiches, this, &PanneauParametres::afficher);
}

void PanneauParametres::relier()
{
    connect(m_differencier, &QPushButton::clicked, this, plateforme::garde(this, [this] { m_partie.differencier(champs()); }));
    connect(m_nePasDifferencier, &QPushButton::clicked, this, plateforme::garde(this, [this] { m_partie.nePasDifferencier(); }));
    connect(m_neRienChanger, &QPushButton::clicked, this, plateforme::garde(this, [this] { m_partie.neRienChanger(); }));
    connect(m_barreCases, &QSlider::valueChanged, this,
            plateforme::garde(this, [this] { m_nbCases->setText(QString::number(m_barreCases->value())); }));
    connect(m_barrePourcentVides, &QSlider::valueChanged, this, plateforme::garde(this, [this] {
                m_pourcentVides->setText(QString::number(m_barrePourcentVides->value() * 10) + QStringLiteral(" %"));
            }));
    for (QLineEdit *champ : {m_champMini, m_champMaxi}) {
        filtrerSaisie(champ);
        evenements::surDoubleClic(champ, plateforme::garde(this, [champ] { champ->clear(); }));
        evenements::surTouche(champ, [this, champ](QChar &t) {
            plateforme::executer(this, [&] { filtrerChamp(champ, t); });
        });
    }
    evenements::surSortie(m_champMini, plateforme::garde(this, [this] { quitterMini(); }));
    evenements::surSortie(m_champMaxi, plateforme::garde(this, [this] { quitterMaxi(); }));
    evenements::surSortie(m_choixEcart, plateforme::garde(this, [this] { quitterEcart(); }));
    evenements::surSortie(m_barreCases, plateforme::garde(this, [this] { quitterBarreCases(); }));
}

void PanneauParametres::afficher(const ParametresIndividuels &p)
{
    m_choixSens->setCurrentIndex(p.sens == ParametresIndividuels::Sens::Croissant ? 0 : 1);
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
    p.sens = m_choixSens->currentText() == QLatin1String("Croissante") ? ParametresIndividuels::Sens::Croissant
                                                                        : ParametresIndividuels::Sens::Decroissant;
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
    plateforme::message(this, reglesParam::messageRefus(champ, texte, attendu, defaut));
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
        plateforme::message(this, reglesParam::messageTropPetit(m_champMaxi->text(), m));
    poserTexte(m_champMaxi, QString::number(m));
}

// The filter of the boxes, and at most three typed characters.
void PanneauParametres::filtrerChamp(QLineEdit *champ, QChar &touche)
{
    filtrerTouche(touche);
    const bool imprimable = !touche.isNull() && touche != QChar(8) && touche != QChar(13);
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
