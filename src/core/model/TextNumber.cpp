/*
 * Parses decimal text in two ways. leadingInt reads a lenient prefix and clamps it to int, and
 * canonicalInt prints that result again. wholeNumber accepts only text that is entirely a number.
 */
#include "core/model/TextNumber.h"

#include <charconv>
#include <climits>
#include <cstdint>

namespace area {

int leadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps long digit runs from overflowing int64 and still lets
        // "-2147483648" reach INT_MIN. "99999999999" ends as INT_MAX.
        if (value > std::int64_t(INT_MAX) + 1)
            value = std::int64_t(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return static_cast<int>(value);
}

std::string canonicalInt(std::string_view text) {
    return std::to_string(leadingInt(text));
}

std::optional<std::int64_t> wholeNumber(std::string_view text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength)
        return std::nullopt;
    std::int64_t value = 0;
    // from_chars takes no leading '+' or space and fails on values outside int64, so "+5" and " 5"
    // give nullopt.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace area
