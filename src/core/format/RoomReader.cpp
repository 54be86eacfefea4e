#include "core/format/ExtraDescriptionReader.h"
#include "core/format/RecordLineParts.h"
#include "core/format/RecordReading.h"
#include "core/format/RecordSource.h"
#include "core/format/SectionReaders.h"
#include "core/format/WrittenForm.h"
#include "core/model/FlagCodec.h"

#include <algorithm>
#include <utility>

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

// `outOfStep` is set when the exit's numbers are a line of words: the room is then kept as
// read.
Exit readExit(LineCursor& cursor, RecordLines& lines, int direction, bool& outOfStep) {
    Exit exit;
    exit.description = cursor.takeMultiLine(lines.changed);
    exit.keywords = cursor.takeString(lines.changed);
    // A room's "S" is never an exit's numbers (an exit without them is kept as it stands), nor
    // is a blank line: the record's text as kept ends before its trailing blank lines, so an
    // exit that took one would read differently from that text.
    if (!cursor.atEnd() && !cursor.atHash() && cursor.peek() != "S" && !cursor.peek().empty()) {
        std::string_view numbers = cursor.take();
        auto f = leadingWords<3>(numbers);
        outOfStep = outOfStep || wordsWhereNumbersAre(f);
        exit.lockState = f[0];
        exit.keyVnum = f[1];
        exit.toRoom = f[2];
        lines.compare(kRoomExitLine + direction, numbers, exitLine(exit));
    }
    return exit;
}

} // namespace

bool readRoomRecord(LineCursor& cursor, Room& room, ReadContext& context) {
    std::size_t start = cursor.offset();
    RecordLines lines(room.unread, cursor, &room.keptLines);
    room.vnum = cursor.take().substr(1);
    room.name = cursor.takeString(lines.changed);
    room.description = cursor.takeMultiLine(lines.changed);
    // A room whose flag line is no flag line (another game's owner line moves its text into
    // that place) is read to its end and kept as read, not taken for flags and a sector.
    bool outOfStep = false;
    if (!cursor.atEnd() && !cursor.atHash()) {
        std::size_t at = cursor.offset();
        std::string_view flagLine = cursor.take();
        auto f = leadingWords<3>(flagLine);
        outOfStep = !isNumberWord(f[2]) || !isFlagWord(f[1]);
        room.roomFlags = f[1];
        room.roomFlagBits = flagTextToNumber(room.roomFlags);
        room.sector = f[2];
        if (!outOfStep)
            noteOverlongFlags(room.roomFlags, at, room, context);
        lines.compare(kRoomFlagLine, flagLine, roomFlagLine(room));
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
            std::size_t at = cursor.offset();
            cursor.take();
            bool known = line.size() == 2 && line[1] <= '5';
            int direction = known ? line[1] - '0' : 0;
            std::size_t keptBefore = room.keptLines.size();
            std::size_t unclosedBefore = cursor.unclosedStrings();
            Exit exit = readExit(cursor, lines, direction, outOfStep);
            // A second exit in a direction already taken has no slot of its own: it is kept
            // as it stands, after the parts read before it, so a save loses none of its lines.
            bool taken = known && std::as_const(room.exits)[direction].inUse();
            if (known && exit.inUse() && !taken) {
                room.exits[direction] = std::move(exit);
                // The writer puts exits by direction: a line kept after this one (a second
                // exit this way, say) must go back after it, not before.
                lines.items = std::max(lines.items, static_cast<std::size_t>(direction) + 1);
            } else if (cursor.unclosedStrings() > unclosedBefore) {
                // Cut off by the end of the file: kept, its string would take in the lines
                // after it on the next load.
                room.keptLines.resize(keptBefore);
            } else {
                // Another direction, a direction already taken, or an exit leading nowhere,
                // which is not written: the whole exit is kept as it stands.
                room.keptLines.resize(keptBefore);
                std::string_view block = cursor.text().substr(at, cursor.offset() - at);
                if (block.ends_with(kCrLf))
                    block.remove_suffix(kCrLf.size());
                lines.keep(block, at);
            }
        } else if (line == "E") {
            cursor.take();
            room.extraDescriptions.push_back(readExtraDescription(cursor, lines.changed));
            lines.items = std::max(lines.items, kRoomExitSlots) + 1;
        } else if (startsWith(line, "A ") || startsWith(line, "C ")) {
            std::size_t at = cursor.offset();
            cursor.take();
            if (!outOfStep)
                noteOverlongFlags(line.substr(2), at, room, context);
            std::string& text = line[0] == 'A' ? room.alignmentRestriction : room.classRestriction;
            readRestriction(line, text,
                            line[0] == 'A' ? room.alignmentRestrictionBits
                                           : room.classRestrictionBits);
            // A restriction of 0 is none and is not written; a '~' closing the line is no part
            // of the value.
            std::string_view asRead = line.ends_with('~') ? line.substr(0, line.size() - 1) : line;
            std::string written = std::string(line.substr(0, 2)) + (text.empty() ? "0" : text);
            if (text.empty() && !writtenFormKeeps(asRead, written)) {
                lines.keep(line, at); // more than "none", and no line is written for none
                continue;
            }
            lines.compare(line[0] == 'A' ? kRoomAlignmentLine : kRoomClassLine, asRead,
                          std::move(written));
            lines.items = std::max(lines.items, kRoomExitSlots) + 1;
        } else {
            lines.keepLine(cursor);
        }
    }
    // A record cut short by the end of the file is read as far as it goes: kept as it stands,
    // its unclosed strings would take in whatever follows it on save.
    if (outOfStep && !lines.hasUnclosedString())
        return false;
    lines.finish(context, "room", room.vnum, cursor.text().substr(start, cursor.offset() - start),
                 room.source);
    // Kept whole only for its unread lines: not when the writer's form keeps them in place.
    if (!lines.changed && !room.source.empty() && !context.rereading)
        keepSourceOnlyWhenNeeded(room);
    return true;
}

} // namespace area::detail
