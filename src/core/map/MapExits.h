#pragma once

// What every layout of an area shares, whoever placed its rooms: the exits as the map draws
// them, and once the rooms stand somewhere, each exit's route, the displaced rooms and the
// layout's bounds.

#include "core/map/MapLayout.h"

#include <cstddef>
#include <vector>

namespace area {

// Every exit in use, by room then direction, with the room it leads to (the first room of a
// vnum) and whether it lacks a way back; routes are left to finishLayout.
std::vector<MapExit> collectMapExits(const AreaModel& model);
// Where each room's run of exits starts in `exits` (collected by room), and one past the end.
std::vector<std::size_t> firstExitOf(const std::vector<MapExit>& exits, std::size_t rooms);
// With every room placed: each exit's route, which rooms are displaced, and the bounds.
void finishLayout(MapLayout& layout);

} // namespace area
