/*
 * Builds the "Door to reset" list from the area's doors and door-reset entries, shows and stores
 * one line's form, and edits the randomized-exit entries. A line carries a `resetIndex` that
 * `showDoorReset` reads, but `storeDoorReset` looks a door's entry up again by room and direction.
 * Adding or erasing an entry shifts the indices of later entries, so erasing clears the model's
 * current selection and the lines must be built again whenever `entriesChanged` is reported.
 */
#include "core/editing/DoorResetEditing.h"

#include "core/editing/EditText.h"
#include "core/model/Directions.h"
#include "core/model/TextNumber.h"

namespace area {

namespace {

// New random-exit entries get this count, and a stored count may be any single digit from '0' to
// this one.
constexpr int kAllExits = 6;

// An exit in use whose lock state reads as a number other than 0: lock state "0" is a plain exit,
// "1" is a door.
bool isDoor(const Exit& exit) {
    return exit.inUse() && leadingInt(exit.lockState) != 0;
}

// The direction an entry's door text names, or -1.
int directionOf(const DoorReset& reset) {
    // Exactly one digit from '0' to '5': "3" gives 3, while "", "12", " 3" and "7" give -1.
    if (reset.door.size() != 1 || reset.door[0] < '0' || reset.door[0] > '5')
        return -1;
    return reset.door[0] - '0';
}

// "0", "1" or "2" select their button; anything else, "3" or "" included, shows "Door does not
// reset".
int stateButtonOf(const DoorReset& reset) {
    if (reset.state.size() == 1 && reset.state[0] >= '0' && reset.state[0] <= '2')
        return reset.state[0] - '0';
    return kDoorDoesNotReset;
}

// `direction` must be 0 to 5, since it indexes `kDirectionWords`; callers pass only a loop
// direction or a checked `directionOf` result.
std::string doorText(std::string_view room, int direction, std::string_view toRoom) {
    std::string text(room);
    text += ' ';
    text += kDirectionWords[static_cast<std::size_t>(direction)];
    text += " to ";
    text += toRoom;
    return text;
}

// The first entry for the room's door in `direction`, or -1.
int entryFor(const AreaModel& model, std::string_view room, int direction) {
    // A linear scan in entry order, so the first entry for a door is the one stored into, matching
    // the entry that `doorResetLines` gives the door's line.
    for (std::size_t i = 0; i < model.doorResets.size(); ++i)
        if (directionOf(model.doorResets[i]) == direction &&
            sameVnum(model.doorResets[i].roomVnum, room))
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::vector<DoorResetLine> doorResetLines(const AreaModel& model) {
    // Entries by room number and direction, so that the lines stay linear in the area.
    std::vector<bool> shown(model.doorResets.size(), false);
    // Each room then scans only its own entries instead of every entry once per door.
    std::unordered_map<std::string, std::vector<int>> byRoom;
    for (std::size_t i = 0; i < model.doorResets.size(); ++i)
        byRoom[detail::vnumKey(model.doorResets[i].roomVnum)].push_back(static_cast<int>(i));
    VnumLookup rooms(model.rooms);
    std::vector<DoorResetLine> lines;
    for (std::size_t r = 0; r < model.rooms.size(); ++r) {
        const Room& room = model.rooms[r];
        if (rooms.find(room.vnum) != static_cast<int>(r))
            continue; // a second room of one vnum: the game knows only the first
        auto entries = byRoom.find(detail::vnumKey(room.vnum));
        for (int d = 0; d < kDirectionCount; ++d) {
            const Exit& exit = room.exits[static_cast<std::size_t>(d)];
            if (!isDoor(exit))
                continue;
            // A door with no entry keeps `resetIndex` -1. The first entry in index order with the
            // door's direction claims the line, and later ones stay unshown and land in the second
            // pass as duplicates.
            DoorResetLine line{doorText(room.vnum, d, exit.toRoom), room.vnum, d, -1, true};
            if (entries != byRoom.end())
                for (int i : entries->second)
                    if (directionOf(model.doorResets[static_cast<std::size_t>(i)]) == d) {
                        line.resetIndex = i;
                        shown[static_cast<std::size_t>(i)] = true;
                        break;
                    }
            lines.push_back(std::move(line));
        }
    }
    // Second pass: every unclaimed entry, in entry order. With the room and exit present it is "
    // (duplicate)" for a door, or " (no door)" for an exit without a lock state. Otherwise it is
    // the direction word (or the raw door text, e.g. "3001 7") followed by `kMissingMark`.
    for (std::size_t i = 0; i < model.doorResets.size(); ++i) {
        if (shown[i])
            continue;
        const DoorReset& reset = model.doorResets[i];
        int d = directionOf(reset);
        int roomIndex = rooms.find(reset.roomVnum);
        DoorResetLine line{reset.roomVnum + " ", reset.roomVnum, d, static_cast<int>(i), false};
        // The exit is looked up only when the room exists (the first room of that vnum) and the
        // direction is valid.
        const Exit* exit = roomIndex >= 0 && d >= 0
                               ? &model.rooms[static_cast<std::size_t>(roomIndex)]
                                      .exits[static_cast<std::size_t>(d)]
                               : nullptr;
        if (exit && exit->inUse()) {
            line.text = doorText(reset.roomVnum, d, exit->toRoom);
            line.text += isDoor(*exit) ? " (duplicate)" : " (no door)";
        } else {
            line.text +=
                d >= 0 ? std::string(kDirectionWords[static_cast<std::size_t>(d)]) : reset.door;
            line.text += kMissingMark;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

DoorResetForm showDoorReset(const AreaModel& model, const DoorResetLine& line) {
    DoorResetForm form;
    int index = line.resetIndex;
    // A door line without an entry, or an index past the end, shows the default form: "Door does
    // not reset" and an empty comment.
    if (index < 0 || static_cast<std::size_t>(index) >= model.doorResets.size())
        return form;
    const DoorReset& reset = model.doorResets[static_cast<std::size_t>(index)];
    form.state = stateButtonOf(reset);
    form.comment = reset.comment;
    return form;
}

DoorResetStoreOutcome storeDoorReset(AreaModel& model, const DoorResetLine& line,
                                     const DoorResetForm& form) {
    // A door line finds its entry again by room and direction; a marked line has no door to search
    // by, so it uses its own index.
    int index = line.isDoor ? entryFor(model, line.roomVnum, line.direction) : line.resetIndex;
    if (index >= static_cast<int>(model.doorResets.size()))
        return {};
    // No entry: only a door line with state 0 to 2 gets a new one. "Does not reset" on a door
    // without an entry changes nothing.
    if (index < 0) {
        if (!line.isDoor || form.state < 0 || form.state >= kDoorDoesNotReset)
            return {};
        DoorReset reset;
        reset.roomVnum = line.roomVnum;
        reset.door = std::to_string(line.direction);
        reset.state = std::to_string(form.state);
        reset.comment = detail::commentText(form.comment);
        model.doorResets.push_back(std::move(reset));
        return {true, true};
    }
    DoorReset& reset = model.doorResets[static_cast<std::size_t>(index)];
    const int shownState = stateButtonOf(reset);
    // Removed only when the entry shows one of the first three buttons. An entry storing e.g. "7"
    // already shows "does not reset", so leaving that button stays a no-op.
    if (form.state == kDoorDoesNotReset && shownState != kDoorDoesNotReset) {
        model.doorResets.erase(model.doorResets.begin() + index);
        model.currentDoorReset = -1;
        return {true, true};
    }
    // The copy lets `changed` be true only when the stored fields really differ, whatever
    // `commentText` makes of the typed comment.
    const DoorReset before = reset;
    // The state text is rewritten only for a different button 0 to 2, so an odd stored state shown
    // as "does not reset" is kept as it is.
    if (form.state >= 0 && form.state < kDoorDoesNotReset && form.state != shownState)
        reset.state = std::to_string(form.state);
    if (form.comment != reset.comment)
        reset.comment = detail::commentText(form.comment);
    return {!(reset == before), false};
}

std::vector<std::string> randomExitListTexts(const AreaModel& model) {
    VnumLookup rooms(model.rooms);
    std::vector<std::string> out;
    out.reserve(model.randomExitResets.size());
    // One text per entry, in entry order, with the room's name found through the lookup.
    for (const RandomExitReset& reset : model.randomExitResets)
        out.push_back(describedVnum(reset.roomVnum, rooms, model.rooms,
                                    [](const Room& r) -> const std::string& { return r.name; }));
    return out;
}

RandomExitView showRandomExitReset(const AreaModel& model, int index) {
    // An index off the list shows an empty count and name.
    if (index < 0 || static_cast<std::size_t>(index) >= model.randomExitResets.size())
        return {};
    const RandomExitReset& reset = model.randomExitResets[static_cast<std::size_t>(index)];
    return {reset.exitCount, roomNameLabel(model, reset.roomVnum)};
}

// Checks run in order: blank, then not a vnum, then an entry for the same room (its index is
// returned). Otherwise a new entry is appended and its index returned.
ResetAddOutcome addRandomExitReset(AreaModel& model, std::string_view roomVnum) {
    if (trimmedBlanks(roomVnum).empty())
        return {ResetAddStatus::NothingChosen, -1};
    auto vnum = detail::typedVnum(roomVnum);
    if (!vnum)
        return {ResetAddStatus::NotAVnum, -1};
    for (std::size_t i = 0; i < model.randomExitResets.size(); ++i)
        if (sameVnum(model.randomExitResets[i].roomVnum, *vnum))
            return {ResetAddStatus::AlreadyExists, static_cast<int>(i)};
    RandomExitReset reset;
    reset.roomVnum = *vnum;
    reset.exitCount = std::to_string(kAllExits);
    model.randomExitResets.push_back(std::move(reset));
    return {ResetAddStatus::Added, static_cast<int>(model.randomExitResets.size()) - 1};
}

ResetStoreOutcome storeRandomExitReset(AreaModel& model, int index, std::string_view exitCount) {
    if (index < 0 || static_cast<std::size_t>(index) >= model.randomExitResets.size())
        return {ResetStoreStatus::NoEntry, ResetField::None, false};
    RandomExitReset& reset = model.randomExitResets[static_cast<std::size_t>(index)];
    // The raw text is compared before trimming, so an unchanged field passes even when its stored
    // count would not.
    if (exitCount == reset.exitCount)
        return {ResetStoreStatus::Stored, ResetField::None, false};
    std::string_view typed = trimmedBlanks(exitCount);
    // One digit from '0' to '6' after trimming: " 4 " stores "4", while "7" and "10" are refused.
    if (typed.size() != 1 || typed[0] < '0' || typed[0] > '0' + kAllExits)
        return {ResetStoreStatus::Invalid, ResetField::ExitCount, false};
    // Compares the trimmed text, so typing " 4" over "4" stores "4" but reports no change.
    bool changed = reset.exitCount != typed;
    reset.exitCount = std::string(typed);
    return {ResetStoreStatus::Stored, ResetField::None, changed};
}

ResetRemoveStatus removeRandomExitReset(AreaModel& model, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= model.randomExitResets.size())
        return ResetRemoveStatus::NoEntry;
    model.randomExitResets.erase(model.randomExitResets.begin() + index);
    // Erasing shifts later entries, so no index can stay selected.
    model.currentRandomExitReset = -1;
    return ResetRemoveStatus::Removed;
}

} // namespace area
