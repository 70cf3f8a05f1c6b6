#pragma once
// The class table for a view: one row per pupil in the chooser's order, the
// columns of colonnesClasse; TriClasse sorts it.

#include "classe/dureesClasse.h"
#include "classe/bilanClasse.h"
#include "regles/dureePartie.h"
#include "regles/periode.h"

#include <QAbstractTableModel>

#include <optional>

class ModeleClasse : public QAbstractTableModel
{
    Q_OBJECT

public:
    // What the sorting proxy compares.
    static constexpr int RoleTri = Qt::UserRole;

    ModeleClasse(const DossierClasse &classe, QObject *parent = nullptr);

    // Reads the class folder again: the pupil files, the parameter files and
    // the game lengths.
    void charger();
    // Shows an archive of the class (a folder in the pupil files' own form)
    // instead of the class; none goes back to the class.
    void lireArchive(const std::optional<DossierClasse> &archive);
    bool archive() const { return m_archive.has_value(); }

    // The period shown: every row, the chart, the export and the reports see
    // only its games. Read again from memory, not from the files.
    void definirPeriode(const Periode &periode);
    const Periode &periode() const { return m_periode; }

    // The pupils over the period shown.
    const BilanEleve &eleve(int rangee) const { return m_classe.at(rangee); }
    const QList<BilanEleve> &classe() const { return m_classe; }
    const QHash<QString, DureePartie> &durees() const { return m_durees.cache; }

    // Stores the pupil's game length and shows it. Throws ErreurSuites.
    void definirDuree(int rangee, const DureePartie &duree);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    DossierClasse m_dossier;
    std::optional<DossierClasse> m_archive;
    QList<BilanEleve> m_complete; // every game, as read
    QList<BilanEleve> m_classe;   // over m_periode
    Periode m_periode;
    struct
    {
        DureesClasse magasin;
        QHash<QString, DureePartie> cache;
    } m_durees;
};
