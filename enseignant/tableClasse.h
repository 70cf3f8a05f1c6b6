#pragma once
// The class table as the keyboard uses it: the arrows move in it and Tab
// leaves it for the window's other controls; Ctrl+T sorts by the column of
// the chosen cell (again: the other way). A row chosen from elsewhere (the
// period, a command) is not said as if the teacher had moved to it.

#include <QTableView>

#include <functional>

class TableClasse : public QTableView
{
    Q_OBJECT

public:
    explicit TableClasse(QWidget *parent = nullptr);

    // Sorts by this column, ascending, or descending when it is so sorted
    // already, and says how.
    void trierPar(int colonne);

    // The rows' heights as resizeRowsToContents gives them, from one row of
    // one line and the rows that may wrap (those plusDUneLigne says, by
    // their row in the view), rather than from every cell of a large class.
    // A model reset has put every row back to the default height.
    void ajusterRangees(const std::function<bool(int rangee)> &plusDUneLigne);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &actuel, const QModelIndex &avant) override;
};
