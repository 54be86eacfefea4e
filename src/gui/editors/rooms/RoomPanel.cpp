/*
 * Drives the rooms editor: a vnum column to pick rooms; a form for name, description, sector and
 * flags; the doors group; and buttons that open the door, extra description and restriction
 * dialogs. The current room is session_.model.currentRoom. Picking another row first stores the
 * form into the old room with storeCurrentRoom, then switches and refills the form with
 * showCurrentRoom. Room data changes go through document().edit with a recorded:: function, so
 * each command is one undoable edit, and dialogs that change a room in place run inside visitRoom
 * within that edit.
 */
#include "gui/editors/rooms/RoomPanel.h"

#include "core/editing/DoorEditing.h"
#include "core/editing/RecordedEdits.h"
#include "core/editing/RoomEditing.h"
#include "core/model/TextNumber.h"
#include "gui/base/Document.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/base/Shell.h"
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
    // currentRoom may be -1, which marks no row.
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
    // This runs last, so a pending jump target picks its room only once the form is built.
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

// Only name, description and sector are read here. Flags are stored on each click by
// flagBoxClicked.
void RoomPanel::storeCurrentRoom() {
    RoomFields fields;
    fields.name = modelText(nameField_->text());
    fields.description = description_->modelText();
    fields.sector = sectorBox_->value();
    document().edit(tr("Edit room"),
                    [&](EditRecorder& recorder) { recorded::storeCurrentRoom(recorder, fields); });
}

RoomEditorState& RoomPanel::editorState() const {
    return shell().editorState<RoomEditorState>();
}

void RoomPanel::selectRoomRow(int row) {
    // The form is stored before the bounds check, so the typing is kept even when the row is out
    // of range.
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
    column_->markRecord(model.currentRoom);
    setRoomControlsEnabled(true);
    roomLabel_->setText(fieldText(room.vnum));
    nameField_->setText(fieldText(room.name));
    description_->showText(room.description);
    // The sector is stored as text, and its leading number selects the choice.
    sectorBox_->showValue(leadingInt(room.sector));
    flagBoxes_->showBits(room.roomFlagBits);
    doors_->showExits(&room);
    refreshExtrasButton();
}

// After an undo or redo, as a panel made afresh would show it: the current room in the form,
// or an empty form when the step left no room current.
void RoomPanel::showAfterHistory() {
    // The mark is set even when no room is current; then it is -1.
    column_->markRecord(session_.model.currentRoom);
    if (hasCurrentRoom()) {
        showCurrentRoom();
        return;
    }
    clearForm();
    setRoomControlsEnabled(false);
    description_->wrapOnButton()->setEnabled(false);
    doors_->setDirectionsEnabled(false);
}

void RoomPanel::refreshExtrasButton() {
    const AreaModel& model = session_.model;
    // Without a current room the label carries no count; with one it reads, for example, "Extra
    // descriptions (3)".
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
    // The wrap-on button and the direction radios are switched on here but never off; callers that
    // want them off do it themselves.
    if (enabled) {
        description_->wrapOnButton()->setEnabled(true);
        doors_->setDirectionsEnabled(true);
    }
}

bool RoomPanel::addTypedRoom() {
    const std::string typed = modelText(vnumField_->text());
    const RoomAddOutcome result = document().edit(
        tr("Add room"), [&](EditRecorder& recorder) { return recorded::addRoom(recorder, typed); });
    switch (result.status) {
    case RoomAddStatus::EmptyVnum:
        inform(kNoVnum, kNoVnumCaption);
        return false;
    case RoomAddStatus::Exists:
        inform(tr("Room exists"), tr("Room exists"));
        return false;
    case RoomAddStatus::Added:
    // Renaming a placeholder counts as success, just as a fresh add does.
    case RoomAddStatus::RenamedPlaceholder:
        break;
    }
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
    // Cancelled stops here. Done means the shell has already removed the room. Plain leaves the
    // removal to this panel, which stops if that edit reports failure.
    switch (shell().removeRecordInUse(VnumKind::Room, row)) {
    case Shell::Removal::Cancelled:
        return;
    case Shell::Removal::Done:
        break;
    case Shell::Removal::Plain:
        if (!document().edit(tr("Remove room"), [&](EditRecorder& recorder) {
                return recorded::removeRoom(recorder, row);
            }))
            return;
        break;
    }
    // The mark and the form are cleared only after a removal, never after a cancel or a failed
    // edit.
    column_->markRecord(-1);
    clearForm();
    setRoomControlsEnabled(false);
}

void RoomPanel::flagBoxClicked() {
    if (!hasCurrentRoom())
        return;
    // Every click stores the whole checked set, not only the bit that changed.
    const std::vector<int> bits = flagBoxes_->checkedBits();
    document().edit(tr("Room flags"),
                    [&](EditRecorder& recorder) { recorded::setCurrentRoomFlags(recorder, bits); });
}

void RoomPanel::editDoor() {
    const int direction = doors_->pickedDirection();
    // The direction is checked before the room, so the message appears even when no room is
    // current.
    if (direction < 0) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    if (!hasCurrentRoom())
        return;
    // The form is stored first, because showCurrentRoom at the end refills it from the model.
    storeCurrentRoom();
    RoomEditorState& state = editorState();
    // The dialog and storeDoor both read the direction from the shared editor state, so it must be
    // set before either runs.
    state.currentDirection = direction;
    DoorDialog dialog(session_.model, state, interaction(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const DoorForm form = dialog.form();
    const DoorStoreOutcome stored = document().edit(tr("Door"), [&](EditRecorder& recorder) {
        return recorded::storeDoor(recorder, state, form, dialog.button());
    });
    // When storing the door asks for a new room, its vnum is put in the vnum field that addAndEdit
    // and quickExits read.
    if (stored.result == DoorDialogResult::CreateRoom ||
        stored.result == DoorDialogResult::CreateRoomAndReverse)
        vnumField_->setText(fieldText(state.pendingRoomVnum));
    showCurrentRoom();
}

void RoomPanel::removeDoor() {
    const ExitCommandStatus status =
        document().edit(tr("Remove exit"), [&](EditRecorder& recorder) {
            // The direction is read inside the edit; -1 comes back as NoDirection.
            return recorded::removeExit(recorder, editorState(), doors_->pickedDirection());
        });
    if (status == ExitCommandStatus::NoDirection) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    const AreaModel& model = session_.model;
    // Only the exits are refreshed, so the rest of the form keeps its typing.
    if (hasCurrentRoom())
        doors_->showExits(&model.rooms[model.currentRoom]);
}

void RoomPanel::quickExits() {
    // The form is stored first, since a successful quick exit ends with showCurrentRoom reloading
    // it from the model.
    storeCurrentRoom();
    const std::string typed = modelText(vnumField_->text());
    const ExitCommandStatus status =
        document().edit(tr("Quick exits"), [&](EditRecorder& recorder) {
            return recorded::quickExit(recorder, editorState(), doors_->pickedDirection(), typed);
        });
    switch (status) {
    case ExitCommandStatus::NoDirection:
        inform(kNoDirection, kNoDirectionCaption);
        return;
    case ExitCommandStatus::NoVnum:
        inform(kNoVnum, kNoVnumCaption);
        return;
    // NoRoom returns with no message from this panel.
    case ExitCommandStatus::NoRoom:
        return;
    case ExitCommandStatus::Done:
        break;
    }
    showCurrentRoom();
}

void RoomPanel::editExtraDescriptions() {
    storeCurrentRoom();
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    // Additions and removals take effect while the dialog is open: the whole visit is one edit.
    document().edit(tr("Extra descriptions"), [&](EditRecorder& recorder) {
        recorded::visitRoom(recorder, model.currentRoom, [&](Room& room) {
            ExtraDescriptionsDialog dialog(room.extraDescriptions, interaction(), this);
            dialog.exec();
        });
    });
    // The dialog may have added or removed entries, so the count on the button is refreshed.
    refreshExtrasButton();
}

void RoomPanel::editAlignmentRestrictions() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    // OK writes into the room during the visit, so the edit captures the change; Cancel leaves the
    // room as it was.
    document().edit(tr("Alignment restrictions"), [&](EditRecorder& recorder) {
        recorded::visitRoom(recorder, model.currentRoom, [&](Room& room) {
            AlignmentRestrictionsDialog dialog(room, this);
            dialog.exec();
        });
    });
}

void RoomPanel::editClassRestrictions() {
    AreaModel& model = session_.model;
    if (!hasCurrentRoom())
        return;
    document().edit(tr("Class restrictions"), [&](EditRecorder& recorder) {
        recorded::visitRoom(recorder, model.currentRoom, [&](Room& room) {
            ClassRestrictionsDialog dialog(room, this);
            dialog.exec();
        });
    });
}

void RoomPanel::selectRecord(int index) {
    // An index out of range is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < session_.model.rooms.size())
        column_->pickRecord(index);
}

// The Explorer's "edit" command leaves the room it stands in as the jump target.
void RoomPanel::openJumpTarget() {
    if (session_.roomJumpTarget.empty())
        return;
    // The target is copied before the session field is cleared, so each jump target is used only
    // once.
    const std::string target = session_.roomJumpTarget;
    session_.roomJumpTarget.clear();
    session_.explorerRoom.clear();
    const int row = findRoom(session_.model, target);
    // A target that no longer names a room is dropped without a message.
    if (row >= 0)
        column_->pickRecord(row);
}

} // namespace area
