// libFuzzer target: any bytes read as an area are laid out on the map's grid. The layout must
// end, give every room a cell of its own, route every exit, and count what it drew.

#include "core/format/AreaReader.h"
#include "core/map/MapLayout.h"
#include "core/map/MapLayoutStats.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw(reinterpret_cast<const char*>(data), size);
    area::AreaModel model;
    area::readArea(area::normalizeAreaText(raw), model);
    model.sortByVnumText();

    const area::MapLayout layout = area::layoutArea(model);
    if (layout.rooms.size() != model.rooms.size())
        std::abort();
    std::set<std::tuple<int, int, int>> cells;
    for (const area::MapRoom& room : layout.rooms)
        if (!cells.emplace(room.place.x, room.place.y, room.place.z).second)
            std::abort(); // two rooms in one cell
    const area::MapLayoutStats stats = area::layoutStats(layout);
    if (stats.sharedCells != 0 ||
        stats.unitSteps + stats.longLines + stats.bentLines != stats.inAreaExits)
        std::abort();
    for (const area::MapExit& exit : layout.exits)
        if (area::exitRoute(layout, exit).size() < 2)
            std::abort(); // every exit is drawn
    return 0;
}
