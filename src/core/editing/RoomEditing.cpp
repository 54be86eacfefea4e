/*
 * Room list operations on the area model: lookup by exact vnum text, cleaning typed vnums, adding,
 * removal, and storing the panel's form and flag boxes. model.currentRoom is shared state across
 * these functions. insertRoomInOrder shifts it so it follows its room, removeRoom clears it to -1,
 * and storeCurrentRoom writes only when it is in range. addRoom either renames a leading
 * placeholder room or inserts a new room in vnum-text order.
 */
#include "core/editing/RoomEditing.h"

#include "core/editing/EditText.h"
#include "core/editing/TextInput.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <algorithm>

namespace area {

// Compares the exact text, so "0100" and "100" are different rooms here, unlike sameVnum.
int findRoom(const AreaModel& model, std::string_view vnum) {
    for (std::size_t i = 0; i < model.rooms.size(); ++i) {
        if (model.rooms[i].vnum == vnum)
            return static_cast<int>(i);
    }
    return -1;
}

int findLastRoom(const AreaModel& model, std::string_view vnum) {
    for (std::size_t i = model.rooms.size(); i > 0; --i) {
        if (model.rooms[i - 1].vnum == vnum)
            return static_cast<int>(i - 1);
    }
    return -1;
}

// Tildes are removed before trimming, so a field of blanks and tildes yields an empty vnum.
std::string cleanVnum(std::string_view typed) {
    const std::string text = withoutTildes(typed);
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool isVnumText(std::string_view vnum) {
    return !vnum.empty() &&
           std::all_of(vnum.begin(), vnum.end(), [](char c) { return c >= '0' && c <= '9'; });
}

RoomAddOutcome addRoom(AreaModel& model, std::string_view typedVnum,
                       bool mayRenameCurrentPlaceholder) {
    const std::string vnum = cleanVnum(typedVnum);
    // Only when the vnum is new does a placeholder "xx" first room take it. The placeholder may
    // not be renamed when it is the current room (index 0) and the caller forbids that.
    if (!isRecordVnum(vnum))
        return {RoomAddStatus::EmptyVnum, -1};
    if (findRoom(model, vnum) >= 0)
        return {RoomAddStatus::Exists, findRoom(model, vnum)};

    const bool placeholderFirst =
        !model.rooms.empty() && model.rooms.front().vnum == kPlaceholderRoomVnum;
    if (placeholderFirst && (mayRenameCurrentPlaceholder || model.currentRoom != 0)) {
        Room& room = model.rooms.front();
        room.vnum = vnum;
        // The renamed placeholder keeps its other fields; only its flag number is reset.
        room.roomFlagBits = 0;
        return {RoomAddStatus::RenamedPlaceholder, 0};
    }

    return {RoomAddStatus::Added, insertRoomInOrder(model, vnum)};
}

// upper_bound with string comparison gives text order, so "20" goes after "100", and a new room
// lands after any equal vnum. Example: currentRoom 2 with an insert at index 1 makes it 3. An
// insert at 3 leaves it at 2, and -1 stays -1.
int insertRoomInOrder(AreaModel& model, std::string vnum) {
    const auto at =
        std::upper_bound(model.rooms.begin(), model.rooms.end(), vnum,
                         [](const std::string& v, const Room& r) { return v < r.vnum; });
    const int index = static_cast<int>(at - model.rooms.begin());
    Room room;
    room.vnum = std::move(vnum);
    model.rooms.insert(at, std::move(room));
    if (model.currentRoom >= index)
        ++model.currentRoom;
    return index;
}

bool removeRoom(AreaModel& model, int index) {
    if (index < 0 || index >= static_cast<int>(model.rooms.size()))
        return false;
    model.rooms.erase(model.rooms.begin() + index);
    model.currentRoom = -1;
    return true;
}

// Sector: a stored "03" with choice 3 keeps "03", and choice -1 keeps whatever is stored.
void storeCurrentRoom(AreaModel& model, const RoomFields& fields) {
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return;
    Room& room = model.rooms[model.currentRoom];
    storeOneLine(room.name, fields.name);
    room.description = withoutTildes(fields.description);
    // A sector the drop-down does not know (read from a file) is kept rather than lost, and
    // so is the exact text when the choice still means the same number.
    if (fields.sector >= 0 && fields.sector != leadingInt(room.sector))
        room.sector = std::to_string(fields.sector);
}

// Every checked bit is summed from zero, so bits the boxes do not cover are dropped.
void setRoomFlagsFromBoxes(Room& room, std::span<const int> checkedBits) {
    double value = 0;
    for (int bit : checkedBits)
        value += bitValue(bit);
    room.roomFlagBits = value;
}

} // namespace area
