#include "fenetre/fenetrePrincipale.h"

#include "fenetre/acces.h"
#include "fenetre/classesRecentes.h"
#include "classe/dossierClasse.h"
#include "fenetre/fenetreAide.h"
#include "enseignant/choixDossier.h"
#include "fenetre/affichage.h"
#include "fenetre/ajustement.h"
#include "commun/auteur.h"
#include "ecrans/dimensions.h"
#include "fenetre/ligneCommande.h"
#include "commun/messages.h"
#include "commun/miseEnForme.h"
#include "commun/boites.h"
#include "commun/erreur.h"
#include "commun/progression.h"
#include "enseignant/codeEnseignant.h"
#include "enseignant/fenetreClasse.h"
#include "ecrans/ecranJeu.h"
#include "ecrans/panneauFin.h"
#include "ecrans/panneauParametres.h"
#include "ecrans/ecranAccueil.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

namespace {

// The window's colour, under the screens and the menu alike.
constexpr quint32 fondFenetre = 0x00FFAEF9;

} // namespace

FenetrePrincipale::FenetrePrincipale(const DossierClasse &dossier, QWidget *parent)
    : QMainWindow(parent), m_classe(dossier), m_partie(m_classe)
{
    setObjectName(QStringLiteral("Form1"));
    legender(QStringLiteral("Compléter des suites numériques."));
    setWindowIcon(QIcon(QStringLiteral(":/icone.png")));
    construireMenu();
    construireEcrans();
    relierPartie();
    couvrir();
    ordreTabulation();
    acces::equiper({this, &partie(), accueil(), jeu(), fin(), parametres()});
    boites::executer(this, [this] {
        m_partie.demarrer();
        ajusterLargeurs();
        m_jeu->montrerPoliceEnJeu();
    });
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::construireMenu()
{
    // Menu first: its height is added to the 423-pixel client area. The bar
    // stays in the window, as designed, even where the desktop offers a
    // global menu: asking the desktop over D-Bus for one (and starting a
    // D-Bus daemon where none runs) took longer than drawing the window.
#if !defined(Q_OS_MACOS)
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(menu);
    const auto sousMenu = [menu](const char *nom, const QString &titre) {
        QMenu *m = menu->addMenu(titre);
        m->setObjectName(QLatin1String(nom));
        return m;
    };
    const auto commande = [this](QMenu *m, const char *nom, const QString &titre, auto action) {
        QAction *a = m->addAction(titre);
        a->setObjectName(QLatin1String(nom));
        connect(a, &QAction::triggered, this, [this, action] { boites::executer(this, action); });
        return a;
    };
    QMenu *fichier = sousMenu("MenuItem3", QStringLiteral("&Fichier"));
    commande(fichier, "MenuItem5", QStringLiteral("Niveau &précédent"), [this] {
        if (codeDonne())
            m_partie.niveauPrecedent();
    });
    commande(fichier, "MenuItem9", QStringLiteral("Niveau &suivant"), [this] {
        if (codeDonne())
            m_partie.niveauSuivant();
    });
    commande(fichier, "MenuItem6", QStringLiteral("&Changer de joueur"), [this] { m_partie.changerJoueur(); });
    commande(fichier, "MenuItem4", QStringLiteral("&Quitter"), [this] { m_partie.quitter(); })
        ->setShortcut(QKeySequence::Quit);
    QMenu *differencier = sousMenu("MenuItem7", QStringLiteral("&Différencier"));
    commande(differencier, "MenuItem8", QStringLiteral("&Paramètres individuels"), [this] {
        if (codeDonne())
            m_partie.ouvrirParametres();
    });
    QMenu *information = sousMenu("MenuItem1", QStringLiteral("&Information"));
    commande(information, "MenuItem2", QStringLiteral("&A propos ..."), [this] { aPropos(); })
        ->setIcon(QIcon(QStringLiteral(":/apropos.png")));
    // The handbook, after the designed item; F1 opens it from anywhere in the window.
    commande(information, "MenuAide", QStringLiteral("A&ide"), [this] { FenetreAide::ouvrir(this); })
        ->setShortcut(QKeySequence::HelpContents);
    // The teacher's own menu comes after the designed ones, which stay as they were.
    QMenu *classe = sousMenu("MenuClasse", QStringLiteral("&Classe"));
    commande(classe, "MenuTableauClasse", QStringLiteral("&Tableau de la classe…"), [this] {
        if (auto *f = FenetreClasse::ouvrir(this, m_classe.dossier()))
            connect(f, &FenetreClasse::elevesChanges, this,
                    boites::garde(this, [this] { m_partie.listerEleves(); }));
    });
    commande(classe, "MenuAutreClasse", QStringLiteral("&Ouvrir une autre classe…"), [this] {
        if (!codeDonne())
            return;
        const QString dossier = choixDossier::choisir(this, QStringLiteral("Ouvrir une autre classe"));
        if (!dossier.isEmpty())
            ouvrirClasse(dossier);
    });
    QMenu *recentes = classe->addMenu(QStringLiteral("Classes &récentes"));
    recentes->setObjectName(QStringLiteral("MenuClassesRecentes"));
    connect(recentes, &QMenu::aboutToShow, this, [this, recentes] { listerRecentes(recentes); });
    listerRecentes(recentes);
    // Then the screen's size, for the interactive whiteboard and small screens.
    m_affichage = new Affichage(this, [this] { ajusterLargeurs(); });
    m_affichage->construireMenu(menu);
}

void FenetrePrincipale::listerRecentes(QMenu *menu)
{
    menu->clear();
    const QString ouverte = m_classe.dossier().absolu();
    for (const QString &dossier : classesRecentes::lire()) {
        if (dossier == ouverte)
            continue;
        QAction *a = menu->addAction(QDir::toNativeSeparators(dossier));
        connect(a, &QAction::triggered, this, [this, dossier] {
            boites::executer(this, [this, dossier] {
                if (codeDonne())
                    ouvrirClasse(dossier);
            });
        });
    }
}

void FenetrePrincipale::ouvrirClasse(const QString &dossier)
{
    const QFileInfo info(dossier);
    if (!info.isDir() || !info.isWritable())
        throw ErreurSuites(QStringLiteral("Le dossier « %1 » ne peut pas servir de classe : il doit exister et être "
                                          "accessible en écriture. Vérifiez le chemin (clé USB branchée, partage "
                                          "réseau ouvert ?), puis recommencez.")
                               .arg(QDir::toNativeSeparators(dossier)));
    // A class's parameter folder, or any folder inside a class, would take
    // its files for pupils and make a class within the class.
    if (const QString refus = DossierClasse::refusCommeClasse(dossier); !refus.isEmpty())
        throw ErreurSuites(refus);
    // The game in progress goes into the class it was played in.
    m_partie.changerJoueur();
    if (m_partie.resultatsEnAttente() > 0)
        throw ErreurSuites(QStringLiteral("Des parties attendent encore d'être enregistrées dans la classe ouverte. "
                                          "Une autre classe ne peut pas être ouverte avant : réglez ce qui empêche "
                                          "l'enregistrement (partage réseau, disque), jouez une partie pour les "
                                          "enregistrer, puis recommencez."));
    for (FenetreClasse *f : findChildren<FenetreClasse *>())
        f->close();
    classesRecentes::retenir(m_classe.dossier().racine());
    const QString chemin = QDir::cleanPath(info.absoluteFilePath());
    m_classe = Classe(DossierClasse(chemin));
    classesRecentes::retenir(chemin);
    // No pupil of the other class is chosen: his name may be another's here.
    m_partie.choisirEleve(QString());
    m_partie.listerEleves();
    legender(QStringLiteral("Compléter des suites numériques."));
}

bool FenetrePrincipale::codeDonne()
{
    // Without a code set, the commands act at once, as designed.
    return codeEnseignant::demanderCode(this, CodeEnseignant(m_classe.dossier()));
}

void FenetrePrincipale::construireEcrans()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Client"));
    miseEnForme::fond(m_client, fondFenetre);
    setCentralWidget(m_client);
    miseEnForme::fond(this, fondFenetre);
    // Controls without a designed font were sized for the desktop's small
    // default face; a desktop default of another size would clip their texts.
    QFont parDefaut(QStringLiteral("Arial"));
    parDefaut.setPixelSize(11);
    m_client->setFont(parDefaut);
    resize(1002, ajustement::hauteurClient + ajustement::hauteurBarreMenu(*menuBar(), 1002));
    // Lay the menu and the client area out now, not at the first show, so the
    // client area has its designed size from the start.
    layout()->activate();

    // In stacking order: each screen above the ones before.
    m_jeu = new EcranJeu(m_partie, m_client);
    m_jeu->setGeometry(m_client->rect());
    m_client->installEventFilter(this);
    m_parametres = new PanneauParametres(m_partie, m_client);
    m_parametres->hide();
    m_fin = new PanneauFin(m_partie, m_client);
    m_fin->hide();
    m_accueil = new EcranAccueil(m_partie, m_client);
}

bool FenetrePrincipale::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == m_client && event->type() == QEvent::Resize)
        placerEcrans();
    return QMainWindow::eventFilter(objet, event);
}

void FenetrePrincipale::placerEcrans()
{
    if (!m_jeu)
        return;
    // In full screen on a screen of other proportions than the designed
    // window, the client area shows the designed screens in its middle, on
    // the window's colour; in a window they keep their designed place. The
    // game screen is the bottom layer and fills the client area from there.
    const QPoint decalage = isFullScreen() ? QPoint(qMax(0, (m_client->width() - m_largeurDessinee) / 2),
                                                    qMax(0, (m_client->height() - ajustement::hauteurClient) / 2))
                                           : QPoint();
    if (decalage != m_decalage) {
        for (QWidget *ecran : {static_cast<QWidget *>(m_jeu), static_cast<QWidget *>(m_parametres),
                               static_cast<QWidget *>(m_fin), static_cast<QWidget *>(m_accueil)})
            ecran->move(ecran->pos() + decalage - m_decalage);
        m_decalage = decalage;
    }
    m_jeu->resize(m_client->size() - QSize(decalage.x(), decalage.y()));
}

void FenetrePrincipale::relierPartie()
{
    connect(&m_partie, &Partie::message, this, [this](const QString &t) { boites::message(this, t); });
    connect(&m_partie, &Partie::erreur, this, [this](const QString &t) { boites::erreur(this, t); });
    connect(&m_partie, &Partie::legendeChangee, this, &FenetrePrincipale::legender);
    connect(&m_partie, &Partie::visibiliteChangee, this, &FenetrePrincipale::montrer);
    // A save waiting for its lock (another PC saves for the same pupil): the
    // window says so while it waits, and goes on answering.
    connect(&m_partie, &Partie::attente, this, [this](bool enCours) {
        delete m_attente;
        m_attente = enCours ? progression::boiteOccupee(this, QStringLiteral("Un instant : enregistrement dans le "
                                                                             "dossier de la classe…"))
                            : nullptr;
        if (!enCours && m_fermerApres)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    });
}

void FenetrePrincipale::legender(const QString &legende)
{
    // A class kept elsewhere than usual is named, so nobody records into the wrong one.
    setWindowTitle(ligneCommande::legendeDossier(legende, m_classe.dossier(), m_classe.dossier().parDefaut()));
}

namespace {

// A button that goes while it has the keyboard hands it to no other
// control: Qt would give it to the next one (the font chooser, which a
// screen reader would announce) just before the game places it.
void cacherSansPasserLeClavier(QWidget *bouton, bool montre)
{
    if (!montre && bouton->hasFocus())
        bouton->clearFocus();
    bouton->setVisible(montre);
}

} // namespace

void FenetrePrincipale::montrer(Partie::Element element, bool montre)
{
    switch (element) {
    case Partie::Element::Depart:
        m_accueil->setVisible(montre);
        break;
    case Partie::Element::Fin:
        m_fin->setVisible(montre);
        break;
    case Partie::Element::Parametres:
        // Over whatever screen is showing, the start panel included.
        if (montre)
            m_parametres->raise();
        m_parametres->setVisible(montre);
        break;
    case Partie::Element::Commencer:
        cacherSansPasserLeClavier(m_jeu->boutonCommencer(), montre);
        break;
    case Partie::Element::Verifier:
        cacherSansPasserLeClavier(m_jeu->boutonVerifier(), montre);
        break;
    }
    couvrir();
}

namespace {

// The controls of a panel another panel covers whole are hidden under it,
// and shown again once it goes; the panel itself keeps its state.
void couvrirControles(QWidget *panneau, bool couvert)
{
    static const char *const cle = "couvert";
    for (QWidget *w : panneau->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (couvert && !w->isHidden()) {
            w->setProperty(cle, true);
            w->hide();
        } else if (!couvert && w->property(cle).toBool()) {
            w->setProperty(cle, QVariant());
            w->show();
        }
    }
}

} // namespace

void FenetrePrincipale::couvrir()
{
    // What a panel covers whole takes no keyboard and is on show for no
    // assistive tool: the game screen under the start or parameter panel,
    // the start panel's controls under the parameter panel, the end panel's
    // under either. The window looks the same.
    const bool parametres = !m_parametres->isHidden();
    const bool depart = !m_accueil->isHidden();
    m_jeu->setVisible(!depart && !parametres);
    couvrirControles(m_accueil, parametres && depart);
    couvrirControles(m_fin, (parametres || depart) && !m_fin->isHidden());
}

void FenetrePrincipale::ordreTabulation()
{
    // Panels in their designed order (Entree, Fini, Param, the row's frame),
    // then "Vérifier", "Commencer" and the font chooser; inside each panel its
    // own order. The parameter panel's follows its layout, line by line from
    // the top left, as the teacher reads it (its designed order jumped from
    // one side of the panel to the other).
    static const char *const noms[] = {"ComboBox1", "Memo1",     "BitBtn1",   "Edit2",    "Button5",
                                       "BitBtn2",   "BitBtn3",   "BitBtn4",   "ComboBox3", "ComboBox2",
                                       "TrackBar1", "TrackBar2", "Edit3",     "Edit4",    "ComboBox4",
                                       "BitBtn7",   "BitBtn10",  "BitBtn5",   "BitBtn6",  "BitBtn8",
                                       "ComboBox5"};
    QWidget *avant = nullptr;
    for (const char *nom : noms) {
        auto *w = m_client->findChild<QWidget *>(QLatin1String(nom));
        if (avant && w)
            setTabOrder(avant, w);
        avant = w;
    }
}

void FenetrePrincipale::ajusterLargeurs()
{
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    ajusterLargeursPour(ecran ? ecran->geometry().width() : 1024);
}

void FenetrePrincipale::ajusterLargeursPour(int largeurEcran)
{
    const auto l = largeursPour(largeurEcran);
    m_largeurDessinee = l[0];
    resize(l[0], height());
    m_accueil->elargir(l[1], l[2]);
    m_parametres->resize(l[3], m_parametres->height());
    m_jeu->elargir(l[4], l[5], l[6]);
    placerEcrans();
}

void FenetrePrincipale::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        placerEcrans();
}

void FenetrePrincipale::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_centree)
        return;
    m_centree = true;
    if (const QScreen *ecran = screen()) {
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
}

void FenetrePrincipale::closeEvent(QCloseEvent *event)
{
    // Closed while a save waits: the window closes once it is done, and the
    // closing line is recorded after it.
    if (m_partie.occupe()) {
        m_fermerApres = true;
        event->ignore();
        return;
    }
    boites::executer(this, [this] { m_partie.fermer(); });
    event->accept();
}

void FenetrePrincipale::aPropos()
{
    boites::message(this, messages::lignes({QStringLiteral("Ce logiciel vous est proposé par ") + auteur::nom(),
                                            auteur::contact()}));
}
