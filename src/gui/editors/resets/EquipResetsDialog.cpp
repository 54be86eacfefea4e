/*
 * Edits the equipment entries of the mob reset at index mobReset_. Add and Remove call
 * addEquipReset and removeEquipReset at once and change the list in place. The wear position and
 * reboot-only flag of the selected row are written by storeSelected when another row is picked and
 * on accept. showSelected fills the right-hand controls from showEquipReset. selected_ is the row
 * on show, or -1, and reject drops it without storing.
 */
#include "gui/editors/resets/EquipResetsDialog.h"

#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/editors/resets/ResetDialogSupport.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

namespace {
// Number of named positions. The combo index equal to this count is the extra item for a stored
// location without a name.
constexpr int kListedWearPositions = static_cast<int>(kWearPositionNames.size());
} // namespace

EquipResetsDialog::EquipResetsDialog(AreaModel& model, int mobReset, bool typingAllowed,
                                     Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), mobReset_(mobReset), interaction_(interaction) {
    setObjectName("equipResetsDialog");
    setWindowTitle(tr("Object resets"));

    const MobResetView owner = showMobReset(model_, mobReset_);
    auto* ownerLabel = descriptionLabel("mobLabel", this);
    // The owner label gets its text only when mobReset_ indexes an existing mob reset.
    if (mobReset_ >= 0 && static_cast<std::size_t>(mobReset_) < model_.mobResets.size())
        ownerLabel->setText(
            tr("Objects for mob %1: %2")
                .arg(toQString(model_.mobResets[static_cast<std::size_t>(mobReset_)].mobVnum),
                     toQString(owner.mobileDescription)));

    object_ = new VnumChoiceBox(tr("&Select object to load:"), objectVnumChoices(model_),
                                typingAllowed, this);
    object_->setObjectName("objectCombo");
    auto* addButton = dialogButton(tr("&Add"), "addButton", this);
    objectDescription_ = descriptionLabel("objectDescriptionLabel", this);
    list_ = new QListWidget(this);
    list_->setObjectName("equipList");
    remove_ = dialogButton(tr("&Remove"), "removeButton", this);

    wear_ = new QComboBox(this);
    wear_->setObjectName("wearCombo");
    // One more than the names, so the extra item fits without scrolling.
    wear_->setMaxVisibleItems(kListedWearPositions + 1);
    for (std::string_view name : kWearPositionNames)
        wear_->addItem(toQString(name));
    rebootOnly_ = new QCheckBox(tr("Make item reboot &only"), this);
    rebootOnly_->setObjectName("rebootOnlyCheck");
    rebootNote_ = new QLabel(
        tr("(Wear position ignored if reboot only - item will load in inventory)"), this);
    rebootNote_->setObjectName("rebootOnlyNote");
    rebootNote_->setWordWrap(true);

    auto* left = new QVBoxLayout;
    left->addWidget(object_->label());
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(object_, 1);
    addRow->addWidget(addButton);
    left->addLayout(addRow);
    left->addWidget(objectDescription_);
    left->addWidget(list_, 1);
    left->addWidget(remove_);

    auto* wearForm = new QFormLayout;
    wearForm->addRow(tr("&Wear position:"), wear_);
    auto* right = new QVBoxLayout;
    right->addLayout(wearForm);
    right->addWidget(rebootOnly_);
    right->addWidget(rebootNote_);
    right->addStretch(1);

    layOutListDialog(this, left, right);
    // Puts the owner label above everything layOutListDialog placed. The cast takes the dialog's
    // layout to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, ownerLabel);
    resize(520, 380);

    connect(object_, &VnumChoiceBox::vnumChanged, this, &EquipResetsDialog::objectChosen);
    connect(addButton, &QPushButton::clicked, this, &EquipResetsDialog::add);
    // Return in the object box adds, just as the button does.
    addOnReturn(*object_, [this] { this->add(); });
    connect(list_, &QListWidget::currentRowChanged, this, &EquipResetsDialog::objectPicked);
    keepRowOnShow(*list_, [this] { return selected_; });
    connect(remove_, &QPushButton::clicked, this, &EquipResetsDialog::removeObject);

    fillList();
    showSelected();
}

void EquipResetsDialog::fillList() {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& text : equipResetListTexts(model_, mobReset_))
        list_->addItem(toQString(text));
    list_->setCurrentRow(selected_);
}

EquipResetForm EquipResetsDialog::typedForm() const {
    // The entry after the list's names stands for a stored location they do not name: kept.
    const int position = wear_->currentIndex();
    // With N names, index N (the extra item) gives -1, which keeps the stored location. Index -1
    // (nothing current) is below N and also passes -1.
    return {position < kListedWearPositions ? position : -1, rebootOnly_->isChecked()};
}

void EquipResetsDialog::showSelected() {
    const bool any = selected_ >= 0;
    const EquipResetView view = showEquipReset(model_, mobReset_, selected_);
    // Drops the extra item left by a previously shown row, so at most one ever follows the names.
    while (wear_->count() > kListedWearPositions)
        wear_->removeItem(wear_->count() - 1);
    if (any && view.form.wearPosition < 0) {
        // A location the list has no name for is shown as stored, greyed, and kept.
        wear_->addItem(toQString(view.wearText));
        // Drawn in the disabled text colour, to set it apart from the list's own choices.
        wear_->setItemData(kListedWearPositions,
                           palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
        wear_->setCurrentIndex(kListedWearPositions);
    } else {
        wear_->setCurrentIndex(any ? view.form.wearPosition : -1);
    }
    rebootOnly_->setChecked(any && view.form.rebootOnly);
    {
        const QSignalBlocker block(object_);
        // Blocked so that objectChosen does not run. The description is set from the view right
        // after.
        object_->clearChoice();
    }
    objectDescription_->setText(toQString(view.objectDescription));
    for (QWidget* control :
         std::initializer_list<QWidget*>{wear_, rebootOnly_, rebootNote_, remove_})
        control->setEnabled(any);
}

void EquipResetsDialog::storeSelected() {
    if (selected_ < 0)
        return;
    // Nothing of this form can be refused: a choice of the list or the text as stored.
    storeEquipReset(model_, mobReset_, selected_, typedForm());
}

void EquipResetsDialog::objectChosen(const QString& vnum) {
    objectDescription_->setText(toQString(objectDescriptionLabel(model_, toBytes(vnum))));
}

void EquipResetsDialog::add() {
    const ResetAddOutcome outcome = addEquipReset(model_, mobReset_, toBytes(object_->vnum()));
    // A message means the add did not go through as asked, so the list is left as it is.
    if (const auto message = resetAddMessage(ResetKind::Equipment, outcome.status)) {
        interaction_.message(toQString(message->text), toQString(message->caption));
        return;
    }
    if (outcome.status != ResetAddStatus::Added)
        return;
    // Appends only the text at the index the add reports, instead of refilling the whole list.
    list_->addItem(
        toQString(equipResetListTexts(model_, mobReset_)[static_cast<std::size_t>(outcome.index)]));
    object_->clearChoice();
}

void EquipResetsDialog::objectPicked(int row) {
    // Ignores a repeat of the current row. A row of -1, from a cleared list, leaves nothing on
    // show.
    if (row == selected_)
        return;
    // Must come before selected_ changes, because storeSelected writes to the row selected_ names.
    storeSelected();
    selected_ = row;
    showSelected();
}

void EquipResetsDialog::removeObject() {
    const int row = selected_;
    if (removeEquipReset(model_, mobReset_, row) != ResetRemoveStatus::Removed)
        return;
    // Rows after the removed one move up, so no row stays selected.
    selected_ = -1;
    {
        const QSignalBlocker block(list_);
        // Blocked so that taking the item and clearing the row do not reach objectPicked, which
        // would store into a removed row.
        delete list_->takeItem(row);
        list_->setCurrentRow(-1);
    }
    showSelected();
}

void EquipResetsDialog::accept() {
    storeSelected();
    selected_ = -1;
    QDialog::accept();
}

void EquipResetsDialog::reject() {
    // The form on show is not stored. Adds and removes made earlier remain in the model.
    selected_ = -1;
    QDialog::reject();
}

} // namespace area
