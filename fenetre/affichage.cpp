#include "fenetre/affichage.h"

#include "fenetre/ajustement.h"
#include "commun/boites.h"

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

void Affichage::appliquer(double facteur, bool plein, double zoomRetenu)
{
    // The keyboard stays where the pupil left it, whatever window is made again.
    const QPointer<QWidget> clavier = QApplication::focusWidget();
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
        clavier->setFocus();
        // Once more after the window manager made the window active again.
        QTimer::singleShot(50, clavier, [clavier] { clavier->setFocus(); });
    }
    ajustement::ecrireReglage({plein, zoomRetenu});
}

void Affichage::reduireClient(double echelle)
{
    if (!m_client)
        m_client = m_fenetre->centralWidget();
    QWidget *clavier = QApplication::focusWidget();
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
            m_mandataire = m_vue->scene()->addWidget(m_client);
            m_mandataire->setPos(0, 0);
            m_fenetre->setCentralWidget(m_vue);
        }
        m_vue->setTransform(QTransform::fromScale(echelle, echelle));
        m_vue->setSceneRect(QRectF(QPointF(0, 0), m_client->size()));
    } else if (m_vue) {
        m_mandataire->setWidget(nullptr);
        m_client->setAttribute(Qt::WA_DontShowOnScreen, false);
        m_fenetre->takeCentralWidget();
        m_fenetre->setCentralWidget(m_client);
        m_client->show();
        delete m_vue->scene();
        delete m_vue;
        m_vue = nullptr;
        m_mandataire = nullptr;
    }
    if (clavier)
        clavier->setFocus();
}

void Affichage::montrerFenetre(bool plein)
{
    m_ajusterLargeurs();
    const double echelle = m_vue ? ajustement::facteur() / ajustement::facteurQt() : 1.0;
    if (plein) {
        m_fenetre->showFullScreen();
        return;
    }
    m_fenetre->showNormal();
    // The designed client area, under the menu, centred on the screen.
    const int menu = m_fenetre->menuBar()->sizeHint().height();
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
