#pragma once

#include <string>
#include <string_view>

namespace area {

// The integer at the start of a text ("+0350x" gives 350); empty or non-numeric text gives 0.
// Values outside the 32-bit range are clamped rather than wrapped.
int leadingInt(std::string_view text);

// Decimal text of leadingInt(text): how the reader normalizes numbers it converts.
std::string canonicalInt(std::string_view text);

} // namespace area
