#pragma once

// Reading and driving the record lists (list views over the model) as a builder would.

#include "gui/widgets/RecordListModel.h"

#include <QAbstractItemView>
#include <QTest>

namespace area::test {

inline int rowCount(const QAbstractItemView* list) {
    return list->model()->rowCount();
}

// The vnum of a row.
inline QString rowKey(const QAbstractItemView* list, int row) {
    return list->model()->index(row, 0).data(RecordListModel::KeyRole).toString();
}

inline int currentRow(const QAbstractItemView* list) {
    return list->currentIndex().row();
}

// The vnum of the current row, empty when there is none.
inline QString currentKey(const QAbstractItemView* list) {
    return list->currentIndex().data(RecordListModel::KeyRole).toString();
}

// Moves the list to a row, as a click on it does.
inline void pickRow(QAbstractItemView* list, int row) {
    list->setCurrentIndex(list->model()->index(row, 0));
}

// Clicks a row with the mouse, as a builder does: the view's own press and release handling
// runs, selection included.
inline void clickRow(QAbstractItemView* list, int row) {
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}

} // namespace area::test
