#include "gui/editors/rooms/RoomPanel.h"

#include "core/editing/DoorEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/model/TextNumber.h"
#include "gui/app/FieldText.h"
#include "gui/app/Interaction.h"
#include "gui/editors/rooms/AlignmentRestrictionsDialog.h"
#include "gui/editors/rooms/ClassRestrictionsDialog.h"
#include "gui/editors/rooms/DoorDialog.h"
#include "gui/editors/rooms/DoorsGroup.h"
#include "gui/editors/rooms/ExtraDescriptionsDialog.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagCheckBoxes.h"
#include "gui/widgets/VnumListColumn.h"

#include <QLabel>
#include <QLineEdit>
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
    column_->markRecord(session_.model.currentRoom);
    setRoomControlsEnabled(false);
    // Until a room is picked there is nothing to wrap or to pick a direction for; "Remove"
    // later disables the room's controls but leaves these two as they are.
    description_->wrapOnButton()->setEnabled(false);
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

void RoomPanel::storeCurrentRoom() {
    RoomFields fields;
    fields.name = modelText(nameField_->text());
    fields.description = description_->modelText();
    fields.sector = sectorBox_->value();
    area::storeCurrentRoom(session_, fields);
    if (hasCurrentRoom()) // the list shows the name
        column_->records().recordChanged(session_.model.currentRoom);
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
    column_->markRecord(model.currentRoom);
    setRoomControlsEnabled(true);
    roomLabel_->setText(fieldText(room.vnum));
    nameField_->setText(fieldText(room.name));
    description_->showText(room.description);
    sectorBox_->showValue(leadingInt(room.sector));
    flagBoxes_->showBits(room.roomFlagBits);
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
    description_->clear();
    nameField_->clear();
    sectorBox_->setCurrentIndex(0);
    doors_->showExits(nullptr);
    extrasButton_->setText(tr("Extra descriptions"));
}

void RoomPanel::setRoomControlsEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             description_->textField(), nameField_, sectorBox_, extrasButton_, alignmentButton_,
             classButton_, description_->format2Button(), description_->format1Button(),
             description_->wrapOffButton(), removeButton_, flagBoxes_})
        widget->setEnabled(enabled);
    doors_->setCommandsEnabled(enabled);
    if (enabled) {
        description_->wrapOnButton()->setEnabled(true);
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
    if (result.status == AddRoomStatus::Added)
        column_->records().recordsInserted(result.index);
    else
        column_->records().recordChanged(result.index);
    return true;
}

void RoomPanel::addAndEdit() {
    addTypedRoom();
    // Whether just added or already there, the builder wants to edit that room now.
    const int row = findRoom(session_.model, cleanVnum(modelText(vnumField_->text())));
    if (row < 0)
        return;
    if (row == column_->currentRecord())
        selectRoomRow(row); // no row change to report: the renamed placeholder
    else
        column_->pickRecord(row);
}

void RoomPanel::removeSelectedRoom() {
    const int row = column_->currentRecord();
    if (!removeRoom(session_.model, row))
        return;
    session_.askSaveOnClose = true;
    column_->records().recordsRemoved(row);
    column_->markRecord(-1);
    clearForm();
    setRoomControlsEnabled(false);
}

void RoomPanel::flagBoxClicked() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    setRoomFlagsFromBoxes(model.rooms[model.currentRoom], flagBoxes_->checkedBits());
    session_.askSaveOnClose = true;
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
    const std::size_t roomsBefore = session_.model.rooms.size();
    const int created = applyDoorResult(session_, result);
    // A new area's placeholder room may take the vnum instead of a room being added.
    if (created >= 0 && session_.model.rooms.size() > roomsBefore)
        column_->records().recordsInserted(created);
    else if (created >= 0)
        column_->records().recordChanged(created);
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
    const std::size_t roomsBefore = session_.model.rooms.size();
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
    // The room at the other end is now current; it is new when the area grew.
    if (session_.model.rooms.size() > roomsBefore)
        column_->records().recordsInserted(session_.model.currentRoom);
    else
        column_->records().recordChanged(session_.model.currentRoom);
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

// The Explorer's "edit" command leaves the room it stands in as the jump target.
void RoomPanel::openJumpTarget() {
    if (session_.roomJumpTarget.empty())
        return;
    const std::string target = session_.roomJumpTarget;
    session_.roomJumpTarget.clear();
    session_.explorerRoom.clear();
    const int row = findRoom(session_.model, target);
    if (row >= 0)
        column_->pickRecord(row);
}

} // namespace area
