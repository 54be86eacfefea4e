#include "core/map/LiveLayout.h"

#include "core/map/MapExits.h"
#include "core/model/AreaModel.h"
#include "core/model/Directions.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <numeric>

namespace area {

namespace {

constexpr int kOwner = 0;
// How far around the cell it wants a new room looks for a free one, on its own level.
constexpr int kSearchRadius = 64;
// Empty rows between the area and a new room that is joined to no room with a cell.
constexpr int kLooseGap = 2;

struct Neighbour {
    int room;
    int direction; // the way from `room` to the room that has it as a neighbour
    bool twoWay;
};

int findRoot(std::vector<int>& parent, int room) {
    while (parent[room] != room) {
        parent[room] = parent[parent[room]];
        room = parent[room];
    }
    return room;
}

// Numbers the parts (rooms joined by exits either way) in area order.
int numberParts(MapLayout& layout) {
    std::vector<int> parent(layout.rooms.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const MapExit& exit : layout.exits)
        if (exit.toRoom >= 0)
            parent[findRoot(parent, exit.fromRoom)] = findRoot(parent, exit.toRoom);
    std::vector<int> number(layout.rooms.size(), -1);
    int parts = 0;
    for (std::size_t i = 0; i < layout.rooms.size(); ++i) {
        int& part = number[static_cast<std::size_t>(findRoot(parent, static_cast<int>(i)))];
        if (part < 0)
            part = parts++;
        layout.rooms[i].part = part;
    }
    return parts;
}

} // namespace

LiveLayout::LiveLayout() : occupied_(16) {}

std::optional<int> unitStepDirection(const GridPoint& from, const GridPoint& to) {
    const GridPoint gap = minus(to, from);
    for (int d = 0; d < kDirectionCount; ++d)
        if (gap == directionStep(d))
            return d;
    return std::nullopt;
}

std::optional<int> nearestDirection(const GridPoint& from, const GridPoint& to) {
    const GridPoint gap = minus(to, from);
    const int ax = std::abs(gap.x);
    const int ay = std::abs(gap.y);
    const int az = std::abs(gap.z);
    if (ax == 0 && ay == 0 && az == 0)
        return std::nullopt;
    if (ay >= ax && ay >= az)
        return gap.y > 0 ? 0 : 2;
    if (ax >= az)
        return gap.x > 0 ? 1 : 3;
    return gap.z > 0 ? 4 : 5;
}

const MapLayout& LiveLayout::layOutAfresh(const AreaModel& model) {
    layout_ = layoutArea(model);
    ++fullLayouts_;
    remember(model);
    return layout_;
}

void LiveLayout::forget() {
    cells_.clear();
    layout_ = MapLayout{};
    occupied_.newRound();
}

int LiveLayout::roomAt(const GridPoint& cell) const {
    return occupied_.find(kOwner, cell);
}

void LiveLayout::remember(const AreaModel& model) {
    cells_.clear();
    cells_.reserve(model.rooms.size());
    occupied_.newRound();
    for (std::size_t i = 0; i < model.rooms.size(); ++i) {
        const GridPoint& cell = layout_.rooms[i].place;
        cells_.try_emplace(model.rooms[i].vnum, cell);
        if (occupied_.find(kOwner, cell) < 0)
            occupied_.put(kOwner, cell, static_cast<int>(i));
    }
}

const MapLayout& LiveLayout::follow(const AreaModel& model) {
    const std::size_t count = model.rooms.size();
    MapLayout next;
    next.rooms.resize(count);
    next.exits = collectMapExits(model);

    // Rooms keep their cells; a second room of a vnum, or one whose cell another took, is new.
    occupied_.newRound();
    std::vector<char> placed(count, 0);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto cell = cells_.find(model.rooms[i].vnum);
        if (cell == cells_.end() || occupied_.find(kOwner, cell->second) >= 0)
            continue;
        next.rooms[i].place = cell->second;
        occupied_.put(kOwner, cell->second, static_cast<int>(i));
        placed[i] = 1;
        ++kept;
    }
    const std::vector<char> isKept = placed;
    if (kept == 0 && count > 0)
        return layOutAfresh(model);

    if (kept < count) {
        // The exits of the rooms still to place, either way, two-way ones first.
        std::unordered_map<int, std::vector<Neighbour>> neighbours;
        for (const MapExit& exit : next.exits) {
            if (exit.toRoom < 0 || exit.toRoom == exit.fromRoom)
                continue;
            if (!placed[exit.toRoom])
                neighbours[exit.toRoom].push_back({exit.fromRoom, exit.direction, !exit.oneWay});
            if (!placed[exit.fromRoom])
                neighbours[exit.fromRoom].push_back(
                    {exit.toRoom, oppositeDirection(exit.direction), !exit.oneWay});
        }
        for (auto& [room, list] : neighbours)
            std::stable_sort(list.begin(), list.end(), [](const Neighbour& a, const Neighbour& b) {
                return a.twoWay > b.twoWay;
            });

        GridPoint low = next.rooms.front().place;
        for (std::size_t i = 0; i < count; ++i)
            if (placed[i]) {
                low = next.rooms[i].place;
                break;
            }
        for (std::size_t i = 0; i < count; ++i)
            if (placed[i])
                low = {std::min(low.x, next.rooms[i].place.x),
                       std::min(low.y, next.rooms[i].place.y), 0};

        auto isFree = [&](const GridPoint& cell) { return occupied_.find(kOwner, cell) < 0; };
        // The free cell nearest `wanted` on its level; past the search, a row south of all.
        auto freeCellNear = [&](const GridPoint& wanted) {
            if (isFree(wanted))
                return wanted;
            for (int radius = 1; radius <= kSearchRadius; ++radius)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int dy = radius - std::abs(dx);
                    for (int sign : {1, -1}) {
                        const GridPoint cell{wanted.x + dx, wanted.y + sign * dy, wanted.z};
                        if (isFree(cell))
                            return cell;
                        if (dy == 0)
                            break;
                    }
                }
            GridPoint cell{low.x, low.y - kLooseGap, 0};
            while (!isFree(cell))
                ++cell.x;
            return cell;
        };
        auto place = [&](int room, const GridPoint& cell) {
            next.rooms[static_cast<std::size_t>(room)].place = cell;
            occupied_.put(kOwner, cell, room);
            placed[static_cast<std::size_t>(room)] = 1;
        };
        // Where the room wants to stand: one step from a placed neighbour the way their exit
        // goes, the first such cell that is free, else the free cell nearest the first wish.
        auto placeBeside = [&](int room) {
            const auto found = neighbours.find(room);
            std::optional<GridPoint> first;
            if (found != neighbours.end())
                for (const Neighbour& n : found->second) {
                    if (!placed[static_cast<std::size_t>(n.room)])
                        continue;
                    const GridPoint wanted =
                        plus(next.rooms[static_cast<std::size_t>(n.room)].place,
                             directionStep(n.direction));
                    if (isFree(wanted)) {
                        place(room, wanted);
                        return;
                    }
                    if (!first)
                        first = wanted;
                }
            place(room, freeCellNear(first.value_or(GridPoint{low.x, low.y - kLooseGap, 0})));
        };

        std::deque<int> queue;
        std::vector<char> queued(count, 0);
        auto queueNeighbours = [&](int room) {
            const auto found = neighbours.find(room);
            if (found == neighbours.end())
                return;
            for (const Neighbour& n : found->second)
                if (!placed[static_cast<std::size_t>(n.room)] &&
                    !queued[static_cast<std::size_t>(n.room)]) {
                    queued[static_cast<std::size_t>(n.room)] = 1;
                    queue.push_back(n.room);
                }
        };
        // New rooms next to rooms with cells first, spreading out from them.
        for (const auto& [room, list] : neighbours) {
            if (placed[static_cast<std::size_t>(room)] || queued[static_cast<std::size_t>(room)])
                continue;
            const bool besidePlaced =
                std::any_of(list.begin(), list.end(), [&](const Neighbour& n) {
                    return placed[static_cast<std::size_t>(n.room)] != 0;
                });
            if (besidePlaced) {
                queued[static_cast<std::size_t>(room)] = 1;
                queue.push_back(room);
            }
        }
        std::sort(queue.begin(), queue.end());
        for (std::size_t i = 0;; ++i) {
            while (!queue.empty()) {
                const int room = queue.front();
                queue.pop_front();
                placeBeside(room);
                queueNeighbours(room);
            }
            // A room joined to no room with a cell starts south of the area, its own joined
            // rooms around it.
            while (i < count && placed[i])
                ++i;
            if (i >= count)
                break;
            place(static_cast<int>(i), freeCellNear(GridPoint{low.x, low.y - kLooseGap, 0}));
            queueNeighbours(static_cast<int>(i));
        }
    }

    next.partCount = count == 0 ? 0 : numberParts(next);
    finishLayout(next);
    layout_ = std::move(next);
    // Every kept cell still has its room (a dig): only the new rooms' cells are added.
    // Otherwise rooms went: the cells are taken afresh, so theirs are forgotten.
    const bool roomsWent = cells_.size() != kept;
    if (roomsWent)
        cells_.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (roomsWent || !isKept[i])
            cells_.insert_or_assign(model.rooms[i].vnum, layout_.rooms[i].place);
    return layout_;
}

} // namespace area
