// The window as designed: every control with its place, size, text, font and
// colours. Children are created in stacking order, each above the ones before.

#include "app/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A text style, written as a braces list. Sizes are in pixels, not points, so texts keep their
// proportion to the fixed pixel geometry whatever the screen's resolution setting. Bold and italic
// may be left out: {"Times New Roman", 32, noir} is plain.
struct Police
{
    const char *nom;
    int pixels;
    quint32 couleur; // $00BBGGRR
    bool gras = false;
    bool italique = false;
};

// Red is the low byte and blue the high one, the reverse of the usual web order: marron, 0x80, is
// red 128 alone, and marine, 0x800000, is blue 128 alone.
constexpr quint32 noir = 0x00000000, marron = 0x00000080, violet = 0x00800080,
                  rouge = 0x000000FF, bleu = 0x00FF0000, marine = 0x00800000;

// Makes a named child at a fixed place. The position is relative to the parent, which also owns
// the widget and deletes it. W needs a constructor that takes the parent alone.
template<class W>
W *creer(QWidget *parent, const char *nom, int x, int y, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(nom));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Sets font and text colour. The role must be the one the control paints its text with: WindowText
// for a label, ButtonText for a button or a list that cannot be edited, Text for an input field.
void appliquer(QWidget *w, const Police &p, QPalette::ColorRole role)
{
    QFont f(QString::fromLatin1(p.nom));
    f.setPixelSize(p.pixels);
    f.setBold(p.gras);
    f.setItalic(p.italique);
    f.setStyleStrategy(QFont::PreferDefault);
    w->setFont(f);
    // Active and inactive only: a disabled control keeps the style's grey text.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, couleurLcl(p.couleur));
    pal.setColor(QPalette::Inactive, role, couleurLcl(p.couleur));
    w->setPalette(pal);
}

// Colours a background in all colour groups, so a disabled control keeps it, unlike the text
// colour set by appliquer. Only the Window role needs the automatic fill, because plain widgets
// and labels do not paint that colour themselves; fields paint Base and buttons paint Button.
void fond(QWidget *w, quint32 couleur, QPalette::ColorRole role = QPalette::Window)
{
    QPalette pal = w->palette();
    pal.setColor(role, couleurLcl(couleur));
    w->setPalette(pal);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

// The width w is a minimum. The style is applied before the text is measured, since measuring with
// the default font would give the wrong width. In a label designed 588 wide, a text of 600 pixels
// widens it to 600, while one of 500 leaves it at 588.
QLabel *etiquette(QWidget *parent, const char *nom, int x, int y, int w, int h,
                  const QString &texte, const Police *p = nullptr)
{
    auto *l = creer<QLabel>(parent, nom, x, y, w, h);
    l->setText(texte);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (p)
        appliquer(l, *p, QPalette::WindowText);
    // The designer's labels size themselves to their text; our faces run a few
    // pixels wider than the designer's, and a label never cuts its last letters.
    const int largeurTexte = l->fontMetrics().horizontalAdvance(texte);
    if (largeurTexte > w)
        l->resize(largeurTexte, h);
    return l;
}

// Without a style the button takes the font inherited from Client. Its size never follows its
// text, so a longer caption needs a wider w.
QPushButton *bouton(QWidget *parent, const char *nom, int x, int y, int w, int h,
                    const QString &texte, const Police *p = nullptr)
{
    auto *b = creer<QPushButton>(parent, nom, x, y, w, h);
    b->setText(texte);
    if (p)
        appliquer(b, *p, QPalette::ButtonText);
    return b;
}

// Makes a drop-down list. The completer belongs to the inner line edit, which exists only once the
// list is editable, so setEditable comes first.
QComboBox *liste(QWidget *parent, const char *nom, int x, int y, int w, int h, bool editable)
{
    auto *c = creer<QComboBox>(parent, nom, x, y, w, h);
    c->setEditable(editable);
    if (editable) {
        // What the user types stays as typed: no completion rewrites it.
        c->setCompleter(nullptr);
        // Enter does not add the typed text to the choices.
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    return c;
}

// The filled background is what lets a panel hide the controls beneath it when it is shown over
// the game screen.
QWidget *panneau(QWidget *parent, const char *nom, int x, int y, int w, int h, quint32 couleur)
{
    auto *p = creer<QWidget>(parent, nom, x, y, w, h);
    fond(p, couleur);
    return p;
}

// A path that cannot be loaded gives a null pixmap, and the label then shows no picture.
QPixmap image(const char *chemin) { return QPixmap(QString::fromLatin1(chemin)); }

} // namespace

// Creates the controls and stores them in the members that relierEvenements and ordreTabulation
// use afterwards. Starting texts and values are set here before any signal is connected, so none
// of them runs a change handler. Entree is made last among the children of Client and is not
// hidden, so the program opens on it, with the game screen underneath.
void TForm1::construireFenetre()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Compléter des suites numériques."));
    setWindowIcon(QIcon(QStringLiteral(":/icone.png")));

    // Menu first: its height is added to the 423-pixel client area.
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(menu);
    // The menu bar owns its menus and each menu its actions; the members only point to them.
    MenuItem3 = menu->addMenu(QStringLiteral("Fichier"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem5 = MenuItem3->addAction(QStringLiteral("Niveau précédent"));
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    MenuItem9 = MenuItem3->addAction(QStringLiteral("Niveau suivant"));
    MenuItem9->setObjectName(QStringLiteral("MenuItem9"));
    MenuItem6 = MenuItem3->addAction(QStringLiteral("Changer de joueur"));
    MenuItem6->setObjectName(QStringLiteral("MenuItem6"));
    MenuItem4 = MenuItem3->addAction(QStringLiteral("Quitter"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    MenuItem7 = menu->addMenu(QStringLiteral("Différencier"));
    MenuItem7->setObjectName(QStringLiteral("MenuItem7"));
    MenuItem8 = MenuItem7->addAction(QStringLiteral("Paramètres individuels"));
    MenuItem8->setObjectName(QStringLiteral("MenuItem8"));
    MenuItem1 = menu->addMenu(QStringLiteral("Information"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = MenuItem1->addAction(QIcon(QStringLiteral(":/apropos.png")), QStringLiteral("A propos ..."));
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    fond(Client, 0x00FFAEF9);
    setCentralWidget(Client);
    fond(this, 0x00FFAEF9);
    // Controls without a designed font were sized for the desktop's small
    // default face; a desktop default of another size would clip their texts.
    QFont parDefaut(QStringLiteral("Arial"));
    // Client's children inherit this font unless appliquer gives them their own.
    parDefaut.setPixelSize(11);
    Client->setFont(parDefaut);
    // A menu bar 22 pixels high, for example, makes the window 445 high and leaves 423 for Client.
    resize(1002, 423 + menu->sizeHint().height());
    // Lay the menu and the client area out now, not at the first show, so the
    // client area has its designed size from the start.
    layout()->activate();

    // --- the game screen
    QWidget *f = Client;
    // Made before the ellipse Shape3 and the text Label2, which overlap it and must be drawn on
    // top.
    Image2 = creer<QLabel>(f, "Image2", 69, 60, 151, 90);
    Image2->setPixmap(image(":/fleche.png"));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    gauge = creer<LabelDessin>(f, "gauge", 649, 309, 326, 100);
    fond(gauge, 0x00AA10AA);

    const Police times32{"Times New Roman", 32, noir};
    Label1 = etiquette(f, "Label1", 26, 14, 588, 37,
                       QStringLiteral("Tu complètes les suites numériques proposées. "), &times32);
    Label12 = etiquette(f, "Label12", 704, 283, 139, 14, QStringLiteral("Durée du jeu : environ 4 mn."));
    // Forme takes its kind before its parent, so creer cannot build it, and its name and place are
    // set by hand.
    Shape3 = new Forme(Forme::Genre::Ellipse, f);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setGeometry(48, 64, 105, 65);
    const Police times37{"Times New Roman", 37, noir};
    Label2 = etiquette(f, "Label2", 70, 75, 60, 43, QStringLiteral("+10"), &times37);
    Label13 = etiquette(f, "Label13", 16, 360, 168, 14,
                        QStringLiteral("Changer ici la police de caractères."));

    ComboBox5 = liste(f, "ComboBox5", 16, 377, 248, 21, true);
    // Shown only until FormCreate fills the list and puts the current font name here.
    ComboBox5->setEditText(QStringLiteral("Police de caractères"));

    const Police verifier{"Times New Roman", 32, marron};
    // Shares its place with BitBtn8, which spans x 362 to 634 and covers this button's 408 to 596.
    // BitBtn8Click hides the one and shows the other, so only one should be visible at a time.
    BitBtn6 = bouton(f, "BitBtn6", 408, 326, 188, 59, QStringLiteral("Vérifier"), &verifier);
    BitBtn6->hide();
    const Police commencer{"Times New Roman", 48, noir};
    BitBtn8 = bouton(f, "BitBtn8", 362, 309, 272, 100, QStringLiteral("Commencer"), &commencer);

    GroupBox1 = creer<QGroupBox>(f, "GroupBox1", 16, 141, 966, 124);
    // The designed coordinates of the row panel are in the group box's client
    // area (962 x 106 inside the frame), which this inner widget stands for.
    auto *cadre = new QVBoxLayout(GroupBox1);
    cadre->setContentsMargins(2, 16, 2, 2);
    auto *interieur = new QWidget(GroupBox1);
    interieur->setObjectName(QStringLiteral("GroupBox1Client"));
    cadre->addWidget(interieur);
    // Panel1 is placed by coordinates inside interieur and belongs to no layout, so the width
    // given by DimensionsPour holds.
    Panel1 = panneau(interieur, "Panel1", 7, 0, 945, 95, 0x00370000);
    // The row's layout starts empty; whatever is added to it lies 4 pixels apart and 4 pixels from
    // the panel's edge.
    auto *rangee = new QHBoxLayout(Panel1);
    rangee->setContentsMargins(4, 4, 4, 4);
    rangee->setSpacing(4);

    // Param, Fini and Entree come after the game controls, so each lies above them when shown.
    // Creating a new game control after this point would put it on top of the panels.
    Param = panneau(f, "Param", 8, 14, 976, 401, 0x00F72483);
    Param->hide();
    Fini = panneau(f, "Fini", 336, 17, 296, 393, 0x0000AA30);
    Fini->hide();
    Entree = panneau(f, "Entree", 8, 8, 984, 410, 0x00FFDDDD);

    // --- start panel
    Image1 = creer<QLabel>(Entree, "Image1", 8, 6, 127, 127);
    Image1->setPixmap(image(":/embleme.png"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ComboBox1 = liste(Entree, "ComboBox1", 42, 152, 288, 50, true);
    // The text colour of an editable list is the Text role, as for a line edit.
    appliquer(ComboBox1, {"Times New Roman", 37, violet}, QPalette::Text);
    ComboBox1->setEditText(QStringLiteral("Qui joue ?"));
    Memo1 = creer<QPlainTextEdit>(Entree, "Memo1", 363, 72, 608, 328);
    appliquer(Memo1, {"Times New Roman", 16, noir}, QPalette::Text);
    fond(Memo1, 0x00CFFFD0, QPalette::Base);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Each line of the memo stays on one row; a long one is reached by scrolling sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    const Police jouerGras{"Times New Roman", 48, noir, true};
    BitBtn1 = bouton(Entree, "BitBtn1", 112, 224, 155, 150, QStringLiteral("Jouer"), &jouerGras);
    // Nothing can be played until a handler enables this button; retourDepart does so when coming
    // back from the end panel.
    BitBtn1->setEnabled(false);
    Edit2 = creer<QLineEdit>(Entree, "Edit2", 153, 24, 254, 29);
    Edit2->setText(QStringLiteral("Inscrire nouveau joueur ici."));
    appliquer(Edit2, {"Times New Roman", 21, noir}, QPalette::Text);
    fond(Edit2, 0x00EDEEFC, QPalette::Base);
    const Police times21gras{"Times New Roman", 21, noir, true};
    Button5 = bouton(Entree, "Button5", 233, 61, 94, 26, QStringLiteral("Inscrire"), &times21gras);

    // --- end panel
    BitBtn2 = bouton(Fini, "BitBtn2", 49, 30, 200, 94, QStringLiteral("Continuer"), &times21gras);
    BitBtn3 = bouton(Fini, "BitBtn3", 48, 216, 202, 63, QStringLiteral("Autre joueur"), &times21gras);
    const Police quitter{"Times New Roman", 19, noir, false, true};
    BitBtn4 = bouton(Fini, "BitBtn4", 75, 303, 149, 82, QStringLiteral("Quitter"), &quitter);

    // --- parameter panel
    Shape2 = new Forme(Forme::Genre::Rectangle, Param);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(528, 122, 386, 65);
    Shape1 = new Forme(Forme::Genre::Rectangle, Param);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(33, 122, 432, 64);
    const Police times19{"Times New Roman", 19, noir};
    const Police times48{"Times New Roman", 48, noir};
    Label3 = etiquette(Param, "Label3", 49, 140, 177, 22, QStringLiteral("Nombre total de cases :"), &times19);
    // This "5" and the "60 %" below repeat the starting positions 5 and 6 of the two sliders. No
    // change handler is connected yet to refresh them, so a new starting position needs its label
    // changed here as well.
    Label7 = etiquette(Param, "Label7", 429, 125, 25, 56, QStringLiteral("5"), &times48);
    Label6 = etiquette(Param, "Label6", 815, 130, 79, 43, QStringLiteral("60 %"), &times37);
    Label8 = etiquette(Param, "Label8", 551, 140, 116, 22, QStringLiteral("% cases vides :"), &times19);
    Label9 = etiquette(Param, "Label9", 596, 49, 185, 22, QStringLiteral("Ecart entre les nombres :"), &times19);
    Label10 = etiquette(Param, "Label10", 33, 49, 111, 22, QStringLiteral("Type de suite :"), &times19);
    // One label carries three captions. The runs of 25 and 62 spaces leave the gaps where Edit3
    // and Edit4 lie, so the fit depends on the width of a space in this font. The fields are
    // created later and stay on top where the label passes under them.
    Label11 = etiquette(Param, "Label11", 33, 231, 798, 22,
                        QStringLiteral("Travail sur les nombres de") + QString(25, QLatin1Char(' '))
                            + QStringLiteral("à") + QString(62, QLatin1Char(' '))
                            + QStringLiteral("Afficher l'opérateur ?"),
                        &times19);
    const Police times21marron{"Times New Roman", 21, marron};
    BitBtn10 = bouton(Param, "BitBtn10", 272, 295, 327, 54,
                      QStringLiteral("Différencier avec ces paramètres"), &times21marron);
    TrackBar1 = creer<QSlider>(Param, "TrackBar1", 232, 130, 188, 48);
    // A QSlider built from its parent alone is vertical.
    TrackBar1->setOrientation(Qt::Horizontal);
    // Four positions, 5 to 8. The range is set before the value because a slider forces its value
    // into its current range.
    TrackBar1->setRange(5, 8);
    TrackBar1->setValue(5);
    // A click beside the handle moves one step; the default page step of 10 would jump straight to
    // an end.
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(1);
    BitBtn7 = bouton(Param, "BitBtn7", 63, 307, 148, 30, QStringLiteral("Ne rien changer"));
    TrackBar2 = creer<QSlider>(Param, "TrackBar2", 678, 130, 121, 48);
    TrackBar2->setOrientation(Qt::Horizontal);
    // Three positions, 5 to 7, starting in the middle at 6, which Label6 shows as 60 %.
    TrackBar2->setRange(5, 7);
    TrackBar2->setValue(6);
    TrackBar2->setTickPosition(QSlider::TicksBothSides);
    TrackBar2->setTickInterval(1);

    // Item i stands at index i - 1, so index 0 shows "1" and index 9 shows "10". The list is
    // editable, so its text may also be something outside these ten.
    ComboBox2 = liste(Param, "ComboBox2", 795, 38, 81, 44, true);
    for (int i = 1; i <= 10; ++i)
        ComboBox2->addItem(QString::number(i));
    ComboBox2->setCurrentIndex(0);
    appliquer(ComboBox2, {"Times New Roman", 32, rouge}, QPalette::Text);
    fond(ComboBox2, 0x00FFFEEA, QPalette::Base);
    ComboBox3 = liste(Param, "ComboBox3", 158, 46, 164, 29, true);
    // "Croissante" is index 0 and "Décroissante" index 1; keep this order if code relies on the
    // index.
    ComboBox3->addItems({QStringLiteral("Croissante"), QStringLiteral("Décroissante")});
    ComboBox3->setCurrentIndex(0);
    appliquer(ComboBox3, {"Times New Roman", 19, bleu}, QPalette::Text);
    fond(ComboBox3, 0x00FFEAFF, QPalette::Base);

    const Police rouge37{"Times New Roman", 37, rouge};
    Edit3 = creer<QLineEdit>(Param, "Edit3", 238, 212, 100, 47);
    Edit3->setText(QStringLiteral("1"));
    appliquer(Edit3, rouge37, QPalette::Text);
    fond(Edit3, 0x00FFFFFF, QPalette::Base);
    Edit3->setAlignment(Qt::AlignCenter);
    // Three characters at most, so a number typed here cannot exceed 999. The limit is on length
    // only and does not keep letters out.
    Edit3->setMaxLength(3);
    Edit4 = creer<QLineEdit>(Param, "Edit4", 383, 211, 100, 47);
    // Matches the upper bound of 99 that FormCreate puts in m_etat.maxi.
    Edit4->setText(QStringLiteral("99"));
    appliquer(Edit4, rouge37, QPalette::Text);
    fond(Edit4, 0x00FFFFDD, QPalette::Base);
    Edit4->setAlignment(Qt::AlignCenter);
    Edit4->setMaxLength(3);
    // Not editable, so the choice is always one of the two items. Such a list is painted like a
    // button, which is why its colours use the ButtonText and Button roles instead of Text and
    // Base.
    ComboBox4 = liste(Param, "ComboBox4", 827, 222, 72, 31, false);
    ComboBox4->addItems({QStringLiteral("oui"), QStringLiteral("non")});
    ComboBox4->setCurrentIndex(0);
    appliquer(ComboBox4, {"Times New Roman", 21, marine}, QPalette::ButtonText);
    fond(ComboBox4, 0x00FFEAFF, QPalette::Button);
    const Police times21{"Times New Roman", 21, noir};
    BitBtn5 = bouton(Param, "BitBtn5", 624, 295, 264, 54, QStringLiteral("Ne pas différencier"), &times21);

    // --- timers
    Timer2 = new QTimer(this);
    // Repeats every two seconds once started. It stays idle here: BitBtn8Click starts it with the
    // game and a change of level stops it.
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2000);
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    // Also repeating, about three times a second; the constructor starts it once its signal is
    // connected.
    Timer4->setInterval(300);
}
