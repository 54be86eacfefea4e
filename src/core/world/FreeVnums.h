#pragma once

// Where a new area can go: the vnum ranges no area of the world uses. An area uses, of each
// kind, the run from its lowest to its highest vnum (records kept unread included); what lies
// between those runs, from 1 to the largest vnum, is free.

#include "core/world/World.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace area {

struct VnumRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t size() const { return last - first + 1; }
    bool operator==(const VnumRange&) const = default;
};

// The runs the areas use of that kind (every kind together when none is given), one per area
// and kind that has records, in area order.
struct AreaRange {
    std::size_t area = 0;
    VnumRange range;
};
std::vector<AreaRange> usedVnumRanges(AreaModels models, std::optional<VnumKind> kind);

// The free ranges of at least `minSize` vnums, lowest first.
std::vector<VnumRange> freeVnumRanges(AreaModels models, std::optional<VnumKind> kind,
                                      std::int64_t minSize = 1);

} // namespace area
