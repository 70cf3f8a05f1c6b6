#pragma once
// The class table as the keyboard uses it: the arrows move in it and Tab
// leaves it for the window's other controls; Ctrl+T sorts by the column of
// the chosen cell (again: the other way). A row chosen from elsewhere (the
// period, a command) is not said as if the teacher had moved to it.

#include <QTableView>

class TableClasse : public QTableView
{
    Q_OBJECT

public:
    explicit TableClasse(QWidget *parent = nullptr);

    // Sorts by this column, ascending, or descending when it is so sorted
    // already, and says how.
    void trierPar(int colonne);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &actuel, const QModelIndex &avant) override;
};
