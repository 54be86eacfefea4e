/*
 * Room operations for a map: picking the next free vnum to dig into, linking two rooms both ways
 * from an exit template, digging a new room in a direction, finding the room whose exit leads
 * back, removing exits, and renaming. `digRoom` builds on `nextDigVnum`, `insertRoomInOrder` and
 * `linkRooms`, and `unlinkExit` builds on `wayBackRoom`. Rooms are named by their index in
 * `model.rooms`, and inserting a room shifts the indices after it.
 */
#include "core/editing/MapEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/RoomEditing.h"
#include "core/editing/TextInput.h"
#include "core/model/Directions.h"

#include <charconv>
#include <utility>

namespace area {

namespace {

// Vnums are taken in runs of 100: a highest vnum of 3047 is in the run ending at 3099.
constexpr long long kVnumsInRun = 100;

// The number of a room vnum; nothing for a text the game would not read as one.
std::optional<long long> vnumNumber(std::string_view vnum) {
    // Rejects 0, signs and blanks; a number too large for `long long` fails `from_chars` and also
    // gives nothing.
    if (!isRecordVnum(vnum))
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(vnum.data(), vnum.data() + vnum.size(), value);
    if (error != std::errc() || end != vnum.data() + vnum.size())
        return std::nullopt;
    return value;
}

bool validRoom(const AreaModel& model, int index) {
    return index >= 0 && index < static_cast<int>(model.rooms.size());
}

// Whether a room of the area has the number `vnum`, however its text is written ("0300").
bool roomNumberTaken(const AreaModel& model, long long vnum) {
    for (const Room& room : model.rooms)
        if (vnumNumber(room.vnum) == vnum)
            return true;
    return false;
}

Exit fromTemplate(const Exit& exitTemplate, const std::string& toRoom) {
    Exit exit = exitTemplate;
    exit.toRoom = toRoom;
    return exit;
}

} // namespace

std::optional<long long> nextDigVnum(const AreaModel& model,
                                     const VnumTakenElsewhere& takenElsewhere) {
    // Rooms whose vnum is not a number are ignored; an area with none gives no vnum.
    std::optional<long long> highest;
    for (const Room& room : model.rooms)
        if (const auto number = vnumNumber(room.vnum); number && (!highest || *number > *highest))
            highest = number;
    if (!highest)
        return std::nullopt;
    const long long runEnd = *highest / kVnumsInRun * kVnumsInRun + kVnumsInRun - 1;
    // Highest 3047 tries 3048 to 3099, skipping those taken elsewhere; highest 3099 leaves nothing
    // to try.
    for (long long vnum = *highest + 1; vnum <= runEnd; ++vnum)
        if (!takenElsewhere || !takenElsewhere(vnum))
            return vnum; // above the highest, so no room of the area has it
    return std::nullopt;
}

LinkOutcome linkRooms(AreaModel& model, int from, int to, int direction, const Exit& exitTemplate) {
    if (!validRoom(model, from) || !validRoom(model, to) || !isDirection(direction))
        return {LinkStatus::NoRoom};
    if (from == to)
        return {LinkStatus::SameRoom};
    const int back = oppositeDirection(direction);
    const std::string fromVnum = model.rooms[from].vnum;
    const std::string toVnum = model.rooms[to].vnum;
    const Exit& there = std::as_const(model.rooms[from].exits)[direction];
    const Exit& wayBack = std::as_const(model.rooms[to].exits)[back];
    // Checks run in order: an exit to a third room blocks first, then a way back to a third room;
    // both the blocking vnums are returned. An exit already leading to the other room is kept, and
    // only the missing direction is filled from the template.
    if (there.inUse() && there.toRoom != toVnum)
        return {LinkStatus::ExitElsewhere, there.toRoom};
    if (wayBack.inUse() && wayBack.toRoom != fromVnum)
        return {LinkStatus::WayBackElsewhere, wayBack.toRoom};
    if (there.inUse() && wayBack.inUse())
        return {LinkStatus::AlreadyLinked};
    if (!there.inUse())
        model.rooms[from].exits[direction] = fromTemplate(exitTemplate, toVnum);
    if (!std::as_const(model.rooms[to].exits)[back].inUse())
        model.rooms[to].exits[back] = fromTemplate(exitTemplate, fromVnum);
    return {LinkStatus::Linked};
}

DigOutcome digRoom(AreaModel& model, const DigRequest& request,
                   const VnumTakenElsewhere& takenElsewhere) {
    int from = request.from;
    if (!validRoom(model, from) || !isDirection(request.direction))
        return {DigStatus::NoRoom};
    // A room already at the target: link to it, and map `SameRoom` and `NoRoom` to `NoRoom`.
    if (request.occupant >= 0) {
        const LinkOutcome linked =
            linkRooms(model, from, request.occupant, request.direction, request.exitTemplate);
        switch (linked.status) {
        case LinkStatus::Linked:
            return {DigStatus::Linked, request.occupant};
        case LinkStatus::AlreadyLinked:
            return {DigStatus::AlreadyLinked, request.occupant};
        case LinkStatus::ExitElsewhere:
            return {DigStatus::ExitElsewhere, -1, linked.blocking};
        case LinkStatus::WayBackElsewhere:
            return {DigStatus::WayBackElsewhere, -1, linked.blocking};
        case LinkStatus::SameRoom:
        case LinkStatus::NoRoom:
            break;
        }
        return {DigStatus::NoRoom};
    }
    const Exit& there = std::as_const(model.rooms[from].exits)[request.direction];
    if (there.inUse())
        return {DigStatus::ExitElsewhere, -1, there.toRoom};

    std::string vnum;
    if (request.vnum.empty()) {
        const std::optional<long long> next = nextDigVnum(model, takenElsewhere);
        if (!next)
            return {DigStatus::NoFreeVnum};
        vnum = std::to_string(*next);
    } else {
        // A typed vnum is cleaned, must read as a room vnum, and must be free both in the area,
        // compared as a number, and elsewhere; both refusals return the cleaned text.
        vnum = cleanVnum(request.vnum);
        const std::optional<long long> number = vnumNumber(vnum);
        if (!number)
            return {DigStatus::BadVnum, -1, vnum};
        if (roomNumberTaken(model, *number) || (takenElsewhere && takenElsewhere(*number)))
            return {DigStatus::VnumTaken, -1, vnum};
    }
    // Never the placeholder of a new area renamed, as the room panel's Add may: the room dug
    // out of may be that placeholder.
    const int added = insertRoomInOrder(model, vnum);
    // Rooms at or after the insert shift up by one: `from` 5 with the new room at 3 becomes 6.
    if (added <= from)
        ++from;
    // The exit out of `from` was checked free above, so its result is not inspected.
    linkRooms(model, from, added, request.direction, request.exitTemplate);
    return {DigStatus::Dug, added};
}

int wayBackRoom(const AreaModel& model, int from, int direction) {
    if (!validRoom(model, from) || !isDirection(direction))
        return -1;
    const Exit& exit = model.rooms[from].exits[direction];
    if (!exit.inUse())
        return -1;
    // Only the first room of that vnum, and not `from` itself, counts.
    const int target = findRoom(model, exit.toRoom);
    if (target < 0 || target == from)
        return -1;
    const Exit& back = model.rooms[target].exits[oppositeDirection(direction)];
    // Vnum texts must match exactly: "0300" does not lead back to "300".
    return back.toRoom == model.rooms[from].vnum ? target : -1;
}

UnlinkStatus unlinkExit(AreaModel& model, int from, int direction, bool bothWays) {
    if (!validRoom(model, from) || !isDirection(direction) ||
        !std::as_const(model.rooms[from].exits)[direction].inUse())
        return UnlinkStatus::NoExit;
    // Found before the exit is cleared, since `wayBackRoom` follows that exit.
    const int target = bothWays ? wayBackRoom(model, from, direction) : -1;
    model.rooms[from].exits[direction] = Exit{};
    if (target >= 0)
        model.rooms[target].exits[oppositeDirection(direction)] = Exit{};
    return UnlinkStatus::Removed;
}

RoomRenameStatus renameRoom(AreaModel& model, int index, std::string_view name) {
    if (!validRoom(model, index))
        return RoomRenameStatus::NoRoom;
    std::string& stored = model.rooms[index].name;
    const std::string before = stored;
    storeOneLine(stored, name);
    // The stored text is compared with its copy taken before, so a name that stores the same
    // reports `Unchanged`.
    return stored == before ? RoomRenameStatus::Unchanged : RoomRenameStatus::Renamed;
}

} // namespace area
