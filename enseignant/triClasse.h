#pragma once
// The class table sorted the way a French reader expects (Élodie between Eddy
// and Emma, numbers as numbers), on the role ModeleClasse gives for sorting.

#include <QCollator>
#include <QSortFilterProxyModel>

class TriClasse : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TriClasse(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &gauche, const QModelIndex &droite) const override;

private:
    QCollator m_collation;
};
