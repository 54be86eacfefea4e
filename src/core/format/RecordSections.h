#pragma once

// Mobiles, objects and rooms are sections of records, each opened by a line "#vnum". A
// record runs from such a line to the next line beginning with '#'; lines before the first
// record are ignored. Records are handed out one at a time, so no index of the whole
// section's lines is ever built.

#include "core/format/AreaText.h"

#include <string_view>
#include <vector>

namespace area::detail {

// The number of records in a section body, to reserve room for them.
std::size_t countRecords(std::string_view body);

// Calls `read(lines)` for each record; lines[0] is the record's "#vnum" line.
template <class Read> void forEachRecord(std::string_view body, Read read) {
    std::vector<std::string_view> lines;
    std::string_view line;
    for (std::size_t pos = 0; pos < body.size();) {
        pos = nextLine(body, pos, line);
        if (!line.empty() && line[0] == '#') {
            if (!lines.empty())
                read(static_cast<const std::vector<std::string_view>&>(lines));
            lines.clear();
        }
        if (!lines.empty() || (!line.empty() && line[0] == '#'))
            lines.push_back(line);
    }
    if (!lines.empty())
        read(static_cast<const std::vector<std::string_view>&>(lines));
}

} // namespace area::detail
