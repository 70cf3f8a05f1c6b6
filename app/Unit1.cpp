/*
 * Builds the main window, connects its controls to their handlers and looks after start-up,
 * widths, first placing and closing. The constructor's order matters: wiring and tab order use the
 * pointers set by construireFenetre, and FormCreate then fills controls that are already
 * connected. Signals reach their handlers through executer, while key presses, double clicks and
 * loss of focus come through one event filter per widget; both routes end in plateforme::executer.
 * Start-up fills m_etat, whose font name is then shown in ComboBox5.
 */
#include "app/Unit1.h"

#include "app/dimensions.h"
#include "app/plateforme.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace {

// Gives a widget the designer's key-press, double-click and exit events.
class FiltreEvenements : public QObject
{
public:
    using Touche = std::function<void(QChar &)>;
    using Simple = std::function<void()>;

    // Returns the one filter of the widget, made on first use, so that key, double-click and exit
    // handlers share it. The class has no Q_OBJECT, hence the dynamic_cast over the children; a
    // failed cast puts f back to null, so f is null after the loop when none was found. The widget
    // owns the filter as its parent.
    static FiltreEvenements *de(QWidget *w)
    {
        FiltreEvenements *f = nullptr;
        for (QObject *enfant : w->children())
            if ((f = dynamic_cast<FiltreEvenements *>(enfant)))
                break;
        if (!f) {
            f = new FiltreEvenements(w);
            w->installEventFilter(f);
        }
        return f;
    }

    // An empty function means that nothing listens, and the event goes on to the widget untouched.
    Touche touche;
    Simple doubleClic;
    Simple sortie;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (touche) {
                auto *k = static_cast<QKeyEvent *>(e);
                // Arrows, Shift and other keys without text skip the handler and keep their normal
                // effect.
                if (k->text().size() == 1) {
                    QChar c = k->text().at(0);
                    touche(c);
                    // A key turned into the null character is dropped.
                    if (c.isNull())
                        return true;
                }
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (doubleClic) {
                doubleClic();
                // Consumed, so a line edit does not also select the word under the pointer.
                return true;
            }
            break;
        case QEvent::FocusOut:
            if (sortie)
                sortie();
            // Not consumed: the widget still has its own work to do when it loses the focus.
            break;
        default:
            break;
        }
        return false;
    }

private:
    explicit FiltreEvenements(QObject *parent) : QObject(parent) {}
};

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    construireFenetre();
    relierEvenements();
    ordreTabulation();
    // The pause timer runs from the start, as the window was designed.
    Timer4->start();
    plateforme::executer(this, [this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

// The search is by objectName: prefix "CaEdit" with k = 3 looks for "CaEdit3", so a box given
// another name is not found.
QLineEdit *TForm1::caseNommee(const QString &prefixe, int k) const
{
    return findChild<QLineEdit *>(prefixe + QString::number(k));
}

void TForm1::executer(Gestionnaire g, QObject *sender)
{
    plateforme::executer(this, [this, g, sender] { (this->*g)(sender); });
}

// Replaces any earlier key handler of w. The character travels by reference from eventFilter to g
// and back, which is how a handler drops a key by setting it to null.
void TForm1::surTouche(QWidget *w, GestionnaireTouche g)
{
    FiltreEvenements::de(w)->touche = [this, g, w](QChar &c) {
        plateforme::executer(this, [&] { (this->*g)(w, c); });
    };
}

void TForm1::surDoubleClic(QWidget *w, Gestionnaire g)
{
    FiltreEvenements::de(w)->doubleClic = [this, g, w] { executer(g, w); };
}

void TForm1::surSortie(QWidget *w, Gestionnaire g)
{
    FiltreEvenements::de(w)->sortie = [this, g, w] { executer(g, w); };
}

void TForm1::relierEvenements()
{
    // The button is captured too, so that the handler receives it as its Sender.
    const auto clic = [this](QPushButton *b, Gestionnaire g) {
        connect(b, &QPushButton::clicked, this, [this, g, b] { executer(g, b); });
    };
    const auto menu = [this](QAction *a, Gestionnaire g) {
        connect(a, &QAction::triggered, this, [this, g, a] { executer(g, a); });
    };
    clic(BitBtn1, &TForm1::BitBtn1Click);
    clic(BitBtn8, &TForm1::BitBtn8Click);
    clic(BitBtn6, &TForm1::BitBtn6Click);
    clic(BitBtn2, &TForm1::BitBtn2Click);
    clic(BitBtn3, &TForm1::BitBtn3Click);
    clic(BitBtn4, &TForm1::BitBtn4Click);
    clic(Button5, &TForm1::Button5Click);
    clic(BitBtn10, &TForm1::BitBtn10Click);
    clic(BitBtn5, &TForm1::BitBtn5Click);
    clic(BitBtn7, &TForm1::BitBtn7Click);
    menu(MenuItem5, &TForm1::MenuItem5Click);
    menu(MenuItem9, &TForm1::MenuItem9Click);
    menu(MenuItem6, &TForm1::MenuItem6Click);
    menu(MenuItem4, &TForm1::MenuItem4Click);
    menu(MenuItem8, &TForm1::MenuItem8Click);
    menu(MenuItem2, &TForm1::MenuItem2Click);

    connect(Timer2, &QTimer::timeout, this, [this] { executer(&TForm1::Timer2Timer, Timer2); });
    connect(Timer4, &QTimer::timeout, this, [this] { executer(&TForm1::Timer4Timer, Timer4); });

    // Only what the user does is a change: the program's own settings of these
    // texts go through with the signals blocked.
    connect(ComboBox1, &QComboBox::editTextChanged, this,
            [this] { executer(&TForm1::ComboBox1Change, ComboBox1); });
    connect(ComboBox5, &QComboBox::editTextChanged, this,
            [this] { executer(&TForm1::ComboBox5Change, ComboBox5); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { executer(&TForm1::Edit3Change, Edit3); });
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this] { executer(&TForm1::TrackBar1Change, TrackBar1); });
    connect(TrackBar2, &QSlider::valueChanged, this,
            [this] { executer(&TForm1::TrackBar2Change, TrackBar2); });

    surDoubleClic(Edit2, &TForm1::Edit2DblClick);
    surDoubleClic(Edit3, &TForm1::Edit3DblClick);
    surDoubleClic(Edit4, &TForm1::Edit4DblClick);
    surTouche(Edit3, &TForm1::Edit3KeyPress);
    surTouche(Edit4, &TForm1::Edit4KeyPress);
    surSortie(Edit3, &TForm1::Edit3Exit);
    surSortie(Edit4, &TForm1::Edit4Exit);
    surSortie(ComboBox2, &TForm1::ComboBox2Exit);
    surSortie(TrackBar1, &TForm1::TrackBar1Exit);
}

void TForm1::ordreTabulation()
{
    // Panels in their designed order (Entree, Fini, Param, GroupBox1), then
    // "Vérifier", "Commencer" and the font chooser; inside each panel its own order.
    const QList<QWidget *> ordre{ComboBox1, Memo1,     BitBtn1,   Edit2,     Button5,  BitBtn2,
                                 BitBtn3,   BitBtn4,   BitBtn10,  TrackBar1, BitBtn7,  TrackBar2,
                                 ComboBox2, ComboBox3, Edit3,     Edit4,     ComboBox4, BitBtn5,
                                 BitBtn6,   BitBtn8,   ComboBox5};
    // Each call links one pair, so the 21 widgets take 20 calls and the focus follows the list.
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre.at(i - 1), ordre.at(i));
}

void TForm1::FormCreate(QObject *)
{
    m_etat.mini = 0;
    m_etat.maxi = 99;
    Toutdebut();
    m_hasard.semerDepuisHorloge();
    m_etat.joueur = QStringLiteral("null");
    Dimensions();
    QStringList familles = QFontDatabase::families();
    familles.sort(Qt::CaseInsensitive);
    // ComboBox5 is already connected to ComboBox5Change here. Unblocked, clearing it, the first
    // family becoming current and the final text would each count as a change by the user.
    const QSignalBlocker bloque(ComboBox5);
    ComboBox5->clear();
    ComboBox5->addItems(familles);
    ComboBox5->setEditText(m_etat.police);
}

void TForm1::Dimensions()
{
    // With no screen at all the widths are those of a screen 1024 pixels wide.
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    DimensionsPour(ecran ? ecran->geometry().width() : 1024);
}

void TForm1::DimensionsPour(int largeurEcran)
{
    // l[0] is the window's width, and l[1] to l[6] go to the widgets of larges in order, from
    // Entree to gauge. Reordering the list alone would hand widths to the wrong widgets. Heights
    // are kept.
    const auto l = largeursPour(largeurEcran);
    resize(l[0], height());
    const QList<QWidget *> larges{Entree, Memo1, Param, GroupBox1, Panel1, gauge};
    for (qsizetype i = 0; i < larges.size(); ++i)
        larges.at(i)->resize(l[size_t(i + 1)], larges.at(i)->height());
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Later shows leave the window where the user has put it.
    if (m_centree)
        return;
    m_centree = true;
    if (const QScreen *ecran = screen()) {
        // The frame includes the title bar and borders, and move places the frame's corner, so the
        // whole window is centred in the area left free by the desktop's bars.
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // FormClose runs before the window goes, while its controls can still be read.
    executer(&TForm1::FormClose, this);
    event->accept();
}
