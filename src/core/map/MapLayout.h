#pragma once

// Grid places for the rooms of an area, found by walking its exits: north is +y, east +x and
// up +z, one cell per room. Rooms joined by exits in either direction form one part; each
// part is laid out from its first room (in area order) and the parts are set side by side in
// rows, never on top of each other.
//
// A room is placed one cell from the room it was reached from, in the exit's direction. When
// that cell is taken (a loop that does not close on the grid, a one-way exit, an exit whose
// way back leads elsewhere) the later room goes to the nearest free cell instead and is marked
// displaced; the exits that then cannot be drawn straight get a bent route.
//
// The work is linear in rooms and exits.

#include <array>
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

// Unit step of each direction (north, east, south, west, up, down).
GridPoint directionStep(int direction);

struct MapRoom {
    GridPoint place;
    int part = 0;           // which connected part, numbered from 0 in area order
    bool displaced = false; // not in the cell its exit pointed to
};

enum class ExitRoute {
    Straight,  // the target is the next cell in the exit's direction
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
