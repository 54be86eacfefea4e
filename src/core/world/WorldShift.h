#pragma once

// The vnum shifter in a world: the area's records move, and so does every reference to them
// in the other areas (exits, keys, resets, shops, specials, spawns, object values). A shift is
// planned first, changing nothing: the plan says whether the area can move (its own refusal,
// or the new range meeting a vnum another area holds) and what it changes in each area.

#include "core/powertoys/VnumShift.h"
#include "core/world/World.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace area {

struct WorldShiftOptions {
    // The references in the other areas follow the shifted records.
    bool references = true;
};

// How many references a change rewrites in one area.
struct AreaReferenceCount {
    std::size_t area = 0;
    std::size_t references = 0;
    bool operator==(const AreaReferenceCount&) const = default;
};

// A number in text the reader kept unread that names a moved record: it does not move.
struct UnreadVnum {
    std::size_t area = 0;
    std::int64_t record = 0; // the kept record's vnum, 0 for text between records
    std::int64_t vnum = 0;
};

// The first vnum of the new range that another area holds.
struct VnumClash {
    std::size_t area = 0; // the area holding it
    VnumKind kind = VnumKind::Room;
    std::int64_t oldVnum = 0;
    std::int64_t newVnum = 0;
};

struct WorldShiftPlan {
    std::size_t area = 0;
    std::int64_t amount = 0;
    // The area's own answer, as the shifter gives it (Shifted when it can move).
    VnumShiftOutcome outcome;
    std::optional<VnumClash> clash;
    VnumMoves moves;
    // Each area whose references change (the shifted area's own too), in area order.
    std::vector<AreaReferenceCount> changes;
    std::vector<UnreadVnum> unread;

    bool refused() const { return outcome.status != VnumShiftStatus::Shifted || clash; }
};

// Plans shifting area `area` by `amount`; changes nothing.
WorldShiftPlan planWorldShift(AreaModels models, std::size_t area, std::int64_t amount,
                              const WorldShiftOptions& options = {});

// Shifts as planned, or changes nothing when the plan is refused. Returns the plan.
WorldShiftPlan shiftWorld(AreaModels models, std::size_t area, std::int64_t amount,
                          const WorldShiftOptions& options = {});

// The shift options an area is shifted with in a world.
VnumShiftOptions areaShiftOptions(const WorldShiftOptions& options);

// What to tell the builder about a refused plan ("... which limbo.are holds. Nothing was
// shifted."); empty for a plan that can run. `names` are the areas' names by position.
std::string worldShiftRefusal(const WorldShiftPlan& plan, const std::vector<std::string>& names);

} // namespace area
