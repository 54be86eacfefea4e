#include "core/editing/DoorEditing.h"

#include "core/editing/RoomEditing.h"
#include "core/editing/TextInput.h"

#include <algorithm>

namespace area {

namespace {

Room* currentRoom(AreaModel& model) {
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return nullptr;
    return &model.rooms[model.currentRoom];
}

bool validDirection(int direction) {
    return direction >= 0 && direction < kDirectionCount;
}

// A key field that holds nothing but a line end or one blank means "no key".
std::string keyText(std::string_view typed) {
    if (typed.empty() || typed == "\r" || typed == "\r\n" || typed == " ")
        return "0";
    return cleanVnum(typed);
}

bool isKeyText(std::string_view key) {
    if (!key.empty() && key.front() == '-')
        key.remove_prefix(1);
    return isVnumText(key);
}

} // namespace

int oppositeDirection(int direction) {
    static constexpr std::array<int, kDirectionCount> opposite = {2, 3, 0, 1, 5, 4};
    return validDirection(direction) ? opposite[direction] : -1;
}

DoorStoreResult storeDoor(Session& session, const DoorForm& form, DoorButton button) {
    RoomEditorState& state = session.roomEditor;
    Room* room = currentRoom(session.model);
    if (room == nullptr || !validDirection(state.currentDirection))
        return {DoorStoreStatus::NoRoom};

    std::string destination = cleanVnum(form.destination);
    if (destination.empty())
        return {DoorStoreStatus::NoDestination};
    if (destination.size() > kDoorDestinationLimit)
        destination.resize(kDoorDestinationLimit);
    // The exit line is "lock key destination": anything but a number there breaks the file.
    if (!isVnumText(destination))
        return {DoorStoreStatus::BadDestination};
    const std::string key = keyText(form.keyVnum);
    if (!isKeyText(key))
        return {DoorStoreStatus::BadKey};

    Exit& door = state.doorTemplate;
    door = Exit{};
    door.toRoom = destination;
    door.description = withoutTildes(form.description);
    if (form.lockState >= 0)
        door.lockState = std::to_string(form.lockState);
    door.keywords = withoutTildes(form.keywords);
    door.keyVnum = key;
    room->exits[state.currentDirection] = door;

    const bool exists = findRoom(session.model, destination) >= 0;
    if (!exists)
        state.pendingRoomVnum = destination;
    session.askSaveOnClose = true;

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
    return {DoorStoreStatus::Stored, DoorDialogResult::Refresh};
}

bool makeReverseExit(Session& session, std::string_view destination) {
    AreaModel& model = session.model;
    RoomEditorState& state = session.roomEditor;
    const Room* from = currentRoom(model);
    const int target = findLastRoom(model, destination);
    const int back = oppositeDirection(state.currentDirection);
    if (from == nullptr || target < 0 || back < 0)
        return false;
    state.doorTemplate.toRoom = from->vnum;
    model.rooms[target].exits[back] = state.doorTemplate;
    return true;
}

int applyDoorResult(Session& session, DoorDialogResult result) {
    RoomEditorState& state = session.roomEditor;
    const Room* from = currentRoom(session.model);
    if (from == nullptr)
        return -1;
    const std::string destination =
        from->exits[validDirection(state.currentDirection) ? state.currentDirection : 0].toRoom;
    int created = -1;
    if (result == DoorDialogResult::CreateRoom ||
        result == DoorDialogResult::CreateRoomAndReverse) {
        const AddRoomResult added = addRoom(session.model, state.pendingRoomVnum, false);
        if (added.ok())
            created = added.index;
    }
    if (result == DoorDialogResult::CreateRoomAndReverse || result == DoorDialogResult::Reverse)
        makeReverseExit(session, destination);
    return created;
}

ExitCommandStatus removeExit(Session& session, int direction) {
    if (!validDirection(direction))
        return ExitCommandStatus::NoDirection;
    Room* room = currentRoom(session.model);
    if (room == nullptr)
        return ExitCommandStatus::NoRoom;
    session.roomEditor.currentDirection = direction;
    room->exits[direction] = Exit{};
    session.askSaveOnClose = true;
    return ExitCommandStatus::Done;
}

ExitCommandStatus quickExit(Session& session, int direction, std::string_view typedVnum) {
    if (!validDirection(direction))
        return ExitCommandStatus::NoDirection;
    AreaModel& model = session.model;
    if (currentRoom(model) == nullptr)
        return ExitCommandStatus::NoRoom;
    const std::string destination = cleanVnum(typedVnum);
    if (!isVnumText(destination))
        return ExitCommandStatus::NoVnum;

    session.roomEditor.currentDirection = direction;
    currentRoom(model)->exits[direction].toRoom = destination;
    if (findRoom(model, destination) < 0)
        addRoom(model, destination, false); // keeps the current index on the same room
    makeReverseExit(session, destination);
    model.currentRoom = findLastRoom(model, destination);
    session.askSaveOnClose = true;
    return ExitCommandStatus::Done;
}

} // namespace area
