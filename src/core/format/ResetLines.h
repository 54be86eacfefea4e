#pragma once

// The lines of the #RESETS section, shared by the readers of the five reset kinds.

#include <string_view>
#include <vector>

namespace area::detail {

// The section's lines, or none when the section is absent.
std::vector<std::string_view> resetLines(std::string_view text);

// A reset line's fields before its '*' (trailing blanks dropped) and the comment after it.
struct ResetLine {
    std::string_view fields;
    std::string_view comment;
};
// `line` without its two-field prefix such as "O 0 ".
ResetLine splitResetLine(std::string_view rest);

} // namespace area::detail
