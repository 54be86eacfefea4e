/*
 * Shared base of the mass flag tools: a multi-select list of records on the left, a column of flag
 * rows on the right that subclasses fill through addFlagRow, and OK at the foot. A flag row's Add
 * or Remove button reads the chosen drop-down position as a bit and collects the selected records
 * in ascending order. It then makes one Document edit, named after the window title, that sets or
 * clears that bit on each of those records through the recorded mass-flag calls.
 */
#include "gui/powertoys/MassFlagDialog.h"

#include "core/powertoys/RecordedPowerToys.h"
#include "gui/base/Document.h"
#include "gui/powertoys/MassRecordListModel.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/VocabularyText.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace area {

MassFlagDialog::MassFlagDialog(Document& document, Interaction& interaction, const QString& title,
                               const QString& listCaption, RecordListSource records,
                               QWidget* parent)
    : QDialog(parent), document_(document), interaction_(interaction) {
    setWindowTitle(title);
    // The model is parented to the dialog; the list shows its rows, and selectedRecords maps them
    // back to record indices.
    records_ = new MassRecordListModel(std::move(records), this);
    list_ = new QListView(this);
    list_->setObjectName("recordList");
    list_->setModel(records_);
    // A click adds a record to the selection or takes it out, so one stray click never drops
    // a selection built up over many records.
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    list_->setUniformItemSizes(true);
    auto* caption = new QLabel(listCaption, this);
    caption->setBuddy(list_);
    auto* selectAll = dialogButton(tr("Select all"), "selectAllButton", this);
    auto* deselectAll = dialogButton(tr("De-select all"), "deselectAllButton", this);
    connect(selectAll, &QPushButton::clicked, list_, &QListView::selectAll);
    connect(deselectAll, &QPushButton::clicked, list_, &QListView::clearSelection);

    auto* selectionRow = new QHBoxLayout;
    selectionRow->addWidget(selectAll);
    selectionRow->addWidget(deselectAll);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(caption);
    listColumn->addWidget(list_, 1);
    listColumn->addLayout(selectionRow);

    toolColumn_ = new QVBoxLayout;
    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn, 1);
    // The stretch under toolColumn_ keeps the flag rows packed at the top however tall the dialog
    // grows.
    auto* right = new QVBoxLayout;
    right->addLayout(toolColumn_);
    right->addStretch(1);
    columns->addLayout(right);

    auto* ok = dialogButton(tr("OK"), "okButton", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(foot);
    resize(560, 440);
}

void MassFlagDialog::addFlagRow(MassFlagField field, const QString& caption, const QString& name) {
    auto* flags = new ChoiceBox(caption, this);
    flags->setObjectName(name + "FlagCombo");
    for (const FlagEntry& entry : massFlagTable(field))
        flags->addItem(vocabularyText(entry.name));
    // Starts with no entry chosen, so currentIndex stays -1 until the builder picks a flag.
    flags->setCurrentIndex(-1);
    flags->setSizeAdjustPolicy(QComboBox::AdjustToContents); // no flag name is cut off
    auto* add = dialogButton(tr("Add flag"), name + "AddFlagButton", this);
    auto* remove = dialogButton(tr("Remove flag"), name + "RemoveFlagButton", this);
    // field and flags are captured by value, so each row's buttons act on their own drop-down and
    // field.
    connect(add, &QPushButton::clicked, this, [=, this] { changeFlag(field, flags, true); });
    connect(remove, &QPushButton::clicked, this, [=, this] { changeFlag(field, flags, false); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    toolColumn_->addWidget(flags->label());
    toolColumn_->addWidget(flags);
    toolColumn_->addLayout(buttons);
    toolColumn_->addSpacing(12);
}

std::vector<int> MassFlagDialog::selectedRecords() const {
    std::vector<int> selected;
    // Rows that the model maps to a negative record are left out.
    for (const QModelIndex& row : list_->selectionModel()->selectedRows())
        if (const int record = records_->recordAt(row.row()); record >= 0)
            selected.push_back(record);
    // selectedRows comes in no set order, so the result is sorted: picking record 5 and then
    // record 2 gives [2, 5].
    std::sort(selected.begin(), selected.end());
    return selected;
}

void MassFlagDialog::changeFlag(MassFlagField field, const ChoiceBox* flags, bool add) {
    // The drop-down position is the bit number.
    const int bit = flags->currentIndex();
    // The selection is taken once, before the edit, so the lambda works on a fixed list.
    const std::vector<int> selected = selectedRecords();
    // add chooses between the two recorded calls, and whichever one runs, its result is what the
    // lambda returns to edit.
    document_.edit(windowTitle(), [&](EditRecorder& recorder) {
        return add ? recorded::addMassFlag(recorder, field, bit, selected)
                   : recorded::removeMassFlag(recorder, field, bit, selected);
    });
}

} // namespace area
