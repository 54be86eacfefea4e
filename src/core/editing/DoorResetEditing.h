#pragma once

// "Door resets" (D lines) and "Randomized exits" (R lines).
//
// Undo: storeDoorReset may add or remove an entry -> touchPart(DoorResets). Random exits:
// add -> insertedRecord(RandomExitResets, index); store -> touchRecord; remove -> eraseRecord
// before it runs.

#include "core/editing/ResetEditing.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace area {

// The state buttons; the first three store their position as the state.
inline constexpr std::array<std::string_view, 4> kDoorResetStateNames = {
    "Door is open", "Door is closed", "Door is closed and locked", "Door does not reset"};
inline constexpr int kDoorDoesNotReset = 3;

// One line of "Door to reset:". Every door of the area (an exit with a lock state) comes
// first, in room and direction order; then each entry no door line shows (its room, exit or
// door is gone, or a second entry for one door), marked, so it can be seen and removed.
struct DoorResetLine {
    std::string text;     // "3001 north to 3002", marked " (missing)", " (no door)", " (duplicate)"
    std::string roomVnum; // as the room (or the entry) holds it
    int direction = -1;   // 0 north to 5 down; -1 for an entry naming no direction
    int resetIndex = -1;  // the entry it shows, -1 when the door has none
    bool isDoor = false;  // a door of the area, rather than a marked entry
};

std::vector<DoorResetLine> doorResetLines(const AreaModel& model);

struct DoorResetForm {
    int state = kDoorDoesNotReset; // position in kDoorResetStateNames
    std::string comment;
};

// State 0 to 2 shows its button; no entry or any other state shows "Door does not reset".
DoorResetForm showDoorReset(const AreaModel& model, const DoorResetLine& line);

struct DoorResetStoreOutcome {
    bool changed = false;
    bool entriesChanged = false; // an entry was added or removed: build the lines again
};

// A door without an entry gets one for a state 0 to 2; choosing "Door does not reset" for a
// state 0 to 2 removes the entry (another stored state shown unchanged stays).
DoorResetStoreOutcome storeDoorReset(AreaModel& model, const DoorResetLine& line,
                                     const DoorResetForm& form);

// "Randomized exits": the list lines, room vnums marked when the area has no such room.
std::vector<std::string> randomExitListTexts(const AreaModel& model);

struct RandomExitView {
    std::string exitCount; // the number field: how many exits, from north on, are shuffled
    std::string roomName;
};
RandomExitView showRandomExitReset(const AreaModel& model, int index);

// New entries shuffle all six exits. The room is compared as a number with every entry's:
// AlreadyExists ("Reset already exists") names the entry; NothingChosen is "Please select a
// reset".
ResetAddOutcome addRandomExitReset(AreaModel& model, std::string_view roomVnum);

// A changed number must be 0 to 6: the exits north (0) to down (5) are the ones shuffled.
ResetStoreOutcome storeRandomExitReset(AreaModel& model, int index, std::string_view exitCount);

// "Remove": no entry is selected afterwards.
ResetRemoveStatus removeRandomExitReset(AreaModel& model, int index);

} // namespace area
