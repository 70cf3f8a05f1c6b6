#pragma once
// The period the class table shows: « Tout », « Cette semaine », « Ce
// mois-ci », « Depuis le… » (a day to choose) or « Cette période » (the
// class's own dates, remembered in its hidden settings), and a line that
// says which one is shown.

#include "classe/dossierClasse.h"
#include "regles/periode.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;

class ChoixPeriode : public QWidget
{
    Q_OBJECT

public:
    ChoixPeriode(const DossierClasse &classe, QWidget *parent = nullptr);

    Periode periode() const { return m_periode; }
    // Shows this kind of period (its entry in the list); the days are those of
    // the editors, today for « semaine » and « mois ».
    void choisir(Periode::Genre genre);
    // « Cette période » with these days. Whenever « Cette période » is shown,
    // its days are stored for the class (a failure is said in a box; the
    // period still applies here).
    void definirDates(QDate debut, QDate fin);

    QComboBox *choix() const { return m_choix; }
    QLabel *libelle() const { return m_libelle; }

signals:
    void periodeChangee(const Periode &periode);

private:
    void appliquer();

    DossierClasse m_dossier;
    QComboBox *m_choix;
    QDateEdit *m_depuis, *m_debut, *m_fin;
    QLabel *m_libelle;
    Periode m_periode;
    bool m_calme = false; // while the editors are set from code
};
