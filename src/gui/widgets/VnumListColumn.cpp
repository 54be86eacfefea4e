#include "gui/widgets/VnumListColumn.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/RecordRowDelegate.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

namespace {
QPushButton* makeButton(const QString& text, QWidget* parent) {
    return new QPushButton(text, parent);
}

// QListView lays out every row again when any row's data changes, in case its size changed.
// With uniform item sizes every row takes the size of the last one, so only a change to that
// row can matter, and only when its size changed with it: any other store or undo repaints
// its row instead of walking a 100,000-row list.
class RecordListView : public QListView {
  public:
    using QListView::QListView;

    void doItemsLayout() override {
        QListView::doItemsLayout();
        laidOutSize_ = lastRowSize();
    }

  protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        const int rows = model()->rowCount(rootIndex());
        if (bottomRight.row() >= rows - 1 && lastRowSize() != laidOutSize_)
            QListView::dataChanged(topLeft, bottomRight, roles);
        else
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    }

  private:
    QSize lastRowSize() const {
        const int rows = model() ? model()->rowCount(rootIndex()) : 0;
        if (rows <= 0)
            return {};
        return sizeHintForIndex(model()->index(rows - 1, modelColumn(), rootIndex()));
    }

    QSize laidOutSize_; // the last row's size when the rows were last laid out
};
} // namespace

VnumListColumn::VnumListColumn(RecordListSource source, VnumColumnTexts texts,
                               Interaction& interaction, QWidget* parent)
    : QWidget(parent), records_(new RecordListModel(std::move(source), this)),
      texts_(std::move(texts)), interaction_(interaction), vnumField_(new QLineEdit(this)),
      addEdit_(makeButton(tr("Add/edit"), this)), add_(makeButton(tr("Add"), this)),
      goTo_(makeButton(tr("G&o to vnum"), this)), filter_(new QLineEdit(this)),
      list_(new RecordListView(this)) {
    makeNumberField(vnumField_, NumberTyping::Checked);
    goTo_->setObjectName("goToVnum");
    goTo_->setToolTip(tr("Show the record whose vnum is typed, without adding one"));
    filter_->setObjectName("recordFilter");
    filter_->setPlaceholderText(tr("vnum or name"));
    filter_->setClearButtonEnabled(true);
    list_->setUniformItemSizes(true); // rows are never measured one by one
    list_->setItemDelegate(new RecordRowDelegate(list_));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setMinimumWidth(110);

    // The view moves its current row by itself while rows go or the list is reset; those
    // moves are not the builder's. The "about to" handlers must run before the view's and the
    // "done" handlers after them, hence the order around setModel.
    auto hush = [this] { ++quiet_; };
    auto unhush = [this] { --quiet_; };
    connect(records_, &QAbstractItemModel::rowsAboutToBeInserted, this, hush);
    connect(records_, &QAbstractItemModel::rowsAboutToBeRemoved, this, hush);
    connect(records_, &QAbstractItemModel::modelAboutToBeReset, this, hush);
    list_->setModel(records_);
    connect(records_, &QAbstractItemModel::rowsInserted, this, unhush);
    connect(records_, &QAbstractItemModel::rowsRemoved, this, unhush);
    connect(records_, &QAbstractItemModel::modelReset, this, unhush);

    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (quiet_ > 0)
                    return;
                current_ = records_->recordAt(current.row());
                emit recordPicked(current_);
            });
    connect(records_, &RecordListModel::recordsWereInserted, this,
            &VnumListColumn::recordsInserted);
    connect(records_, &RecordListModel::recordsWereRemoved, this, &VnumListColumn::recordsRemoved);
    connect(records_, &RecordListModel::reloaded, this, [this] { current_ = -1; });
    connect(filter_, &QLineEdit::textChanged, this, &VnumListColumn::filterEdited);
    connect(goTo_, &QPushButton::clicked, this, &VnumListColumn::goToTypedVnum);
    buildLayout(texts_.vnumLabel);
}

void VnumListColumn::buildLayout(const QString& vnumLabel) {
    auto* label = new QLabel(vnumLabel, this);
    label->setBuddy(vnumField_);
    auto* vnumRow = new QHBoxLayout;
    vnumRow->addWidget(label);
    vnumRow->addWidget(vnumField_, 1);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addEdit_);
    addRow->addWidget(add_);
    addRow->addWidget(goTo_);
    auto* filterLabel = new QLabel(tr("F&ilter:"), this);
    filterLabel->setBuddy(filter_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    commands_ = new QHBoxLayout;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(vnumRow);
    layout->addLayout(addRow);
    layout->addLayout(filterRow);
    layout->addWidget(list_, 1);
    layout->addLayout(commands_);

    setTabOrder(vnumField_, addEdit_);
    setTabOrder(addEdit_, add_);
    setTabOrder(add_, goTo_);
    setTabOrder(goTo_, filter_);
    setTabOrder(filter_, list_);
}

void VnumListColumn::addCommand(QPushButton* button) {
    button->setParent(this);
    commands_->addWidget(button);
}

void VnumListColumn::reveal(int record) {
    if (record >= 0 && records_->rowOf(record) < 0)
        filter_->clear();
}

// Puts the view's current row on the current record, or on no row while the filter hides it.
void VnumListColumn::showCurrentRow() {
    ++quiet_;
    const int row = records_->rowOf(current_);
    if (row < 0) {
        list_->selectionModel()->clear();
    } else {
        const QModelIndex index = records_->index(row);
        list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        list_->scrollTo(index);
    }
    --quiet_;
}

void VnumListColumn::setCurrentRecord(int record, bool report) {
    if (record < 0 || record >= records_->recordCount())
        record = -1;
    const bool changed = record != current_;
    reveal(record);
    current_ = record;
    showCurrentRow();
    if (report && changed)
        emit recordPicked(record);
}

void VnumListColumn::pickRecord(int record) {
    setCurrentRecord(record, true);
}

void VnumListColumn::markRecord(int record) {
    setCurrentRecord(record, false);
}

void VnumListColumn::filterEdited(const QString& text) {
    // Filtering is looking, not choosing: the current record stays, shown when it matches.
    records_->setFilter(text);
    showCurrentRow();
}

void VnumListColumn::recordsInserted(int first, int count) {
    if (current_ >= first)
        current_ += count;
}

void VnumListColumn::recordsRemoved(int first, int count) {
    if (current_ >= first + count) {
        current_ -= count;
    } else if (current_ >= first) {
        current_ = -1;
        showCurrentRow(); // the view may have moved to a neighbour by itself
    }
}

bool VnumListColumn::goToTypedVnum() {
    const QString typed = vnumField_->text().trimmed();
    if (typed.isEmpty()) {
        interaction_.message(texts_.noVnum, tr("No Number"));
        return false;
    }
    const int record = records_->findKey(modelText(typed));
    if (record < 0 && lookElsewhere_ && lookElsewhere_(typed))
        return true;
    if (record < 0) {
        interaction_.message(texts_.noRecord.arg(typed), tr("Go to vnum"));
        return false;
    }
    pickRecord(record);
    return true;
}

} // namespace area
