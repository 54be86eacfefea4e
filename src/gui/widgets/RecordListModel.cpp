/*
 * Shows a collection, read through callbacks, as a flat Qt list model. Without a filter, rows and
 * record indices are the same. With a filter, shown_ holds the ascending indices of matching
 * records: a row is read by position, and a record's row is found by binary search. Edits are
 * reported through recordChanged, recordsInserted, recordsRemoved or followChange. Each keeps
 * shown_ in step, wraps its change in begin/end notifications for the views, and then re-emits the
 * change for holders of record indices. reload rebuilds everything.
 */
#include "gui/widgets/RecordListModel.h"

#include "core/model/TextMatch.h"
#include "gui/base/TextConvert.h"

#include <algorithm>

namespace area {

RecordListModel::RecordListModel(RecordListSource source, QObject* parent)
    : QAbstractListModel(parent), source_(std::move(source)) {}

int RecordListModel::recordCount() const {
    return source_.count();
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return isFiltered() ? static_cast<int>(shown_.size()) : recordCount();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    // recordAt checks its own range, so an invalid index (row -1) maps to -1 and returns no data.
    const int record = recordAt(index.row());
    if (!index.isValid() || record < 0 || record >= recordCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string_view label = source_.label(record);
        QString text = toQString(source_.key(record));
        if (!label.empty()) {
            // Only the first line of a label: the row stays one line high.
            const std::string_view firstLine = label.substr(0, label.find_first_of("\r\n"));
            text += QStringLiteral("  ") + toQString(firstLine);
        }
        return text;
    }
    case KeyRole:
        return toQString(source_.key(record));
    default:
        return {};
    }
}

int RecordListModel::recordAt(int row) const {
    if (row < 0 || row >= rowCount())
        return -1;
    return isFiltered() ? shown_[static_cast<std::size_t>(row)] : row;
}

int RecordListModel::rowOf(int record) const {
    if (record < 0 || record >= recordCount())
        return -1;
    if (!isFiltered())
        return record;
    // The binary search holds only because every insertion below goes in at the lower_bound
    // position, which keeps shown_ ascending.
    const auto found = std::lower_bound(shown_.begin(), shown_.end(), record);
    if (found == shown_.end() || *found != record)
        return -1;
    return static_cast<int>(found - shown_.begin());
}

int RecordListModel::findKey(std::string_view key) const {
    const int count = recordCount();
    for (int record = 0; record < count; ++record) {
        if (source_.key(record) == key)
            return record;
    }
    return -1;
}

bool RecordListModel::matches(int record) const {
    return containsIgnoringCase(source_.key(record), needle_) ||
           containsIgnoringCase(source_.label(record), needle_);
}

void RecordListModel::rebuildShown() {
    shown_.clear();
    // Without a filter shown_ stays empty, and rows map straight to records.
    if (!isFiltered())
        return;
    const int count = recordCount();
    for (int record = 0; record < count; ++record) {
        if (matches(record))
            shown_.push_back(record);
    }
}

void RecordListModel::setFilter(const QString& text) {
    // An unchanged text skips the reset, which would otherwise disturb the views' selection.
    if (text == filter_)
        return;
    // A reset rather than row updates, since the new filter may show or hide records anywhere.
    beginResetModel();
    filter_ = text;
    needle_ = toBytes(text);
    rebuildShown();
    endResetModel();
}

void RecordListModel::recordChanged(int record) {
    // Unfiltered, rowOf always finds a row, so only a filtered list reaches the insertion below.
    if (record < 0 || record >= recordCount())
        return;
    const int row = rowOf(record);
    // A shown record only repaints its row, even if it no longer matches.
    if (row >= 0) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {Qt::DisplayRole, KeyRole});
        return;
    }
    if (!matches(record))
        return;
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), record);
    const int newRow = static_cast<int>(at - shown_.begin());
    beginInsertRows({}, newRow, newRow);
    shown_.insert(at, record);
    endInsertRows();
}

void RecordListModel::recordsInserted(int first, int count) {
    if (count <= 0 || first < 0)
        return;
    // Worked example: recordsInserted(5, 2) against a collection of 6 gives 7 > 6, so the list
    // rebuilds instead of trusting the report.
    if (first + count > recordCount()) { // not what happened to the collection: start afresh
        reload();
        return;
    }
    if (!isFiltered()) {
        beginInsertRows({}, first, first + count - 1);
        endInsertRows();
        emit recordsWereInserted(first, count);
        return;
    }
    // Records from `first` on moved down by `count`; then the new ones that match come in.
    for (int& record : shown_) {
        if (record >= first)
            record += count;
    }
    // Worked example: shown {2, 5, 8} with 2 records inserted at 5 becomes {2, 7, 10}, and then
    // records 5 and 6 are tested. The renumbering needs no notification because no row moves.
    for (int record = first; record < first + count && record < recordCount(); ++record) {
        if (!matches(record))
            continue;
        const auto at = std::lower_bound(shown_.begin(), shown_.end(), record);
        const int row = static_cast<int>(at - shown_.begin());
        // One insert notification per matching record, at the row that keeps shown_ ascending.
        beginInsertRows({}, row, row);
        shown_.insert(at, record);
        endInsertRows();
    }
    emit recordsWereInserted(first, count);
}

void RecordListModel::recordsRemoved(int first, int count) {
    if (count <= 0 || first < 0)
        return;
    if (!isFiltered()) {
        // Unfiltered, the removed records are exactly the removed rows.
        beginRemoveRows({}, first, first + count - 1);
        endRemoveRows();
        emit recordsWereRemoved(first, count);
        return;
    }
    // The records after the removed ones moved up by `count`; the list learns both at once.
    const auto from = std::lower_bound(shown_.begin(), shown_.end(), first);
    const auto to = std::lower_bound(from, shown_.end(), first + count);
    const int firstRow = static_cast<int>(from - shown_.begin());
    const int lastRow = static_cast<int>(to - shown_.begin()) - 1;
    const bool rowsGo = from != to;
    // When no shown record fell in the range, no rows are removed, but the survivors are still
    // renumbered.
    if (rowsGo)
        beginRemoveRows({}, firstRow, lastRow);
    shown_.erase(from, to);
    for (int& record : shown_) {
        if (record >= first + count)
            record -= count;
    }
    if (rowsGo)
        endRemoveRows();
    emit recordsWereRemoved(first, count);
}

void RecordListModel::followChange(const ChangeSummary& summary, ModelPart part) {
    // A whole-model change outranks any list of parts.
    if (summary.wholeModel) {
        reload();
        return;
    }
    for (const ChangedPart& changed : summary.parts) {
        if (changed.part != part)
            continue;
        if (changed.whole) {
            reload();
            // A later entry for the same part is still applied after the rebuild.
            continue;
        }
        // Erased positions count from before the change, the others from after it: take the
        // records out from the back first, then put the new ones in from the front.
        std::vector<int> erased = changed.erased;
        // Worked example: erased {2, 5} removes 5 and then 2. Taking 2 first would shift the old 5
        // to 4 and remove the wrong record.
        std::sort(erased.rbegin(), erased.rend());
        for (int record : erased)
            recordsRemoved(record);
        std::vector<int> inserted = changed.inserted;
        // Ascending order means each later inserted position already counts the records inserted
        // before it.
        std::sort(inserted.begin(), inserted.end());
        for (int record : inserted)
            recordsInserted(record);
        for (int record : changed.replaced)
            recordChanged(record);
    }
}

void RecordListModel::reload() {
    // shown_ is rebuilt inside the reset, so views never read a half-built list; reloaded then
    // tells holders of record indices to start over.
    beginResetModel();
    rebuildShown();
    endResetModel();
    emit reloaded();
}

} // namespace area
