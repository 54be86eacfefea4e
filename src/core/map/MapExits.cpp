/*
 * Builds the exit list the map draws and, once rooms are placed, finishes the layout.
 * collectMapExits resolves each in-use exit's vnum to a room index and writes the records grouped
 * by room in direction order. firstExitOf turns that grouping into an offset index, which leadsTo
 * uses to reach one room's exits. finishLayout must run after every room has its place: it sets
 * the bounds, each exit's route and the displaced rooms.
 */
#include "core/map/MapExits.h"

#include "core/model/AreaModel.h"
#include "core/model/Directions.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace area {

namespace {

// Whether `room` has an exit in `direction` that leads to `target`.
bool leadsTo(const std::vector<MapExit>& exits, const std::vector<std::size_t>& firstExit, int room,
             int direction, int target) {
    // Only the first exit found in `direction` is checked; it decides the answer whether or not it
    // reaches `target`.
    for (std::size_t i = firstExit[room]; i < firstExit[room + 1]; ++i)
        if (exits[i].direction == direction)
            return exits[i].toRoom == target;
    return false;
}

} // namespace

std::vector<std::size_t> firstExitOf(const std::vector<MapExit>& exits, std::size_t rooms) {
    // Counts each room's exits one slot ahead, then sums. Exits from rooms 0, 0 and 2 of three
    // give counts 0,2,0,1 and offsets 0,2,2,3. The ranges hold only when `exits` are grouped by
    // ascending fromRoom.
    std::vector<std::size_t> firstExit(rooms + 1, 0);
    for (const MapExit& exit : exits)
        ++firstExit[exit.fromRoom + 1];
    for (std::size_t i = 1; i <= rooms; ++i)
        firstExit[i] += firstExit[i - 1];
    return firstExit;
}

std::vector<MapExit> collectMapExits(const AreaModel& model) {
    std::unordered_map<std::string_view, int> byVnum;
    byVnum.reserve(model.rooms.size());
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        byVnum.emplace(model.rooms[i].vnum, static_cast<int>(i)); // the first of a vnum wins
    std::vector<MapExit> exits;
    for (std::size_t i = 0; i < model.rooms.size(); ++i) {
        const Room& room = model.rooms[i];
        for (int d = 0; d < kDirectionCount; ++d) {
            const Exit& exit = room.exits[static_cast<std::size_t>(d)];
            if (!exit.inUse())
                continue;
            auto target = byVnum.find(exit.toRoom);
            // A vnum not among the area's rooms leaves the target at -1.
            exits.push_back({static_cast<int>(i), d, target == byVnum.end() ? -1 : target->second,
                             ExitRoute::Straight, false});
        }
    }
    const std::vector<std::size_t> firstExit = firstExitOf(exits, model.rooms.size());
    // Runs after every exit is collected, since the way back is sought among the target's exits;
    // an exit to -1 is never one-way.
    for (MapExit& exit : exits)
        exit.oneWay =
            exit.toRoom >= 0 && !leadsTo(exits, firstExit, exit.toRoom,
                                         oppositeDirection(exit.direction), exit.fromRoom);
    return exits;
}

void finishLayout(MapLayout& layout) {
    const std::size_t count = layout.rooms.size();
    // An empty layout keeps zero bounds; otherwise the bounds start from the first room.
    layout.low = layout.high = count == 0 ? GridPoint{} : layout.rooms.front().place;
    for (const MapRoom& room : layout.rooms) {
        const GridPoint& p = room.place;
        layout.low = {std::min(layout.low.x, p.x), std::min(layout.low.y, p.y),
                      std::min(layout.low.z, p.z)};
        layout.high = {std::max(layout.high.x, p.x), std::max(layout.high.y, p.y),
                       std::max(layout.high.z, p.z)};
    }

    // A room is displaced when it has exits to other rooms but stands next to none of them.
    std::vector<char> nextToOne(count, 0);
    std::vector<char> joined(count, 0);
    for (MapExit& exit : layout.exits) {
        // Exits leaving the area get no route check and mark no room as joined.
        if (exit.toRoom < 0) {
            exit.route = ExitRoute::OutOfArea;
            continue;
        }
        const GridPoint from = layout.rooms[exit.fromRoom].place;
        const GridPoint to = layout.rooms[exit.toRoom].place;
        const GridPoint gap = minus(to, from);
        const GridPoint step = kDirectionSteps[exit.direction];
        // `along` is how far the gap runs in the exit's direction. With a step of (1,0,0), gap
        // (1,0,0) is Straight, gap (3,0,0) gives along 3 and Long, and gap (3,1,0) or (-1,0,0) is
        // Bent.
        const int along = gap.x * step.x + gap.y * step.y + gap.z * step.z;
        if (along == 1 && gap == step)
            exit.route = ExitRoute::Straight;
        else if (along > 1 && gap == GridPoint{step.x * along, step.y * along, step.z * along})
            exit.route = ExitRoute::Long;
        else
            exit.route = ExitRoute::Bent;
        // An exit to its own room marks nothing, so a room whose exits all loop back to itself is
        // not displaced.
        if (exit.toRoom != exit.fromRoom) {
            joined[exit.fromRoom] = joined[exit.toRoom] = 1;
            if (exit.route == ExitRoute::Straight)
                nextToOne[exit.fromRoom] = nextToOne[exit.toRoom] = 1;
        }
    }
    // A room whose exits are all bent or long is displaced; one Straight exit, from it or into it,
    // clears it.
    for (std::size_t i = 0; i < count; ++i)
        layout.rooms[i].displaced = joined[i] && !nextToOne[i];
}

} // namespace area
