/*
 * Turns the restriction dialogs' checked boxes into a room's restriction number and its text form.
 */
#include "core/editing/RestrictionEditing.h"

#include "core/model/FlagCodec.h"

namespace area {

namespace {
// Bits outside 0..bitCount-1 are skipped, and the sum starts from zero, so earlier bits of the
// room never survive.
void setRestriction(std::string& text, double& bits, std::span<const int> checkedBits,
                    int bitCount) {
    double value = 0;
    for (int bit : checkedBits) {
        if (bit >= 0 && bit < bitCount)
            value += bitValue(bit);
    }
    bits = value;
    // A zero sum stores empty text rather than flagText(0), which means no restriction.
    text = value == 0 ? std::string() : flagText(value);
}
} // namespace

void setAlignmentRestriction(Room& room, std::span<const int> checkedBits) {
    setRestriction(room.alignmentRestriction, room.alignmentRestrictionBits, checkedBits,
                   kAlignmentRestrictionBits);
}

void setClassRestriction(Room& room, std::span<const int> checkedBits) {
    setRestriction(room.classRestriction, room.classRestrictionBits, checkedBits,
                   kClassRestrictionBits);
}

} // namespace area
