#include "core/format/ExtraDescriptionReader.h"
#include "core/format/RecordReading.h"
#include "core/format/SectionReaders.h"
#include "core/model/FlagCodec.h"

namespace area::detail {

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

void noteOverlongFlags(std::string_view flags, std::size_t offset, const Room& room,
                       ReadContext& context) {
    if (isOverlongFlagText(flags))
        context.note(offset,
                     "room #" + room.vnum + ": a flag number too long to be a flag set, read as 0");
}

Exit readExit(LineCursor& cursor, RecordLines& lines) {
    Exit exit;
    exit.description = cursor.takeMultiLine(lines.changed);
    exit.keywords = cursor.takeString(lines.changed);
    if (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view numbers = cursor.take();
        auto f = splitFields<3>(numbers);
        exit.lockState = f[0];
        exit.keyVnum = f[1];
        exit.toRoom = f[2];
        lines.changed = lines.changed ||
                        !isJoinedByBlanks(numbers, {exit.lockState, exit.keyVnum, exit.toRoom});
    }
    return exit;
}

} // namespace

bool readRoomRecord(LineCursor& cursor, Room& room, ReadContext& context) {
    std::size_t start = cursor.offset();
    RecordLines lines(room.unread, cursor);
    room.vnum = cursor.take().substr(1);
    room.name = cursor.takeString(lines.changed);
    room.description = cursor.takeMultiLine(lines.changed);
    if (!cursor.atEnd() && !cursor.atHash()) {
        std::size_t at = cursor.offset();
        std::string_view flagLine = cursor.take();
        auto f = splitFields<3>(flagLine);
        room.roomFlags = f[1];
        room.roomFlagBits = flagTextToNumber(room.roomFlags);
        room.sector = f[2];
        noteOverlongFlags(room.roomFlags, at, room, context);
        // Related games write other numbers or letter flags here; the writer regenerates them.
        lines.changed =
            lines.changed ||
            !isJoinedByBlanks(flagLine, {"0", flagText(room.roomFlagBits), room.sector});
    }
    while (!cursor.atEnd() && !cursor.atHash()) {
        std::string_view line = cursor.peek();
        if (line == "S") {
            cursor.take();
            break;
        }
        if (line.empty()) {
            cursor.take();
            continue;
        }
        if (isExitHeader(line)) {
            cursor.take();
            Exit exit = readExit(cursor, lines);
            bool known = line.size() == 2 && line[1] <= '5';
            if (known)
                room.exits[line[1] - '0'] = std::move(exit);
            else
                lines.changed = true;
            ++lines.items;
        } else if (line == "E") {
            cursor.take();
            room.extraDescriptions.push_back(readExtraDescription(cursor, lines.changed));
            ++lines.items;
        } else if (startsWith(line, "A ") || startsWith(line, "C ")) {
            std::size_t at = cursor.offset();
            cursor.take();
            noteOverlongFlags(line.substr(2), at, room, context);
            std::string& text = line[0] == 'A' ? room.alignmentRestriction : room.classRestriction;
            readRestriction(line, text,
                            line[0] == 'A' ? room.alignmentRestrictionBits
                                           : room.classRestrictionBits);
            lines.changed = lines.changed || text.empty() || line.substr(2) != text;
            ++lines.items;
        } else {
            lines.keepLine(cursor);
        }
    }
    lines.finish(context, "room", room.vnum, cursor.text().substr(start, cursor.offset() - start),
                 room.source);
    return true;
}

} // namespace area::detail
