/*
 * Narrows a ConversionReportModel to the rows of one kind and one action. Each setter stores its
 * choice and re-runs the filter. filterAcceptsRow reads column 0's two number roles and compares
 * them with the choices, so a choice left unset lets every row through.
 */
#include "gui/convert/ConversionReportFilter.h"

#include "gui/convert/ConversionReportModel.h"

namespace area {

ConversionReportFilter::ConversionReportFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

void ConversionReportFilter::setKind(std::optional<int> kind) {
    kind_ = kind;
    // invalidateFilter makes the proxy ask filterAcceptsRow again for every row, so the view drops
    // or regains rows at once.
    invalidateFilter();
}

void ConversionReportFilter::setAction(std::optional<int> action) {
    action_ = action;
    invalidateFilter();
}

bool ConversionReportFilter::filterAcceptsRow(int sourceRow,
                                              const QModelIndex& sourceParent) const {
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (kind_ && index.data(ConversionReportModel::kKindRole).toInt() != *kind_)
        return false;
    return !action_ || index.data(ConversionReportModel::kActionRole).toInt() == *action_;
}

} // namespace area
