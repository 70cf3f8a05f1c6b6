#pragma once
// The teacher's commands on the chosen pupil, in the class table: his level,
// a new name, his removal (to the archive), his move to another class; and the
// new school year for chosen pupils. Each asks what it needs in a small
// dialog, then does it whole or not at all (classe/gestionEleves); the table
// reads the class folder again after it.

#include "classe/dossierClasse.h"
#include "regles/periode.h"

#include <QDate>
#include <QDialog>
#include <QGroupBox>

#include <functional>
#include <optional>

class QCheckBox;
class QDateEdit;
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
    // whether the table shows the class itself (an archive is only read);
    // the day of the removal folder shown, when it is one: its pupil can be
    // put back into the class.
    void definirEleve(const QString &nom, int niveau, bool modifiable, const QDate &retireLe = {});

    // The commands themselves, once the dialog answered; false when refused
    // (said in a box) or nothing to do.
    bool changerNiveau(int niveau);
    bool renommer(const QString &nouveau);
    bool retirer();
    bool deplacer(const QString &autreDossier);
    // With a period, the class's « Cette période » gets its days once the
    // year is archived (last year's would show no game of the new one).
    bool archiver(const QStringList &noms, bool niveauUn, const std::optional<Periode> &periode = std::nullopt);
    // The pupil shown in a removal folder, back into the class.
    bool remettre();

    QSpinBox *choixNiveau() const { return m_niveau; }

    // The day of archives and removals; tests fix it.
    using Jour = std::function<QDate()>;
    static Jour remplacerJour(Jour jour);

signals:
    // The class folder changed; the table shows this pupil (empty: any).
    void classeChangee(const QString &nom);
    // A removed pupil is back in the class: the table shows the class, and him.
    void eleveRemis(const QString &nom);

private:
    bool faire(const std::function<void()> &commande, const QString &nomApres);
    void demanderNom();
    void demanderRetrait();
    void demanderClasse();
    void demanderNouvelleAnnee();
    void demanderRemise();

    DossierClasse m_dossier;
    QString m_nom;
    QLabel *m_titre;
    QSpinBox *m_niveau;
    QList<QPushButton *> m_boutons;
    QPushButton *m_nouvelleAnnee;
    QPushButton *m_remettre;
    QString m_retire; // the pupil shown in a removal folder
    QDate m_retireLe;
};

// « Nouvelle année… »: which pupils, whether they start again at level 1,
// and the class's new « Cette période »: from the day of the archive to the
// end of the school year (31 August) unless the teacher sets other days or
// keeps the old ones.
class DialogueNouvelleAnnee : public QDialog
{
    Q_OBJECT

public:
    DialogueNouvelleAnnee(const QStringList &eleves, QWidget *parent = nullptr, QDate jour = QDate::currentDate());

    QStringList choisis() const;
    bool niveauUn() const;
    // None when the teacher keeps the class's period as it is.
    std::optional<Periode> nouvellePeriode() const;
    QListWidget *liste() const { return m_liste; }
    QCheckBox *caseNiveauUn() const { return m_niveauUn; }
    QCheckBox *casePeriode() const { return m_casePeriode; }
    QDateEdit *debutPeriode() const { return m_debut; }
    QDateEdit *finPeriode() const { return m_fin; }
    QPushButton *boutonArchiver() const { return m_archiver; }
    // Why the days are refused; empty when they are not.
    QString refus() const;

private:
    void verifierDates();

    QListWidget *m_liste;
    QCheckBox *m_niveauUn, *m_casePeriode;
    QDateEdit *m_debut, *m_fin;
    QLabel *m_refus;
    QPushButton *m_archiver;
};

namespace nouvelleAnnee {

// The last day of the school year that follows an archive made on this day:
// 31 August of next year from June on, of this year before.
QDate finDeLAnnee(QDate jour);

} // namespace nouvelleAnnee
