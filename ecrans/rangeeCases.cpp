#include "ecrans/rangeeCases.h"

#include "commun/annonces.h"
#include "regles/etatJeu.h"
#include "commun/evenements.h"
#include "commun/plateforme.h"
#include "ecrans/caseMarquee.h"
#include "ecrans/caseRangee.h"
#include "ecrans/filtreSaisie.h"
#include "regles/saisie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString prefixeCases = QStringLiteral("CaEdit");
const QColor blanc = couleurLcl(0x00FFFFFF);
const QColor vert = couleurLcl(0x0000FF00);
const QColor rouge = couleurLcl(0x000000FF);
// Typing stops at three figures, unless a number of the row needs more.
constexpr int longueurSaisie = 3;

} // namespace

RangeeCases::RangeeCases(QWidget *parent) : QWidget(parent)
{
    auto *rangee = new QHBoxLayout(this);
    rangee->setContentsMargins(4, 4, 4, 4);
    rangee->setSpacing(4);
}

QLineEdit *RangeeCases::caseNumero(int k) const
{
    return findChild<QLineEdit *>(prefixeCases + QString::number(k), Qt::FindDirectChildrenOnly);
}

void RangeeCases::creerCases(int n, const QString &police)
{
    hide();
    // Every box on the panel, whatever the game says: after a change of
    // settings the row on show may not have as many boxes as the new one.
    static const QRegularExpression nom(QStringLiteral("^CaEdit\\d+$"));
    qDeleteAll(findChildren<QLineEdit *>(nom, Qt::FindDirectChildrenOnly));
    m_nbCases = n;
    auto *rangee = static_cast<QBoxLayout *>(layout());
    for (int k = 1; k <= n; ++k) {
        auto *c = new CaseMarquee(this);
        m_derniere = c;
        c->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        rangee->addWidget(c, 1);
        c->setObjectName(prefixeCases + QString::number(k));
        c->setEnabled(true);
        colorer(c, blanc);
        QFont f = c->font();
        f.setFamily(police);
        f.setPointSize(tailleDepart(n));
        c->setFont(f);
        c->setAlignment(Qt::AlignCenter);
        c->setMaxLength(longueurSaisie);
        c->setText(QString::number(k));
        filtrerSaisie(c);
        evenements::surDoubleClic(c, [this, c] { plateforme::executer(this, [&] { viderCase(c); }); });
        connect(c, &QLineEdit::textChanged, this, [this, c] { plateforme::executer(this, [&] { ajusterCase(c); }); });
        connect(c, &QLineEdit::returnPressed, this, &RangeeCases::rangeeValidee);
    }
}

void RangeeCases::retirerCases(int n)
{
    for (int k = 1; k <= n; ++k)
        delete caseNumero(k);
}

void RangeeCases::montrerRangee(const Rangee &rangee)
{
    const int n = int(rangee.valeurs.size());
    QList<QLineEdit *> cases;
    for (int k = 1; k <= n; ++k)
        cases.append(caseNumero(k));
    hide();
    for (QLineEdit *c : cases) {
        colorer(c, blanc);
        marquer(c, CaseMarquee::Marque::Aucune);
        c->setReadOnly(false);
        c->clear();
    }
    for (int k = 0; k < n; ++k) {
        const QString texte = QString::number(rangee.valeurs.at(k));
        // A given box must show its whole number, and a blank one must take it.
        cases.at(k)->setMaxLength(std::max<int>(longueurSaisie, texte.size()));
        cases.at(k)->setText(texte);
    }
    for (int k : rangee.remplies) {
        colorer(cases.at(k - 1), EtatJeu::couleurCase());
        cases.at(k - 1)->setReadOnly(true);
    }
    for (QLineEdit *c : cases)
        if (couleurDe(c) == blanc)
            c->clear();
    nommerCases();
    calibrer(prefixeCases);
    show();
    // The pupil types straight into the row: a focus left on a hidden button
    // would otherwise pass to the font chooser, which every key would change.
    for (QLineEdit *c : cases) {
        if (!c->isReadOnly()) {
            c->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void RangeeCases::colorerVerification(const QList<bool> &justes)
{
    for (qsizetype k = 0; k < justes.size(); ++k) {
        QLineEdit *c = caseNumero(int(k + 1));
        if (c && couleurDe(c) != EtatJeu::couleurCase()) {
            colorer(c, justes.at(k) ? vert : rouge);
            marquer(c, justes.at(k) ? CaseMarquee::Marque::Juste : CaseMarquee::Marque::Fausse);
        }
    }
}

QStringList RangeeCases::reponses() const
{
    QStringList textes;
    for (int k = 1; k <= m_nbCases; ++k) {
        const QLineEdit *c = caseNumero(k);
        if (!c)
            break;
        textes.append(c->text());
    }
    return textes;
}

void RangeeCases::changerPolice(const QString &police)
{
    for (int k = 1; k <= m_nbCases; ++k) {
        if (QLineEdit *c = caseNumero(k)) {
            QFont f = c->font();
            f.setFamily(police);
            c->setFont(f);
        }
    }
}

void RangeeCases::calibrer(const QString &prefixe)
{
    for (int k = 1; k <= m_nbCases; ++k)
        if (auto *c = findChild<QLineEdit *>(prefixe + QString::number(k), Qt::FindDirectChildrenOnly))
            mettreTaille(c, taillePolice(int(c->text().size()), m_nbCases, taillePoints(c)));
}

void RangeeCases::viderCase(QLineEdit *c)
{
    if (c->isReadOnly())
        return;
    c->clear();
    colorer(c, blanc);
    marquer(c, CaseMarquee::Marque::Aucune);
}

void RangeeCases::ajusterCase(QLineEdit *c)
{
    mettreTaille(c, taillePolice(int(c->text().size()), m_nbCases, taillePoints(c)));
    c->setAlignment(Qt::AlignCenter);
}

void RangeeCases::marquer(QLineEdit *c, CaseMarquee::Marque marque)
{
    if (auto *m = qobject_cast<CaseMarquee *>(c))
        m->marquer(marque);
    // The check is said as well as shown.
    QString etat;
    if (marque == CaseMarquee::Marque::Juste)
        etat = QStringLiteral("juste");
    else if (marque == CaseMarquee::Marque::Fausse)
        etat = QStringLiteral("fausse");
    annonces::annoncerDescription(c, etat);
}

void RangeeCases::nommerCases()
{
    // Given boxes take no keyboard: Tab goes from one box to fill to the next.
    for (int k = 1; k <= m_nbCases; ++k) {
        QLineEdit *c = caseNumero(k);
        if (!c)
            continue;
        if (c->isReadOnly()) {
            c->setFocusPolicy(Qt::NoFocus);
            c->setAccessibleName(QStringLiteral("case %1, donnée : %2").arg(k).arg(c->text()));
        } else {
            c->setFocusPolicy(Qt::StrongFocus);
            c->setAccessibleName(QStringLiteral("case %1 sur %2, à remplir").arg(k).arg(m_nbCases));
        }
    }
}

QList<QLineEdit *> RangeeCases::casesARemplir() const
{
    QList<QLineEdit *> cases;
    for (int k = 1; k <= m_nbCases; ++k)
        if (QLineEdit *c = caseNumero(k); c && !c->isReadOnly() && c->focusPolicy() != Qt::NoFocus)
            cases.append(c);
    return cases;
}

bool RangeeCases::focusNextPrevChild(bool suivant)
{
    // Tab and Shift+Tab stay in the row, going round its boxes to fill.
    const QList<QLineEdit *> cases = casesARemplir();
    const qsizetype i = cases.indexOf(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    if (i < 0)
        return QWidget::focusNextPrevChild(suivant);
    const qsizetype n = cases.size();
    cases.at((i + (suivant ? 1 : n - 1)) % n)->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
