#pragma once

// The readers of the known sections. Each reads from a cursor just past its section's
// header up to its end line or the next section's header, appending to the model and
// reporting what it kept unread.

#include "core/format/RecordReading.h"
#include "core/model/AreaModel.h"

namespace area::detail {

// One record from its "#vnum" line; false for a record that cannot be read (kept whole).
bool readRoomRecord(LineCursor& cursor, Room& room, ReadContext& context);
bool readObjectRecord(LineCursor& cursor, Object& object, ReadContext& context);
bool readMobileRecord(LineCursor& cursor, Mobile& mobile, ReadContext& context);

void readAreaHeaderLine(std::string_view line, AreaHeader& header);
void readAreaDataSection(LineCursor& cursor, AreaModel& model, ReadContext& context);
void readHelpSection(LineCursor& cursor, AreaModel& model, ReadContext& context);
void readResetSection(LineCursor& cursor, AreaModel& model, ReadContext& context);
void readShopSection(LineCursor& cursor, AreaModel& model, ReadContext& context);
void readSpecialSection(LineCursor& cursor, AreaModel& model, ReadContext& context);

// The lines of a section without records, up to its end line (taken) or the next section
// header (not taken). Calls `read(line, offset)` for each line that is not empty.
template <class Read>
void forEachSectionLine(LineCursor& cursor, std::string_view endLine, Read read) {
    while (!cursor.atEnd()) {
        std::string_view line = cursor.peek();
        if (line == endLine) {
            cursor.take();
            return;
        }
        if (isAnySectionHeader(line))
            return;
        std::size_t at = cursor.offset();
        cursor.take();
        if (!line.empty())
            read(line, at);
    }
}

} // namespace area::detail
