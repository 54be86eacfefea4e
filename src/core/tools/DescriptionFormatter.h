#pragma once

#include <string>
#include <string_view>

namespace area {

// Width of a formatted description line: what fits beside the game's prompt.
inline constexpr int kDescriptionLineWidth = 71;

// Reflows a multi-line description for the game: single line ends become blanks, paragraph
// breaks (an empty line) stay, runs of blanks shrink to one (leading indentation of the whole
// text is kept), and the text is wrapped at kDescriptionLineWidth. With spacing 2 a sentence
// ending in '.' or '!' is followed by two blanks, with spacing 1 by one. Lines in the result
// are separated by CR LF; LF-only input is accepted as well.
std::string formatDescription(std::string_view text, int spacing);

} // namespace area
