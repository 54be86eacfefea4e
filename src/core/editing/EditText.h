#pragma once

#include <string_view>

namespace area {

// A typed key or number without the blanks around it: " 3001 " would otherwise become a
// vnum that no reset or exit can name.
inline std::string_view trimmedBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A vnum as the game reads it: a plain decimal number. Anything else would be written as a
// broken "#" line.
inline bool isPlainNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace area
