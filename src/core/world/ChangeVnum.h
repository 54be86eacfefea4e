#pragma once

// Change vnum: one room, mobile or object takes a new vnum, and every reference to it, in
// every area of the world, follows it.

#include "core/powertoys/VnumShift.h"
#include "core/world/World.h"
#include "core/world/WorldShift.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace area {

enum class VnumChangeStatus {
    Changed,
    NoRecord,       // no record at that position
    NotAVnum,       // the typed text is no vnum (digits, not 0)
    Unchanged,      // the record has that vnum already
    TakenHere,      // another record of the area has it
    TakenElsewhere, // another area holds it (`takenBy`)
};

struct VnumChangePlan {
    VnumChangeStatus status = VnumChangeStatus::Changed;
    std::size_t area = 0;
    VnumKind kind = VnumKind::Room;
    std::int64_t oldVnum = 0;
    std::int64_t newVnum = 0;
    std::size_t takenBy = 0;
    VnumMoves moves;
    // Each area whose references change (the record's own area too), in area order.
    std::vector<AreaReferenceCount> changes;
};

// Plans giving the record at `index` of its kind in area `area` the vnum `typed`; changes
// nothing.
VnumChangePlan planVnumChange(AreaModels models, std::size_t area, VnumKind kind, int index,
                              std::string_view typed);

// In the record's own area: the record takes its new vnum and its place in vnum-text order
// (staying the current one when it was), and the area's references to it follow. Returns
// the record's new position.
int changeRecordVnum(AreaModel& model, const VnumChangePlan& plan, int index);

// The whole change as planned, or nothing when the plan is refused.
VnumChangePlan changeVnum(AreaModels models, std::size_t area, VnumKind kind, int index,
                          std::string_view typed);

// What to tell the builder about a refused plan; empty for one that can run.
std::string vnumChangeRefusal(const VnumChangePlan& plan, const std::vector<std::string>& names);

// The position of the record of that vnum and kind in the model, -1 when there is none.
int recordIndex(const AreaModel& model, VnumKind kind, std::int64_t vnum);

} // namespace area
