/*
 * Writes the #ROOMS section, each room either as its kept source text or rebuilt from its fields.
 * writeRoom counts the parts it writes in slots: one per direction whether or not an exit is
 * there, then one per extra description and per restriction. After each slot it puts back the
 * lines that were read after that part, and putRecordLine may replace a written line with its kept
 * form. writeRoom and writeExit fill empty fields of the room in place. writeRooms passes
 * accessors for vnum, blank lines and writing to writeRecordsWithKept.
 */
#include "core/format/RecordLineParts.h"
#include "core/format/RecordSource.h"
#include "core/format/WriterSections.h"
#include "core/model/FlagCodec.h"

#include <utility>

namespace area::detail {

namespace {

void writeExit(int direction, Exit& exit, const std::vector<KeptLine>& kept, TextOut& out) {
    // Empty lock state and key are set to "0" in the record itself, so later saves see them
    // filled.
    if (exit.lockState.empty())
        exit.lockState = "0";
    if (exit.keyVnum.empty())
        exit.keyVnum = "0";
    out.put("D").line(std::to_string(direction));
    std::size_t before = out.text.size();
    out.putMultiLine(exit.description);
    // The line is ended only when the description wrote text; an empty description puts "~"
    // straight after the header.
    if (out.text.size() > before)
        out.endLine();
    out.line("~");
    out.put(exit.keywords).line("~");
    putRecordLine(kept, kRoomExitLine + direction, exitLine(exit), out);
}

} // namespace

void writeRoom(Room& room, TextOut& out) {
    if (readsAsSource(room)) {
        out.put(room.source);
        return;
    }
    // The flag text is rebuilt from the bits on every save, and the placeholder room always gets
    // "0".
    room.roomFlags = room.vnum == kPlaceholderRoomVnum ? "0" : flagText(room.roomFlagBits);
    if (room.sector.empty())
        room.sector = "0";
    out.put("#").line(room.vnum);
    out.putWithoutHashes(room.name).line("~");
    out.putMultiLine(room.description, true).endLine();
    out.line("~");
    const std::vector<KeptLine>& kept = room.keptLines;
    putRecordLine(kept, kRoomFlagLine, roomFlagLine(room), out);
    std::size_t items = 0; // the slot of the last part written, to place the kept lines
    putUnreadAt(room.unread, items, out);
    auto part = [&] { putUnreadAt(room.unread, ++items, out); };
    for (int d = 0; d < kDirectionCount; ++d) {
        if (std::as_const(room.exits)[d].inUse()) // a plain look must not allocate the slot
            writeExit(d, room.exits[d], kept, out);
        part(); // each direction has its slot, its exit written or not
    }
    for (const ExtraDescription& extra : room.extraDescriptions) {
        out.line("E");
        out.put(extra.keywords).line("~");
        out.putMultiLine(extra.description).endLine();
        out.line("~");
        part();
    }
    // An empty restriction writes nothing and takes no slot.
    if (!room.alignmentRestriction.empty()) {
        putRecordLine(kept, kRoomAlignmentLine, "A " + room.alignmentRestriction, out);
        part();
    }
    if (!room.classRestriction.empty()) {
        putRecordLine(kept, kRoomClassLine, "C " + room.classRestriction, out);
        part();
    }
    // Lines read after the last part written come last, just before "S".
    putUnreadBeyond(room.unread, items, out);
    out.line("S");
}

void writeRooms(AreaModel& model, TextOut& out) {
    out.line("#ROOMS");
    std::vector<Room>& rooms = model.rooms;
    RecordAccess access{[&](std::size_t i) { return std::string_view(rooms[i].vnum); },
                        [&](std::size_t i) { return rooms[i].blankLinesBefore; },
                        [&](std::size_t i) { writeRoom(rooms[i], out); }};
    writeRecordsWithKept(rooms.size(), access, model.keptRooms, false,
                         model.fileSections.blankLinesEndingRooms, out);
    out.line("#0");
}

} // namespace area::detail
