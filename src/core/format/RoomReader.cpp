#include "core/format/AreaReader.h"
#include "core/format/AreaText.h"
#include "core/format/ExtraDescriptionReader.h"
#include "core/format/RecordSections.h"
#include "core/model/FlagCodec.h"

namespace area {

using namespace detail;

namespace {

// "D" and digits: an exit header. Any such line owns the three parts that follow, even
// when its direction is not one of ours, so they are never mistaken for other lines.
bool isExitHeader(std::string_view line) {
    if (line.size() < 2 || line[0] != 'D')
        return false;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9')
            return false;
    return true;
}

void readRestriction(std::string_view line, std::string& text, double& bits) {
    std::string_view value = line.substr(2);
    if (!value.empty() && value.back() == '~')
        value.remove_suffix(1);
    bits = flagTextToNumber(value);
    text = bits == 0 ? std::string() : std::string(value);
}

void readRoom(const std::vector<std::string_view>& lines, Room& room) {
    std::size_t end = lines.size();
    std::size_t i = 0;
    room.vnum = lines[i++].substr(1);
    if (i < end)
        room.name = untilTilde(lines[i++]);
    if (i < end)
        room.description = readMultiLine(lines, i, end);
    if (i < end) {
        auto f = splitFields<3>(lines[i++]);
        room.roomFlags = f[1];
        room.roomFlagBits = flagTextToNumber(room.roomFlags);
        room.sector = f[2];
    }
    while (i < end) {
        std::string_view line = lines[i++];
        if (line == "S")
            break;
        if (isExitHeader(line)) {
            Exit exit;
            if (i < end)
                exit.description = readMultiLine(lines, i, end);
            if (i < end)
                exit.keywords = untilTilde(lines[i++]);
            if (i < end) {
                auto f = splitFields<3>(lines[i++]);
                exit.lockState = f[0];
                exit.keyVnum = f[1];
                exit.toRoom = f[2];
            }
            bool known = line.size() == 2 && line[1] <= '5';
            if (known)
                room.exits[line[1] - '0'] = std::move(exit);
        } else if (line == "E") {
            room.extraDescriptions.push_back(readExtraDescription(lines, i, end));
        } else if (startsWith(line, "A ")) {
            readRestriction(line, room.alignmentRestriction, room.alignmentRestrictionBits);
        } else if (startsWith(line, "C ")) {
            readRestriction(line, room.classRestriction, room.classRestrictionBits);
        }
    }
}

} // namespace

void readRooms(std::string_view text, AreaModel& model) {
    model.currentRoom = -1;
    Section section = findSection(text, "#ROOMS", Terminator::HashZero);
    if (!section.found)
        return;
    // Rooms are large: growing the sequence by doubling would briefly hold it twice, so it
    // is reserved, and each room is built in place.
    model.rooms.reserve(model.rooms.size() + countRecords(section.body));
    forEachRecord(section.body, [&](const std::vector<std::string_view>& lines) {
        readRoom(lines, model.rooms.emplace_back());
    });
}

} // namespace area
