/*
 * Runs the randomized exits dialog: one list entry per room, with the number of that room's exits
 * to shuffle as the only editable field. The index of the entry on show lives in
 * model_.currentRandomExitReset. Picking a row stores the typed number into the old entry through
 * storeSelected before the new entry is shown, and a refused number keeps the list on the old row.
 * Additions and removals go straight to the model and patch the list item by item with signals
 * blocked.
 */
#include "gui/editors/resets/RandomExitResetsDialog.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/editors/resets/ResetDialogSupport.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

RandomExitResetsDialog::RandomExitResetsDialog(AreaModel& model, bool unsafeMode,
                                               Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), interaction_(interaction) {
    setObjectName("randomExitResetsDialog");
    setWindowTitle(tr("Randomized exits"));
    room_ = new VnumChoiceBox(tr("&Room to randomize exits:"), roomVnumChoices(model_), unsafeMode,
                              this);
    room_->setObjectName("roomCombo");
    auto* add = dialogButton(tr("&Add"), "addButton", this);
    roomName_ = new QLabel(this);
    roomName_->setObjectName("roomNameLabel");
    roomName_->setTextFormat(Qt::PlainText);
    list_ = new QListWidget(this);
    list_->setObjectName("resetList");
    list_->setUniformItemSizes(true);
    remove_ = dialogButton(tr("Re&move"), "removeButton", this);
    exitCount_ = new QLineEdit(this);
    exitCount_->setObjectName("exitCountEdit");
    makeNumberField(exitCount_, NumberTyping::Checked);
    exitCount_->setToolTip(tr("The exits from north (0) on that are shuffled: 6 takes all six"));
    // The field had no caption, which left builders guessing what the number means.
    auto* exitCountLabel = new QLabel(tr("&Number of exits to shuffle:"), this);
    exitCountLabel->setBuddy(exitCount_);

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(room_, 1);
    addRow->addWidget(add);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(exitCountLabel);
    countRow->addWidget(exitCount_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(room_->label());
    layout->addLayout(addRow);
    layout->addWidget(roomName_);
    layout->addWidget(list_, 1);
    layout->addWidget(remove_);
    layout->addLayout(countRow);
    layout->addWidget(new OkCancelRow(this, "okButton", "cancelButton"));
    resize(360, 420);

    connect(room_, &VnumChoiceBox::vnumChanged, this, [this](const QString& vnum) {
        roomName_->setText(fieldText(roomNameLabel(model_, modelText(vnum))));
    });
    connect(add, &QPushButton::clicked, this, &RandomExitResetsDialog::add);
    // Return in the room choice adds the room, just as the Add button does.
    addOnReturn(*room_, [this] { this->add(); });
    connect(list_, &QListWidget::currentRowChanged, this, &RandomExitResetsDialog::entryPicked);
    keepRowOnShow(*list_, [this] { return model_.currentRandomExitReset; });
    connect(remove_, &QPushButton::clicked, this, &RandomExitResetsDialog::removeEntry);

    // The index lives in the model and outlives the dialog, so it is cleared first; every visit
    // opens with no entry chosen and the number field disabled.
    model_.currentRandomExitReset = -1;
    fillList();
    showSelected();
}

void RandomExitResetsDialog::fillList() {
    // Blocked so that rebuilding the list does not reach entryPicked and store into an entry.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& text : randomExitListTexts(model_))
        list_->addItem(fieldText(text));
    list_->setCurrentRow(model_.currentRandomExitReset);
}

void RandomExitResetsDialog::showSelected() {
    const int index = model_.currentRandomExitReset;
    // With no entry (-1), the number is emptied, and both the number field and Remove are
    // disabled.
    const bool any = index >= 0;
    if (any) {
        const RandomExitView view = showRandomExitReset(model_, index);
        exitCount_->setText(fieldText(view.exitCount));
        roomName_->setText(fieldText(view.roomName));
    } else {
        exitCount_->clear();
    }
    exitCount_->setEnabled(any);
    remove_->setEnabled(any);
}

bool RandomExitResetsDialog::storeSelected() {
    const int index = model_.currentRandomExitReset;
    // No entry chosen means nothing to store, which counts as success.
    if (index < 0)
        return true;
    const ResetStoreOutcome outcome =
        storeRandomExitReset(model_, index, modelText(exitCount_->text()));
    if (outcome.status != ResetStoreStatus::Invalid)
        return true;
    showResetMessage(interaction_, resetStoreMessage(outcome));
    exitCount_->setFocus();
    // The refused number is selected in the focused field, so the builder's next keystrokes
    // replace it.
    exitCount_->selectAll();
    return false;
}

void RandomExitResetsDialog::add() {
    const ResetAddOutcome outcome = addRandomExitReset(model_, modelText(room_->vnum()));
    // On success only the new entry's text, the last of the list texts, is appended, and the room
    // choice is cleared for the next addition.
    if (outcome.status == ResetAddStatus::Added) {
        {
            const QSignalBlocker block(list_);
            list_->addItem(fieldText(randomExitListTexts(model_).back()));
        }
        room_->clearChoice();
        return;
    }
    showResetMessage(interaction_, resetAddMessage(ResetKind::RandomExit, outcome.status));
    // Take the builder to the room's entry, where its number can be changed.
    if (outcome.status == ResetAddStatus::AlreadyExists)
        list_->setCurrentRow(outcome.index);
}

void RandomExitResetsDialog::entryPicked(int row) {
    // Negative rows (from an emptied list) and the row already on show are ignored.
    if (row < 0 || row == model_.currentRandomExitReset)
        return;
    if (!storeSelected()) {
        // The list goes back to the entry whose refused number is still on show.
        showRow(*list_, model_.currentRandomExitReset);
        return;
    }
    model_.currentRandomExitReset = row;
    showSelected();
}

void RandomExitResetsDialog::removeEntry() {
    const int index = model_.currentRandomExitReset;
    // Unless the core reports the entry removed, nothing in the dialog changes.
    if (removeRandomExitReset(model_, index) != ResetRemoveStatus::Removed)
        return;
    {
        const QSignalBlocker block(list_);
        // takeItem hands the item to the caller, so it is deleted here; the list and the model
        // share row indexes.
        delete list_->takeItem(index);
        list_->setCurrentRow(-1);
    }
    roomName_->clear();
    showSelected();
}

void RandomExitResetsDialog::accept() {
    // OK stores the number on show first and keeps the dialog open when the store is refused.
    if (!storeSelected())
        return;
    model_.currentRandomExitReset = -1;
    QDialog::accept();
}

void RandomExitResetsDialog::reject() {
    // Cancel drops the typed number without storing it, while entries added or removed stay; both
    // ways out clear the index, so the next visit starts with no entry.
    model_.currentRandomExitReset = -1;
    QDialog::reject();
}

} // namespace area
