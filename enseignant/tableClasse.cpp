#include "enseignant/tableClasse.h"

#include "commun/annonces.h"

#include <QHeaderView>
#include <QKeyEvent>

TableClasse::TableClasse(QWidget *parent) : QTableView(parent)
{
    // Tab going from cell to cell round the table would keep the keyboard in it.
    setTabKeyNavigation(false);
}

void TableClasse::trierPar(int colonne)
{
    if (!model() || colonne < 0 || colonne >= model()->columnCount())
        return;
    const QHeaderView *entete = horizontalHeader();
    const bool dejaCroissant = entete->isSortIndicatorShown() && entete->sortIndicatorSection() == colonne
                               && entete->sortIndicatorOrder() == Qt::AscendingOrder;
    const Qt::SortOrder ordre = dejaCroissant ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortByColumn(colonne, ordre);
    annonces::annoncer(QStringLiteral("Trié par « %1 », %2.")
                           .arg(model()->headerData(colonne, Qt::Horizontal).toString(),
                                ordre == Qt::AscendingOrder ? QStringLiteral("ordre croissant")
                                                            : QStringLiteral("ordre décroissant")));
}

void TableClasse::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_T && event->modifiers() == Qt::ControlModifier) {
        trierPar(currentIndex().isValid() ? currentIndex().column() : 0);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableClasse::currentChanged(const QModelIndex &actuel, const QModelIndex &avant)
{
    // Qt tells assistive tools that the new current cell has the keyboard,
    // even when the table has not: a screen reader would say a pupil's name
    // instead of the period just chosen.
    if (hasFocus())
        QTableView::currentChanged(actuel, avant);
    else
        QAbstractItemView::currentChanged(actuel, avant);
}

void TableClasse::ajusterRangees(const std::function<bool(int rangee)> &plusDUneLigne)
{
    int une = -1;
    QList<int> autres;
    const int n = model() ? model()->rowCount() : 0;
    for (int r = 0; r < n; ++r) {
        if (plusDUneLigne(r))
            autres.append(r);
        else if (une < 0)
            une = r;
    }
    // Measured as resizeRowToContents measures a row.
    if (une >= 0)
        verticalHeader()->setDefaultSectionSize(qMax(sizeHintForRow(une), verticalHeader()->sectionSizeHint(une)));
    for (const int r : std::as_const(autres))
        resizeRowToContents(r);
}
