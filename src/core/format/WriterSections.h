#pragma once

// The writer's section emitters, called in file order by writeArea.

#include "core/format/TextOut.h"
#include "core/model/AreaModel.h"

#include <functional>
#include <string_view>

namespace area::detail {

void writeAreaHeader(const AreaHeader& header, TextOut& out);
void writeAreaData(const AreaModel& model, TextOut& out);
void writeHelps(const std::vector<HelpEntry>& helps, bool evenEmpty, TextOut& out);
void writeMobiles(AreaModel& model, TextOut& out);
void writeObjects(AreaModel& model, TextOut& out);
void writeRooms(AreaModel& model, TextOut& out);
void writeResets(AreaModel& model, TextOut& out);
void writeShops(const AreaModel& model, bool evenEmpty, TextOut& out);
void writeSpecials(const AreaModel& model, TextOut& out);

// One line of a record: the writer's `written`, or, when the reader kept the line because
// `written` would lose something it held, that line with the fields' changes merged in.
void putRecordLine(const std::vector<KeptLine>& kept, int part, const std::string& written,
                   TextOut& out);

// One record: its text as read while it still reads as its fields (see RecordSource.h),
// else in the writer's form. Normalizes the fields the writer regenerates.
void writeMobile(Mobile& mob, TextOut& out);
void writeObject(const Object& obj, TextOut& out);
void writeRoom(Room& room, TextOut& out);

// Kept lines whose place is right after `items` of their holder's parts.
void putUnreadAt(const std::vector<UnreadLines>& unread, std::size_t items, TextOut& out);
// Kept lines whose place lies beyond the `items` parts written (their parts are gone).
void putUnreadBeyond(const std::vector<UnreadLines>& unread, std::size_t items, TextOut& out);

// How writeRecordsWithKept reaches the records of one section.
struct RecordAccess {
    std::function<std::string_view(std::size_t)> vnum;
    std::function<int(std::size_t)> blankLinesBefore;
    std::function<void(std::size_t)> write;
};

// Writes a section's records in order with the kept records each followed, before the
// first record those that stood before any, and at the end those whose record is gone, then
// the blank lines that stood before the section's end line. Records and kept records read
// from a file get the blank lines that stood before them; others get a blank line between
// them when `blankLineBetween` (mobiles and objects).
void writeRecordsWithKept(std::size_t count, const RecordAccess& records,
                          const std::vector<KeptRecord>& kept, bool blankLineBetween,
                          int blankLinesEnding, TextOut& out);

} // namespace area::detail
