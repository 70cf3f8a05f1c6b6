#pragma once
// The class table for a view: one row per pupil in the chooser's order, the
// columns of colonnesClasse; TriClasse sorts it.

#include "classe/dureesClasse.h"
#include "classe/bilanClasse.h"
#include "regles/dureePartie.h"

#include <QAbstractTableModel>

class ModeleClasse : public QAbstractTableModel
{
    Q_OBJECT

public:
    // What the sorting proxy compares.
    static constexpr int RoleTri = Qt::UserRole;

    ModeleClasse(const QString &dossierEleves, const QString &dossierParam, QObject *parent = nullptr);

    // Reads the class folder again: the pupil files, the parameter files and
    // the game lengths.
    void charger();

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
    QString m_dossierEleves, m_dossierParam;
    QList<BilanEleve> m_classe;
    struct
    {
        DureesClasse magasin;
        QHash<QString, DureePartie> cache;
    } m_durees;
};
