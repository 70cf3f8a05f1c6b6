/*
 * Subclasses the main window so that tests can reach its controls, its engine and its gauge. The
 * base constructor runs first and builds the window; the member initialisers then look the
 * controls up by object name and keep the pointers. Row boxes are looked up again at each call
 * instead. State is read through essai(), while a test's actions go to partie(), so both work on
 * the same game.
 */
#pragma once
// The window as the tests look at it: every control under its designed name
// (its objectName, as anyone checking the window against its design finds
// it), the game behind it, and the few steps a test drives by hand.

#include "fenetre/fenetrePrincipale.h"
#include "commun/couleur.h"
#include "commun/forme.h"
#include "commun/labelDessin.h"
#include "ecrans/ecranJeu.h"
#include "ecrans/jauge.h"
#include "ecrans/rangeeCases.h"
#include "ecrans/panneauParametres.h"
#include "partieEssai.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

class FenetreTest : public FenetrePrincipale
{
public:
    using FenetrePrincipale::FenetrePrincipale;

    // The cast is needed because this method is const while PartieEssai holds a plain reference to
    // the engine. The wrapper is a temporary with no state of its own, so making one at each call
    // costs nothing.
    PartieEssai essai() const { return PartieEssai(const_cast<FenetreTest *>(this)->partie()); }
    // The reference outlives the temporary wrapper, since it points into the engine; it shows
    // later changes of the state too.
    const EtatJeu &etat() const { return essai().etat(); }

    // Box k of the row, or nullptr when it does not exist.
    QLineEdit *caseNommee(const QString &prefixe, int k) const
    {
        // Prefix and number make the object name: "CaEdit" and 3 give "CaEdit3". Searching at each
        // call, through nested children too, finds boxes made after the window was constructed.
        return findChild<QLineEdit *>(prefixe + QString::number(k));
    }
    QLineEdit *caseRangee(int k) const { return caseNommee(QStringLiteral("CaEdit"), k); }

    // "Vérifier" without the button: the answers of the boxes to the game.
    void verifierRangee() { partie().verifierRangee(jeu()->rangee()->reponses()); }
    // The gauge drawn with this share of the game done, or with these points
    // over it.
    void dessinerProgression(int centiemes)
    {
        jauge::dessinerProgression(gauge->toile(), {centiemes});
        gauge->montrer();
    }
    void dessinerPoints(int v, int centiemes = 0)
    {
        // The progress goes first because the points are drawn over it on the same canvas; montrer
        // comes once both are there.
        jauge::dessinerProgression(gauge->toile(), {centiemes});
        jauge::dessinerPoints(gauge->toile(), v);
        gauge->montrer();
    }

private:
    template<class T>
    T *trouver(const char *nom) const
    {
        // Both name and type must match: a control renamed, or no longer a T, gives nullptr here
        // without any message, and the test fails only where it uses the pointer.
        return findChild<T *>(QLatin1String(nom));
    }

public:
    // These pointers are set once, at construction, and own nothing: the controls belong to the
    // window's object tree. A control created later under one of these names would not be picked
    // up.
    QWidget *Client = trouver<QWidget>("Client");
    QLabel *Image2 = trouver<QLabel>("Image2");
    LabelDessin *gauge = trouver<LabelDessin>("gauge");
    QLabel *Label1 = trouver<QLabel>("Label1");
    QLabel *Label12 = trouver<QLabel>("Label12");
    Forme *Shape3 = trouver<Forme>("Shape3");
    QLabel *Label2 = trouver<QLabel>("Label2");
    QLabel *Label13 = trouver<QLabel>("Label13");
    QComboBox *ComboBox5 = trouver<QComboBox>("ComboBox5");
    QPushButton *BitBtn6 = trouver<QPushButton>("BitBtn6");
    QPushButton *BitBtn8 = trouver<QPushButton>("BitBtn8");
    QGroupBox *GroupBox1 = trouver<QGroupBox>("GroupBox1");
    QWidget *Panel1 = trouver<QWidget>("Panel1");
    QWidget *Param = trouver<QWidget>("Param");
    QWidget *Fini = trouver<QWidget>("Fini");
    QWidget *Entree = trouver<QWidget>("Entree");
    QLabel *Image1 = trouver<QLabel>("Image1");
    QComboBox *ComboBox1 = trouver<QComboBox>("ComboBox1");
    QPlainTextEdit *Memo1 = trouver<QPlainTextEdit>("Memo1");
    QPushButton *BitBtn1 = trouver<QPushButton>("BitBtn1");
    QLineEdit *Edit2 = trouver<QLineEdit>("Edit2");
    QPushButton *Button5 = trouver<QPushButton>("Button5");
    QPushButton *BitBtn2 = trouver<QPushButton>("BitBtn2");
    QPushButton *BitBtn3 = trouver<QPushButton>("BitBtn3");
    QPushButton *BitBtn4 = trouver<QPushButton>("BitBtn4");
    Forme *Shape2 = trouver<Forme>("Shape2");
    Forme *Shape1 = trouver<Forme>("Shape1");
    QLabel *Label3 = trouver<QLabel>("Label3");
    QLabel *Label7 = trouver<QLabel>("Label7");
    QLabel *Label6 = trouver<QLabel>("Label6");
    QLabel *Label8 = trouver<QLabel>("Label8");
    QLabel *Label9 = trouver<QLabel>("Label9");
    QLabel *Label10 = trouver<QLabel>("Label10");
    QLabel *Label11 = trouver<QLabel>("Label11");
    QPushButton *BitBtn10 = trouver<QPushButton>("BitBtn10");
    QSlider *TrackBar1 = trouver<QSlider>("TrackBar1");
    QPushButton *BitBtn7 = trouver<QPushButton>("BitBtn7");
    QSlider *TrackBar2 = trouver<QSlider>("TrackBar2");
    QComboBox *ComboBox2 = trouver<QComboBox>("ComboBox2");
    QComboBox *ComboBox3 = trouver<QComboBox>("ComboBox3");
    QLineEdit *Edit3 = trouver<QLineEdit>("Edit3");
    QLineEdit *Edit4 = trouver<QLineEdit>("Edit4");
    QComboBox *ComboBox4 = trouver<QComboBox>("ComboBox4");
    QPushButton *BitBtn5 = trouver<QPushButton>("BitBtn5");
    QMenu *MenuItem3 = trouver<QMenu>("MenuItem3");
    QAction *MenuItem5 = trouver<QAction>("MenuItem5");
    QAction *MenuItem9 = trouver<QAction>("MenuItem9");
    QAction *MenuItem6 = trouver<QAction>("MenuItem6");
    QAction *MenuItem4 = trouver<QAction>("MenuItem4");
    QMenu *MenuItem7 = trouver<QMenu>("MenuItem7");
    QAction *MenuItem8 = trouver<QAction>("MenuItem8");
    QMenu *MenuItem1 = trouver<QMenu>("MenuItem1");
    QAction *MenuItem2 = trouver<QAction>("MenuItem2");
    // The two timers come from the engine, not from a search by name. They are const, so a test
    // can see whether they run but cannot start or stop them; it makes time pass with ticHorloge
    // and ticPause.
    const QTimer *Timer2 = essai().horloge();
    const QTimer *Timer4 = essai().pause();
};
