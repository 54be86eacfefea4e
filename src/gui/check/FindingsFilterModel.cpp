/*
 * Filters and sorts the rows of a findings table model for the check window. Each setter stores
 * its choice, filters all rows again and only then emits filterChanged, so listeners see the rows
 * as now listed.
 */
#include "gui/check/FindingsFilterModel.h"

#include "gui/check/FindingsTableModel.h"

namespace area {

FindingsFilterModel::FindingsFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void FindingsFilterModel::setLeastSevere(Severity severity) {
    leastSevere_ = severity;
    invalidateFilter();
    emit filterChanged();
}

void FindingsFilterModel::setSearchText(const QString& text) {
    // The text is trimmed, so a search of only spaces matches every row.
    search_ = text.trimmed();
    invalidateFilter();
    emit filterChanged();
}

void FindingsFilterModel::setShowHidden(bool show) {
    showHidden_ = show;
    invalidateFilter();
    emit filterChanged();
}

bool FindingsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QAbstractItemModel* source = sourceModel();
    const QModelIndex first = source->index(sourceRow, 0, sourceParent);
    if (!showHidden_ && first.data(FindingsTableModel::kHiddenRole).toBool())
        return false;
    const int severity = first.data(FindingsTableModel::kSeverityRole).toInt();
    // A higher number is less severe: with Warning chosen, errors and warnings pass and notes are
    // dropped.
    if (severity > static_cast<int>(leastSevere_))
        return false;
    if (search_.isEmpty())
        return true;
    // Only the shown text of these three columns is searched; the severity name is not.
    for (int column : {FindingsTableModel::RuleColumn, FindingsTableModel::RecordColumn,
                       FindingsTableModel::MessageColumn}) {
        const QString text = source->index(sourceRow, column, sourceParent).data().toString();
        if (text.contains(search_, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool FindingsFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Other columns compare their shown text, as the base class does.
    if (left.column() == FindingsTableModel::SeverityColumn)
        return left.data(FindingsTableModel::kSeverityRole).toInt() <
               right.data(FindingsTableModel::kSeverityRole).toInt();
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace area
