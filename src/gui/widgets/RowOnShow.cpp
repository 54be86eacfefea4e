#include "gui/widgets/RowOnShow.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace area {

void showRow(QListWidget& list, int row) {
    const QSignalBlocker block(&list);
    list.setCurrentRow(row);
    if (row < 0)
        list.clearSelection();
}

void keepRowOnShow(QListWidget& list, std::function<int()> rowOnShow) {
    QObject::connect(&list, &QListWidget::pressed, &list,
                     [&list, rowOnShow = std::move(rowOnShow)] { showRow(list, rowOnShow()); });
}

} // namespace area
