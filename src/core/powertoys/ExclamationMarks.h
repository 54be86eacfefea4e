#pragma once

// "Mob Exclamation Marks": a mobile's long description (the line a player sees in the room)
// gets an exclamation mark where it ends without a mark, so "A fearsome red dragon" reads
// "A fearsome red dragon!".

#include "core/powertoys/TextChanges.h"

#include <string>

namespace area {

struct ExclamationMarkOptions {
    bool aggressiveOnly = false;  // only mobiles with ACT_AGGRESSIVE
    bool replaceFullStop = false; // a closing '.' becomes '!' as well
};

// The long description with its mark: added after the last letter or digit when the text
// ends in one (before closing colour codes and line ends); a closing '.' (not "...") is
// replaced when asked. A text ending in any other mark, quote or bracket is left alone, and
// so is an empty one.
std::string withExclamationMark(const std::string& text, bool replaceFullStop);

TextPlan planExclamationMarks(const AreaModel& model, const ExclamationMarkOptions& options);

} // namespace area
