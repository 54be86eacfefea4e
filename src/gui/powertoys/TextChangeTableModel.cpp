/*
 * Holds a text tool's plan as a flat table with three columns: place, before excerpt and after
 * excerpt. A tick box in the place column picks which changes are kept. chosen_ runs in step with
 * plan_.changes, one flag per change, and chosenCount_ caches how many flags are set. Each change
 * of that count emits chosenCountChanged, and chosenChanges returns the ticked changes in the
 * plan's order.
 */
#include "gui/powertoys/TextChangeTableModel.h"

#include "gui/base/TextConvert.h"

namespace area {

TextChangeTableModel::TextChangeTableModel(const AreaModel& area, QObject* parent)
    : QAbstractTableModel(parent), area_(area) {}

void TextChangeTableModel::setPlan(TextPlan plan) {
    beginResetModel();
    plan_ = std::move(plan);
    // A new plan starts with every change ticked.
    chosen_.assign(plan_.changes.size(), 1);
    chosenCount_ = static_cast<int>(plan_.changes.size());
    endResetModel();
    // Emitted after the reset ends, so listeners that read the model see the new rows.
    emit chosenCountChanged(chosenCount_);
}

std::vector<TextChange> TextChangeTableModel::chosenChanges() const {
    std::vector<TextChange> chosen;
    // The cached count is exactly the number of ticked flags, so this reserve is the final size.
    chosen.reserve(static_cast<std::size_t>(chosenCount_));
    for (std::size_t i = 0; i < plan_.changes.size(); ++i)
        if (chosen_[i])
            chosen.push_back(plan_.changes[i]);
    return chosen;
}

int TextChangeTableModel::rowCount(const QModelIndex& parent) const {
    // Only the root has rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : static_cast<int>(plan_.changes.size());
}

int TextChangeTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TextChangeTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const TextChange& change = plan_.changes[row];
    // The tick state lives in the place column only, matching the checkable flag set in flags().
    if (role == Qt::CheckStateRole && index.column() == Place)
        return chosen_[row] ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // Both excerpts start where the texts part, so the change is in view in both columns.
    const std::size_t at = firstDifference(change.before, change.after);
    switch (index.column()) {
    case Place:
        return toQString(placeLabel(area_, change));
    case Before:
        return toQString(textExcerpt(change.before, at));
    case After:
        return toQString(textExcerpt(change.after, at));
    default:
        return {};
    }
}

bool TextChangeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Place || role != Qt::CheckStateRole ||
        index.row() >= rowCount())
        return false;
    // Any value other than Qt::Checked counts as unticked.
    const bool chosen = value.toInt() == Qt::Checked;
    char& slot = chosen_[static_cast<std::size_t>(index.row())];
    // A tick that doesn't change the flag returns true without emitting anything, so the count
    // cannot drift.
    if (static_cast<bool>(slot) == chosen)
        return true;
    slot = chosen ? 1 : 0;
    // The cached count moves by one, in step with the flag set above.
    chosenCount_ += chosen ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit chosenCountChanged(chosenCount_);
    return true;
}

Qt::ItemFlags TextChangeTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the place column's cells are checkable. The excerpt columns keep the base flags.
    if (index.isValid() && index.column() == Place)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TextChangeTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Place:
        return tr("Text");
    case Before:
        return tr("Before");
    case After:
        return tr("After");
    default:
        return {};
    }
}

} // namespace area
