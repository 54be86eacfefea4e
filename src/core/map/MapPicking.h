#pragma once

// Which room box a ray from the eye through the cursor hits first.

#include "core/map/MapLayout.h"

#include <optional>

namespace area {

// Edge of a room box in grid units (a cell is 1), so exits show between the boxes.
inline constexpr float kRoomBoxSize = 0.5f;

struct MapRay {
    MapPoint origin;
    MapPoint direction; // need not be of unit length
};

// Index of the room whose box the ray enters first, in front of its origin; -1 for none.
// With a level given, only rooms on that level are picked (the others are drawn faint).
int pickRoom(const MapLayout& layout, const MapRay& ray, std::optional<int> level = {});

} // namespace area
