// The window as designed, its start-up and the preparation of a game.

#include "fenetreTest.h"
#include "commun/fichierTexte.h"
#include "commun/nombres.h"
#include "ecrans/dimensions.h"
#include "ecrans/polices.h"
#include "outils.h"
#include "parties.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

// Drives a real main window and checks it against fixed expectations: widget geometry, fonts and
// colours, stacking order, menus, start-up state, widths per screen, and what the game controller
// leaves in the window and its state. The geometry, stacking, width, number and box checks are
// table driven: a slot ending in _data fills rows and its namesake fetches them one at a time.
// Each row or plain slot works on a fresh test bench, so what one game writes or changes does not
// reach the next. The game tests first write a pupil's files, then call the controller's steps in
// playing order and read timers, state and saved lines. Error boxes are captured by a recorder,
// which only the last test replaces, to measure a box on screen.
class TestFenetre : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void controles_data();
    void controles();
    void empilement_data();
    void empilement();
    void menu();
    void depart();
    void dimensions_data();
    void dimensions();
    void jouerNiveau();
    void jouerParametres();
    void reinitialiserPartie();
    void erreurArreteLeGestionnaire();
    void versEntier_data();
    void versEntier();
    void boiteBornee_data();
    void boiteBornee();

private:
    // Null between tests. References taken from it, such as the FenetreTest & in the slots, are
    // valid only until cleanup().
    std::unique_ptr<Banc> m_banc;
};

// Qt Test calls this before each slot and again before each data row, so the rows of controles()
// each start from a newly built window.
void TestFenetre::init() { m_banc = std::make_unique<Banc>(); }

// Qt Test runs this even when a check failed. Releasing the bench here matters because the
// assignment in init() builds the new one before it destroys the old: without the reset, two
// windows would exist at once.
void TestFenetre::cleanup() { m_banc.reset(); }

namespace {
constexpr int defaut = -1; // no designed font: the platform's
}

// One row per named widget, describing it as it stands right after start-up. Positions are
// relative to the parent widget, not to the window: Panel1 at (7, 0) or Image1 at (8, 6) are
// offsets inside their containers.
void TestFenetre::controles_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    QTest::addColumn<QRect>("geometrie");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("italique");
    QTest::addColumn<QColor>("encre");
    QTest::addColumn<QColor>("fond");

    // A default-constructed QColor is invalid; controles() tests isValid() and skips the colour
    // check for such rows.
    const QColor aucune;
    // The values carry red in the low byte and blue in the high one: 0xFF is rouge, 0xFF0000 is
    // bleu. Read the backgrounds below the same way, so 0x00FFDDDD is a light blue and not a pink.
    const QColor noir = couleurLcl(0), marron = couleurLcl(0x80), violet = couleurLcl(0x800080),
                 rouge = couleurLcl(0xFF), bleu = couleurLcl(0xFF0000), marine = couleurLcl(0x800000);
    // The name serves twice, as the row's tag and as the object name to look up, so a failure
    // report names the widget at fault. Names and classes go through Latin-1 and the texts arrive
    // as QString, since they hold accents.
    const auto ligne = [](const char *nom, const char *classe, QRect g, bool visible, const QString &texte,
                          int px, bool gras, bool italique, QColor encre, QColor fond) {
        QTest::newRow(nom) << QString::fromLatin1(nom) << QString::fromLatin1(classe) << g << visible
                           << texte << px << gras << italique << encre << fond;
    };

    // game screen
    ligne("Image2", "QLabel", {69, 60, 151, 90}, true, {}, defaut, false, false, aucune, aucune);
    ligne("gauge", "LabelDessin", {649, 309, 326, 100}, true, {}, defaut, false, false, aucune,
          couleurLcl(0x00AA10AA));
    ligne("Label1", "QLabel", {26, 14, 588, 37}, true,
          QStringLiteral("Tu complètes les suites numériques proposées. "), 32, false, false, noir, aucune);
    ligne("Label12", "QLabel", {704, 283, 139, 14}, true, QStringLiteral("Durée du jeu : environ 4 mn."),
          defaut, false, false, aucune, aucune);
    ligne("Shape3", "Forme", {48, 64, 105, 65}, true, {}, defaut, false, false, aucune, aucune);
    // Lies wholly inside Shape3 (x 70 to 130 within 48 to 153), so it can only be read if it
    // stacks above the shape; empilement() checks that order.
    ligne("Label2", "QLabel", {70, 75, 60, 43}, true, QStringLiteral("+10"), 37, false, false, noir, aucune);
    ligne("Label13", "QLabel", {16, 360, 168, 14}, true,
          QStringLiteral("Changer ici la police de caractères."), defaut, false, false, aucune, aucune);
    ligne("ComboBox5", "ChoixPolice", {16, 377, 248, 21}, true, QStringLiteral("Arial"), defaut, false,
          false, aucune, aucune);
    // Its rectangle lies inside that of BitBtn8, so the two cannot usefully be shown together: at
    // start this one is hidden and BitBtn8 is shown.
    ligne("BitBtn6", "QPushButton", {408, 326, 188, 59}, false, QStringLiteral("Vérifier"), 32, false,
          false, marron, aucune);
    ligne("BitBtn8", "QPushButton", {362, 309, 272, 100}, true, QStringLiteral("Commencer"), 48, false,
          false, noir, aucune);
    ligne("GroupBox1", "QGroupBox", {16, 141, 966, 124}, true, {}, defaut, false, false, aucune, aucune);
    ligne("Panel1", "RangeeCases", {7, 0, 945, 95}, true, {}, defaut, false, false, aucune, couleurLcl(0x00370000));
    // Hidden at start, yet its children further down are marked visible: the flag records whether
    // a widget was itself hidden, not whether it can be seen on screen.
    ligne("Param", "PanneauParametres", {8, 14, 980, 401}, false, {}, defaut, false, false, aucune,
          couleurLcl(0x00F72483));
    ligne("Fini", "PanneauFin", {336, 17, 296, 393}, false, {}, defaut, false, false, aucune,
          couleurLcl(0x0000AA30));
    ligne("Entree", "EcranAccueil", {8, 8, 985, 410}, true, {}, defaut, false, false, aucune, couleurLcl(0x00FFDDDD));
    // start panel
    ligne("Image1", "QLabel", {8, 6, 127, 127}, true, {}, defaut, false, false, aucune, aucune);
    ligne("ComboBox1", "QComboBox", {42, 152, 288, 50}, true, QStringLiteral("Qui joue ?"), 37, false,
          false, violet, aucune);
    ligne("Memo1", "QPlainTextEdit", {363, 72, 608, 328}, true, {}, 16, false, false, noir,
          couleurLcl(0x00CFFFD0));
    ligne("BitBtn1", "QPushButton", {112, 224, 155, 150}, true, QStringLiteral("Jouer"), 48, true, false,
          noir, aucune);
    // The prompt is the field's real text, read through text(), and not a placeholder.
    ligne("Edit2", "QLineEdit", {153, 24, 254, 29}, true, QStringLiteral("Inscrire nouveau joueur ici."),
          21, false, false, noir, couleurLcl(0x00EDEEFC));
    ligne("Button5", "QPushButton", {233, 61, 94, 26}, true, QStringLiteral("Inscrire"), 21, true, false,
          noir, aucune);
    // end panel
    ligne("BitBtn2", "QPushButton", {49, 30, 200, 94}, true, QStringLiteral("Continuer"), 21, true, false,
          noir, aucune);
    ligne("BitBtn3", "QPushButton", {48, 216, 202, 63}, true, QStringLiteral("Autre joueur"), 21, true,
          false, noir, aucune);
    ligne("BitBtn4", "QPushButton", {75, 303, 149, 82}, true, QStringLiteral("Quitter"), 19, false, true,
          noir, aucune);
    // parameter panel
    ligne("Shape2", "Forme", {528, 122, 386, 65}, true, {}, defaut, false, false, aucune, aucune);
    ligne("Shape1", "Forme", {33, 122, 432, 64}, true, {}, defaut, false, false, aucune, aucune);
    ligne("Label3", "QLabel", {49, 140, 177, 22}, true, QStringLiteral("Nombre total de cases :"), 19, false,
          false, noir, aucune);
    ligne("Label7", "QLabel", {429, 125, 25, 56}, true, QStringLiteral("5"), 48, false, false, noir, aucune);
    ligne("Label6", "QLabel", {815, 130, 79, 43}, true, QStringLiteral("60 %"), 37, false, false, noir, aucune);
    ligne("Label8", "QLabel", {551, 140, 116, 22}, true, QStringLiteral("% cases vides :"), 19, false, false,
          noir, aucune);
    ligne("Label9", "QLabel", {596, 49, 185, 22}, true, QStringLiteral("Ecart entre les nombres :"), 19,
          false, false, noir, aucune);
    ligne("Label10", "QLabel", {33, 49, 111, 22}, true, QStringLiteral("Type de suite :"), 19, false, false,
          noir, aucune);
    // One label carries the whole sentence. The runs of 25 and 62 spaces leave gaps for Edit3 and
    // Edit4, whose rectangles overlap this one and which stack above it. Changing a run, the font
    // size or an edit's position shifts the words against the fields.
    ligne("Label11", "QLabel", {33, 231, 798, 22}, true,
          QStringLiteral("Travail sur les nombres de") + QString(25, QLatin1Char(' ')) + QStringLiteral("à")
              + QString(62, QLatin1Char(' ')) + QStringLiteral("Afficher l'opérateur ?"),
          19, false, false, noir, aucune);
    ligne("BitBtn10", "QPushButton", {272, 295, 327, 54}, true,
          QStringLiteral("Différencier avec ces paramètres"), 21, false, false, marron, aucune);
    ligne("TrackBar1", "QSlider", {232, 130, 188, 48}, true, {}, defaut, false, false, aucune, aucune);
    ligne("BitBtn7", "QPushButton", {63, 307, 148, 30}, true, QStringLiteral("Ne rien changer"), defaut,
          false, false, aucune, aucune);
    ligne("TrackBar2", "QSlider", {678, 130, 121, 48}, true, {}, defaut, false, false, aucune, aucune);
    ligne("ComboBox2", "QComboBox", {795, 38, 81, 44}, true, QStringLiteral("1"), 32, false, false, rouge,
          couleurLcl(0x00FFFEEA));
    ligne("ComboBox3", "QComboBox", {158, 46, 164, 29}, true, QStringLiteral("Croissante"), 19, false, false,
          bleu, couleurLcl(0x00FFEAFF));
    ligne("Edit3", "QLineEdit", {238, 212, 100, 47}, true, QStringLiteral("1"), 37, false, false, rouge,
          couleurLcl(0x00FFFFFF));
    ligne("Edit4", "QLineEdit", {383, 211, 100, 47}, true, QStringLiteral("99"), 37, false, false, rouge,
          couleurLcl(0x00FFFFDD));
    ligne("ComboBox4", "QComboBox", {827, 222, 72, 31}, true, QStringLiteral("oui"), 21, false, false, marine,
          couleurLcl(0x00FFEAFF));
    ligne("BitBtn5", "QPushButton", {624, 295, 264, 54}, true, QStringLiteral("Ne pas différencier"), 21,
          false, false, noir, aucune);
}

namespace {

// Reads the displayed text of the widget kinds handled here. Any other kind gives a null string,
// which compares equal to the empty text of its row.
QString texteDe(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QPushButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

// Palette role that carries the text colour for this kind of widget. It must match the role the
// window sets, otherwise the check would read a colour left at its default.
QPalette::ColorRole roleEncre(QWidget *w)
{
    if (qobject_cast<QPushButton *>(w))
        return QPalette::ButtonText;
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return QPalette::Text;
    // An editable combo box draws its text in a line edit and so uses Text; a fixed one is drawn
    // like a button. roleFond() makes the same split between Base and Button.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable() ? QPalette::Text : QPalette::ButtonText;
    return QPalette::WindowText;
}

// Counterpart of roleEncre() for the background. A result of Window has a further meaning for
// controles(), which then also requires the background to be filled.
QPalette::ColorRole roleFond(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return QPalette::Base;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable() ? QPalette::Base : QPalette::Button;
    return QPalette::Window;
}

} // namespace

// Checks one widget against its row. The text is compared in every row, while the font and the two
// colours are compared only if the row gives them.
void TestFenetre::controles()
{
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QRect, geometrie);
    QFETCH(bool, visible);
    QFETCH(QString, texte);
    QFETCH(int, pixels);
    QFETCH(bool, gras);
    QFETCH(bool, italique);
    QFETCH(QColor, encre);
    QFETCH(QColor, fond);

    // The search goes through the whole tree of children, so the row need not say which panel
    // holds the widget.
    auto *w = m_banc->form->findChild<QWidget *>(nom);
    QVERIFY2(w, qPrintable(nom));
    // metaObject() gives the widget's actual class, so a plain QLabel standing in for a
    // LabelDessin would fail here, which a qobject_cast to the base class would not reveal.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), classe);
    if (qobject_cast<QLabel *>(w) && !texte.isEmpty()) {
        // A label may grow a little to show its whole text, never shrink.
        QCOMPARE(w->pos(), geometrie.topLeft());
        QCOMPARE(w->height(), geometrie.height());
        QVERIFY(w->width() >= geometrie.width());
        // The allowed growth is a twentieth of the width plus 4 pixels. For Label1, 588 gives 588
        // + 29 + 4 = 621 at most; for Label12, 139 gives 139 + 6 + 4 = 149.
        QVERIFY(w->width() <= geometrie.width() + geometrie.width() / 20 + 4);
    } else {
        QCOMPARE(w->geometry(), geometrie);
    }
    // isHidden() is used because isVisible() would be false for the children of a hidden panel,
    // whatever their own setting.
    QCOMPARE(!w->isHidden(), visible);
    QCOMPARE(texteDe(w), texte);
    // Without a designed font the bold and italic columns are ignored too, so the false values in
    // those rows assert nothing.
    if (pixels != defaut) {
        QCOMPARE(w->font().pixelSize(), pixels);
        QVERIFY(w->font().family().startsWith(QLatin1String("Times New Roman")));
        QCOMPARE(w->font().bold(), gras);
        QCOMPARE(w->font().italic(), italique);
    }
    // The active group is named explicitly because a disabled widget's palette answers with its
    // disabled colours, and BitBtn1 starts disabled.
    if (encre.isValid())
        QCOMPARE(w->palette().color(QPalette::Active, roleEncre(w)), encre);
    if (fond.isValid()) {
        QCOMPARE(w->palette().color(roleFond(w)), fond);
        // A child widget paints its Window colour only when it fills its own background. The
        // palette could hold the right colour and nothing would show.
        if (roleFond(w) == QPalette::Window)
            QVERIFY(w->autoFillBackground());
    }
}

// Each row lists siblings from bottom to top. Widgets that overlap, such as Shape3 and Label2 or
// Label11 and Edit3, depend on this order to be seen.
void TestFenetre::empilement_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("ordre");
    // The game screen is the client area's bottom layer, under the three panels.
    QTest::newRow("client") << "Client" << QStringList{"EcranJeu", "Param", "Fini", "Entree"};
    QTest::newRow("jeu") << "EcranJeu"
                         << QStringList{"Image2", "gauge", "Label1", "Label12", "Shape3", "Label2", "Label13",
                                        "ComboBox5", "BitBtn6", "BitBtn8", "GroupBox1"};
    QTest::newRow("depart") << "Entree"
                            << QStringList{"Image1", "ComboBox1", "Memo1", "BitBtn1", "Edit2", "Button5"};
    QTest::newRow("fin") << "Fini" << QStringList{"BitBtn2", "BitBtn3", "BitBtn4"};
    QTest::newRow("parametres") << "Param"
                                << QStringList{"Shape2", "Shape1", "Label3", "Label7", "Label6", "Label8",
                                               "Label9", "Label10", "Label11", "BitBtn10", "TrackBar1",
                                               "BitBtn7", "TrackBar2", "ComboBox2", "ComboBox3", "Edit3",
                                               "Edit4", "ComboBox4", "BitBtn5"};
}

// Looks at direct children only and keeps those named in the row, so helper objects and other
// children do not disturb the result. A widget that is missing or moved to another parent shortens
// the list and fails the comparison.
void TestFenetre::empilement()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, ordre);
    auto *p = m_banc->form->findChild<QWidget *>(parent);
    QVERIFY(p);
    // Qt stacks siblings in the order of the children list, the last on top.
    QStringList vus;
    for (QObject *o : p->children())
        if (o->isWidgetType() && ordre.contains(o->objectName()))
            vus.append(o->objectName());
    QCOMPARE(vus, ordre);
}

// Compares the menu bar with the expected tree, in order. Every action of a menu counts, so an
// added item or a separator, which has an empty text, makes the lists differ.
void TestFenetre::menu()
{
    const QList<QPair<QString, QStringList>> attendu{
        {QStringLiteral("Fichier"),
         {QStringLiteral("Niveau précédent"), QStringLiteral("Niveau suivant"),
          QStringLiteral("Changer de joueur"), QStringLiteral("Quitter")}},
        {QStringLiteral("Différencier"), {QStringLiteral("Paramètres individuels")}},
        // The handbook after the designed item.
        {QStringLiteral("Information"), {QStringLiteral("A propos ..."), QStringLiteral("Aide")}},
        // The teacher's menu comes after the designed ones.
        {QStringLiteral("Classe"),
         {QStringLiteral("Tableau de la classe…"), QStringLiteral("Ouvrir une autre classe…"),
          QStringLiteral("Classes récentes")}},
        // Then the screen's size.
        {QStringLiteral("Affichage"),
         {QStringLiteral("Plein écran"), QStringLiteral("Agrandir"), QStringLiteral("Réduire"),
          QStringLiteral("Taille normale")}},
    };
    const QList<QAction *> menus = m_banc->form->menuBar()->actions();
    // Must precede the loop, which uses one index for both lists.
    QCOMPARE(menus.size(), attendu.size());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        // The designed texts; the ampersands mark the keys (Alt+F, …).
        QCOMPARE(QString(menus.at(i)->text()).remove(QLatin1Char('&')), attendu.at(i).first);
        QStringList items;
        for (QAction *a : menus.at(i)->menu()->actions()) {
            items.append(QString(a->text()).remove(QLatin1Char('&')));
            // « Classes récentes » is greyed out while no other class was opened.
            QVERIFY(a->isEnabled() || (a->menu() && a->menu()->isEmpty()));
        }
        QCOMPARE(items, attendu.at(i).second);
    }
    // value(0) yields an invalid size if the icon has none, so a missing picture fails the
    // comparison instead of reading past the list.
    QCOMPARE(m_banc->form->MenuItem2->icon().availableSizes().value(0), QSize(60, 60));
}

// State of the window before a pupil is chosen or a game prepared.
void TestFenetre::depart()
{
    FenetreTest &f = *m_banc->form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Compléter des suites numériques."));
    QCOMPARE(f.centralWidget()->height(), 423);
    QCOMPARE(f.etat().eleve.nom, QString());
    // The history is shown, never typed into.
    QVERIFY(f.Memo1->isReadOnly());
    // The state starts at 0 although the field Edit3 shows 1 at that moment, as its row in
    // controles_data() says.
    QCOMPARE(f.etat().rangee.mini, 0);
    QCOMPARE(f.etat().rangee.maxi, 99);
    QVERIFY(!f.BitBtn1->isEnabled());
    QCOMPARE(f.palette().color(QPalette::Window), couleurLcl(0x00FFAEF9));
    // The interval is already set while the timer is stopped; Timer4, in contrast, runs from the
    // start.
    QVERIFY(!f.Timer2->isActive());
    QCOMPARE(f.Timer2->interval(), 2000);
    QVERIFY(f.Timer4->isActive());
    QCOMPARE(f.Timer4->interval(), 300);

    // The font chooser lists the installed families that draw digits,
    // readable faces first, once opened, and shows "Arial", whether or not it
    // was picked.
    QCOMPARE(f.ComboBox5->count(), 0);
    QCOMPARE(f.ComboBox5->currentText(), QStringLiteral("Arial"));
    // Opening the list is what fills it: the count was 0 just before. It is closed at once so that
    // no popup stays open during the remaining checks.
    f.ComboBox5->showPopup();
    f.ComboBox5->hidePopup();
    QCOMPARE(itemsDe(f.ComboBox5), polices::proposees());
    QCOMPARE(f.ComboBox5->currentText(), QStringLiteral("Arial"));
    // Filling the list must not count as a choice: the pupil's font is still the one from the
    // start.
    QCOMPARE(f.etat().eleve.police, QStringLiteral("Arial"));

    QCOMPARE(f.Image1->pixmap().size(), QSize(126, 126));
    QCOMPARE(f.Image2->pixmap().size(), QSize(160, 80));
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

// Screen width, resulting window width, resulting gauge width. The 1024 row keeps the designed
// 1000 pixels; the other two are the screen less 54, so 1040 gives 986, narrower than on the
// smaller screen.
void TestFenetre::dimensions_data()
{
    QTest::addColumn<int>("ecran");
    QTest::addColumn<int>("fenetre");
    QTest::addColumn<int>("jauge");
    QTest::newRow("1024") << 1024 << 1000 << 326;
    QTest::newRow("1040") << 1040 << 986 << 312;
    QTest::newRow("1280") << 1280 << 1226 << 552;
}

// Passes the screen width as an argument, so the result does not depend on the machine running the
// test.
void TestFenetre::dimensions()
{
    QFETCH(int, ecran);
    QFETCH(int, fenetre);
    QFETCH(int, jauge);
    FenetreTest &f = *m_banc->form;
    f.ajusterLargeursPour(ecran);
    // Difference from the designed width, shared by every widened widget. For 1040 it is -14:
    // Entree becomes 971, Memo1 594 and the gauge 326 - 14 = 312. For 1280 it is 226, and the
    // gauge becomes 552.
    const int extra = fenetre - 1000;
    QCOMPARE(f.width(), fenetre);
    QCOMPARE(f.Entree->width(), 985 + extra);
    QCOMPARE(f.Memo1->width(), 608 + extra);
    QCOMPARE(f.Param->width(), 980 + extra);
    QCOMPARE(f.GroupBox1->width(), 966 + extra);
    QCOMPARE(f.Panel1->width(), 945 + extra);
    QCOMPARE(f.gauge->width(), jauge);
    // Only widths change.
    QCOMPARE(f.gauge->pos(), QPoint(649, 309));
    QCOMPARE(f.Entree->geometry().topLeft(), QPoint(8, 8));
    QCOMPARE(f.Memo1->height(), 328);
}

namespace {

// A pupil of the class, at this level, with this parameter set, chosen.
void choisir(FenetreTest &f, const QString &nom, int niveau,
             const ParametresIndividuels &parametres = fichierParam::nouvelEleve())
{
    const DossierClasse &d = f.classe().dossier();
    // Both files are written before the pupil is chosen, because the tests rely on the chosen
    // pupil having this level and this set.
    fichierTexte::ecrireLignes(d.eleve(nom), {QStringLiteral("*_*"), QString::number(niveau),
                                              QStringLiteral("Tes résultats :")});
    fichierTexte::ecrireLignes(d.parametres(nom), fichierParam::versLignes(parametres));
    f.partie().choisirEleve(nom);
}

// A game of the pupil's level played to its end with one point: the next
// game's clock is slower.
void partieLente(FenetreTest &f)
{
    // The order is that of a real game: prepare, start, score, then let the clock run for a full
    // game's ticks. The caller goes on with continuer(), which prepares the next game.
    f.partie().jouer();
    f.partie().commencer();
    marquer(f, 1);
    laisserPasser(f, dureePartie::ticsParPartie);
}

} // namespace

// Plays by level, first with a slowed clock, then with a second pupil whose level is too high.
void TestFenetre::jouerNiveau()
{
    FenetreTest &f = *m_banc->form;
    choisir(f, QStringLiteral("Léa"), 9);
    partieLente(f);
    // The slowdown earned by the one-point game at level 9. It is read before continuer(), whose
    // prepared game then ticks at 2420 ms.
    QCOMPARE(f.etat().horloge.cumul, 220);
    f.partie().continuer();
    // continuer() prepares a game without starting it: the clock waits for commencer(), and the
    // start button is shown again.
    QVERIFY(!f.Timer2->isActive());
    QCOMPARE(f.Timer2->interval(), 2420);
    QCOMPARE(f.etat().rangee.nbCases, 6);
    QVERIFY(!f.BitBtn8->isHidden());
    QVERIFY(f.Entree->isHidden());
    QVERIFY(!f.BitBtn1->isEnabled());
    QCOMPARE(f.etat().enregistre, false);

    // Above the ladder the level itself is lowered; the bonus lasted one game.
    f.partie().commencer();
    // The pupil is changed while a game is running, so the next checks also show that the first
    // pupil's slowdown is not handed on.
    f.partie().changerJoueur();
    choisir(f, QStringLiteral("Zoé"), 60);
    f.partie().jouer();
    // The level in the state is itself replaced, 60 becoming 52, and the 2800 ms interval carries
    // no slowdown.
    QCOMPARE(f.etat().eleve.niveau, 52);
    QCOMPARE(f.Timer2->interval(), 2800);
}

// Follows the clock interval as play switches between the pupil's own set and the levels.
void TestFenetre::jouerParametres()
{
    FenetreTest &f = *m_banc->form;
    ParametresIndividuels propres = fichierParam::nouvelEleve();
    poserLigne(propres, 0, QStringLiteral("oui"));
    choisir(f, QStringLiteral("Léa"), 32, propres);
    f.partie().jouer();
    // Right after start the pupil's own set ticks at the window's 2000 ms.
    QCOMPARE(f.Timer2->interval(), 2000);

    // The levels, then the own set again: it keeps the clock it last had.
    f.partie().nePasDifferencier();
    QCOMPARE(f.Timer2->interval(), 3200);
    // The same set is passed back in, and the interval stays at 3200 instead of returning to the
    // 2000 seen earlier. The clock therefore depends on what was played before, not on the set
    // alone.
    f.partie().differencier(f.etat().eleve.parametres);
    QCOMPARE(f.Timer2->interval(), 3200);
    QVERIFY(m_banc->boites.erreurs().isEmpty());
}

// Shows that commencer() clears the clock counters left by the previous game, and that the closing
// line then counts only the new game.
void TestFenetre::reinitialiserPartie()
{
    FenetreTest &f = *m_banc->form;
    // Level 4 plays decreasing rows; the set (line 3 « C ») says increasing.
    choisir(f, QStringLiteral("Léa"), 4);
    partieLente(f);
    f.partie().continuer();
    // After continuer() the old slowdown (200) and tick count (100) are still there; they drop to
    // 0 only once the game is started.
    QCOMPARE(f.etat().horloge.cumul, 200);
    QCOMPARE(f.etat().horloge.ticsJeu, 100);
    f.partie().commencer();
    QCOMPARE(f.windowTitle(),
             QStringLiteral(" Compléter des suites de nombres. Tu es Léa et tu joues au niveau 4."));
    QCOMPARE(f.etat().points, 0);
    QCOMPARE(f.etat().horloge.ticsJeu, 0);
    QCOMPARE(f.etat().horloge.cumul, 0);
    // The closing line names the set's increasing sequences.
    marquer(f, 1);
    f.partie().fermer();
    // The closing line is the last one in the pupil's file, so it is read after fermer(). Only its
    // end is compared. The single point is the one just marked: the point of the slow game is not
    // added to it.
    const QString ligne = fichierTexte::lireLignes(f.classe().dossier().eleve(QStringLiteral("Léa"))).constLast();
    QVERIFY2(ligne.endsWith(QStringLiteral(" -> Niveau 4 ->  Suites croissantes -> (- 2)  de 0 à 99 : 1 point(s).")),
             qPrintable(ligne));
}

// The text "douze" makes versEntier() throw; executer() ends the handler, passes the message to
// the recorder and returns normally to the test.
void TestFenetre::erreurArreteLeGestionnaire()
{
    // A step that fails stops its handler there and shows the error box; the
    // program goes on.
    int apres = 0;
    boites::executer(m_banc->form.get(), [&] {
        nombres::versEntier(QStringLiteral("douze"));
        ++apres;
    });
    // Still 0, since the exception left the handler before the increment.
    QCOMPARE(apres, 0);
    QCOMPARE(m_banc->boites.erreurs(), QStringList{QStringLiteral("« douze » n'est pas un nombre entier valide.")});
}

// Accepted are digits with an optional minus sign, leading zeros included. A plus sign, a blank, a
// trailing point, an empty text or a value beyond the range of int is refused. The 0 in the
// refused rows is a filler that is not compared.
void TestFenetre::versEntier_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<int>("valeur");
    QTest::newRow("12") << "12" << true << 12;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("007") << "007" << true << 7;
    QTest::newRow("vide") << "" << false << 0;
    QTest::newRow("point") << "5." << false << 0;
    QTest::newRow("blanc") << " 5" << false << 0;
    QTest::newRow("plus") << "+5" << false << 0;
    QTest::newRow("lettres") << "abc" << false << 0;
    QTest::newRow("trop grand") << "99999999999" << false << 0;
}

void TestFenetre::versEntier()
{
    QFETCH(QString, texte);
    QFETCH(bool, valide);
    QFETCH(int, valeur);
    if (valide) {
        QCOMPARE(nombres::versEntier(texte), valeur);
    } else {
        // Requires this exception type: returning a value or throwing an unrelated type fails the
        // row.
        QVERIFY_THROWS_EXCEPTION(ErreurSuites, nombres::versEntier(texte));
    }
}

// Covers the ways a text can grow too large: one unbroken line, one line with blanks where it may
// wrap (4 characters × 256 × 1024, again 1 MiB), and many short lines ended by either line
// character.
void TestFenetre::boiteBornee_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("entier"); // shown whole
    QTest::newRow("message ordinaire") << QStringLiteral("Impossible d'enregistrer le fichier « Paul ».") << true;
    QTest::newRow("ligne d'un Mo") << QString(1024 * 1024, QLatin1Char('x')) << false;
    QTest::newRow("ligne d'un Mo avec des blancs") << QStringLiteral("mot ").repeated(256 * 1024) << false;
    QTest::newRow("dix mille lignes") << QStringLiteral("ligne\n").repeated(10000) << false;
    QTest::newRow("lignes séparées par le caractère 13") << QStringLiteral("ligne\r").repeated(10000) << false;
}

// No box is ever taller than the screen, whatever text it is given (a
// message naming a file, an error carrying a line read from a file): long
// texts are cut, and the real box is measured on the screen.
void TestFenetre::boiteBornee()
{
    QFETCH(QString, texte);
    QFETCH(bool, entier);
    const QString montre = boites::texteDeBoite(texte);
    // An ordinary message must come back unchanged, and each oversized one must differ from its
    // source.
    QCOMPARE(montre == texte, entier);
    // A cut text may exceed the limit by one character.
    QVERIFY(montre.size() <= boites::caracteresDeBoiteMax + 1);
    // Strictly less, because n line breaks make n + 1 lines. Only '\n' is counted here, so a '\r'
    // left in the text would have to show up in the measured height below.
    QVERIFY(montre.count(QLatin1Char('\n')) < boites::lignesDeBoiteMax);

    // The real box, without the recorder of the tests.
    const boites::Recepteur recepteur = boites::remplacer(nullptr);
    // Stays at -1 if no box is ever measured, which makes the final check fail.
    int hauteur = -1;
    int ecran = 0;
    // erreur() blocks while the box is open, so the measurement is queued beforehand and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget *boite = QApplication::activeModalWidget();
        QVERIFY(boite);
        // The frame is included, so the title bar counts towards the height; it is compared with
        // the part of the screen left free by the desktop's own bars.
        hauteur = boite->frameGeometry().height();
        ecran = boite->screen()->availableGeometry().height();
        // Closing the box ends its event loop and lets erreur() return; otherwise the test would
        // wait for a user.
        boite->close();
    });
    boites::erreur(m_banc->form.get(), texte);
    // The recorder goes back before the final check, because a failing QVERIFY2 leaves the
    // function at once and would skip the restoration.
    boites::remplacer(recepteur);
    QVERIFY2(hauteur > 0 && hauteur <= ecran, qPrintable(QStringLiteral("%1 px sur %2").arg(hauteur).arg(ecran)));
}

QTEST_MAIN(TestFenetre)
#include "tst_fenetre.moc"
