/*
 * Orders rows by the sort-role values of the two cells: missing values first, then text, dates or
 * numbers depending on the type found.
 */
#include "enseignant/triClasse.h"

#include "enseignant/modeleClasse.h"

#include <QDate>

TriClasse::TriClasse(QObject *parent) : QSortFilterProxyModel(parent), m_collation(QLocale(QLocale::French))
{
    // Runs of digits inside text compare by value, so "9" sorts before "10".
    m_collation.setCaseSensitivity(Qt::CaseInsensitive);
    m_collation.setNumericMode(true);
    setSortRole(ModeleClasse::RoleTri);
}

bool TriClasse::lessThan(const QModelIndex &gauche, const QModelIndex &droite) const
{
    const QVariant g = gauche.data(sortRole()), d = droite.data(sortRole());
    // Nothing to show (no game, a file that cannot be read) comes first.
    if (!g.isValid() || !d.isValid())
        return !g.isValid() && d.isValid();
    // One string is enough: a mixed pair is compared as text.
    if (g.typeId() == QMetaType::QString || d.typeId() == QMetaType::QString)
        return m_collation.compare(g.toString(), d.toString()) < 0;
    if (g.typeId() == QMetaType::QDate && d.typeId() == QMetaType::QDate)
        return g.toDate() < d.toDate();
    return g.toDouble() < d.toDouble();
}
