// The row of boxes on the window: built and removed with the game, filled by
// the row maker, checked against it. The rules live in rangee, verification
// and saisie; here they meet the widgets.

#include "app/Unit1.h"

#include "app/plateforme.h"
#include "exercise/caseRangee.h"
#include "exercise/rangee.h"
#include "exercise/saisie.h"
#include "exercise/verification.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

namespace {

const QString prefixeCases = QStringLiteral("CaEdit");
const QColor blanc = couleurLcl(0x00FFFFFF);
const QColor vert = couleurLcl(0x0000FF00);
const QColor rouge = couleurLcl(0x000000FF);
// Typing stops at three figures, unless a number of the row needs more.
constexpr int longueurSaisie = 3;
// The pause after a right row lasts this many ticks of Timer4.
constexpr int ticsPause = 3;

// Every box on the panel, whatever nbCases says: after a change of settings
// the row on show may not have nbCases boxes.
QList<QLineEdit *> casesPresentes(QWidget *panneau)
{
    static const QRegularExpression nom(QStringLiteral("^CaEdit\\d+$"));
    return panneau->findChildren<QLineEdit *>(nom, Qt::FindDirectChildrenOnly);
}

} // namespace

void TForm1::miseEnPlace(int n)
{
    // Settings that give no row are refused before anything is drawn or built.
    if (n < 0)
        throw ErreurSuites(QStringLiteral("Le nombre de cases (%1) n'est pas valide.").arg(n));
    if (const QString raison = refusRangee(m_etat); !raison.isEmpty())
        throw ErreurSuites(raison);
    creerCases(n);
    m_etat.valeurs.resize(n);
}

void TForm1::proposer1()
{
    const int n = m_etat.nbCases;
    QList<QLineEdit *> cases;
    for (int k = 1; k <= n; ++k) {
        // A late pause after the row was removed: there is nothing to fill.
        QLineEdit *c = caseRangee(k);
        if (!c)
            return;
        cases.append(c);
    }
    const Rangee rangee = faireRangee(m_etat, m_hasard);

    m_etat.nbRemplies = int(rangee.remplies.size());
    Panel1->hide();
    m_etat.depart = rangee.depart;
    for (QLineEdit *c : cases) {
        colorer(c, blanc);
        c->setReadOnly(false);
        c->clear();
    }
    m_etat.valeurs = rangee.valeurs;
    for (int k = 0; k < n; ++k) {
        const QString texte = QString::number(rangee.valeurs.at(k));
        // A given box must show its whole number, and a blank one must take it.
        cases.at(k)->setMaxLength(std::max<int>(longueurSaisie, texte.size()));
        cases.at(k)->setText(texte);
    }
    m_etat.remplies = rangee.remplies;
    for (int k : std::as_const(m_etat.remplies)) {
        colorer(cases.at(k - 1), EtatJeu::couleurCase());
        cases.at(k - 1)->setReadOnly(true);
    }
    m_etat.remplies.clear();
    for (QLineEdit *c : cases)
        if (couleurDe(c) == blanc)
            c->clear();
    calibrer(prefixeCases);

    m_etat.libelleOperateur = libelleOperateurPour(m_etat.sens, m_etat.ecart);
    if (m_etat.operateur == QLatin1String("oui")) {
        Label2->show();
        Label2->setText(legendeOperateur(m_etat.sens, m_etat.ecart));
        Label2->adjustSize();
        Label2->move(Shape3->x() + (Shape3->width() - Label2->width()) / 2, Label2->y());
    } else {
        Label2->hide();
    }
    Panel1->show();
    // The pupil types straight into the row: a focus left on a hidden button
    // would otherwise pass to the font chooser, which every key would change.
    for (QLineEdit *c : cases) {
        if (!c->isReadOnly()) {
            c->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

bool TForm1::dansLarray(int x, QList<int> liste) { return dansListe(x, liste); }

void TForm1::creerCases(int n)
{
    Panel1->hide();
    // A row prepared again while one is on show (a level command behind the
    // end panel, then "Continuer") replaces it: names stay unique.
    const QList<QLineEdit *> anciennes = casesPresentes(Panel1);
    for (QLineEdit *c : anciennes)
        delete c;
    if (!anciennes.isEmpty())
        BitBtn6->hide();
    // No pause may fill the new boxes before "Commencer".
    Timer4->stop();
    m_etat.attente = 0;
    m_hasard.semerDepuisHorloge();

    auto *rangee = static_cast<QBoxLayout *>(Panel1->layout());
    for (int k = 1; k <= n; ++k) {
        DynEdit = new QLineEdit(Panel1);
        DynEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        rangee->addWidget(DynEdit, 1);
        DynEdit->setObjectName(prefixeCases + QString::number(k));
        DynEdit->setEnabled(true);
        colorer(DynEdit, blanc);
        QFont police = DynEdit->font();
        police.setFamily(m_etat.police);
        police.setPointSize(tailleDepart(m_etat.nbCases));
        DynEdit->setFont(police);
        DynEdit->setAlignment(Qt::AlignCenter);
        DynEdit->setMaxLength(longueurSaisie);
        DynEdit->setText(QString::number(k));
        surTouche(DynEdit, &TForm1::keyPressCEdit);
        surDoubleClic(DynEdit, &TForm1::dblClicCEdit);
        QLineEdit *boite = DynEdit;
        connect(boite, &QLineEdit::textChanged, this, [this, boite] { executer(&TForm1::changeCEdit, boite); });
    }
}

void TForm1::effacerCases(int n)
{
    if (n == 0)
        return;
    for (int k = 1; k <= n; ++k) {
        delete caseRangee(k);
        BitBtn6->hide();
    }
    // The pause belonged to the row just removed.
    Timer4->stop();
    m_etat.attente = 0;
}

void TForm1::calibrer(const QString &prefixe)
{
    for (int k = 1; k <= m_etat.nbCases; ++k)
        if (QLineEdit *c = caseNommee(prefixe, k))
            mettreTaille(c, taillePolice(int(c->text().size()), m_etat.nbCases, taillePoints(c)));
}

void TForm1::keyPressCEdit(QObject *, QChar &Key) { filtrerTouche(Key); }

void TForm1::dblClicCEdit(QObject *Sender)
{
    auto *c = qobject_cast<QLineEdit *>(Sender);
    if (!c || c->isReadOnly())
        return;
    c->clear();
    colorer(c, blanc);
}

void TForm1::changeCEdit(QObject *Sender)
{
    auto *c = qobject_cast<QLineEdit *>(Sender);
    if (!c)
        return;
    mettreTaille(c, taillePolice(int(c->text().size()), m_etat.nbCases, taillePoints(c)));
    c->setAlignment(Qt::AlignCenter);
}

void TForm1::ComboBox5Change(QObject *)
{
    m_etat.police = ComboBox5->currentText();
    for (int k = 1; k <= m_etat.nbCases; ++k) {
        if (QLineEdit *c = caseRangee(k)) {
            QFont f = c->font();
            f.setFamily(m_etat.police);
            c->setFont(f);
        }
    }
}

void TForm1::verifier()
{
    // A right row counts once: during its pause it is already counted.
    if (Timer4->isActive() || m_etat.nbCases <= 0 || m_etat.valeurs.size() != m_etat.nbCases)
        return;
    QList<QLineEdit *> cases;
    QStringList textes;
    for (int k = 1; k <= m_etat.nbCases; ++k) {
        QLineEdit *c = caseRangee(k);
        if (!c)
            return;
        cases.append(c);
        textes.append(c->text());
    }
    const QList<bool> justes = casesJustes(textes, m_etat.valeurs);
    for (qsizetype k = 0; k < cases.size(); ++k)
        if (couleurDe(cases.at(k)) != EtatJeu::couleurCase())
            colorer(cases.at(k), justes.at(k) ? vert : rouge);
    if (!rangeeJuste(textes, m_etat.valeurs))
        return;
    ++m_etat.points;
    lescore(m_etat.points);
    m_etat.attente = 0;
    Timer4->start();
}

void TForm1::Timer4Timer(QObject *)
{
    // A tick that comes after the pause was called off belongs to no row.
    if (!Timer4->isActive())
        return;
    ++m_etat.attente;
    if (m_etat.attente == ticsPause) {
        Timer4->stop();
        proposer1();
    }
}
