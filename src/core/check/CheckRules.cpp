/*
 * Holds the full list of check rules in one static array and finds a rule by its id. The rule
 * constants are copied into that array, so `checkRules` and `findCheckRule` hand out views and
 * pointers into the array rather than into the `rules::` constants themselves.
 */
#include "core/check/CheckRules.h"

#include <array>

namespace area {

// The array is built once at compile time and lives for the whole program, so the span returned
// here never dangles. A rule missing from this list is never run and cannot be found by
// `findCheckRule`.
std::span<const CheckRule> checkRules() {
    using namespace rules;
    static constexpr std::array kAll = {
        kNoRooms,
        kNoAreaRecords,
        kDuplicateVnum,
        kVnumNotNumber,
        kVnumOutOfRange,
        kRoomNoEnd,
        kValueNotNumber,
        kValueOutOfBounds,
        kMobileNotNpc,
        kExitMissingRoom,
        kExitOtherArea,
        kExitToSelf,
        kOneWayExit,
        kDoorNoReverse,
        kDoorLockMismatch,
        kDoorKeyMissing,
        kExitBadDirection,
        kExitDuplicate,
        kResetMissingMobile,
        kResetMissingObject,
        kResetMissingRoom,
        kResetMissingContainer,
        kReferenceOtherArea,
        kResetNotContainer,
        kResetWearPosition,
        kResetDoorWithoutDoor,
        kResetLimitZero,
        kResetLimitReached,
        kShopMissingMobile,
        kShopDuplicate,
        kSpecialMissingMobile,
        kSpecialDuplicate,
        kSpecialUnknown,
        kTextAfterTilde,
        kEmptyName,
        kEmptyShortDescription,
        kColourUnbalanced,
        kColourUnknown,
        kLineTooLong,
        kAreaHeader,
        kHelpNoLevel,
        kHelpKeywordDollar,
        kHelpKeywordQuote,
        kUnreadLine,
        kKeptUnread,
    };
    return kAll;
}

// A linear scan over the array with exact, case-sensitive comparison. The first match wins, and an
// unknown or empty id gives nullptr.
const CheckRule* findCheckRule(std::string_view id) {
    for (const CheckRule& rule : checkRules())
        if (rule.id == id)
            return &rule;
    return nullptr;
}

} // namespace area
