#pragma once

#include <string>
#include <string_view>

namespace area {

// Flag sets are stored as the values of their set bits joined by '|' ("1|8|64"), as a
// plain number ("73"), or in the letter form of related codebases ("AD": A = 1 ... Z = 2^25,
// a = 2^26 ... f = 2^31). All give the sum of the pieces in double precision.
// A text holding a number that cannot be a flag set (more than 20 digits, or no finite
// value) reads as 0: see isOverlongFlagText.
double flagTextToNumber(std::string_view text);

// True when a decimal piece of the text has more than 20 digits: such a number has no bit
// value any game could mean, and read as it stands it overflows to infinity.
bool isOverlongFlagText(std::string_view text);

// Bits 0 to 31 of a value (truncated toward zero) as "1|4|8"; "0" for zero or less.
std::string flagText(double value);

// True when bit n (0..31) of the value, truncated toward zero, is set; a negative value
// counts in two's complement (-1 has every bit set).
bool hasBit(double value, int bit);

// 2 to the power n.
double bitValue(int bit);

} // namespace area
