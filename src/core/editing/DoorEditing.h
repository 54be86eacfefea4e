#pragma once

#include "core/editing/RoomEditorState.h"
#include "core/model/AreaModel.h"
#include "core/model/Directions.h"

#include <array>
#include <string>
#include <string_view>

namespace area {

// The door dialog's fields as typed.
struct DoorForm {
    std::string destination; // "Door leads to:"
    int lockState = -1;      // checked door-type button, -1 when none is checked
    std::string keywords;
    std::string description;
    std::string keyVnum;
};

inline constexpr std::size_t kDoorDestinationLimit = 10;

enum class DoorButton { OneWay, TwoWay, ExitingArea };

// How the dialog closes; the numbers are the ones the dialog has always returned.
enum class DoorDialogResult {
    Refresh = 0,              // one-way to an existing room, exiting the area, or Cancel
    CreateRoom = 1,           // one-way to a vnum without a room
    CreateRoomAndReverse = 2, // two-way to a vnum without a room
    Reverse = 3,              // two-way to an existing room
    Closed = 9,               // the close box: nothing to do
};

enum class DoorStoreStatus {
    Stored,
    NoDestination,  // "Please specify exit in 'Door leads to:'"
    BadDestination, // not a room vnum
    BadKey,         // not an object vnum
    NoRoom,         // no current room or no direction: nothing to store into
};

struct DoorStoreOutcome {
    DoorStoreStatus status = DoorStoreStatus::NoRoom;
    DoorDialogResult result = DoorDialogResult::Refresh;
};

// The destination as the door will store it: blanks dropped, cut to the field's length.
std::string doorDestination(const DoorForm& form);
// Whether the form can be stored (Stored), or what is wrong with it; changes nothing.
DoorStoreStatus checkDoorForm(const DoorForm& form);

// One of the dialog's three store buttons: fills the door template from the form, copies it
// into the current room's slot for the current direction and says what the panel must do next.
DoorStoreOutcome storeDoor(AreaModel& model, RoomEditorState& state, const DoorForm& form,
                           DoorButton button);

// What the panel does with the dialog's result: creates the pending room (keeping the
// current room current) and makes the reverse exit. Returns the index of the room created,
// or -1 when none was.
int applyDoorResult(AreaModel& model, RoomEditorState& state, DoorDialogResult result);

// Copies the door template into room `destination`'s slot opposite to the current direction,
// pointing back to the current room. False when there is no such room.
bool makeReverseExit(AreaModel& model, RoomEditorState& state, std::string_view destination);

enum class ExitCommandStatus {
    Done,
    NoDirection, // "Please select a direction"
    NoVnum,      // "Please enter a room vnum"
    NoRoom,      // no current room
};

// "Remove": empties the current room's slot; the way back in the other room stays.
ExitCommandStatus removeExit(AreaModel& model, RoomEditorState& state, int direction);

// "Quick exits": links the current room to room `typedVnum` in `direction` (creating that room
// when needed) and makes the way back from the door template. On success the room at the
// other end becomes the current room.
ExitCommandStatus quickExit(AreaModel& model, RoomEditorState& state, int direction,
                            std::string_view typedVnum);

} // namespace area
