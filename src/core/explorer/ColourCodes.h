#pragma once

#include <string>
#include <string_view>

namespace area {

// Model text made safe to place inside a fragment: &, < and > become entities, so a room
// description cannot inject markup into the page.
std::string escapeHtml(std::string_view text);

// The text as one "Courier New" font run of the given colour: spaces kept as &nbsp;, CR LF as
// <BR>, colour codes (|W|, |br| ...) in any letter case turned into font runs, and |N| or
// |BASE| returning to the run's own colour.
std::string makeColourRun(std::string_view text, std::string_view colour);

// Replaces every colour code of the game's table in a fragment by a run of its colour.
// Codes that are not in the table stay in the text, upper-cased.
std::string convertColourCodes(std::string_view fragment);

// The table of codes, and isColourCodeWord, are in core/model/ColourCodes.h.

} // namespace area
