#include "core/check/CheckRules.h"

#include <array>

namespace area {

std::span<const CheckRule> checkRules() {
    using namespace rules;
    static constexpr std::array kAll = {
        kNoRooms,
        kDuplicateVnum,
        kVnumNotNumber,
        kVnumOutOfRange,
        kExitMissingRoom,
        kExitOtherArea,
        kExitToSelf,
        kOneWayExit,
        kDoorNoReverse,
        kDoorLockMismatch,
        kDoorKeyMissing,
        kResetMissingMobile,
        kResetMissingObject,
        kResetMissingRoom,
        kResetMissingContainer,
        kResetNotContainer,
        kResetWearPosition,
        kResetDoorWithoutDoor,
        kResetLimitZero,
        kShopMissingMobile,
        kShopDuplicate,
        kSpecialMissingMobile,
        kSpecialDuplicate,
        kSpecialUnknown,
        kEmptyName,
        kEmptyShortDescription,
        kColourUnbalanced,
        kColourUnknown,
        kLineTooLong,
        kKeptUnread,
    };
    return kAll;
}

} // namespace area
