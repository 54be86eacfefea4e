#pragma once

// "Room description changes": one text replaced by another across the rooms' texts.

#include "core/powertoys/TextChanges.h"

#include <string>

namespace area {

struct RoomTextReplaceOptions {
    std::string find;
    std::string replaceWith; // '~' and line ends are dropped: the texts must stay readable
    bool matchCase = false;  // otherwise A-Z and a-z compare alike
    bool wholeWords = false; // only where no letter or digit stands either side
    bool names = false;
    bool descriptions = true;
    bool extraDescriptions = true;
    bool exitDescriptions = true;
};

// Every room text of the chosen kinds that holds `find`, with each occurrence replaced (left
// to right, not overlapping; the replacement is not searched again). An empty `find` plans
// nothing.
TextPlan planRoomTextReplace(const AreaModel& model, const RoomTextReplaceOptions& options);

// `text` with every occurrence of `find` replaced, as the plan does it.
std::string replacedText(const std::string& text, const RoomTextReplaceOptions& options);

} // namespace area
