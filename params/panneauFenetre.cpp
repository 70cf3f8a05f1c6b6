// The parameter panel: a teacher gives one pupil a set of their own instead of
// the levels. The rules live in reglesParam; here the fields are read and
// written back.

#include "app/Unit1.h"
#include "app/commandes.h"
#include "app/plateforme.h"
#include "params/reglesParam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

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

// Over whatever screen is showing, the start panel included.
void montrerPanneau(TForm1 &f)
{
    f.Param->raise();
    f.Param->show();
}

// The text a field keeps when it is left: an empty field takes its default; a
// text it may not hold is refused, said so, and replaced by the default.
QString texteAccepte(TForm1 &f, const QString &texte, bool valide, const QString &defaut,
                     const QString &champ, const QString &attendu)
{
    if (texte.isEmpty())
        return defaut;
    if (valide)
        return texte;
    plateforme::message(&f, reglesParam::messageRefus(champ, texte, attendu, defaut));
    return defaut;
}

// The range rule on the fields. A field that does not hold a number yet is
// refused when it is left, and the whole set is checked again when applied.
void elargir(TForm1 &f, bool avecMessage)
{
    const auto s = reglesParam::lirePas(f.ComboBox2->currentText());
    const auto a = reglesParam::lireDe(f.Edit3->text());
    const auto b = reglesParam::lireA(f.Edit4->text());
    if (!s || !a || !b)
        return;
    const int n = f.TrackBar1->value();
    if (reglesParam::etendueSuffisante(n, *s, *a, *b))
        return;
    const int m = reglesParam::minimumA(n, *s, *a);
    if (avecMessage)
        plateforme::message(&f, reglesParam::messageTropPetit(f.Edit4->text(), m));
    poserTexte(f.Edit4, QString::number(m));
}

// The filter of the boxes, and at most three typed characters.
void filtrerChamp(TForm1 &f, QObject *Sender, QChar &Key)
{
    f.keyPressCEdit(Sender, Key);
    const auto *champ = qobject_cast<QLineEdit *>(Sender);
    const bool imprimable = !Key.isNull() && Key != QChar(8) && Key != QChar(13);
    if (champ && imprimable && champ->text().size() - champ->selectedText().size() >= longueurTapee)
        Key = QChar();
}

} // namespace

void TForm1::MenuItem8Click(QObject *)
{
    if (!fichierEleveExiste(m_etat)) {
        plateforme::message(this, QStringLiteral("Choisissez un joueur SVP."));
        return;
    }
    Timer2->stop();
    BitBtn6->hide();
    montrerPanneau(*this);
    sauveResultat();
    afficherParam();
}

void TForm1::afficherParam()
{
    Timer2->stop();
    const Parametres &p = m_etat.parametres;
    ComboBox3->setCurrentIndex(p[2] == QLatin1String("C") ? 0 : 1);
    ComboBox2->setEditText(p[3]);
    // The bars stand where a game would take the values; a text that is no
    // number stands where the check of the set would put it.
    const auto joue = reglesParam::controler(p);
    poserPosition(TrackBar1, joue.cases);
    Label7->setText(p[4]);
    poserPosition(TrackBar2, joue.vides / 10);
    Label6->setText(p[5] + QStringLiteral(" %"));
    poserTexte(Edit3, p[6]);
    poserTexte(Edit4, p[7]);
    // The list holds "oui" and "non" only; any text but "oui" hides the label.
    ComboBox4->setCurrentIndex(p[8] == QLatin1String("oui") ? 0 : 1);
    montrerPanneau(*this);
}

void TForm1::quitterParam()
{
    Parametres &p = m_etat.parametres;
    p[2] = ComboBox3->currentText() == QLatin1String("Croissante") ? QStringLiteral("C") : QStringLiteral("D");
    p[3] = ComboBox2->currentText();
    p[4] = QString::number(TrackBar1->value());
    p[5] = QString::number(TrackBar2->value() * 10);
    p[6] = Edit3->text();
    p[7] = Edit4->text();
    p[8] = ComboBox4->currentText();
    differenciation();
}

void TForm1::differenciation()
{
    // A set from a hand-edited file, or a field never left, reaches this point
    // unchecked: what cannot be played is replaced, and the teacher is told.
    const reglesParam::Controle c = reglesParam::controler(m_etat.parametres);
    if (!c.corrections.isEmpty()) {
        m_etat.parametres = c.parametres;
        plateforme::message(this, reglesParam::lignes(QStringList{QStringLiteral("Les paramètres individuels de %1 "
                                                                                 "ont été corrigés :")
                                                                      .arg(m_etat.joueur)}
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

void TForm1::BitBtn10Click(QObject *)
{
    effacerCases(m_etat.nbCases);
    m_etat.parametres[0] = QStringLiteral("oui");
    quitterParam();
    sauverParametres(m_etat.joueur);
    jouer();
    Param->hide();
}

void TForm1::BitBtn5Click(QObject *)
{
    effacerCases(m_etat.nbCases);
    m_etat.parametres[0] = QStringLiteral("non");
    sauverParametres(m_etat.joueur);
    // A game prepared and not yet started has just lost its row: it is prepared
    // again, on the pupil's level. On the start panel "Jouer" will do it.
    if (BitBtn8->isHidden() || Entree->isHidden())
        jouer();
    Param->hide();
}

void TForm1::BitBtn7Click(QObject *)
{
    Param->hide();
    // A game left by "Changer de joueur" is over, even before its last tick.
    if (m_etat.ticsJeu <= 99 && BitBtn8->isHidden() && Entree->isHidden()) {
        Timer2->start();
        BitBtn6->show();
    }
}

void TForm1::ComboBox2Exit(QObject *)
{
    const QString texte = ComboBox2->currentText();
    ComboBox2->setEditText(texteAccepte(*this, texte, reglesParam::lirePas(texte).has_value(),
                                        QStringLiteral("1"), QStringLiteral("L'écart"),
                                        QStringLiteral("un nombre entier de 1 à %1").arg(reglesParam::pasMaximum)));
    elargir(*this, false);
}

void TForm1::Edit3Exit(QObject *)
{
    const QString texte = Edit3->text();
    poserTexte(Edit3, texteAccepte(*this, texte, reglesParam::lireDe(texte).has_value(), QStringLiteral("0"),
                                   QStringLiteral("Le nombre de gauche"),
                                   QStringLiteral("un nombre entier de 0 à %1").arg(reglesParam::deMaximum)));
    elargir(*this, false);
}

void TForm1::Edit4Exit(QObject *)
{
    const QString texte = Edit4->text();
    poserTexte(Edit4, texteAccepte(*this, texte, reglesParam::lireA(texte).has_value(), QStringLiteral("0"),
                                   QStringLiteral("Le nombre de droite"), QStringLiteral("un nombre entier")));
    elargir(*this, true);
}

void TForm1::TrackBar1Exit(QObject *) { elargir(*this, false); }

void TForm1::TrackBar1Change(QObject *) { Label7->setText(QString::number(TrackBar1->value())); }

void TForm1::TrackBar2Change(QObject *)
{
    Label6->setText(QString::number(TrackBar2->value() * 10) + QStringLiteral(" %"));
}

void TForm1::Edit3KeyPress(QObject *Sender, QChar &Key) { filtrerChamp(*this, Sender, Key); }

void TForm1::Edit4KeyPress(QObject *Sender, QChar &Key) { filtrerChamp(*this, Sender, Key); }

void TForm1::Edit3DblClick(QObject *) { Edit3->clear(); }

void TForm1::Edit4DblClick(QObject *) { Edit4->clear(); }

void TForm1::Edit3Change(QObject *) {}
