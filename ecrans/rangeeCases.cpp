#include "ecrans/rangeeCases.h"

#include "commun/annonces.h"
#include "commun/couleur.h"
#include "commun/evenements.h"
#include "commun/boites.h"
#include "ecrans/caseMarquee.h"
#include "ecrans/caseRangee.h"
#include "ecrans/filtreSaisie.h"
#include "regles/saisie.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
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

// k for box "CaEditk".
int numeroDe(const QLineEdit *c) { return c->objectName().mid(prefixeCases.size()).toInt(); }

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
    for (QLineEdit *c : findChildren<QLineEdit *>(nom, Qt::FindDirectChildrenOnly))
        oterCase(c);
    m_nbCases = n;
    ++m_numeroRangee;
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
        c->installEventFilter(this);
        evenements::surDoubleClic(c, [this, c] { boites::executer(this, [&] { viderCase(c); }); });
        connect(c, &QLineEdit::textChanged, this, [this, c] { boites::executer(this, [&] { ajusterCase(c); }); });
        // Typed again, the box is no longer what the check found: its colour
        // stays until the next check, but it is not said « fausse » any more.
        connect(c, &QLineEdit::textEdited, this, [c] {
            if (!c->accessibleDescription().isEmpty())
                c->setAccessibleDescription(QString());
        });
        connect(c, &QLineEdit::returnPressed, this, &RangeeCases::rangeeValidee);
    }
}

void RangeeCases::retirerCases(int n)
{
    ++m_numeroRangee;
    for (int k = 1; k <= n; ++k)
        if (QLineEdit *c = caseNumero(k))
            oterCase(c);
}

void RangeeCases::oterCase(QLineEdit *c)
{
    // The box leaves the row now and is deleted once the event under way is
    // handled: that event may be one of its own keys.
    c->hide();
    layout()->removeWidget(c);
    c->setParent(nullptr);
    c->deleteLater();
    if (c == m_derniere)
        m_derniere = nullptr;
}

void RangeeCases::montrerRangee(const Rangee &rangee)
{
    const int n = int(rangee.valeurs.size());
    QList<QLineEdit *> cases;
    for (int k = 1; k <= n; ++k)
        cases.append(caseNumero(k));
    // A row on show is written over as it is, unseen until the event is
    // handled: hidden, it would hand the keyboard on to another control.
    for (QLineEdit *c : cases) {
        colorer(c, blanc);
        marquer(c, CaseMarquee::Marque::Aucune);
        c->setReadOnly(false);
        c->clear();
    }
    for (int k = 0; k < n; ++k) {
        QLineEdit *c = cases.at(k);
        const QString texte = QString::number(rangee.valeurs.at(k));
        // A given box must show its whole number, and a blank one must take it.
        c->setMaxLength(std::max<int>(longueurSaisie, texte.size()));
        if (rangee.remplies.contains(k + 1)) {
            c->setText(texte);
            colorer(c, couleurDonnee());
            c->setReadOnly(true);
        } else {
            // Sized as if it held as many figures, never holding them: an
            // assistive tool would read the answer out.
            mettreTaille(c, taillePolice(int(texte.size()), m_nbCases, taillePoints(c)));
        }
    }
    nommerCases();
    calibrer(prefixeCases);
    show();
    // The keyboard goes to the first box to fill and the row is said. A
    // screen reader says the box given the keyboard at once, cutting short
    // what it was saying (the check of the row before): with the keyboard
    // already in the row, it moves once that is said.
    const int numero = ++m_numeroRangee;
    const QString phrase = phraseRangee(rangee);
    const auto placer = [this, numero, phrase] {
        if (numero != m_numeroRangee)
            return;
        auto *actuelle = qobject_cast<QLineEdit *>(window()->focusWidget());
        const bool dedans = actuelle && actuelle->parentWidget() == this;
        QLineEdit *premiere = casesARemplir().value(0);
        // Unless the pupil has started typing meanwhile.
        if (premiere && premiere != actuelle && !(dedans && actuelle->isModified())) {
            // The pupil types straight into the row: a focus left on a hidden
            // button would pass to the font chooser, which every key would change.
            premiere->setFocus(Qt::OtherFocusReason);
            if (premiere->hasFocus())
                annonces::parleDeja(premiere->accessibleName());
        }
        if (isVisible())
            annonces::annoncer(phrase);
    };
    QWidget *clavier = window()->focusWidget();
    if (clavier && clavier->parentWidget() == this && clavier->isVisible())
        annonces::apresParole(this, placer);
    else
        placer();
}

QString RangeeCases::phraseRangee(const Rangee &rangee)
{
    QStringList cases;
    for (qsizetype k = 0; k < rangee.valeurs.size(); ++k)
        cases.append(rangee.remplies.contains(int(k + 1)) ? QString::number(rangee.valeurs.at(k))
                                                          : QStringLiteral("vide"));
    return QStringLiteral("Nouvelle rangée : ") + cases.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void RangeeCases::colorerVerification(const QList<bool> &justes)
{
    QStringList dites;
    for (qsizetype k = 0; k < justes.size(); ++k) {
        QLineEdit *c = caseNumero(int(k + 1));
        if (c && couleurDe(c) != couleurDonnee()) {
            colorer(c, justes.at(k) ? vert : rouge);
            marquer(c, justes.at(k) ? CaseMarquee::Marque::Juste : CaseMarquee::Marque::Fausse);
            dites.append(QStringLiteral("case %1 %2").arg(k + 1).arg(c->accessibleDescription()));
        }
    }
    // The check is said as well as shown, every box in one sentence.
    if (!dites.isEmpty())
        annonces::annoncer(dites.join(QStringLiteral(", ")) + QLatin1Char('.'));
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
    // What the box says when the pupil comes back to it.
    QString etat;
    if (marque == CaseMarquee::Marque::Juste)
        etat = QStringLiteral("juste");
    else if (marque == CaseMarquee::Marque::Fausse)
        etat = QStringLiteral("fausse");
    if (c->accessibleDescription() != etat)
        c->setAccessibleDescription(etat);
}

void RangeeCases::nommerCases()
{
    // Tab goes from one box to fill to the next; the arrows (and a click)
    // reach the given boxes too, which say their number.
    for (int k = 1; k <= m_nbCases; ++k) {
        QLineEdit *c = caseNumero(k);
        if (!c)
            continue;
        if (c->isReadOnly()) {
            c->setFocusPolicy(Qt::ClickFocus);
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
        if (QLineEdit *c = caseNumero(k); c && !c->isReadOnly() && (c->focusPolicy() & Qt::TabFocus))
            cases.append(c);
    return cases;
}

bool RangeeCases::eventFilter(QObject *objet, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(event);
        auto *c = qobject_cast<QLineEdit *>(objet);
        // The arrows alone; with Shift they still select within the box.
        const bool seule = !(touche->modifiers() & ~Qt::KeypadModifier);
        if (c && seule && (touche->key() == Qt::Key_Left || touche->key() == Qt::Key_Right))
            return allerACote(c, touche->key() == Qt::Key_Left ? -1 : 1);
    }
    return QWidget::eventFilter(objet, event);
}

bool RangeeCases::allerACote(QLineEdit *c, int pas)
{
    QLineEdit *voisine = caseNumero(numeroDe(c) + pas);
    // At either end of the row the keyboard stays where it is. A box to fill
    // has its text selected, as by Tab, so that typing replaces it; a given
    // box, which takes no typing, has none (a screen reader would say « sélectionné »).
    if (voisine && voisine->isVisible()) {
        if (voisine->isReadOnly())
            voisine->setFocus(Qt::OtherFocusReason);
        else
            voisine->setFocus(pas > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

bool RangeeCases::focusNextPrevChild(bool suivant)
{
    // Tab and Shift+Tab stay in the row, going round its boxes to fill; from a
    // given box reached by the arrows, to the box to fill beyond it. The box
    // with the keyboard is asked of the row's window: drawn smaller, the
    // client area sits in a graphics view, which holds the application's focus.
    const QList<QLineEdit *> cases = casesARemplir();
    auto *actuelle = qobject_cast<QLineEdit *>(window()->focusWidget());
    // A hidden row keeps nothing: Tab leaves it as it leaves any hidden control.
    if (!isVisible() || cases.isEmpty() || !actuelle || actuelle->parentWidget() != this)
        return QWidget::focusNextPrevChild(suivant);
    const int k = numeroDe(actuelle);
    QLineEdit *cible = nullptr;
    for (QLineEdit *c : cases) {
        const int j = numeroDe(c);
        if (suivant ? (j > k && !cible) : j < k)
            cible = c;
    }
    if (!cible)
        cible = suivant ? cases.first() : cases.last();
    cible->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
