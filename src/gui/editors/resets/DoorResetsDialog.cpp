/*
 * Lists the lines from doorResetLines and edits the selected one through four state radios and a
 * comment. Picking another row stores the form on show before the new row is shown, and accept
 * stores it one last time. A store can add or remove a reset entry, which shifts the lines.
 * storeSelected therefore rebuilds lines_, finds the wanted door again and refills the list.
 * selected_ indexes lines_ and is -1 when nothing is on show.
 */
#include "gui/editors/resets/DoorResetsDialog.h"

#include "gui/base/FieldText.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/RowOnShow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

namespace {
// Object names of the state radios in button-id order. This array needs as many entries as
// kDoorResetStateNames.
constexpr std::array<const char*, 4> kStateButtonNames = {"doorOpenRadio", "doorClosedRadio",
                                                          "doorLockedRadio", "doorNoResetRadio"};
} // namespace

DoorResetsDialog::DoorResetsDialog(AreaModel& model, bool /*unsafeMode: no vnum is typed here*/,
                                   Interaction& /*interaction: nothing here is refused*/,
                                   QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName("doorResetsDialog");
    setWindowTitle(tr("Door resets"));
    list_ = new QListWidget(this);
    list_->setObjectName("doorList");
    list_->setUniformItemSizes(true);
    auto* listLabel = new QLabel(tr("&Door to reset:"), this);
    listLabel->setBuddy(list_);

    states_ = new QGroupBox(this);
    states_->setObjectName("doorStateGroup");
    stateButtons_ = new QButtonGroup(this);
    auto* stateColumn = new QVBoxLayout(states_);
    for (std::size_t i = 0; i < kDoorResetStateNames.size(); ++i) {
        const std::string_view name = kDoorResetStateNames[i];
        auto* button = new QRadioButton(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), states_);
        button->setObjectName(kStateButtonNames[i]);
        // The id is the index into kDoorResetStateNames, and typedForm returns it as the state.
        stateButtons_->addButton(button, static_cast<int>(i));
        stateColumn->addWidget(button);
    }
    comment_ = new QLineEdit(this);
    comment_->setObjectName("commentEdit");
    auto* commentLabel = new QLabel(tr("&Comment:"), this);
    commentLabel->setBuddy(comment_);

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(list_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(states_);
    right->addWidget(commentLabel);
    right->addWidget(comment_);
    right->addStretch(1);
    layOutListDialog(this, left, right);
    resize(520, 380);

    connect(list_, &QListWidget::currentRowChanged, this, &DoorResetsDialog::doorPicked);
    keepRowOnShow(*list_, [this] { return selected_; });
    // Whether the comment is enabled depends on the checked state, so it is worked out again on
    // every toggle.
    connect(stateButtons_, &QButtonGroup::idToggled, this, [this] { updateCommentEnabled(); });

    lines_ = doorResetLines(model_);
    fillList();
    showSelected();
}

void DoorResetsDialog::fillList() {
    // Blocked so that clearing the list and setting the row do not reach doorPicked and store
    // again.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const DoorResetLine& line : lines_)
        list_->addItem(fieldText(line.text));
    list_->setCurrentRow(selected_);
}

DoorResetForm DoorResetsDialog::typedForm() const {
    DoorResetForm form;
    const int checked = stateButtons_->checkedId();
    // No button is checked when showSelected has unchecked them all. That case is read as "does
    // not reset".
    form.state = checked < 0 ? kDoorDoesNotReset : checked;
    form.comment = modelText(comment_->text());
    return form;
}

void DoorResetsDialog::showSelected() {
    const bool any = selected_ >= 0;
    const DoorResetForm form =
        any ? showDoorReset(model_, lines_[static_cast<std::size_t>(selected_)]) : DoorResetForm{};
    {
        const QSignalBlocker block(stateButtons_);
        // An exclusive group will not let its checked button be unchecked. Exclusivity is turned
        // off so that every button can be cleared when nothing is selected.
        stateButtons_->setExclusive(false);
        for (QAbstractButton* button : stateButtons_->buttons())
            button->setChecked(any && stateButtons_->id(button) == form.state);
        stateButtons_->setExclusive(true);
    }
    comment_->setText(any ? fieldText(form.comment) : QString());
    states_->setEnabled(any);
    updateCommentEnabled();
}

void DoorResetsDialog::updateCommentEnabled() {
    // A comment lives on an entry: a door that does not reset has none to keep it, unless its
    // entry holds a state of another tool, which stays as it is.
    bool entryKept = false;
    // Only with "does not reset" checked: the comment stays usable if the line has an entry
    // (resetIndex >= 0) whose stored state is also "does not reset".
    if (selected_ >= 0 && stateButtons_->checkedId() == kDoorDoesNotReset) {
        const DoorResetLine& line = lines_[static_cast<std::size_t>(selected_)];
        entryKept = line.resetIndex >= 0 && showDoorReset(model_, line).state == kDoorDoesNotReset;
    }
    comment_->setEnabled(selected_ >= 0 &&
                         (stateButtons_->checkedId() != kDoorDoesNotReset || entryKept));
}

int DoorResetsDialog::storeSelected(int keep) {
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= lines_.size())
        return keep;
    const DoorResetLine stored = lines_[static_cast<std::size_t>(selected_)];
    const std::size_t entriesBefore = model_.doorResets.size();
    const DoorResetStoreOutcome outcome = storeDoorReset(model_, stored, typedForm());
    if (!outcome.entriesChanged)
        return keep;

    // Entries after a removed one move up; an added one goes to the end.
    const int erased = model_.doorResets.size() < entriesBefore ? stored.resetIndex : -1;
    const DoorResetLine target =
        keep >= 0 ? lines_[static_cast<std::size_t>(keep)] : DoorResetLine{};
    int targetEntry = target.resetIndex;
    // With entry 2 removed, a target at entry 5 becomes 4, and a target at entry 2 becomes -1,
    // which means it is gone.
    if (erased >= 0 && targetEntry > erased)
        --targetEntry;
    else if (erased >= 0 && targetEntry == erased)
        targetEntry = -1;

    lines_ = doorResetLines(model_);
    int found = -1;
    // A keep of -1 skips the search, so the result is -1.
    for (std::size_t i = 0; keep >= 0 && found < 0 && i < lines_.size(); ++i) {
        const DoorResetLine& line = lines_[i];
        // A door line is found again by its direction and room vnum, which survive the rebuild. A
        // line without a door is found only by its entry number.
        const bool same = target.isDoor ? line.isDoor && line.direction == target.direction &&
                                              line.roomVnum == target.roomVnum
                                        : targetEntry >= 0 && line.resetIndex == targetEntry;
        if (same)
            found = static_cast<int>(i);
    }
    selected_ = found;
    fillList();
    return found;
}

void DoorResetsDialog::doorPicked(int row) {
    // Ignores -1 (the list cleared) and picking the row already on show.
    if (row < 0 || row == selected_)
        return;
    // The store may move the picked row, so selected_ takes the row where that door now sits, or
    // -1.
    selected_ = storeSelected(row);
    {
        const QSignalBlocker block(list_);
        // Blocked so that moving the current row does not call doorPicked again.
        list_->setCurrentRow(selected_);
    }
    showSelected();
}

void DoorResetsDialog::accept() {
    // Nothing has to be found after this store, so -1 is passed as the row to keep.
    storeSelected(-1);
    QDialog::accept();
}

} // namespace area
