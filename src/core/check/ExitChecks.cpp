// Exits and doors: where each exit leads, whether the way back exists and matches.

#include "core/check/CheckContext.h"
#include "core/model/TextNumber.h"

namespace area::check {

namespace {

// `direction` must be 0 to 5, since it indexes `kDirectionWords` unchecked. The callers only pass
// the indexes of the room's exit slots.
std::string exitName(int direction) {
    return std::string("exit ") + kDirectionWords[direction];
}

// Any exit whose lock state begins with a non-zero integer counts as a door, so "0" is a plain
// exit.
bool isDoor(const Exit& exit) {
    return leadingInt(exit.lockState) != 0;
}

// The destination's exit the opposite way, when it leads back to `from`.
const Exit* wayBack(const Room& destination, int direction, long long from) {
    // Looks only at the destination's slot opposite `direction`. An exit elsewhere in that room
    // that also leads back is not counted. It returns null when that slot is unused or leads to
    // another room.
    const Exit& back = destination.exits[static_cast<std::size_t>(oppositeDirection(direction))];
    if (!back.inUse() || vnumNumber(back.toRoom) != from)
        return nullptr;
    return &back;
}

// An exit the area cannot answer, with the world in view: the room is another area's, and its
// way back should lead here.
template <class Add>
void checkExitElsewhere(Context& context, std::size_t position, int direction, long long target,
                        const Add& add) {
    // Reached only when other areas are in view and the target room is not in this area. A target
    // that no area holds is a missing room, not a cross-area reference.
    const Room& room = context.model.rooms[position];
    const Exit& exit = room.exits[static_cast<std::size_t>(direction)];
    HeldElsewhere<Room> elsewhere = context.otherAreas->room(target);
    if (!elsewhere.found) {
        add(rules::kExitMissingRoom,
            exitName(direction) + " leads to room " + exit.toRoom + ", which no area has");
        return;
    }
    auto from = vnumNumber(room.vnum);
    // With no readable record for the far room, or when this room has no number, the way back
    // cannot be judged, so nothing more is reported. Findings made here never get the add-way-back
    // fix.
    if (!elsewhere.record || !from)
        return;
    const Exit& back =
        elsewhere.record->exits[static_cast<std::size_t>(oppositeDirection(direction))];
    const std::string where = " to room " + exit.toRoom + " of " + std::string(elsewhere.area);
    const std::string reverse(directionWord(oppositeDirection(direction)));
    if (!back.inUse())
        add(isDoor(exit) ? rules::kDoorNoReverse : rules::kOneWayExit,
            exitName(direction) + where + " is one-way: no exit " + reverse + " leads back");
    else if (vnumNumber(back.toRoom) != from)
        add(rules::kExitBackElsewhere, exitName(direction) + where + ": its exit " + reverse +
                                           " leads to room " + back.toRoom + ", not back here");
}

void checkExit(Context& context, std::size_t position, int direction) {
    const Room& room = context.model.rooms[position];
    const Exit& exit = room.exits[static_cast<std::size_t>(direction)];
    // Every finding of this exit is tied to the room, to the line of that exit in the file and to
    // the exit's direction.
    auto add = [&](const CheckRule& rule, std::string message) {
        Finding& f = context.add(rule, RecordKind::Room, room.vnum, position,
                                 context.roomLine(position, direction), std::move(message));
        f.exit = direction;
    };

    // A missing key, a non-number key or a key of 0 or below means no key is needed, so nothing is
    // checked.
    auto key = vnumNumber(exit.keyVnum);
    if (key && *key > 0) {
        Reach reach = context.objects.reach(exit.keyVnum);
        // A key held in this area or by another area in view is fine, and leaves the branch empty
        // on purpose.
        if (reach == Reach::Held || context.heldElsewhere(exit.keyVnum, RecordKind::Object)) {
        } else if (reach == Reach::OtherArea && !context.otherAreas) {
            add(rules::kReferenceOtherArea,
                exitName(direction) + " needs key " + exit.keyVnum + " of another area");
        } else {
            add(rules::kDoorKeyMissing,
                exitName(direction) + " needs key " + exit.keyVnum +
                    (context.otherAreas ? ", which is no object of any area"
                                        : ", which is no object of the area"));
        }
    }

    // A target that is not a number, or is 0 or below, points at no room at all.
    auto target = vnumNumber(exit.toRoom);
    if (!target || *target <= 0) {
        add(rules::kExitMissingRoom, exitName(direction) + " leads to " + shownVnum(exit.toRoom) +
                                         ", which is no room vnum");
        return;
    }
    std::size_t destination = context.rooms.find(*target);
    // A kept-unread room does exist, but its exits are unknown, so no further check of the way
    // back is possible.
    if (destination == kNoPosition && context.rooms.kept.count(*target))
        return; // a room kept unread: it stands, though its exits are not known
    if (destination == kNoPosition && context.otherAreas) {
        checkExitElsewhere(context, position, direction, *target, add);
        return;
    }
    if (destination == kNoPosition) {
        // Inside the area's room range the target is a gap, which is an error. Outside the range
        // it is taken to be another area's room, which is only a note.
        if (context.rooms.range.contains(*target))
            add(rules::kExitMissingRoom, exitName(direction) + " leads to room " + exit.toRoom +
                                             ", which the area does not have");
        else
            add(rules::kExitOtherArea,
                exitName(direction) + " leads to room " + exit.toRoom + " of another area");
        return;
    }
    const std::optional<long long>& from = context.rooms.number[position];
    // A room leading to itself has no separate way back to check.
    if (from && *target == *from) {
        add(rules::kExitToSelf, exitName(direction) + " leads back into the same room");
        return;
    }
    if (!from)
        return; // a room without a number cannot be led back to
    const Exit* back = wayBack(context.model.rooms[destination], direction, *from);
    if (!back) {
        const std::string reverse(directionWord(oppositeDirection(direction)));
        const Room& far = context.model.rooms[destination];
        // The way back can be made when the far room's opposite slot is free.
        bool free = !far.exits[static_cast<std::size_t>(oppositeDirection(direction))].inUse();
        std::string freeNote = free ? "" : " (that exit leads elsewhere)";
        if (isDoor(exit))
            add(rules::kDoorNoReverse, "door " + std::string(kDirectionWords[direction]) +
                                           " to room " + exit.toRoom + " has no way back " +
                                           reverse + freeNote);
        else
            add(rules::kOneWayExit, exitName(direction) + " to room " + exit.toRoom +
                                        " is one-way: no exit " + reverse + " leads back" +
                                        freeNote);
        // `add` does not return the finding it creates, so the one it just appended is reached
        // through `back()`.
        if (free)
            context.findings.back().fix = FixKind::AddWayBack;
        return;
    }
    // A pair is reported once, from its north, east or up side.
    bool firstSide = direction == 0 || direction == 1 || direction == 4;
    // The lock states are compared as leading integers. For example, a north exit with state 1
    // whose south way back has state 0 is reported once, from the north exit only.
    if (firstSide && leadingInt(back->lockState) != leadingInt(exit.lockState))
        add(rules::kDoorLockMismatch, exitName(direction) + " has lock state " +
                                          std::to_string(leadingInt(exit.lockState)) +
                                          ", the way back from room " + exit.toRoom + " " +
                                          std::to_string(leadingInt(back->lockState)));
}

} // namespace

// Every room is checked in every exit slot that is in use. Findings come out in room order and,
// within a room, in direction order.
void checkExits(Context& context) {
    const auto& rooms = context.model.rooms;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        for (int d = 0; d < kDirectionCount; ++d)
            if (rooms[i].exits[static_cast<std::size_t>(d)].inUse())
                checkExit(context, i, d);
}

} // namespace area::check
