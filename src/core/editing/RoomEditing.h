#pragma once

#include "core/model/AreaModel.h"

#include <span>
#include <string>
#include <string_view>

namespace area {

// Index of the first room whose vnum text is exactly `vnum`, -1 when there is none.
int findRoom(const AreaModel& model, std::string_view vnum);
// Index of the last such room: where a reverse exit goes when vnums repeat.
int findLastRoom(const AreaModel& model, std::string_view vnum);

// A room vnum as typed: surrounding blanks dropped. Valid when it is a plain decimal number.
std::string cleanVnum(std::string_view typed);
bool isVnumText(std::string_view vnum);

enum class RoomAddStatus {
    Added,              // inserted in vnum-text order
    RenamedPlaceholder, // the "xx" room of a new area took the vnum
    EmptyVnum,          // "Please enter a room vnum"
    Exists,             // "Room exists"
};

struct RoomAddOutcome {
    RoomAddStatus status = RoomAddStatus::EmptyVnum;
    int index = -1; // the room that now holds the vnum
    bool ok() const {
        return status == RoomAddStatus::Added || status == RoomAddStatus::RenamedPlaceholder;
    }
};

// The panel's "Add". Keeps the rooms in vnum-text order and the current room index on the
// same room. A placeholder room that is the current room is never renamed when
// `mayRenameCurrentPlaceholder` is false: the doors and quick exits made from it must not
// turn into exits of the room they lead to.
RoomAddOutcome addRoom(AreaModel& model, std::string_view typedVnum,
                       bool mayRenameCurrentPlaceholder = true);

// Inserts a new room of `vnum` in vnum-text order, keeping the current room index on the same
// room; returns where it stands. No check: the caller made sure the vnum is new.
int insertRoomInOrder(AreaModel& model, std::string vnum);

// "Remove": drops the room at `index`; no room is current afterwards.
bool removeRoom(AreaModel& model, int index);

// What the panel's form holds for the current room.
struct RoomFields {
    std::string name;
    std::string description;
    int sector = 0; // drop-down position, which is the sector number; -1 keeps the stored one
};

// storeCurrentRoom: writes the form into the current room, if there is one.
void storeCurrentRoom(AreaModel& model, const RoomFields& fields);

// A flag check box was clicked: the room's flag number becomes the sum of the checked boxes,
// which drops any bit that has no box.
void setRoomFlagsFromBoxes(Room& room, std::span<const int> checkedBits);

} // namespace area
