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

// A plain decimal number, digits only.
inline bool isPlainNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A room's, mobile's or object's vnum as the game reads it: a plain decimal number other
// than 0. Anything else would be written as a broken "#" line, and "#0" ends the section.
inline bool isRecordVnum(std::string_view text) {
    return isPlainNumber(text) && text.find_first_not_of('0') != std::string_view::npos;
}

// What the game reads where it wants a number: an optional sign and decimal digits.
inline bool isNumberText(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    return isPlainNumber(text);
}

// A number, or where a field holds flags the bit values joined by '|' ("1|4|8").
inline bool isFlagOrNumberText(std::string_view text) {
    for (;;) {
        std::size_t bar = text.find('|');
        if (!isNumberText(text.substr(0, bar)))
            return false;
        if (bar == std::string_view::npos)
            return true;
        text.remove_prefix(bar + 1);
    }
}

} // namespace area
