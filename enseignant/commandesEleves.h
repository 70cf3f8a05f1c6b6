#pragma once
// The teacher's commands on the chosen pupil, in the class table: his level,
// a new name, his removal (to the archive), his move to another class; and the
// new school year for chosen pupils. Each asks what it needs in a small
// dialog, then does it whole or not at all (classe/gestionEleves); the table
// reads the class folder again after it.

#include "classe/dossierClasse.h"
#include <QDate>
#include <QDialog>
#include <QGroupBox>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

class CommandesEleves : public QGroupBox
{
    Q_OBJECT

public:
    explicit CommandesEleves(const DossierClasse &classe, QWidget *parent = nullptr);

    // The pupil the commands act on (none: an empty name), his level, and
    // whether the table shows the class itself (an archive is only read).
    void definirEleve(const QString &nom, int niveau, bool modifiable);

    // The commands themselves, once the dialog answered; false when refused
    // (said in a box) or nothing to do.
    bool changerNiveau(int niveau);
    bool renommer(const QString &nouveau);
    bool retirer();
    bool deplacer(const QString &autreDossier);
    bool archiver(const QStringList &noms, bool niveauUn);

    QSpinBox *choixNiveau() const { return m_niveau; }

    // The day of archives and removals; tests fix it.
    using Jour = std::function<QDate()>;
    static Jour remplacerJour(Jour jour);

signals:
    // The class folder changed; the table shows this pupil (empty: any).
    void classeChangee(const QString &nom);

private:
    bool faire(const std::function<void()> &commande, const QString &nomApres);
    void demanderNom();
    void demanderRetrait();
    void demanderClasse();
    void demanderNouvelleAnnee();

    DossierClasse m_dossier;
    QString m_nom;
    QLabel *m_titre;
    QSpinBox *m_niveau;
    QList<QPushButton *> m_boutons;
    QPushButton *m_nouvelleAnnee;
};

// « Nouvelle année… »: which pupils, and whether they start again at level 1.
class DialogueNouvelleAnnee : public QDialog
{
    Q_OBJECT

public:
    DialogueNouvelleAnnee(const QStringList &eleves, QWidget *parent = nullptr);

    QStringList choisis() const;
    bool niveauUn() const;
    QListWidget *liste() const { return m_liste; }
    QCheckBox *caseNiveauUn() const { return m_niveauUn; }

private:
    QListWidget *m_liste;
    QCheckBox *m_niveauUn;
};
