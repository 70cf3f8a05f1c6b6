#include "fenetre/acces.h"

#include "commun/annonces.h"
#include "commun/forme.h"
#include "commun/labelDessin.h"
#include "fenetre/ajustement.h"
#include "ecrans/ecranJeu.h"
#include "regles/dureePartie.h"
#include "ecrans/panneauFin.h"
#include "ecrans/panneauParametres.h"
#include "ecrans/ecranAccueil.h"
#include "ecrans/rangeeCases.h"
#include "jeu/partie.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QtMath>

#include <utility>

namespace acces {
namespace {

// The window holds the control. Drawn smaller, the window's client area sits
// in a graphics view, as a window of its own that Qt does not count among
// the main window's children: the view stands for it.
bool dansFenetre(const QWidget &fenetre, const QWidget *w)
{
    for (int profondeur = 0; w && profondeur < 100; ++profondeur) {
        if (w == &fenetre)
            return true;
        if (!w->isWindow()) {
            w = w->parentWidget();
            continue;
        }
        const QGraphicsProxyWidget *mandataire = w->graphicsProxyWidget();
        const QGraphicsScene *scene = mandataire ? mandataire->scene() : nullptr;
        w = scene && !scene->views().isEmpty() ? scene->views().constFirst() : nullptr;
    }
    return false;
}

// The control with the keyboard in the window's client area, asked of the
// client's own window (the main window, or the client drawn smaller in its
// view, which then holds the application's focus).
QWidget *clavierDuClient(const QWidget *client) { return client->window()->focusWidget(); }

// The control that has the keyboard: the one in the scene when the
// application's focus is a view's.
QWidget *controleAuClavier(QWidget *w)
{
    auto *vue = qobject_cast<QGraphicsView *>(w);
    const QGraphicsScene *scene = vue ? vue->scene() : nullptr;
    const QGraphicsItem *item = scene ? scene->focusItem() : nullptr;
    const auto *mandataire = item && item->isWidget() ? qgraphicsitem_cast<const QGraphicsProxyWidget *>(item) : nullptr;
    if (mandataire && mandataire->widget() && mandataire->widget()->focusWidget())
        return mandataire->widget()->focusWidget();
    return w;
}

// The focus frame: a transparent widget over the control and 2 pixels
// beyond it, above its siblings, following the control's moves and sizes.
class CadreFocus : public QWidget
{
public:
    explicit CadreFocus(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CadreFocus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Shown only while the keyboard is in use.
    void montrer(bool clavier)
    {
        if (m_clavier == clavier)
            return;
        m_clavier = clavier;
        if (m_cible)
            placer();
    }

    void suivre(QWidget *cible)
    {
        if (m_cible)
            m_cible->removeEventFilter(this);
        m_cible = cible;
        if (!cible || !cible->parentWidget()) {
            hide();
            return;
        }
        cible->installEventFilter(this);
        connect(cible, &QObject::destroyed, this, [this] {
            if (!m_cible)
                hide();
        });
        placer();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Drawn at another scale since it was placed (the zoom keys): placed again.
        if (epaisseurCadreFocus() != m_epaisseur)
            QTimer::singleShot(0, this, [this] {
                if (m_cible)
                    placer();
            });
        QPainter p(this);
        dessinerCadreFocus(p, rect(), m_epaisseur);
    }

    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (objet == m_cible) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ZOrderChange:
                placer();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(objet, event);
    }

private:
    void placer()
    {
        if (parentWidget() != m_cible->parentWidget())
            setParent(m_cible->parentWidget());
        m_epaisseur = epaisseurCadreFocus();
        const int d = 2 * m_epaisseur;
        setGeometry(m_cible->geometry().adjusted(-d, -d, d, d));
        setVisible(m_clavier && m_cible->isVisible());
        raise();
    }

    QPointer<QWidget> m_cible;
    bool m_clavier = false;
    int m_epaisseur = 1;
};

bool montreCadre(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QPlainTextEdit *>(w);
}

// The frame goes round the control given the keyboard, if it is the window's.
void encadrer(CadreFocus &cadre, const QWidget &fenetre, QWidget *maintenant)
{
    QWidget *w = controleAuClavier(maintenant);
    cadre.suivre(w && montreCadre(w) && dansFenetre(fenetre, w) ? w : nullptr);
}

// Enter and Return press a button that has the keyboard, as the space bar does.
class EntreeBouton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int touche = static_cast<QKeyEvent *>(event)->key();
            auto *b = qobject_cast<QAbstractButton *>(objet);
            if (b && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
                if (b->isEnabled() && b->isVisible())
                    b->click();
                return true;
            }
        }
        return QObject::eventFilter(objet, event);
    }
};

// The menu's letters are underlined while Alt is held, as on Windows: the
// menu bar looks as designed the rest of the time.
class StyleMenu : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    bool souligner = false;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *retour) const override
    {
        if (hint == SH_UnderlineShortcut)
            return souligner;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

// The keyboard in use: the focus frame shows from the first key pressed in
// the window until the next mouse click, so a window used with the mouse
// looks exactly as designed.
class SuiviClavier : public QObject
{
public:
    SuiviClavier(QMainWindow &f, CadreFocus *cadre, StyleMenu *style)
        : QObject(&f), m_fenetre(f), m_menu(f.menuBar()), m_cadre(cadre), m_style(style)
    {
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(objet);
        // Every window of the program, message boxes and the class table
        // included, is named before it shows.
        if (w && w->isWindow() && event->type() == QEvent::Show)
            nommer(w);
        if (!w || !dansFenetre(m_fenetre, w))
            return QObject::eventFilter(objet, event);
        switch (event->type()) {
        case QEvent::FocusIn:
            // Inside the view the application's focus stays the view's: the
            // controls in the scene are told only by their own event.
            if (w->window() != w && w->window()->graphicsProxyWidget())
                encadrer(*m_cadre, m_fenetre, w);
            break;
        case QEvent::MouseButtonPress:
            m_cadre->montrer(false);
            break;
        case QEvent::KeyPress:
            m_cadre->montrer(true);
            souligner(static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt);
            break;
        case QEvent::KeyRelease:
            // Alt alone hands the menu bar the keyboard: its letters stay
            // underlined while it has it, so the pupil sees where he is.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
                souligner(false);
                QTimer::singleShot(0, this, [this] { souligner(m_menu && m_menu->hasFocus()); });
            }
            break;
        case QEvent::FocusOut:
            if (w == m_menu)
                souligner(false);
            break;
        default:
            break;
        }
        return QObject::eventFilter(objet, event);
    }

private:
    void souligner(bool oui)
    {
        if (m_style->souligner == oui)
            return;
        m_style->souligner = oui;
        if (m_menu)
            m_menu->update();
    }

    QMainWindow &m_fenetre;
    // Asked for while the window is destroyed, when QMainWindow::menuBar() no longer answers.
    QPointer<QMenuBar> m_menu;
    CadreFocus *m_cadre;
    StyleMenu *m_style;
};

// A chooser says its name, not the text it shows: Qt on Linux gives a
// chooser its text as its name, so « Qui joue ? » would turn into the letters
// typed, and the font chooser into « Arial ». The text is its value: an
// editable chooser's is in its text field; a list's is given as read-only
// text, which is what a screen reader says after the name.
class ChoixNomme : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ChoixNomme(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QComboBox *choix() const { return static_cast<QComboBox *>(widget()); }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface && !choix()->isEditable())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return choix()->currentText();
        if (t == QAccessible::Name && choix()->accessibleName().isEmpty())
            return choix()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The list's text, read only.
    QString text(int debut, int fin) const override { return choix()->currentText().mid(debut, fin - debut); }
    int characterCount() const override { return int(choix()->currentText().size()); }
    void selection(int, int *debut, int *fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *debut, int *fin) const override
    {
        *debut = 0;
        *fin = characterCount();
        return QString();
    }
};

// The blank-share slider moves by tenths: it says 50 %, not 5.
class BarrePourcent : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit BarrePourcent(QAbstractSlider *b) : QAccessibleWidget(b, QAccessible::Slider) {}

    QAbstractSlider *barre() const { return static_cast<QAbstractSlider *>(widget()); }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QStringLiteral("%1 %").arg(barre()->value() * 10);
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return barre()->value() * 10; }
    void setCurrentValue(const QVariant &v) override { barre()->setValue((v.toInt() + 5) / 10); }
    QVariant maximumValue() const override { return barre()->maximum() * 10; }
    QVariant minimumValue() const override { return barre()->minimum() * 10; }
    QVariant minimumStepSize() const override { return 10; }
};

QAccessibleInterface *fabriqueChoix(const QString &, QObject *objet)
{
    if (!objet || !objet->property("acces_nomme").toBool())
        return nullptr;
    if (auto *c = qobject_cast<QComboBox *>(objet))
        return new ChoixNomme(c);
    if (auto *b = qobject_cast<QAbstractSlider *>(objet))
        return new BarrePourcent(b);
    return nullptr;
}

// Where the pupil acts next, once the screens have changed: the panel on
// top, else "Commencer"; during a game the row places the keyboard itself
// at each new row, and takes it back when "Vérifier" comes back (the
// parameter panel left).
void placerClavier(const Ecrans &f, Partie::Element change)
{
    const Partie &partie = *f.partie;
    QWidget *cible = nullptr;
    QWidget *panneau = nullptr;
    // The panels from the top down: the start panel lies over the end panel.
    if (!f.parametres->isHidden()) {
        panneau = f.parametres;
        cible = f.parametres->findChild<QWidget *>(QStringLiteral("BitBtn10"));
    } else if (!f.accueil->isHidden()) {
        panneau = f.accueil;
        cible = f.accueil->choixEleve();
    } else if (!f.fin->isHidden()) {
        panneau = f.fin;
        cible = f.fin->boutonContinuer();
    } else if (partie.estMontre(Partie::Element::Commencer)) {
        cible = f.jeu->boutonCommencer();
    } else if (change == Partie::Element::Verifier && partie.estMontre(Partie::Element::Verifier)) {
        // Back from the parameter panel to a game: into the row on show,
        // unless the pupil is already at a control of the game screen. A
        // game that starts has no row on show yet: it places the keyboard
        // itself with its first row.
        panneau = f.jeu;
        cible = f.jeu->rangee()->casesARemplir().value(0);
        if (cible && !cible->isVisible())
            cible = nullptr;
    }
    if (!cible)
        return;
    QWidget *actuel = clavierDuClient(f.jeu);
    if (panneau && actuel && actuel->isVisible() && panneau->isAncestorOf(actuel))
        return;
    // As by Tab: a chooser's text is selected, so typing replaces it.
    cible->setFocus(Qt::TabFocusReason);
}

void nommerChoix(QWidget *c)
{
    if (c->accessibleName().isEmpty() || c->property("acces_nomme").toBool())
        return;
    static const bool installee = [] {
        QAccessible::installFactory(fabriqueChoix);
        return true;
    }();
    Q_UNUSED(installee);
    c->setProperty("acces_nomme", true);
    // The interface Qt made before goes; the next one asked is a ChoixNomme.
    if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(c))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    // A list chosen from with the arrows says its new value: a screen reader
    // hears no item of a list that stays closed.
    if (auto *liste = qobject_cast<QComboBox *>(c); liste && !liste->isEditable())
        QObject::connect(liste, &QComboBox::currentIndexChanged, liste, [liste] {
            if (liste->hasFocus() && !liste->view()->isVisible())
                annonces::annoncer(liste->currentText());
        });
}

} // namespace

const QList<Nom> &noms()
{
    static const QList<Nom> table{
        {"Entree", "Accueil", "Choisir qui joue, ou inscrire un nouveau joueur."},
        {"Image1", "Emblème de Suites", nullptr},
        {"ComboBox1", "Qui joue ?", "Taper ou choisir son nom, puis Entrée."},
        {"Memo1", "Résultats du joueur", "Une ligne par partie jouée."},
        {"BitBtn1", "Jouer", nullptr},
        {"Edit2", "Nom du nouveau joueur", "Taper le prénom, puis Entrée pour l'inscrire."},
        {"Button5", "Inscrire", "Inscrire le nouveau joueur."},
        {"Image2", "Flèche", nullptr},
        {"gauge", "Score", nullptr},
        {"Shape3", "Opérateur de la suite", nullptr},
        {"Label2", "Opérateur de la suite", nullptr},
        {"ComboBox5", "Police des chiffres", "Changer la police de caractères des cases."},
        {"BitBtn6", "Vérifier", "Vérifier la rangée ; Entrée dans une case fait de même."},
        {"BitBtn8", "Commencer", "Commencer la partie."},
        {"GroupBox1", "Suite à compléter", nullptr},
        {"Panel1", "Rangée de cases", "Tab passe d'une case à remplir à la suivante."},
        {"Fini", "Fin de la partie", nullptr},
        {"BitBtn2", "Continuer", "Jouer une nouvelle partie."},
        {"BitBtn3", "Autre joueur", "Revenir à l'accueil."},
        {"BitBtn4", "Quitter", "Fermer le programme."},
        {"Param", "Paramètres individuels", nullptr},
        {"Shape1", "Cadre du nombre de cases", nullptr},
        {"Shape2", "Cadre de la part de cases vides", nullptr},
        {"TrackBar1", "Nombre total de cases", nullptr},
        {"TrackBar2", "Part de cases vides", nullptr},
        {"ComboBox2", "Écart entre les nombres", nullptr},
        {"ComboBox3", "Type de suite", "Croissante ou décroissante."},
        {"Edit3", "Nombre de départ", "Travail sur les nombres de…"},
        {"Edit4", "Nombre d'arrivée", "… à."},
        {"ComboBox4", "Afficher l'opérateur ?", "Oui : l'écart est montré à côté de la rangée."},
        {"BitBtn10", "Différencier avec ces paramètres", nullptr},
        {"BitBtn5", "Ne pas différencier", "L'élève revient aux niveaux."},
        {"BitBtn7", "Ne rien changer", "Fermer le panneau sans rien modifier."},
        {"MainMenu1", "Menu", "Alt et la lettre soulignée ouvrent un menu."},
        {"qt_msgbox_buttonbox", "Boutons du message", nullptr},
        {"FenetreClasse", "Tableau de la classe", nullptr},
        {"tableClasse", "Élèves de la classe", "Une ligne par élève ; un titre de colonne trie."},
        {"separationClasse", "Séparation entre le tableau et la progression", nullptr},
        {"VueProgression", "Progression de l'élève", "Points et niveau de chaque partie."},
        {"PanneauProgression", "Progression de l'élève choisi", nullptr},
        {"choixDuree", "Durée des parties", nullptr},
        {"rangeesSansHorloge", "Nombre de rangées sans horloge", nullptr},
        {"FenetreAide", "Aide de Suites", "Échap ferme l'aide."},
        {"pagesAide", "Page de l'aide",
         "Tab passe d'un lien au suivant, Entrée suit le lien, Alt+Flèche gauche revient en arrière."},
        {"boutonSommaire", "Sommaire de l'aide", nullptr},
        {"boutonPagePrecedente", "Page précédente", nullptr},
        {"boutonFermerAide", "Fermer l'aide", nullptr},
        {"choixPeriode", "Période", "Les parties montrées dans le tableau, le graphique, l'export et les bilans."},
        {"jourDepuis", "Depuis le", nullptr},
        {"debutPeriode", "Début de la période", nullptr},
        {"finPeriode", "Fin de la période", nullptr},
        {"choixAnnee", "Année montrée", "L'année en cours, ou une archive."},
        {"choixNiveau", "Niveau de l'élève", nullptr},
        {"listeNouvelleAnnee", "Élèves à archiver", "Espace coche ou décoche l'élève."},
        {"caseNiveauUn", "Remettre ces élèves au niveau 1", nullptr},
        {"codeAncien", "Code actuel", nullptr},
        {"codeNouveau", "Nouveau code", nullptr},
        {"codeConfirmation", "Nouveau code, encore", nullptr},
    };
    return table;
}

void nommer(QWidget *racine)
{
    // A label names the control beside it: screen readers on Linux say a
    // chooser's text as its name and take its label from this link.
    // Label11 holds three texts on one line, the range's and the operator's:
    // it labels none of their fields, which are named on their own.
    static const char *const etiquettes[][2] = {{"Label13", "ComboBox5"}, {"Label9", "ComboBox2"},
                                                {"Label10", "ComboBox3"}, {"Label3", "TrackBar1"},
                                                {"Label8", "TrackBar2"}};
    for (const auto &[etiquette, controle] : etiquettes) {
        auto *l = racine->findChild<QLabel *>(QLatin1String(etiquette));
        auto *w = racine->findChild<QWidget *>(QLatin1String(controle));
        if (l && w)
            l->setBuddy(w);
    }
    QList<QWidget *> controles = racine->findChildren<QWidget *>();
    controles.prepend(racine);
    for (QWidget *w : std::as_const(controles)) {
        for (const Nom &n : noms()) {
            if (w->objectName() != QLatin1String(n.objet))
                continue;
            w->setAccessibleName(QString::fromUtf8(n.nom));
            if (n.description)
                w->setAccessibleDescription(QString::fromUtf8(n.description));
        }
    }
    // What Qt leaves unnamed: the text of an editable chooser bears the
    // chooser's name, a scroll bar says which way it scrolls.
    if (auto *b = racine->findChild<QAbstractSlider *>(QStringLiteral("TrackBar2")))
        nommerChoix(b);
    for (auto *choix : racine->findChildren<QComboBox *>()) {
        nommerChoix(choix);
        if (choix->lineEdit() && choix->lineEdit()->accessibleName().isEmpty())
            choix->lineEdit()->setAccessibleName(choix->accessibleName());
    }
    for (auto *zone : racine->findChildren<QAbstractScrollArea *>()) {
        if (zone->verticalScrollBar()->accessibleName().isEmpty())
            zone->verticalScrollBar()->setAccessibleName(QStringLiteral("Défilement vertical"));
        if (zone->horizontalScrollBar()->accessibleName().isEmpty())
            zone->horizontalScrollBar()->setAccessibleName(QStringLiteral("Défilement horizontal"));
    }
}

int epaisseurCadreFocus()
{
    const double echelle = ajustement::facteur() / ajustement::facteurQt();
    return echelle < 1 ? qCeil(1.0 / echelle - 1e-6) : 1;
}

void dessinerCadreFocus(QPainter &p, const QRect &r, int e)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    const auto anneau = [&p](const QRect &exterieur, int epaisseur, const QColor &couleur) {
        const QRegion bord = QRegion(exterieur).subtracted(QRegion(exterieur.adjusted(epaisseur, epaisseur,
                                                                                      -epaisseur, -epaisseur)));
        for (const QRect &morceau : bord)
            p.fillRect(morceau, couleur);
    };
    anneau(r, e, Qt::white);
    anneau(r.adjusted(e, e, -e, -e), 2 * e, Qt::black);
    anneau(r.adjusted(3 * e, 3 * e, -3 * e, -3 * e), e, Qt::white);
    p.restore();
}

QString textePoints(int points)
{
    return QStringLiteral("%1 point%2").arg(points).arg(points > 1 ? QStringLiteral("s") : QString());
}

QString texteJauge(PartFaite faite, int points)
{
    return QStringLiteral("%1, temps écoulé : %2 %").arg(textePoints(points)).arg(faite.centiemes);
}

void equiper(const Ecrans &e)
{
    QMainWindow &f = *e.fenetre;
    QWidget *client = f.centralWidget();
    nommer(client);

    auto *cadre = new CadreFocus(client);
    QObject::connect(qApp, &QApplication::focusChanged, cadre,
                     [cadre, &f](QWidget *, QWidget *maintenant) { encadrer(*cadre, f, maintenant); });

    auto *style = new StyleMenu(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&f); // after the menu bar, which goes first
    f.menuBar()->setStyle(style);
    qApp->installEventFilter(new SuiviClavier(f, cadre, style));

    auto *entree = new EntreeBouton(&f);
    for (QPushButton *b : client->findChildren<QPushButton *>())
        b->installEventFilter(entree);

    Partie &partie = *e.partie;
    annonces::installer(&f);
    // The window opens with the keyboard in « Qui joue ? ».
    placerClavier(e, Partie::Element::Depart);
    // After the window has shown and hidden its screens.
    QObject::connect(&partie, &Partie::visibiliteChangee, &f, [e](Partie::Element element, bool montre) {
        placerClavier(e, element);
        if (element == Partie::Element::Fin && montre) {
            const QString fin = QStringLiteral("C'est fini pour cette fois. ") + texteScore(e.partie->points());
            annonces::annoncerNom(e.fin, fin);
            annonces::annoncer(fin);
        }
    });
    // The score is said when it changes; the time gone by is there to be
    // read, never said: the clock would talk over the game at every tick.
    QObject::connect(&partie, &Partie::jaugeChangee, &f, [e](PartFaite faite, int points) {
        QWidget *j = e.jeu->jauge();
        const QString score = texteScore(points);
        const bool nouveau = QAccessible::queryAccessibleInterface(j)->text(QAccessible::Name) != score;
        annonces::annoncerNom(j, score);
        annonces::decrire(j, texteJauge(faite, points));
        if (nouveau && points > 0)
            annonces::annoncer(score + QLatin1Char('.'));
    });

    // Escape leaves the panel on top: the parameter panel as « Ne rien
    // changer », the end panel as « Autre joueur »; on the start panel, with
    // nothing under it, it takes the keyboard back to « Qui joue ? ».
    auto *echap = new QShortcut(QKeySequence(Qt::Key_Escape), &f);
    echap->setObjectName(QStringLiteral("Echap"));
    QObject::connect(echap, &QShortcut::activated, &f, [e] {
        if (!e.parametres->isHidden())
            e.parametres->findChild<QPushButton *>(QStringLiteral("BitBtn7"))->click();
        else if (!e.accueil->isHidden())
            e.accueil->choixEleve()->setFocus(Qt::ShortcutFocusReason);
        else if (!e.fin->isHidden())
            e.fin->findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    });
}

QString texteScore(int points) { return QStringLiteral("Score : ") + textePoints(points); }

} // namespace acces
