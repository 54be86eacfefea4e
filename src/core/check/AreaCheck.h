#pragma once

// The area check: finds what is broken in an area before the game server does. Runs over
// the model alone; with the file text at hand it also tells each finding's line.

#include "core/check/CheckRules.h"
#include "core/check/Finding.h"
#include "core/check/OtherAreas.h"
#include "core/model/AreaModel.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace area {

// Something the reader kept without understanding it (a section it does not know, a record
// it cannot read, a line no field takes), as the load report gives it.
struct UnreadEntry {
    std::string section;  // "#ROOMS", or the unknown header itself
    std::size_t line = 0; // 0 when unknown
    std::string kind;     // "section", "record", "line" or "text" (a run of lines)
    std::string excerpt;  // the start of the text kept, may be empty
};

struct CheckInput {
    const AreaModel& model;
    // The normalized text the model was read from; empty when it is not at hand (the GUI
    // after edits), and then no finding has a line.
    std::string_view fileText = {};
    std::span<const UnreadEntry> unread = {};
    // The other areas of the world, when one is open.
    const OtherAreas* otherAreas = nullptr;
};

// Every finding: one pass per kind of rule (records, exits, resets, shops and specials,
// texts, the load report), each in the order of the model's records.
std::vector<Finding> checkArea(const CheckInput& input);

// True for an area in this game's own format: made here, or read from a file with this game's
// one-line #AREA header and an #AREADATA section (which this game's files always hold).
bool isOwnFormat(const AreaModel& model);

// How many findings of each severity.
struct FindingCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notes = 0;
};
FindingCounts countFindings(std::span<const Finding> findings);

} // namespace area
