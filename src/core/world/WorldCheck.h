#pragma once

// The area check with the world in view: each area is checked with the other areas answering
// the vnums it lacks, and the world's own rules look across areas.

#include "core/check/AreaCheck.h"
#include "core/world/World.h"

#include <span>
#include <vector>

namespace area {

namespace rules {
inline constexpr CheckRule kWorldDuplicateVnum{
    "world-duplicate-vnum", Severity::Error,
    "a room, mobile or object vnum that another area of the world holds too"};
inline constexpr CheckRule kWorldRangeOverlap{
    "world-range-overlap", Severity::Warning,
    "an area's vnum range (its run of hundreds) overlapping another area's of the same kind"};
} // namespace rules

// The rules only a world has, in the order they run.
std::span<const CheckRule> worldCheckRules();

struct WorldFinding {
    std::size_t area = 0;
    Finding finding;
};

// The other areas of a world as the check of one area sees them, and the records its reader
// kept unread (they exist in the game all the same).
class WorldOtherAreas : public OtherAreas {
  public:
    WorldOtherAreas(const World& world, std::size_t self) : world_(world), self_(self) {}
    HeldElsewhere<Room> room(long long vnum) const override;
    HeldElsewhere<Mobile> mobile(long long vnum) const override;
    HeldElsewhere<Object> object(long long vnum) const override;

  private:
    const World& world_;
    std::size_t self_;
};

// Every area's findings (in area order), then the world's own. An area that could not be
// read has one error finding saying why. Areas are checked in parallel.
std::vector<WorldFinding> checkWorld(const World& world);

} // namespace area
