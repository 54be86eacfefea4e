/*
 * Classifies single lines of area text for the line index: headerKind says which section a header
 * line opens, and isTerminator says whether a line closes a section of a given kind. The index
 * tries headerKind on every line before isTerminator, so any header line ends the open section
 * even when no terminator came first.
 */
#include "core/check/SectionScan.h"

#include "core/format/AreaText.h"

namespace area::check_scan {

SectionKind headerKind(std::string_view line) {
    if (line.empty() || line[0] != '#')
        return SectionKind::None;
    // Matches are exact and whole-line: "#rooms" or "#ROOMS " with a trailing space does not match
    // here and falls through to the area-header test below.
    static constexpr std::pair<std::string_view, SectionKind> kHeaders[] = {
        {"#ROOMS", SectionKind::Rooms},     {"#MOBILES", SectionKind::Mobiles},
        {"#OBJECTS", SectionKind::Objects}, {"#RESETS", SectionKind::Resets},
        {"#SHOPS", SectionKind::Shops},     {"#SPECIALS", SectionKind::Specials},
        {"#HELPS", SectionKind::Helps},     {"#AREADATA", SectionKind::Other},
        {"#$", SectionKind::Other},
    };
    for (const auto& [header, kind] : kHeaders)
        if (line == header)
            return kind;
    // Any other '#' line is Other only when isAreaHeaderLine accepts it; otherwise it is None, and
    // the index treats it as a line inside the current section.
    return detail::isAreaHeaderLine(line) ? SectionKind::Other : SectionKind::None;
}

bool isTerminator(SectionKind kind, std::string_view line) {
    switch (kind) {
    case SectionKind::Rooms:
    case SectionKind::Mobiles:
    case SectionKind::Objects:
        return line == "#0";
    case SectionKind::Resets:
    case SectionKind::Specials:
        return line == "S";
    case SectionKind::Shops:
        return line == "0";
    case SectionKind::Helps:
        return line == "0$~";
    // None and Other have no terminator of their own; such a stretch ends only at the next header
    // line.
    case SectionKind::None:
    case SectionKind::Other:
        break;
    }
    return false;
}

} // namespace area::check_scan
