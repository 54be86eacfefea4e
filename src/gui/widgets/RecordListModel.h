#pragma once

#include "core/editing/ModelChange.h"

#include <QAbstractListModel>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace area {

// How a record list reads one collection of the model: its size, and per record the key
// (the vnum the builder types) and the label (a name to recognise it by). Texts are the
// model's bytes; the list converts only the rows it is asked to show.
struct RecordListSource {
    std::function<int()> count;
    std::function<std::string_view(int)> key;
    std::function<std::string_view(int)> label;

    // A source over a vector of records with two text members, such as the rooms by vnum
    // and name. The vector must outlive the list; it may grow, shrink and be refilled.
    template <class Record>
    static RecordListSource of(const std::vector<Record>& records, std::string Record::*key,
                               std::string Record::*label) {
        return {[&records] { return static_cast<int>(records.size()); },
                [&records, key](int i) -> std::string_view { return records[i].*key; },
                [&records, label](int i) -> std::string_view { return records[i].*label; }};
    }
};

// A list model over one collection of the model, in the collection's own order, so that a
// list row stands for a record without widget items of its own: a 100,000-room area costs
// no more to show than a small one. A filter narrows it to the records whose key or label
// holds a text; the list then keeps the indices of the records it shows.
//
// The collection is changed elsewhere (by the editing operations); whoever changed it tells
// the list through recordChanged, recordsInserted, recordsRemoved or reload.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // The record's key text, for code that needs the vnum alone.
    static constexpr int KeyRole = Qt::UserRole + 1;

    explicit RecordListModel(RecordListSource source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Records in the collection, shown or not.
    int recordCount() const;
    // Record index of a list row, -1 for a row off the list.
    int recordAt(int row) const;
    // List row of a record, -1 when the filter hides it or there is no such record.
    int rowOf(int record) const;
    // Index of the first record whose key is exactly `key`, shown or not; -1 when none.
    int findKey(std::string_view key) const;

    // Shows only the records whose key or label contains `text` (A-Z in either case); an
    // empty text shows every record.
    void setFilter(const QString& text);
    QString filter() const { return filter_; }
    bool isFiltered() const { return !needle_.empty(); }

    // The record's texts changed. A shown record stays shown even when it no longer matches
    // the filter, so the record being edited never slips out from under the builder; a
    // hidden one that now matches comes in.
    void recordChanged(int record);
    // `count` records were inserted into the collection at `first`.
    void recordsInserted(int first, int count = 1);
    // `count` records were taken out of the collection at `first`.
    void recordsRemoved(int first, int count = 1);
    // The collection was replaced or changed in ways too broad to name.
    void reload();
    // Follows what an edit (or its undo) did to `part`, the collection this list shows.
    void followChange(const ChangeSummary& summary, ModelPart part);

  signals:
    // Sent after the calls above, for whoever keeps record indices (hidden ones included).
    void recordsWereInserted(int first, int count);
    void recordsWereRemoved(int first, int count);
    void reloaded();

  private:
    bool matches(int record) const;
    void rebuildShown();

    RecordListSource source_;
    QString filter_;
    std::string needle_;     // the filter as model bytes; empty shows everything
    std::vector<int> shown_; // the records shown while filtering, ascending
};

} // namespace area
