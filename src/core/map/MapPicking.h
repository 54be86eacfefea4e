#pragma once

// Which room box a ray from the eye through the cursor hits first, and which exit's line
// passes under the cursor.

#include "core/map/MapLayout.h"

#include <array>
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

struct ScreenPoint {
    float x = 0; // pixels from the left
    float y = 0; // pixels from the top
};

// The exit whose line, as drawn through `mvp` (projection times view, column-major) on a
// view of `size` pixels, passes nearest `point`, within `tolerance` pixels; -1 for none. An
// exit and its way back draw one line: the one out of the room nearer the point is taken.
// Stubs of exits leaving the area count only while drawn, and with a level given only exits
// out of rooms on it.
int pickExit(const MapLayout& layout, const std::array<float, 16>& mvp, ScreenPoint size,
             ScreenPoint point, float tolerance, bool outsideExits = true,
             std::optional<int> level = {});

} // namespace area
