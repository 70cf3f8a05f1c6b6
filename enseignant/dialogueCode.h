#pragma once
// The teacher sets, changes or removes the code here. The old code is asked
// whenever one is set, so a pupil at an open window cannot change it.

#include "enseignant/codeEnseignant.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class DialogueCode : public QDialog
{
    Q_OBJECT

public:
    DialogueCode(const DossierClasse &classe, QWidget *parent = nullptr);

    // The actions of the buttons; each says what happened in a message box
    // and returns true when the settings file was changed.
    bool enregistrer();
    bool retirer();

    QLineEdit *ancien() const { return m_ancien; }
    QLineEdit *nouveau() const { return m_nouveau; }
    QLineEdit *confirmation() const { return m_confirmation; }
    QPushButton *boutonRetirer() const { return m_retirer; }

private:
    void actualiser();
    // False, having said how long, while a wait after wrong codes runs.
    bool attendreAvantEssai();
    // A wrong old code: counted, and said with the wait it brings.
    void ancienFaux(const QString &texte);

    CodeEnseignant m_code;
    QLabel *m_etat;
    QLineEdit *m_ancien, *m_nouveau, *m_confirmation;
    QLabel *m_libelleAncien;
    QPushButton *m_enregistrer, *m_retirer;
};
