#pragma once

// The sections of area text as the check's line index walks them: which section a header
// line opens and which line ends it. It only points at lines; what they hold is the reader's
// business.

#include <string_view>

namespace area::check_scan {

enum class SectionKind {
    None,  // no section header
    Rooms, // #ROOMS
    Mobiles,
    Objects,
    Resets,
    Shops,
    Specials,
    Helps,
    Other, // a header the index does not read: #AREADATA, an #AREA line, #$
};

// The section `line` opens when it is a section header line, None for any other line.
SectionKind headerKind(std::string_view line);

// True when `line` is the terminator of a section of that kind: "#0" for rooms, mobiles and
// objects, "S" for resets and specials, "0" for shops, "0$~" for helps.
bool isTerminator(SectionKind kind, std::string_view line);

} // namespace area::check_scan
