/*
 * Tallies how the exits inside the area are drawn and how many rooms share a cell. Each exit's gap
 * is compared with multiples of its direction's unit step, and cells are sorted so that equal ones
 * lie together.
 */
#include "core/map/MapLayoutStats.h"

#include "core/map/MapLayout.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace area {

MapLayoutStats layoutStats(const MapLayout& layout) {
    MapLayoutStats stats;
    stats.rooms = layout.rooms.size();
    for (const MapExit& exit : layout.exits) {
        if (exit.toRoom < 0)
            continue;
        ++stats.inAreaExits;
        const GridPoint from = layout.rooms[static_cast<std::size_t>(exit.fromRoom)].place;
        const GridPoint to = layout.rooms[static_cast<std::size_t>(exit.toRoom)].place;
        const GridPoint step = directionStep(exit.direction);
        const GridPoint gap = minus(to, from);
        // How many steps of the exit's direction the gap is, 0 when it is not along it.
        const int along = step.x * gap.x + step.y * gap.y + step.z * gap.z;
        // A north exit from (0,0,0) to (0,3,0) gives along 3 and a matching gap, so it is a long
        // line; to (1,3,0) along is still 3 but the gap differs, so it is bent.
        const bool inLine =
            along > 0 && gap == GridPoint{step.x * along, step.y * along, step.z * along};
        if (inLine && along == 1)
            ++stats.unitSteps;
        else if (inLine)
            ++stats.longLines;
        else
            ++stats.bentLines;
    }
    std::vector<std::tuple<int, int, int>> cells;
    cells.reserve(layout.rooms.size());
    for (const MapRoom& room : layout.rooms)
        cells.emplace_back(room.place.x, room.place.y, room.place.z);
    std::sort(cells.begin(), cells.end());
    stats.sharedCells =
        static_cast<std::size_t>(cells.end() - std::unique(cells.begin(), cells.end()));
    return stats;
}

} // namespace area
