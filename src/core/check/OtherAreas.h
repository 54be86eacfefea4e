#pragma once

// What the area check sees beyond its area when a world is open: the records the other areas
// hold. Without it, a vnum outside the area is "of another area" (a note); with it, a
// reference another area answers is no finding and one no area answers is an error.

#include "core/check/CheckRules.h"
#include "core/model/AreaModel.h"

#include <string_view>

namespace area {

// A record found in another area; `record` is null for one its reader kept unread.
template <class Record> struct HeldElsewhere {
    bool found = false;
    const Record* record = nullptr;
    std::string_view area; // the area's file name, for messages
};

class OtherAreas {
  public:
    virtual ~OtherAreas() = default;
    virtual HeldElsewhere<Room> room(long long vnum) const = 0;
    virtual HeldElsewhere<Mobile> mobile(long long vnum) const = 0;
    virtual HeldElsewhere<Object> object(long long vnum) const = 0;
};

namespace rules {
inline constexpr CheckRule kExitBackElsewhere{
    "exit-back-elsewhere", Severity::Warning,
    "an exit into another area whose way back leads to another room"};
} // namespace rules

} // namespace area
