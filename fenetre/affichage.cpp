#include "fenetre/affichage.h"

#include "fenetre/ajustement.h"
#include "commun/boites.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <QtMath>

#include <algorithm>

namespace {

// Qt warns that the factor changes while windows exist; they are made again
// at once, so the warning says nothing.
QtMessageHandler s_precedent = nullptr;
void taireAvertissement(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
{
    if (!texte.startsWith(QLatin1String("QHighDpiScaling::setFactor")))
        s_precedent(type, contexte, texte);
}

// The client area in the view: Tab and Shift+Tab go round its controls as
// round a window's, the row's own order included (the proxy alone stops at
// either end of the client's controls).
class Mandataire : public QGraphicsProxyWidget
{
protected:
    bool focusNextPrevChild(bool suivant) override
    {
        QWidget *client = widget();
        QWidget *actuel = client ? client->focusWidget() : nullptr;
        if (!actuel)
            return QGraphicsProxyWidget::focusNextPrevChild(suivant);
        QWidget *w = actuel;
        do {
            w = suivant ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w != client && w->isEnabled() && w->isVisibleTo(client) && (w->focusPolicy() & Qt::TabFocus)
                && !w->focusProxy() && client->isAncestorOf(w)) {
                w->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        } while (w && w != actuel);
        return true;
    }
};

// A control drawn smaller by the view keeps its designed size, which Qt
// gives assistive tools with its place on the screen: a magnifier, or a
// click from a tool, would miss it. Its interface is wrapped in one that
// gives the rectangle as drawn and passes everything else on.
bool dansVueReduite(const QWidget *w)
{
    const QWidget *fenetre = w->window();
    return fenetre && fenetre->graphicsProxyWidget();
}

class AccesReduit : public QAccessibleInterface
{
public:
    explicit AccesReduit(QAccessibleInterface *dedans) : m_dedans(dedans), m_idDedans(QAccessible::uniqueId(dedans))
    {
    }
    // The interface inside is in Qt's cache as well, under the same control:
    // it goes with this one, whoever deletes this one (unless it went first).
    ~AccesReduit() override
    {
        if (QAccessible::accessibleInterface(m_idDedans) == m_dedans)
            QAccessible::deleteAccessibleInterface(m_idDedans);
    }

    bool isValid() const override { return m_dedans->isValid(); }
    QObject *object() const override { return m_dedans->object(); }
    QWindow *window() const override { return m_dedans->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation r) const override
    {
        return m_dedans->relations(r);
    }
    QAccessibleInterface *focusChild() const override { return m_dedans->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return m_dedans->parent(); }
    QAccessibleInterface *child(int index) const override { return m_dedans->child(index); }
    int childCount() const override { return m_dedans->childCount(); }
    int indexOfChild(const QAccessibleInterface *c) const override { return m_dedans->indexOfChild(c); }
    QString text(QAccessible::Text t) const override { return m_dedans->text(t); }
    void setText(QAccessible::Text t, const QString &texte) override { m_dedans->setText(t, texte); }
    QRect rect() const override
    {
        auto *w = qobject_cast<QWidget *>(object());
        if (!w || !w->isVisible() || !dansVueReduite(w))
            return m_dedans->rect();
        // Through the scene and the view by hand: Qt 6.4's mapToGlobal
        // scales the view's own place in the window (under the menu) as well.
        QWidget *client = w->window();
        const QGraphicsProxyWidget *mandataire = client->graphicsProxyWidget();
        const QGraphicsView *vue = mandataire->scene() && !mandataire->scene()->views().isEmpty()
                                       ? mandataire->scene()->views().constFirst()
                                       : nullptr;
        if (!vue)
            return m_dedans->rect();
        const auto ecran = [&](QPointF p) {
            return vue->viewport()->mapToGlobal(vue->mapFromScene(mandataire->mapToScene(w->mapTo(client, p))));
        };
        return QRect(ecran(QPointF(0, 0)), ecran(QPointF(w->width(), w->height())) - QPoint(1, 1));
    }
    QAccessible::Role role() const override { return m_dedans->role(); }
    QAccessible::State state() const override { return m_dedans->state(); }
    QColor foregroundColor() const override { return m_dedans->foregroundColor(); }
    QColor backgroundColor() const override { return m_dedans->backgroundColor(); }
    void *interface_cast(QAccessible::InterfaceType t) override { return m_dedans->interface_cast(t); }

private:
    QAccessibleInterface *m_dedans;
    QAccessible::Id m_idDedans;
};

bool s_fabrication = false;

QAccessibleInterface *fabriqueReduite(const QString &, QObject *objet)
{
    if (s_fabrication || !objet || !objet->isWidgetType() || !dansVueReduite(static_cast<QWidget *>(objet)))
        return nullptr;
    // The interface the other factories make, then this one around it.
    s_fabrication = true;
    QAccessibleInterface *dedans = QAccessible::queryAccessibleInterface(objet);
    s_fabrication = false;
    return dedans ? new AccesReduit(dedans) : nullptr;
}

// The controls of the client area, once it is in the view, get wrapped
// interfaces: the factory goes before those installed since, and the
// interfaces made before go.
void envelopperInterfaces(QWidget *client)
{
    QAccessible::removeFactory(fabriqueReduite);
    QAccessible::installFactory(fabriqueReduite);
    QList<QWidget *> controles = client->findChildren<QWidget *>();
    controles.prepend(client);
    for (QWidget *w : std::as_const(controles))
        if (QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w); i && !dynamic_cast<AccesReduit *>(i))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

} // namespace

Affichage::Affichage(QMainWindow *fenetre, std::function<void()> ajusterLargeurs)
    : QObject(fenetre), m_fenetre(fenetre), m_ajusterLargeurs(std::move(ajusterLargeurs))
{
    m_fenetre->installEventFilter(this);
}

void Affichage::construireMenu(QMenuBar *barre)
{
    QMenu *menu = barre->addMenu(QStringLiteral("&Affichage"));
    menu->setObjectName(QStringLiteral("MenuAffichage"));
    const auto commande = [this, menu](const char *nom, const QString &titre, const QList<QKeySequence> &touches,
                                       void (Affichage::*action)()) {
        QAction *a = menu->addAction(titre);
        a->setObjectName(QLatin1String(nom));
        a->setShortcuts(touches);
        // The keys work wherever the keyboard is in the window, the row's boxes included.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, action] { boites::executer(m_fenetre, [this, action] {
                                                                   (this->*action)();
                                                               }); });
        return a;
    };
    m_pleinEcran = commande("MenuPleinEcran", QStringLiteral("&Plein écran"), {QKeySequence(Qt::Key_F11)},
                            &Affichage::basculerPleinEcran);
    m_pleinEcran->setCheckable(true);
    m_pleinEcran->setChecked(m_fenetre->isFullScreen());
    // Ctrl+= as well: "+" is a shifted key on most keyboards.
    commande("MenuAgrandir", QStringLiteral("&Agrandir"),
             {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Affichage::agrandir);
    commande("MenuReduire", QStringLiteral("&Réduire"), {QKeySequence(QKeySequence::ZoomOut)}, &Affichage::reduire);
    commande("MenuTailleNormale", QStringLiteral("&Taille normale"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
             &Affichage::tailleNormale);
}

QGraphicsView *Affichage::vue() const { return m_vue; }

void Affichage::basculerPleinEcran() { pleinEcran(!m_fenetre->isFullScreen()); }

void Affichage::pleinEcran(bool plein)
{
    const QScreen *ecran = m_fenetre->screen();
    const QSize taille = ajustement::ecranDip(ecran), libre = ajustement::disponibleDip(ecran);
    if (plein) {
        appliquer(ajustement::facteurPleinEcran(taille), true, ajustement::lireReglage().zoom);
        return;
    }
    // Back to the window at the zoom chosen before, or at the size that fits.
    const ajustement::Reglage avant = ajustement::lireReglage();
    appliquer(ajustement::facteurPour({false, avant.zoom}, taille, libre), false, avant.zoom);
}

void Affichage::agrandir()
{
    const QScreen *ecran = m_fenetre->screen();
    const QSize taille = ajustement::ecranDip(ecran), libre = ajustement::disponibleDip(ecran);
    const double plafond = std::max(ajustement::facteurMaximal(taille, libre),
                                    ajustement::facteurAjustement(libre, ajustement::fenetreDesignee(taille.width())));
    const double f = std::min(plafond, ajustement::facteur() * ajustement::pasZoom);
    appliquer(f, false, f);
}

void Affichage::reduire()
{
    const double f = std::max(std::min(ajustement::zoomMinimal, ajustement::facteur()),
                              ajustement::facteur() / ajustement::pasZoom);
    appliquer(f, false, f);
}

void Affichage::tailleNormale()
{
    const QScreen *ecran = m_fenetre->screen();
    const QSize taille = ajustement::ecranDip(ecran), libre = ajustement::disponibleDip(ecran);
    appliquer(ajustement::facteurPour({}, taille, libre), false, 0);
}

void Affichage::montrer(bool plein)
{
    reduireClient(ajustement::facteur() / ajustement::facteurQt());
    montrerFenetre(plein);
}

QWidget *Affichage::clavier() const
{
    QWidget *w = QApplication::focusWidget();
    // The view holds the application's focus; the control with the keyboard
    // is the client's own.
    if (m_vue && m_client && (!w || w == m_vue || w == m_vue->viewport()))
        return m_client->focusWidget();
    return w ? w : m_fenetre->focusWidget();
}

void Affichage::appliquer(double facteur, bool plein, double zoomRetenu)
{
    // The keyboard stays where the pupil left it, whatever window is made
    // again; a control deleted meanwhile is forgotten.
    const QPointer<QWidget> clavier = this->clavier();
    if (std::max(1.0, facteur) != ajustement::facteurQt()) {
        // Every window is drawn at the new factor: each is made again, at its
        // size in the new pixels, as on a screen of another resolution.
        QList<QWidget *> fenetres;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                && !w->testAttribute(Qt::WA_DontShowOnScreen))
                fenetres.append(w);
        for (QWidget *w : fenetres)
            w->hide();
        s_precedent = qInstallMessageHandler(taireAvertissement);
        ajustement::appliquerFacteur(facteur);
        qInstallMessageHandler(s_precedent);
        for (QWidget *w : fenetres)
            if (QWindow *natif = w->windowHandle())
                natif->destroy();
        for (QWidget *w : fenetres)
            if (w != m_fenetre)
                w->show();
    } else {
        ajustement::appliquerFacteur(facteur);
    }
    reduireClient(facteur / ajustement::facteurQt());
    montrerFenetre(plein);
    m_fenetre->activateWindow();
    if (clavier) {
        rendreClavier(clavier);
        // Once more after the window manager made the window active again.
        QTimer::singleShot(50, clavier, [this, clavier] { rendreClavier(clavier); });
    }
    ajustement::ecrireReglage({plein, zoomRetenu});
}

void Affichage::rendreClavier(QWidget *clavier)
{
    // A hidden window's control takes the keyboard when the window shows.
    if (!clavier)
        return;
    // In the view, the view takes the keyboard and hands it to the control.
    if (m_vue && m_client && m_client->isAncestorOf(clavier))
        m_vue->setFocus(Qt::OtherFocusReason);
    clavier->setFocus(Qt::OtherFocusReason);
}

void Affichage::reduireClient(double echelle)
{
    if (!m_client)
        m_client = m_fenetre->centralWidget();
    // Asked before the client area changes hands; a control deleted meanwhile is forgotten.
    const QPointer<QWidget> clavier = this->clavier();
    if (echelle < 1.0) {
        if (!m_vue) {
            // The client area keeps its designed size and layout; the view
            // draws it smaller and passes the mouse and the keys on.
            m_fenetre->takeCentralWidget();
            m_vue = new QGraphicsView(new QGraphicsScene(m_fenetre), m_fenetre);
            m_vue->setObjectName(QStringLiteral("VueReduite"));
            m_vue->setFrameShape(QFrame::NoFrame);
            m_vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_vue->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_vue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            m_vue->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                  | QPainter::SmoothPixmapTransform);
            m_vue->setBackgroundBrush(m_client->palette().color(QPalette::Window));
            // At the scene's origin, not where the menu left it in the window.
            m_client->move(0, 0);
            m_mandataire = new Mandataire;
            m_mandataire->setWidget(m_client);
            m_vue->scene()->addItem(m_mandataire);
            m_mandataire->setPos(0, 0);
            m_fenetre->setCentralWidget(m_vue);
            envelopperInterfaces(m_client);
        }
        m_vue->setTransform(QTransform::fromScale(echelle, echelle));
        m_vue->setSceneRect(QRectF(QPointF(0, 0), m_client->size()));
    } else if (m_vue) {
        m_mandataire->setWidget(nullptr);
        m_client->setAttribute(Qt::WA_DontShowOnScreen, false);
        m_fenetre->takeCentralWidget();
        m_fenetre->setCentralWidget(m_client);
        m_client->show();
        // Deleted once the event under way is handled: it may be one of the
        // view's own (a key or a click that reached it).
        m_vue->hide();
        m_vue->scene()->deleteLater();
        m_vue->deleteLater();
        m_vue = nullptr;
        m_mandataire = nullptr;
    }
    rendreClavier(clavier);
}

void Affichage::montrerFenetre(bool plein)
{
    m_ajusterLargeurs();
    const double echelle = m_vue ? ajustement::facteur() / ajustement::facteurQt() : 1.0;
    if (plein) {
        // The client area drawn smaller in the middle of the screen, as it
        // is drawn larger (FenetrePrincipale).
        if (m_vue)
            m_vue->setAlignment(Qt::AlignCenter);
        m_fenetre->showFullScreen();
        return;
    }
    if (m_vue)
        m_vue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_fenetre->showNormal();
    // The designed client area, under the menu, centred on the screen.
    const int menu = ajustement::hauteurBarreMenu(*m_fenetre->menuBar(), m_fenetre->width());
    if (m_vue) {
        m_client->resize(m_fenetre->width(), ajustement::hauteurClient);
        m_vue->setSceneRect(QRectF(QPointF(0, 0), m_client->size()));
        m_fenetre->resize(qCeil(m_client->width() * echelle), menu + qCeil(ajustement::hauteurClient * echelle));
    } else {
        m_fenetre->resize(m_fenetre->width(), ajustement::hauteurClient + menu);
    }
    if (const QScreen *ecran = m_fenetre->screen()) {
        QRect cadre = m_fenetre->frameGeometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        m_fenetre->move(cadre.topLeft());
    }
}

bool Affichage::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_fenetre && event->type() == QEvent::WindowStateChange && m_pleinEcran)
        m_pleinEcran->setChecked(m_fenetre->isFullScreen());
    return QObject::eventFilter(objet, event);
}
