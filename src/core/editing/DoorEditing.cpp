/*
 * Edits the exits of the model's current room. storeDoor checks the door form, builds the door in
 * the editor state's template, writes it at the current direction and notes a destination vnum
 * that has no room yet. It returns a result telling the caller what to do next, and
 * applyDoorResult carries that out by creating the pending room, the reverse exit, or both.
 * quickExit sets an exit, creates its room and its reverse exit, and moves to that room in one
 * step, while removeExit clears one exit.
 */
#include "core/editing/DoorEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/RoomEditing.h"
#include "core/editing/TextInput.h"

#include <algorithm>

namespace area {

namespace {

Room* currentRoom(AreaModel& model) {
    // Any index outside the rooms counts as no current room.
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return nullptr;
    return &model.rooms[model.currentRoom];
}

bool validDirection(int direction) {
    return isDirection(direction);
}

// A key field that holds nothing but a line end or one blank means "no key".
std::string keyText(std::string_view typed) {
    // These texts all store "0", the key vnum for a door without a key.
    if (typed.empty() || typed == "\r" || typed == "\r\n" || typed == " ")
        return "0";
    return cleanVnum(typed);
}

bool isKeyText(std::string_view key) {
    // One leading minus is allowed before the vnum digits.
    if (!key.empty() && key.front() == '-')
        key.remove_prefix(1);
    return isVnumText(key);
}

} // namespace

std::string doorDestination(const DoorForm& form) {
    std::string destination = cleanVnum(form.destination);
    // checkDoorForm and storeDoor both use this truncated text, so the value checked is the value
    // stored.
    if (destination.size() > kDoorDestinationLimit)
        destination.resize(kDoorDestinationLimit);
    return destination;
}

DoorStoreStatus checkDoorForm(const DoorForm& form) {
    const std::string destination = doorDestination(form);
    if (destination.empty())
        return DoorStoreStatus::NoDestination;
    // The exit line is "lock key destination": anything but a number there breaks the file.
    if (!isRecordVnum(destination))
        return DoorStoreStatus::BadDestination;
    if (!isKeyText(keyText(form.keyVnum)))
        return DoorStoreStatus::BadKey;
    return DoorStoreStatus::Stored;
}

DoorStoreOutcome storeDoor(AreaModel& model, RoomEditorState& state, const DoorForm& form,
                           DoorButton button) {
    Room* room = currentRoom(model);
    if (room == nullptr || !validDirection(state.currentDirection))
        return {DoorStoreStatus::NoRoom};
    if (const DoorStoreStatus status = checkDoorForm(form); status != DoorStoreStatus::Stored)
        return {status};
    const std::string destination = doorDestination(form);
    const std::string key = keyText(form.keyVnum);

    Exit& door = state.doorTemplate;
    // Resetting the template keeps fields from an earlier door out of this one. A negative
    // lockState leaves the lock at its default.
    door = Exit{};
    door.toRoom = destination;
    door.description = withoutTildes(form.description);
    if (form.lockState >= 0)
        door.lockState = std::to_string(form.lockState);
    door.keywords = oneLineText(form.keywords);
    door.keyVnum = key;
    // The exit is written before the room lookup, so it points at the destination even while no
    // room has that vnum.
    room->exits[state.currentDirection] = door;

    const bool exists = findRoom(model, destination) >= 0;
    // Only a missing room sets pendingRoomVnum, and applyDoorResult reads it afterwards to create
    // that room.
    if (!exists)
        state.pendingRoomVnum = destination;

    switch (button) {
    case DoorButton::OneWay:
        return {DoorStoreStatus::Stored,
                exists ? DoorDialogResult::Refresh : DoorDialogResult::CreateRoom};
    case DoorButton::TwoWay:
        return {DoorStoreStatus::Stored,
                exists ? DoorDialogResult::Reverse : DoorDialogResult::CreateRoomAndReverse};
    case DoorButton::ExitingArea:
        break;
    }
    // "Exiting area" only refreshes. No room or reverse exit is made for a destination that lies
    // outside the area.
    return {DoorStoreStatus::Stored, DoorDialogResult::Refresh};
}

bool makeReverseExit(AreaModel& model, RoomEditorState& state, std::string_view destination) {
    const Room* from = currentRoom(model);
    const int target = findLastRoom(model, destination);
    // A direction with no opposite gives a negative value, and the function then returns false
    // without changing anything.
    const int back = oppositeDirection(state.currentDirection);
    if (from == nullptr || target < 0 || back < 0)
        return false;
    // The reverse exit copies the template's description, lock and key, with its destination
    // turned back to the current room. It replaces whatever exit the target already had in that
    // direction.
    state.doorTemplate.toRoom = from->vnum;
    model.rooms[target].exits[back] = state.doorTemplate;
    return true;
}

int applyDoorResult(AreaModel& model, RoomEditorState& state, DoorDialogResult result) {
    const Room* from = currentRoom(model);
    if (from == nullptr)
        return -1;
    const std::string destination =
        from->exits[validDirection(state.currentDirection) ? state.currentDirection : 0].toRoom;
    int created = -1;
    if (result == DoorDialogResult::CreateRoom ||
        result == DoorDialogResult::CreateRoomAndReverse) {
        const RoomAddOutcome added = addRoom(model, state.pendingRoomVnum, false);
        if (added.ok())
            created = added.index;
    }
    // The reverse exit is tried even if room creation failed, and makeReverseExit then finds no
    // target and returns false.
    if (result == DoorDialogResult::CreateRoomAndReverse || result == DoorDialogResult::Reverse)
        makeReverseExit(model, state, destination);
    return created;
}

ExitCommandStatus removeExit(AreaModel& model, RoomEditorState& state, int direction) {
    if (!validDirection(direction))
        return ExitCommandStatus::NoDirection;
    Room* room = currentRoom(model);
    if (room == nullptr)
        return ExitCommandStatus::NoRoom;
    state.currentDirection = direction;
    room->exits[direction] = Exit{};
    return ExitCommandStatus::Done;
}

ExitCommandStatus quickExit(AreaModel& model, RoomEditorState& state, int direction,
                            std::string_view typedVnum) {
    if (!validDirection(direction))
        return ExitCommandStatus::NoDirection;
    if (currentRoom(model) == nullptr)
        return ExitCommandStatus::NoRoom;
    const std::string destination = cleanVnum(typedVnum);
    if (!isRecordVnum(destination))
        return ExitCommandStatus::NoVnum;

    state.currentDirection = direction;
    // Only the destination changes. Description, lock and key of an exit already in that direction
    // are kept.
    currentRoom(model)->exits[direction].toRoom = destination;
    if (findRoom(model, destination) < 0)
        addRoom(model, destination, false); // keeps the current index on the same room
    makeReverseExit(model, state, destination);
    // The builder moves to the destination room, the last one with that vnum, to go on from there.
    model.currentRoom = findLastRoom(model, destination);
    return ExitCommandStatus::Done;
}

} // namespace area
