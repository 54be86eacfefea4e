#pragma once

// The edits a builder makes on the map: digging a new room out of one, linking two rooms both
// ways, taking an exit away, renaming a room. The map says which rooms and which direction;
// these say what the area then holds, or why they refuse.

#include "core/model/AreaModel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace area {

// Whether a room vnum is taken outside the area being edited (by another area of a world).
using VnumTakenElsewhere = std::function<bool(long long vnum)>;

// The vnum a dig gives its room: the first free one after the area's highest room vnum, within
// that vnum's hundred (3042 gives 3043, ... up to 3099). Nothing when every one up to the end
// of the hundred is taken, or the area has no room with a number.
std::optional<long long> nextDigVnum(const AreaModel& model,
                                     const VnumTakenElsewhere& takenElsewhere = {});

enum class LinkStatus {
    Linked,           // the exit, its way back, or both were made
    AlreadyLinked,    // both were there already: nothing changed
    ExitElsewhere,    // the room's exit that way leads to `blocking`
    WayBackElsewhere, // the other room's exit back leads to `blocking`
    SameRoom,         // a room cannot be linked to itself
    NoRoom,           // an index or the direction is out of range
};

struct LinkOutcome {
    LinkStatus status = LinkStatus::NoRoom;
    std::string blocking{}; // the vnum an exit in the way leads to
    bool ok() const { return status == LinkStatus::Linked || status == LinkStatus::AlreadyLinked; }
};

// Links room `from` to room `to` in `direction` and `to` back the opposite way. A side that
// is missing is made from `exitTemplate` (the door template, as quick exits use it); a side
// already there is kept as it is. Refused when either side leads to a third room.
LinkOutcome linkRooms(AreaModel& model, int from, int to, int direction, const Exit& exitTemplate);

enum class DigStatus {
    Dug,              // a new room, linked both ways
    Linked,           // the cell dug into held a room: linked to it instead
    AlreadyLinked,    // ...which was linked already
    ExitElsewhere,    // the room's exit that way leads to `blocking`
    WayBackElsewhere, // the room in the cell has its exit back to `blocking`
    NoFreeVnum,       // no vnum left in the hundred: the builder is asked for one
    BadVnum,          // the vnum given is no room vnum
    VnumTaken,        // the vnum given is a room of this area or another
    NoRoom,           // `from` or the direction is out of range
};

struct DigRequest {
    int from = -1;
    int direction = -1;
    int occupant = -1;  // the room standing in the cell dug into, -1 when it is free
    std::string vnum{}; // the new room's vnum as typed; empty: nextDigVnum
    Exit exitTemplate{};
};

struct DigOutcome {
    DigStatus status = DigStatus::NoRoom;
    int room = -1;          // the room dug or linked to, where it stands now
    std::string blocking{}; // the vnum in the way, or the vnum that is taken
    bool ok() const {
        return status == DigStatus::Dug || status == DigStatus::Linked ||
               status == DigStatus::AlreadyLinked;
    }
};

// Digs from room `from` in `direction`: links to the occupant of that cell when there is one,
// else adds a room (in vnum order) and links both ways. Refused when the room's exit that way
// already leads elsewhere; nothing changes then.
DigOutcome digRoom(AreaModel& model, const DigRequest& request,
                   const VnumTakenElsewhere& takenElsewhere = {});

enum class UnlinkStatus {
    Removed,
    NoExit, // the room has no exit that way
};

// Takes away room `from`'s exit in `direction` and, when `bothWays`, the exit of the room it
// leads to that leads back.
UnlinkStatus unlinkExit(AreaModel& model, int from, int direction, bool bothWays);
// The room an exit's way back stands in: the room the exit leads to, when its exit the
// opposite way leads back to `from`; -1 otherwise.
int wayBackRoom(const AreaModel& model, int from, int direction);

enum class RoomRenameStatus { Renamed, Unchanged, NoRoom };

// The room's name as typed on the map (one line, no '~').
RoomRenameStatus renameRoom(AreaModel& model, int index, std::string_view name);

} // namespace area
