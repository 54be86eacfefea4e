#include "gui/editors/rooms/RoomPanel.h"

#include "core/editing/DoorEditing.h"
#include "core/editing/ModelChange.h"
#include "core/editing/RoomEditing.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"
#include "core/tools/DescriptionFormatter.h"
#include "gui/app/Document.h"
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

// Before a door or quick exit: the rooms it may change are the current one, the room at the
// other end, and the placeholder room, which a new destination may take over.
void touchDoorRooms(EditRecorder& recorder, const std::string& destination) {
    const AreaModel& model = recorder.model();
    recorder.touchRecord(ModelPart::Rooms, model.currentRoom);
    recorder.touchRecord(ModelPart::Rooms, findLastRoom(model, destination));
    if (!model.rooms.empty() && model.rooms.front().vnum == kPlaceholderRoomVnum)
        recorder.touchRecord(ModelPart::Rooms, 0);
}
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
    document().edit(tr("Edit room"), [&](EditRecorder& recorder) {
        recorder.touchRecord(ModelPart::Rooms, recorder.model().currentRoom);
        area::storeCurrentRoom(recorder.model(), fields);
    });
}

RoomEditorState& RoomPanel::editorState() const {
    return shell().editorState<RoomEditorState>();
}

void RoomPanel::selectRoomRow(int row) {
    storeCurrentRoom();
    AreaModel& model = session_.model;
    if (row < 0 || row >= static_cast<int>(model.rooms.size()))
        return;
    model.currentRoom = row;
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
    const std::string typed = modelText(vnumField_->text());
    const AddRoomResult result = document().edit(tr("Add room"), [&](EditRecorder& recorder) {
        AreaModel& model = recorder.model();
        if (!model.rooms.empty() && model.rooms.front().vnum == kPlaceholderRoomVnum)
            recorder.touchRecord(ModelPart::Rooms, 0);
        const AddRoomResult added = addRoom(model, typed);
        if (added.status == AddRoomStatus::Added)
            recorder.insertedRecord(ModelPart::Rooms, added.index);
        return added;
    });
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
    const bool removed = document().edit(tr("Remove room"), [&](EditRecorder& recorder) {
        recorder.eraseRecord(ModelPart::Rooms, row);
        return removeRoom(recorder.model(), row);
    });
    if (!removed)
        return;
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
    document().edit(tr("Room flags"), [&](EditRecorder& recorder) {
        recorder.touchRecord(ModelPart::Rooms, model.currentRoom);
        setRoomFlagsFromBoxes(model.rooms[model.currentRoom], bits);
    });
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
    RoomEditorState& state = editorState();
    state.currentDirection = direction;
    DoorDialog dialog(session_.model, state, interaction(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DoorForm form = dialog.form();
    const DoorStoreResult stored = document().edit(tr("Door"), [&](EditRecorder& recorder) {
        AreaModel& model = recorder.model();
        touchDoorRooms(recorder, doorDestination(form));
        const std::size_t roomsBefore = model.rooms.size();
        const DoorStoreResult result = storeDoor(model, state, form, dialog.button());
        if (result.status != DoorStoreStatus::Stored)
            return result;
        const int created = applyDoorResult(model, state, result.result);
        if (created >= 0 && model.rooms.size() > roomsBefore)
            recorder.insertedRecord(ModelPart::Rooms, created);
        return result;
    });
    if (stored.result == DoorDialogResult::CreateRoom ||
        stored.result == DoorDialogResult::CreateRoomAndReverse)
        vnumField_->setText(fieldText(state.pendingRoomVnum));
    fillList();
    showCurrentRoom();
}

void RoomPanel::removeDoor() {
    const ExitCommandStatus status =
        document().edit(tr("Remove exit"), [&](EditRecorder& recorder) {
            recorder.touchRecord(ModelPart::Rooms, recorder.model().currentRoom);
            return removeExit(recorder.model(), editorState(), doors_->pickedDirection());
        });
    if (status == ExitCommandStatus::NoDirection) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    const AreaModel& model = session_.model;
    if (hasCurrentRoom())
        doors_->showExits(&model.rooms[model.currentRoom]);
}

void RoomPanel::quickExits() {
    storeCurrentRoom();
    const std::string typed = modelText(vnumField_->text());
    const ExitCommandStatus status =
        document().edit(tr("Quick exits"), [&](EditRecorder& recorder) {
            AreaModel& model = recorder.model();
            const std::string destination = cleanVnum(typed);
            touchDoorRooms(recorder, destination);
            const std::size_t roomsBefore = model.rooms.size();
            const ExitCommandStatus done =
                quickExit(model, editorState(), doors_->pickedDirection(), typed);
            if (model.rooms.size() > roomsBefore)
                recorder.insertedRecord(ModelPart::Rooms, findRoom(model, destination));
            return done;
        });
    switch (status) {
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
    // Additions and removals take effect while the dialog is open: the whole visit is one edit.
    document().edit(tr("Extra descriptions"), [&](EditRecorder& recorder) {
        recorder.touchRecord(ModelPart::Rooms, model.currentRoom);
        ExtraDescriptionsDialog dialog(model.rooms[model.currentRoom].extraDescriptions,
                                       interaction(), this);
        dialog.exec();
    });
    refreshExtrasButton();
}

void RoomPanel::editAlignmentRestrictions() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    document().edit(tr("Alignment restrictions"), [&](EditRecorder& recorder) {
        recorder.touchRecord(ModelPart::Rooms, model.currentRoom);
        AlignmentRestrictionsDialog dialog(model.rooms[model.currentRoom], this);
        dialog.exec();
    });
}

void RoomPanel::editClassRestrictions() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    document().edit(tr("Class restrictions"), [&](EditRecorder& recorder) {
        recorder.touchRecord(ModelPart::Rooms, model.currentRoom);
        ClassRestrictionsDialog dialog(model.rooms[model.currentRoom], this);
        dialog.exec();
    });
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
