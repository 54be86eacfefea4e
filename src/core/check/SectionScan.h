#pragma once

// A light scan of area text for the check's line index: where a section's body lies and
// where each of its "#vnum" records starts. It only points at lines; what they hold is the
// reader's business.

#include <functional>
#include <string_view>
#include <vector>

namespace area::check_scan {

enum class Terminator {
    HashZero, // "#0": mobiles, objects, rooms
    LetterS,  // "S": resets, area data, specials
    HelpEnd,  // "0$~": helps
    Zero,     // "0": shops
};

struct Section {
    bool found = false;
    std::string_view body;
};

// The body of the first section whose header line equals `header`, up to its terminator, the
// next section header or the end of the text.
Section findSection(std::string_view text, std::string_view header, Terminator terminator);

// Calls `read(lines)` for each record of a section body; lines[0] is its "#vnum" line.
void forEachRecord(std::string_view body,
                   const std::function<void(const std::vector<std::string_view>&)>& read);

// The lines of a stretch of text, without their line ends.
std::vector<std::string_view> splitLines(std::string_view text);

// The lines of the #RESETS section, none when it is absent.
std::vector<std::string_view> resetLines(std::string_view text);

} // namespace area::check_scan
