#include "fenetre/acces.h"

#include "commun/annonces.h"
#include "commun/forme.h"
#include "commun/labelDessin.h"
#include "commun/plateforme.h"
#include "ecrans/ecranJeu.h"
#include "regles/dureePartie.h"
#include "ecrans/panneauFin.h"
#include "ecrans/panneauParametres.h"
#include "ecrans/ecranAccueil.h"
#include "jeu/partie.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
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

#include <utility>

namespace acces {
namespace {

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
        QPainter p(this);
        dessinerCadreFocus(p, rect());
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
        setGeometry(m_cible->geometry().adjusted(-2, -2, 2, 2));
        setVisible(m_clavier && m_cible->isVisible());
        raise();
    }

    QPointer<QWidget> m_cible;
    bool m_clavier = false;
};

bool montreCadre(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QPlainTextEdit *>(w);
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
        : QObject(&f), m_fenetre(f), m_cadre(cadre), m_style(style)
    {
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(objet);
        if (!w || (w != &m_fenetre && !m_fenetre.isAncestorOf(w)))
            return QObject::eventFilter(objet, event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_cadre->montrer(false);
            break;
        case QEvent::KeyPress:
            m_cadre->montrer(true);
            souligner(static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt);
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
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
        m_fenetre.menuBar()->update();
    }

    QMainWindow &m_fenetre;
    CadreFocus *m_cadre;
    StyleMenu *m_style;
};

// Where the pupil acts next, once the screens have changed: the panel on
// top, else "Commencer"; during a game the row places the keyboard itself.
void placerClavier(const Ecrans &f)
{
    const Partie &partie = *f.partie;
    QWidget *cible = nullptr;
    QWidget *panneau = nullptr;
    if (partie.estMontre(Partie::Element::Parametres)) {
        panneau = f.parametres;
        cible = f.parametres->findChild<QWidget *>(QStringLiteral("BitBtn10"));
    } else if (partie.estMontre(Partie::Element::Fin)) {
        panneau = f.fin;
        cible = f.fin->boutonContinuer();
    } else if (partie.estMontre(Partie::Element::Depart)) {
        panneau = f.accueil;
        cible = f.accueil->choixEleve();
    } else if (partie.estMontre(Partie::Element::Commencer)) {
        cible = f.jeu->boutonCommencer();
    }
    if (!cible)
        return;
    QWidget *actuel = QApplication::focusWidget();
    if (panneau && actuel && panneau->isAncestorOf(actuel))
        return;
    // As by Tab: a chooser's text is selected, so typing replaces it.
    cible->setFocus(Qt::TabFocusReason);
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
        {"ComboBox4", "Afficher l'opérateur ?", nullptr},
        {"BitBtn10", "Différencier avec ces paramètres", nullptr},
        {"BitBtn5", "Ne pas différencier", "L'élève revient aux niveaux."},
        {"BitBtn7", "Ne rien changer", "Fermer le panneau sans rien modifier."},
    };
    return table;
}

void nommer(QWidget *racine)
{
    // A label names the control beside it: screen readers on Linux say a
    // chooser's text as its name and take its label from this link.
    static const char *const etiquettes[][2] = {{"Label13", "ComboBox5"}, {"Label9", "ComboBox2"},
                                                {"Label10", "ComboBox3"}, {"Label11", "ComboBox4"},
                                                {"Label3", "TrackBar1"},  {"Label8", "TrackBar2"}};
    for (const auto &[etiquette, controle] : etiquettes) {
        auto *l = racine->findChild<QLabel *>(QLatin1String(etiquette));
        auto *w = racine->findChild<QWidget *>(QLatin1String(controle));
        if (l && w)
            l->setBuddy(w);
    }
    for (const Nom &n : noms()) {
        auto *w = racine->findChild<QWidget *>(QLatin1String(n.objet));
        if (!w)
            continue;
        w->setAccessibleName(QString::fromUtf8(n.nom));
        if (n.description)
            w->setAccessibleDescription(QString::fromUtf8(n.description));
    }
}

void dessinerCadreFocus(QPainter &p, const QRect &r)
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
    anneau(r, 1, Qt::white);
    anneau(r.adjusted(1, 1, -1, -1), 2, Qt::black);
    anneau(r.adjusted(3, 3, -3, -3), 1, Qt::white);
    p.restore();
}

QString textePoints(int points)
{
    return QStringLiteral("%1 point%2").arg(points).arg(points > 1 ? QStringLiteral("s") : QString());
}

QString texteJauge(int tics, int points)
{
    const int pourcent = qBound(0, tics * 100 / dureePartie::ticsParPartie, 100);
    return QStringLiteral("%1, temps écoulé : %2 %").arg(textePoints(points)).arg(pourcent);
}

void equiper(const Ecrans &e)
{
    QMainWindow &f = *e.fenetre;
    QWidget *client = f.centralWidget();
    nommer(client);

    auto *cadre = new CadreFocus(client);
    QObject::connect(qApp, &QApplication::focusChanged, cadre, [cadre, &f](QWidget *, QWidget *maintenant) {
        const bool encadre = maintenant && montreCadre(maintenant) && f.isAncestorOf(maintenant);
        cadre->suivre(encadre ? maintenant : nullptr);
    });

    auto *style = new StyleMenu(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&f); // after the menu bar, which goes first
    f.menuBar()->setStyle(style);
    qApp->installEventFilter(new SuiviClavier(f, cadre, style));

    auto *entree = new EntreeBouton(&f);
    for (QPushButton *b : client->findChildren<QPushButton *>())
        b->installEventFilter(entree);

    Partie &partie = *e.partie;
    // The window opens with the keyboard in « Qui joue ? ».
    placerClavier(e);
    // After the window has shown and hidden its screens.
    QObject::connect(&partie, &Partie::visibiliteChangee, &f, [e](Partie::Element element, bool montre) {
        placerClavier(e);
        if (element == Partie::Element::Fin && montre)
            annonces::annoncerNom(e.fin, QStringLiteral("C'est fini pour cette fois. ") + e.jeu->jauge()->accessibleName());
    });
    QObject::connect(&partie, &Partie::jaugeChangee, &f, [e](int tics, int points) {
        QWidget *j = e.jeu->jauge();
        annonces::annoncerNom(j, QStringLiteral("Score : ") + textePoints(points));
        annonces::annoncerDescription(j, texteJauge(tics, points));
    });
}

} // namespace acces
