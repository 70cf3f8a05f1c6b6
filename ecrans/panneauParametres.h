#pragma once
// The parameter panel ("Param"): a teacher gives the chosen pupil a set of
// his own instead of the levels. The panel shows the set, checks each field
// as it is left, and hands the fields to the game when the teacher decides.

#include "regles/parametresIndividuels.h"

#include <QWidget>

class Partie;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class PanneauParametres : public QWidget
{
    Q_OBJECT

public:
    PanneauParametres(Partie &partie, QWidget *parent);

    // The set in the fields, the bars where a game would take its values.
    void afficher(const ParametresIndividuels &p);
    // The set as the fields hold it; its mode and second line are left as new.
    ParametresIndividuels champs() const;

    // The checks run as a field is left.
    void quitterEcart();
    void quitterMini();
    void quitterMaxi();
    void quitterBarreCases();

private:
    void construire();
    void construireCadres();
    void construireLibelles();
    void construireBarres();
    void construireChoix();
    void construireChamps();
    void relier();
    void elargirEtendue(bool avecMessage);
    void filtrerChamp(QLineEdit *champ, QChar &touche);
    QString texteAccepte(const QString &texte, bool valide, const QString &defaut, const QString &champ,
                         const QString &attendu);

    Partie &m_partie;
    QLabel *m_nbCases = nullptr;
    QLabel *m_pourcentVides = nullptr;
    QSlider *m_barreCases = nullptr;
    QSlider *m_barrePourcentVides = nullptr;
    QComboBox *m_choixEcart = nullptr;
    QComboBox *m_choixSens = nullptr;
    QLineEdit *m_champMini = nullptr;
    QLineEdit *m_champMaxi = nullptr;
    QComboBox *m_choixOperateur = nullptr;
    QPushButton *m_differencier = nullptr;
    QPushButton *m_nePasDifferencier = nullptr;
    QPushButton *m_neRienChanger = nullptr;
};
