#include "core/format/AreaReader.h"

#include "core/format/AreaText.h"

namespace area {

void readArea(std::string_view text, AreaModel& model) {
    readRooms(text, model);
    readMobiles(text, model);
    readObjects(text, model);
    readMobResets(text, model);
    readGroundObjectResets(text, model);
    readContainerResets(text, model);
    readDoorResets(text, model);
    readRandomExitResets(text, model);
    readAreaHeader(text, model);
    readAreaData(text, model);
    readHelps(text, model);
    readShops(text, model);
    readSpecials(text, model);
}

LoadResult openAreaFile(const std::string& path, AreaModel& model) {
    LoadResult loaded = loadAreaText(path);
    if (!loaded.ok)
        return loaded;
    AreaModel fresh;
    readArea(loaded.text, fresh);
    fresh.sortByVnumText();
    fresh.currentRoom = fresh.rooms.empty() ? -1 : 0;
    model = std::move(fresh);
    std::string().swap(loaded.text); // read already; a large area need not be held twice
    return loaded;
}

void replaceAreaFromText(std::string_view text, AreaModel& model) {
    model.clear();
    readArea(detail::withCrLfLineEnds(text), model);
    model.sortByVnumText();
}

} // namespace area
