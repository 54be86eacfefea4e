#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace area {

// The integer at the start of a text ("+0350x" gives 350); empty or non-numeric text gives 0.
// Values outside the 32-bit range are clamped rather than wrapped.
int leadingInt(std::string_view text);

// Decimal text of leadingInt(text): how the reader normalizes numbers it converts.
std::string canonicalInt(std::string_view text);

// The number a text holds when it is nothing but a decimal number ("3001", "-1") of at most
// maxLength characters; anything else ("xx", "12a", "") names no number.
std::optional<std::int64_t> wholeNumber(std::string_view text, std::size_t maxLength);

} // namespace area
