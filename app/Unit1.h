#pragma once
// The program's one window. Its methods are the handlers of its controls and
// the routines of the game; the rules that need no widget live in plain
// functions beside them (niveaux, the row maker, the checker, the file formats)
// and the handlers read the widgets, call the rules and write the results back.
// The methods are defined by feature: app/ (window, game, commands, clock),
// exercise/ (the row), pupils/ (register and pupil file), params/ (panel and
// parameter file).

#include "app/etatJeu.h"
#include "app/formes.h"
#include "app/hasard.h"

#include <QMainWindow>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;
class QAction;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    EtatJeu &etat() { return m_etat; }
    const EtatJeu &etat() const { return m_etat; }
    Hasard &hasard() { return m_hasard; }

    // Box k of the row, or nullptr when it does not exist.
    QLineEdit *caseNommee(const QString &prefixe, int k) const;
    QLineEdit *caseRangee(int k) const { return caseNommee(QStringLiteral("CaEdit"), k); }

    // --- start-up and window
    void FormCreate(QObject *Sender);
    void Dimensions();
    void DimensionsPour(int largeurEcran);

    // --- game state
    void leniveau();
    void jouer();
    void reinitialiser();

    // --- commands
    void BitBtn1Click(QObject *Sender);
    void BitBtn8Click(QObject *Sender);
    void BitBtn6Click(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);
    void BitBtn4Click(QObject *Sender);
    void MenuItem4Click(QObject *Sender);
    void MenuItem5Click(QObject *Sender);
    void MenuItem9Click(QObject *Sender);
    void MenuItem2Click(QObject *Sender);

    // --- clock, gauge and score
    void Timer2Timer(QObject *Sender);
    void gaugeProgress(int n);
    void lescore(int v);

    // --- the row
    void miseEnPlace(int n);
    void proposer1();
    static bool dansLarray(int x, QList<int> liste);
    void creerCases(int n);
    void effacerCases(int n);
    void calibrer(const QString &prefixe);
    void keyPressCEdit(QObject *Sender, QChar &Key);
    void dblClicCEdit(QObject *Sender);
    void changeCEdit(QObject *Sender);
    void ComboBox5Change(QObject *Sender);
    void verifier();
    void Timer4Timer(QObject *Sender);

    // --- pupils
    void Toutdebut();
    void Button5Click(QObject *Sender);
    void ComboBox1Change(QObject *Sender);
    void Edit2DblClick(QObject *Sender);
    void MenuItem6Click(QObject *Sender);
    void inscrit(const QString &nom, const QString &niveauTexte, const QString &dossier);
    void chargeinfos();
    void enregistrer(const QString &nom, const QString &ligneResultat);
    void sauveResultat();
    void FormClose(QObject *Sender);

    // --- individual parameters
    void MenuItem8Click(QObject *Sender);
    void afficherParam();
    void quitterParam();
    void differenciation();
    void BitBtn10Click(QObject *Sender);
    void BitBtn5Click(QObject *Sender);
    void BitBtn7Click(QObject *Sender);
    void ComboBox2Exit(QObject *Sender);
    void Edit3Exit(QObject *Sender);
    void Edit4Exit(QObject *Sender);
    void TrackBar1Exit(QObject *Sender);
    void TrackBar1Change(QObject *Sender);
    void TrackBar2Change(QObject *Sender);
    void Edit3KeyPress(QObject *Sender, QChar &Key);
    void Edit4KeyPress(QObject *Sender, QChar &Key);
    void Edit3DblClick(QObject *Sender);
    void Edit4DblClick(QObject *Sender);
    void Edit3Change(QObject *Sender);
    void creerParametres(const QString &nom);
    void sauverParametres(const QString &nom);
    void chargeParametres(const QString &nom);

    // --- controls, named as their objectName
    QWidget *Client = nullptr; // the window's client area below the menu
    QLabel *Image2 = nullptr;
    LabelDessin *gauge = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label12 = nullptr;
    Forme *Shape3 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label13 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Param = nullptr;
    QWidget *Fini = nullptr;
    QWidget *Entree = nullptr;

    QLabel *Image1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button5 = nullptr;

    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;

    Forme *Shape2 = nullptr;
    Forme *Shape1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *BitBtn10 = nullptr;
    QSlider *TrackBar1 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QSlider *TrackBar2 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QPushButton *BitBtn5 = nullptr;

    QMenu *MenuItem3 = nullptr;
    QAction *MenuItem5 = nullptr;
    QAction *MenuItem9 = nullptr;
    QAction *MenuItem6 = nullptr;
    QAction *MenuItem4 = nullptr;
    QMenu *MenuItem7 = nullptr;
    QAction *MenuItem8 = nullptr;
    QMenu *MenuItem1 = nullptr;
    QAction *MenuItem2 = nullptr;

    QTimer *Timer2 = nullptr;
    QTimer *Timer4 = nullptr;

    // The box being built by creerCases; after it, the last box created.
    QLineEdit *DynEdit = nullptr;

    // Event wiring used for the controls and for the boxes made at run time.
    // Every handler runs through the error guard of the platform layer.
    using Gestionnaire = void (TForm1::*)(QObject *);
    using GestionnaireTouche = void (TForm1::*)(QObject *, QChar &);
    void surTouche(QWidget *w, GestionnaireTouche g);
    void surDoubleClic(QWidget *w, Gestionnaire g);
    void surSortie(QWidget *w, Gestionnaire g);
    void executer(Gestionnaire g, QObject *sender);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void construireFenetre();
    void relierEvenements();
    void ordreTabulation();

    EtatJeu m_etat;
    Hasard m_hasard;
    bool m_centree = false;
};
