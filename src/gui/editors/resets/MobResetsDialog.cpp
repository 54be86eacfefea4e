/*
 * Edits the area's mob reset entries. The row picked in the list is written to
 * model_.currentMobReset, which is set to -1 on opening, accept and reject. Add and Remove change
 * the model at once. Room, population limit and comment of the entry on show are stored on picking
 * another entry, before opening the object dialog, and on accept. A refused store shows a message
 * and keeps that entry on show. shown_ holds the form as last shown or stored, and typedForm
 * passes it alongside the typed text.
 */
#include "gui/editors/resets/MobResetsDialog.h"

#include "core/Settings.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/editors/resets/EquipResetsDialog.h"
#include "gui/editors/resets/ResetDialogSupport.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

MobResetsDialog::MobResetsDialog(AreaModel& model, const SettingsStore& settings,
                                 Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), settings_(settings), interaction_(interaction) {
    setObjectName("mobResetsDialog");
    setWindowTitle(tr("Mob and object resets"));
    const bool typingAllowed = isUnsafeMode(settings_);
    // Cleared before the first fill, so the dialog opens with no entry on show.
    model_.currentMobReset = -1;

    // Only the room may be typed in unsafe mode: the entry's mobile is always picked.
    mob_ = new VnumChoiceBox(tr("&Select mob:"), mobileVnumChoices(model_), false, this);
    mob_->setObjectName("mobCombo");
    auto* addButton = dialogButton(tr("&Add"), "addButton", this);
    mobDescription_ = descriptionLabel("mobDescriptionLabel", this);
    list_ = new QListWidget(this);
    list_->setObjectName("mobResetList");
    remove_ = dialogButton(tr("&Remove"), "removeButton", this);

    room_ =
        new VnumChoiceBox(tr("Room to &load in:"), roomVnumChoices(model_), typingAllowed, this);
    room_->setObjectName("roomCombo");
    roomName_ = descriptionLabel("roomNameLabel", this);
    limit_ = new QLineEdit(this);
    limit_->setObjectName("limitEdit");
    makeNumberField(limit_, NumberTyping::Checked);
    comment_ = new QLineEdit(this);
    comment_->setObjectName("commentEdit");
    editObjects_ = dialogButton(tr("Add/edit &objects"), "editObjectsButton", this);

    auto* left = new QVBoxLayout;
    left->addWidget(mob_->label());
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(mob_, 1);
    addRow->addWidget(addButton);
    left->addLayout(addRow);
    left->addWidget(mobDescription_);
    left->addWidget(list_, 1);
    left->addWidget(remove_);

    auto* form = new QFormLayout;
    form->addRow(room_->label(), room_);
    form->addRow(QString(), roomName_);
    form->addRow(tr("Mob &population limit:"), limit_);
    form->addRow(tr("&Comment:"), comment_);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(editObjects_, 0, Qt::AlignLeft);
    right->addStretch(1);

    layOutListDialog(this, left, right);
    resize(560, 420);

    connect(mob_, &VnumChoiceBox::vnumChanged, this, &MobResetsDialog::mobChosen);
    connect(addButton, &QPushButton::clicked, this, &MobResetsDialog::add);
    addOnReturn(*mob_, [this] { this->add(); });
    connect(list_, &QListWidget::currentRowChanged, this, &MobResetsDialog::entryPicked);
    keepRowOnShow(*list_, [this] { return selected(); });
    connect(remove_, &QPushButton::clicked, this, &MobResetsDialog::removeEntry);
    connect(room_, &VnumChoiceBox::vnumChanged, this, &MobResetsDialog::roomChosen);
    connect(editObjects_, &QPushButton::clicked, this, &MobResetsDialog::editObjects);

    fillList();
    showSelected();
}

void MobResetsDialog::fillList() {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& text : mobResetListTexts(model_))
        list_->addItem(toQString(text));
    list_->setCurrentRow(selected());
}

MobResetForm MobResetsDialog::typedForm() const {
    // Each field is given its typed value and the value shown_ holds for it.
    return {chosenVnum(*room_, shown_.room), keptText(limit_->text(), shown_.limit),
            keptText(comment_->text(), shown_.comment)};
}

void MobResetsDialog::showSelected() {
    const MobResetView view = showMobReset(model_, selected());
    // Kept for typedForm, so the form that goes back to storeMobReset can be set against what was
    // shown.
    shown_ = view.form;
    const bool any = selected() >= 0;
    {
        // Showing an entry is no choice of the builder's: the labels come from the view.
        const QSignalBlocker blockMob(mob_);
        const QSignalBlocker blockRoom(room_);
        // Clears the mob picker, which only serves adding entries and is not part of the entry on
        // show.
        mob_->clearChoice();
        room_->showVnum(toQString(view.form.room));
    }
    mobDescription_->setText(toQString(view.mobileDescription));
    roomName_->setText(toQString(view.roomName));
    limit_->setText(toQString(view.form.limit));
    comment_->setText(toQString(view.form.comment));
    // With nothing selected, the entry's fields and the buttons that act on it are disabled.
    for (QWidget* control :
         std::initializer_list<QWidget*>{room_, limit_, comment_, remove_, editObjects_})
        control->setEnabled(any);
}

bool MobResetsDialog::storeSelected() {
    if (selected() < 0)
        return true;
    const ResetStoreOutcome outcome = storeMobReset(model_, selected(), typedForm());
    if (const auto message = resetStoreMessage(outcome)) {
        interaction_.message(toQString(message->text), toQString(message->caption));
        return false;
    }
    // Read back after a successful store, so shown_ matches what the model now holds.
    shown_ = showMobReset(model_, selected()).form;
    return true;
}

void MobResetsDialog::mobChosen(const QString& vnum) {
    mobDescription_->setText(toQString(mobileDescriptionLabel(model_, toBytes(vnum))));
}

void MobResetsDialog::roomChosen(const QString& vnum) {
    roomName_->setText(toQString(roomNameLabel(model_, toBytes(vnum))));
}

void MobResetsDialog::add() {
    const ResetAddOutcome outcome = addMobReset(model_, toBytes(mob_->vnum()));
    if (const auto message = resetAddMessage(ResetKind::Mob, outcome.status)) {
        interaction_.message(toQString(message->text), toQString(message->caption));
        return;
    }
    if (outcome.status != ResetAddStatus::Added)
        return;
    list_->addItem(toQString(mobResetListTexts(model_)[static_cast<std::size_t>(outcome.index)]));
    mob_->clearChoice();
}

void MobResetsDialog::entryPicked(int row) {
    if (row == selected())
        return;
    if (!storeSelected()) {
        // The refused entry stays on show so the builder can mend it.
        showRow(*list_, selected());
        return;
    }
    // Set only after the old entry was stored, because storeSelected works on the entry currently
    // selected.
    model_.currentMobReset = row;
    showSelected();
}

void MobResetsDialog::removeEntry() {
    const int row = selected();
    if (removeMobReset(model_, row) != ResetRemoveStatus::Removed)
        return;
    {
        const QSignalBlocker block(list_);
        delete list_->takeItem(row);
        // Blocked so that removing the item and clearing the row do not reach entryPicked, which
        // would store first.
        list_->setCurrentRow(-1);
    }
    showSelected();
}

void MobResetsDialog::editObjects() {
    // The entry is stored before the object dialog opens. A refused store keeps the object dialog
    // closed.
    if (selected() < 0 || !storeSelected())
        return;
    // Read at each opening, as the switch may change while the program runs.
    EquipResetsDialog dialog(model_, selected(), isUnsafeMode(settings_), interaction_, this);
    // Modal. The object dialog writes its adds, removes and stores straight into model_.
    dialog.exec();
}

void MobResetsDialog::accept() {
    // A refused store keeps the dialog open on the entry.
    if (!storeSelected())
        return;
    model_.currentMobReset = -1;
    QDialog::accept();
}

void MobResetsDialog::reject() {
    // Unstored edits on show are dropped. Entries already added or removed remain in the model.
    model_.currentMobReset = -1;
    QDialog::reject();
}

} // namespace area
