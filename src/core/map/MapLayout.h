#pragma once

// Grid places for the rooms of an area, found from its exits: north is +y, east +x and up +z,
// one cell per room. Rooms joined by exits in either direction form one part; parts are set
// side by side in rows, never on top of each other.
//
// Within a part the layout aims at exits drawn as one step in their own direction. Exits are
// taken one by one, two-way exits first; each joins the groups of rooms at its ends so that it
// is a unit step, unless two rooms would then share a cell (a loop that does not close on the
// grid, a room standing where another street runs). A room in the way that has fewer unit
// steps than the join would gain leaves its group and tries again. The groups are then set
// down next to each other, single rooms move to a free cell where more of their exits are unit
// steps, and empty rows, columns and levels are taken out. Several orders are tried and the
// layout with most unit steps kept, then annealed (MapAnnealing.h) where whole blocks standing
// elsewhere draw more. Exits no placement can straighten (a north exit whose way back is west,
// a maze, an exit to its own room) are drawn bent.
//
// The work is near-linear: each room changes group at most log2(rooms) times, the number of
// orders tried falls as the part and the area grow, and the annealing's work is capped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace area {

struct AreaModel;

struct GridPoint {
    int x = 0;
    int y = 0;
    int z = 0;
    bool operator==(const GridPoint&) const = default;
};

constexpr GridPoint plus(GridPoint a, GridPoint b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr GridPoint minus(GridPoint a, GridPoint b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Unit step of each direction (north, east, south, west, up, down).
inline constexpr std::array<GridPoint, 6> kDirectionSteps = {{
    {0, 1, 0},
    {1, 0, 0},
    {0, -1, 0},
    {-1, 0, 0},
    {0, 0, 1},
    {0, 0, -1},
}};
constexpr GridPoint directionStep(int direction) {
    return kDirectionSteps[static_cast<std::size_t>(direction)];
}

struct MapRoom {
    GridPoint place;
    int part = 0;           // which connected part, numbered from 0 in area order
    bool displaced = false; // has exits to other rooms but stands next to none of them
};

enum class ExitRoute {
    Straight,  // the target is the next cell in the exit's direction
    Long,      // the target lies further on in the exit's direction: one straight line
    Bent,      // the target stands elsewhere: drawn out of the door side and across
    OutOfArea, // the target vnum is not a room of this area
};

struct MapExit {
    int fromRoom = 0;
    int direction = 0;
    int toRoom = -1; // index into the rooms, -1 for a room outside the area
    ExitRoute route = ExitRoute::Straight;
    // The target has no exit back the opposite way to this room (one-way, or the way back
    // leads elsewhere).
    bool oneWay = false;
};

struct MapLayout {
    std::vector<MapRoom> rooms; // one per room of the area, same order
    std::vector<MapExit> exits; // every exit in use, by room then direction
    int partCount = 0;
    GridPoint low;  // the smallest coordinates of any room
    GridPoint high; // the largest
};

MapLayout layoutArea(const AreaModel& model);

// Points of an exit's line in grid units, from the middle of its room to the middle of the
// target (or, for an exit out of the area, a stub half a cell long). A straight exit has two
// points; a bent one four: it leaves through the door side, crosses, and enters the target
// from the side facing back.
struct MapPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};
std::vector<MapPoint> exitRoute(const MapLayout& layout, const MapExit& exit);

} // namespace area
