#include "gui/editors/rooms/RoomPanel.h"

#include "core/editing/DoorEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"
#include "core/tools/DescriptionFormatter.h"
#include "gui/app/FieldText.h"
#include "gui/app/Interaction.h"
#include "gui/editors/rooms/AlignmentRestrictionsDialog.h"
#include "gui/editors/rooms/ClassRestrictionsDialog.h"
#include "gui/editors/rooms/DoorDialog.h"
#include "gui/editors/rooms/DoorsGroup.h"
#include "gui/editors/rooms/ExtraDescriptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace area {

namespace {
const QString kNoDirection = QStringLiteral("Please select a direction");
const QString kNoDirectionCaption = QStringLiteral("No exit selected");
const QString kNoVnum = QStringLiteral("Please enter a room vnum");
const QString kNoVnumCaption = QStringLiteral("No Number");
} // namespace

RoomPanel::RoomPanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Rooms, parent), session_(shell.session()) {
    setObjectName("roomPanel");
    buildLayout();
    connectControls();
    fillList();
    setRoomControlsEnabled(false);
    // Until a room is picked there is nothing to wrap or to pick a direction for; "Remove"
    // later disables the room's controls but leaves these two as they are.
    wrapOnButton_->setEnabled(false);
    doors_->setDirectionsEnabled(false);
    // A room the shell made current (the first one after File > Open) is shown at once: a
    // form left empty would otherwise be stored over it at the next switch.
    if (hasCurrentRoom())
        showCurrentRoom();
    openJumpTarget();
}

RoomPanel::~RoomPanel() = default;

void RoomPanel::inform(const QString& text, const QString& caption) {
    interaction().message(text, caption);
}

bool RoomPanel::hasCurrentRoom() const {
    const AreaModel& model = session_.model;
    return model.currentRoom >= 0 && model.currentRoom < static_cast<int>(model.rooms.size());
}

// The list mirrors the model's order (vnum-text order), so a row is a room index.
void RoomPanel::fillList() {
    const QSignalBlocker block(roomList_);
    roomList_->clear();
    for (const Room& room : session_.model.rooms)
        roomList_->addItem(fieldText(room.vnum));
    roomList_->setCurrentRow(session_.model.currentRoom);
}

void RoomPanel::storeCurrentRoom() {
    const int position = sectorBox_->currentIndex();
    RoomFields fields;
    fields.name = modelText(nameField_->text());
    fields.description = modelText(descriptionField_->toPlainText());
    fields.sector = position < 0 ? -1 : roomEditorSectors()[position].value;
    area::storeCurrentRoom(session_, fields);
}

void RoomPanel::selectRoomRow(int row) {
    storeCurrentRoom();
    AreaModel& model = session_.model;
    if (row < 0 || row >= static_cast<int>(model.rooms.size()))
        return;
    model.currentRoom = row;
    session_.askSaveOnClose = true;
    showCurrentRoom();
}

void RoomPanel::showCurrentRoom() {
    const AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    const Room& room = model.rooms[model.currentRoom];
    {
        const QSignalBlocker block(roomList_);
        roomList_->setCurrentRow(model.currentRoom);
    }
    setRoomControlsEnabled(true);
    roomLabel_->setText(fieldText(room.vnum));
    nameField_->setText(fieldText(room.name));
    descriptionField_->setPlainText(fieldText(room.description));
    const int sector = leadingInt(room.sector);
    sectorBox_->setCurrentIndex(positionOfValue(roomEditorSectors(), sector));
    const auto flags = roomEditorFlags();
    for (std::size_t i = 0; i < flags.size(); ++i)
        flagBoxes_[i]->setChecked(hasBit(room.roomFlagBits, flags[i].bit));
    doors_->showExits(&room);
    refreshExtrasButton();
}

void RoomPanel::refreshExtrasButton() {
    const AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size())) {
        extrasButton_->setText(tr("Extra descriptions"));
        return;
    }
    const auto count = model.rooms[model.currentRoom].extraDescriptions.size();
    extrasButton_->setText(tr("Extra descriptions (%1)").arg(count));
}

void RoomPanel::clearForm() {
    roomLabel_->clear();
    descriptionField_->clear();
    nameField_->clear();
    sectorBox_->setCurrentIndex(0);
    doors_->showExits(nullptr);
    extrasButton_->setText(tr("Extra descriptions"));
}

void RoomPanel::setRoomControlsEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             descriptionField_, nameField_, sectorBox_, extrasButton_, alignmentButton_,
             classButton_, format2Button_, format1Button_, wrapOffButton_, removeButton_})
        widget->setEnabled(enabled);
    for (QCheckBox* box : flagBoxes_)
        box->setEnabled(enabled);
    doors_->setCommandsEnabled(enabled);
    if (enabled) {
        wrapOnButton_->setEnabled(true);
        doors_->setDirectionsEnabled(true);
    }
}

bool RoomPanel::addTypedRoom() {
    const AddRoomResult result = addRoom(session_.model, modelText(vnumField_->text()));
    switch (result.status) {
    case AddRoomStatus::EmptyVnum:
        inform(kNoVnum, kNoVnumCaption);
        return false;
    case AddRoomStatus::Exists:
        inform(tr("Room exists"), tr("Room exists"));
        return false;
    case AddRoomStatus::Added:
    case AddRoomStatus::RenamedPlaceholder:
        break;
    }
    session_.askSaveOnClose = true;
    fillList();
    return true;
}

void RoomPanel::addAndEdit() {
    addTypedRoom();
    // Whether just added or already there, the builder wants to edit that room now.
    const int row = findRoom(session_.model, cleanVnum(modelText(vnumField_->text())));
    if (row < 0)
        return;
    if (row == roomList_->currentRow())
        selectRoomRow(row); // no row change to report: the renamed placeholder
    else
        roomList_->setCurrentRow(row);
}

void RoomPanel::removeSelectedRoom() {
    const int row = roomList_->currentRow();
    if (!removeRoom(session_.model, row))
        return;
    session_.askSaveOnClose = true;
    fillList();
    clearForm();
    setRoomControlsEnabled(false);
}

void RoomPanel::flagBoxClicked() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    std::vector<int> bits;
    const auto flags = roomEditorFlags();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flagBoxes_[i]->isChecked())
            bits.push_back(flags[i].bit);
    }
    setRoomFlagsFromBoxes(model.rooms[model.currentRoom], bits);
    session_.askSaveOnClose = true;
}

void RoomPanel::formatDescription(int spacing) {
    const std::string formatted =
        area::formatDescription(modelText(descriptionField_->toPlainText()), spacing);
    descriptionField_->setPlainText(fieldText(formatted));
}

void RoomPanel::setWrap(bool on) {
    descriptionField_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void RoomPanel::editDoor() {
    const int direction = doors_->pickedDirection();
    if (direction < 0) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    if (!hasCurrentRoom())
        return;
    storeCurrentRoom();
    session_.roomEditor.currentDirection = direction;
    DoorDialog dialog(session_, interaction(), this);
    const auto result = static_cast<DoorDialogResult>(dialog.exec());
    if (result == DoorDialogResult::Closed)
        return;
    if (result == DoorDialogResult::CreateRoom || result == DoorDialogResult::CreateRoomAndReverse)
        vnumField_->setText(fieldText(session_.roomEditor.pendingRoomVnum));
    applyDoorResult(session_, result);
    fillList();
    showCurrentRoom();
}

void RoomPanel::removeDoor() {
    if (removeExit(session_, doors_->pickedDirection()) == ExitCommandStatus::NoDirection) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    const AreaModel& model = session_.model;
    doors_->showExits(&model.rooms[model.currentRoom]);
}

void RoomPanel::quickExits() {
    storeCurrentRoom();
    switch (quickExit(session_, doors_->pickedDirection(), modelText(vnumField_->text()))) {
    case ExitCommandStatus::NoDirection:
        inform(kNoDirection, kNoDirectionCaption);
        return;
    case ExitCommandStatus::NoVnum:
        inform(kNoVnum, kNoVnumCaption);
        return;
    case ExitCommandStatus::NoRoom:
        return;
    case ExitCommandStatus::Done:
        break;
    }
    fillList();
    showCurrentRoom();
}

void RoomPanel::editExtraDescriptions() {
    storeCurrentRoom();
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    ExtraDescriptionsDialog dialog(model.rooms[model.currentRoom].extraDescriptions, interaction(),
                                   this);
    dialog.exec();
    session_.askSaveOnClose = true;
    refreshExtrasButton();
}

void RoomPanel::editAlignmentRestrictions() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    AlignmentRestrictionsDialog dialog(model.rooms[model.currentRoom], this);
    if (dialog.exec() == QDialog::Accepted)
        session_.askSaveOnClose = true;
}

void RoomPanel::editClassRestrictions() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    ClassRestrictionsDialog dialog(model.rooms[model.currentRoom], this);
    if (dialog.exec() == QDialog::Accepted)
        session_.askSaveOnClose = true;
}

void RoomPanel::selectRecord(int index) {
    if (index >= 0 && index < roomList_->count()) {
        roomList_->setCurrentRow(index);
        roomList_->scrollToItem(roomList_->item(index));
    }
}

// The Explorer's "edit" command leaves the room it stands in as the jump target.
void RoomPanel::openJumpTarget() {
    if (session_.roomJumpTarget.empty())
        return;
    const std::string target = session_.roomJumpTarget;
    session_.roomJumpTarget.clear();
    session_.explorerRoom.clear();
    const int row = findRoom(session_.model, target);
    if (row >= 0)
        roomList_->setCurrentRow(row);
}

} // namespace area
