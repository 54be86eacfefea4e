#pragma once

// Mobiles, objects and rooms are sections of records, each opened by a line "#vnum".

#include <string_view>
#include <vector>

namespace area::detail {

// One record: the index of its "#vnum" line and the index just past its last line.
struct RecordSpan {
    std::size_t first = 0;
    std::size_t end = 0;
};

// Every record of a section: a record runs from a line beginning with '#' to the next
// such line. Lines before the first record are ignored.
std::vector<RecordSpan> recordSpans(const std::vector<std::string_view>& lines);

} // namespace area::detail
