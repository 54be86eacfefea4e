#include "gui/widgets/RowOnShow.h"

#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>

namespace area {

namespace {

bool showsRow(const QListWidget& list, int row) {
    const QList<QListWidgetItem*> highlighted = list.selectedItems();
    if (row < 0)
        return highlighted.isEmpty();
    return list.currentRow() == row && highlighted.size() == 1 &&
           list.row(highlighted.front()) == row;
}

class RowKeeper : public QObject {
  public:
    RowKeeper(QListWidget& list, std::function<int()> rowOnShow)
        : QObject(&list), list_(list), rowOnShow_(std::move(rowOnShow)) {}

    void putBack() {
        const int row = rowOnShow_();
        if (!showsRow(list_, row))
            showRow(list_, row);
    }

    // For what moves the selection outside a key or press (a drag, a release): after the
    // event that did it has been handled.
    void putBackLater() {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                putBack();
            },
            Qt::QueuedConnection);
    }

  protected:
    // A key is handled here, by the list itself, so the highlight is put back before the
    // next key: the list selects its new row at the end of its own handling. A key the list
    // ignores (Return, Escape) still goes on to the dialog, as the event stays ignored.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &list_ || event->type() != QEvent::KeyPress || handling_)
            return false;
        handling_ = true;
        const QPointer<QListWidget> alive(&list_);
        static_cast<QObject&>(list_).event(event);
        if (alive) {
            handling_ = false;
            putBack();
        }
        return true;
    }

  private:
    QListWidget& list_;
    std::function<int()> rowOnShow_;
    bool handling_ = false;
    bool pending_ = false;
};

} // namespace

void showRow(QListWidget& list, int row) {
    const QSignalBlocker block(&list);
    list.setCurrentRow(row);
    if (row < 0)
        list.clearSelection();
}

void keepRowOnShow(QListWidget& list, std::function<int()> rowOnShow) {
    auto* keeper = new RowKeeper(list, std::move(rowOnShow));
    list.installEventFilter(keeper);
    // A press selects the clicked row after the pick was announced; `pressed` comes last.
    QObject::connect(&list, &QListWidget::pressed, keeper, &RowKeeper::putBack);
    QItemSelectionModel* selection = list.selectionModel();
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, keeper,
                     &RowKeeper::putBackLater);
    QObject::connect(selection, &QItemSelectionModel::currentChanged, keeper,
                     &RowKeeper::putBackLater);
}

} // namespace area
