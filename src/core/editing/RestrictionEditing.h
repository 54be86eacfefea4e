#pragma once

#include "core/model/AreaModel.h"

#include <span>

namespace area {

inline constexpr int kAlignmentRestrictionBits = 3; // block evil, neutral, good
inline constexpr int kClassRestrictionBits = 25;    // one per class, bit n for class n

// The restriction dialogs' "OK": the number becomes the sum of the checked bits, built from
// zero, and the text form follows at once; no bit set means no restriction (empty text).
void setAlignmentRestriction(Room& room, std::span<const int> checkedBits);
void setClassRestriction(Room& room, std::span<const int> checkedBits);

} // namespace area
