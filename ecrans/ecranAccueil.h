#pragma once
// The start panel ("Entree"): registering a pupil, choosing who plays, the
// chosen pupil's history and "Jouer".

#include <QWidget>

class Partie;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class EcranAccueil : public QWidget
{
    Q_OBJECT

public:
    EcranAccueil(Partie &partie, QWidget *parent);

    void elargir(int panneau, int historique);

    QComboBox *choixEleve() const { return m_choixEleve; }
    QPlainTextEdit *historique() const { return m_historique; }

private:
    void construire();
    void listerEleves(const QStringList &noms);

    Partie &m_partie;
    QLabel *m_embleme = nullptr;
    QComboBox *m_choixEleve = nullptr;
    QPlainTextEdit *m_historique = nullptr;
    QPushButton *m_boutonJouer = nullptr;
    QLineEdit *m_nomNouveau = nullptr;
    QPushButton *m_boutonInscrire = nullptr;
};
