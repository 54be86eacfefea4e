#include "core/map/MapLayout.h"

#include "core/model/AreaModel.h"
#include "core/model/Directions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace area {

namespace {

constexpr std::array<GridPoint, kDirectionCount> kSteps = {{
    {0, 1, 0},  // north
    {1, 0, 0},  // east
    {0, -1, 0}, // south
    {-1, 0, 0}, // west
    {0, 0, 1},  // up
    {0, 0, -1}, // down
}};

// Cells searched around a taken cell before giving up on nearness.
constexpr int kSearchRadius = 3;
// Empty cells between parts set side by side.
constexpr int kPartGap = 2;

GridPoint plus(GridPoint a, GridPoint b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
GridPoint minus(GridPoint a, GridPoint b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

struct PointHash {
    std::size_t operator()(const GridPoint& p) const {
        std::uint64_t h = static_cast<std::uint32_t>(p.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(p.z);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Offsets around a cell, nearest first; at equal distance the same level comes first, so a
// displaced room stays on its floor when it can.
const std::vector<GridPoint>& searchOffsets() {
    static const std::vector<GridPoint> offsets = [] {
        std::vector<GridPoint> all;
        for (int z = -kSearchRadius; z <= kSearchRadius; ++z)
            for (int y = -kSearchRadius; y <= kSearchRadius; ++y)
                for (int x = -kSearchRadius; x <= kSearchRadius; ++x) {
                    int distance = std::abs(x) + std::abs(y) + std::abs(z);
                    if (distance > 0 && distance <= kSearchRadius)
                        all.push_back({x, y, z});
                }
        std::stable_sort(all.begin(), all.end(), [](GridPoint a, GridPoint b) {
            auto distance = [](GridPoint p) {
                return std::abs(p.x) + std::abs(p.y) + std::abs(p.z);
            };
            if (distance(a) != distance(b))
                return distance(a) < distance(b);
            return std::abs(a.z) < std::abs(b.z);
        });
        return all;
    }();
    return offsets;
}

struct Link {
    int room;
    int direction; // the direction that leads from the known room to `room`
};

// Exits as an adjacency list in both directions: from each room, the rooms its exits lead
// to and the rooms whose exits lead to it (with the direction turned round).
class Links {
  public:
    Links(std::size_t roomCount, const std::vector<MapExit>& exits) : start_(roomCount + 1, 0) {
        for (const MapExit& exit : exits) {
            if (exit.toRoom < 0)
                continue;
            ++start_[exit.fromRoom + 1];
            ++start_[exit.toRoom + 1];
        }
        for (std::size_t i = 1; i < start_.size(); ++i)
            start_[i] += start_[i - 1];
        links_.resize(start_.back());
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        // Outgoing exits are filled first, so a room follows its own exits before the ones
        // that merely lead into it.
        for (const MapExit& exit : exits)
            if (exit.toRoom >= 0)
                links_[next[exit.fromRoom]++] = {exit.toRoom, exit.direction};
        for (const MapExit& exit : exits)
            if (exit.toRoom >= 0)
                links_[next[exit.toRoom]++] = {exit.fromRoom, oppositeDirection(exit.direction)};
    }

    template <class Visit> void forEach(int room, Visit visit) const {
        for (std::size_t i = start_[room]; i < start_[room + 1]; ++i)
            visit(links_[i]);
    }

  private:
    std::vector<std::size_t> start_;
    std::vector<Link> links_;
};

// The cells taken by the part being placed. One open-addressed table serves every part: a slot
// left by an earlier part counts as free and is taken over, so nothing is cleared between
// parts and a thousand single rooms cost no more than one part of a thousand rooms. At most
// one slot is filled per room, so the table never gets more than half full.
class CellTable {
  public:
    explicit CellTable(std::size_t rooms) {
        std::size_t capacity = 16;
        while (capacity < 2 * rooms + 2)
            capacity *= 2;
        slots_.resize(capacity);
        mask_ = capacity - 1;
    }
    void startPart(int part) { part_ = part; }

    bool taken(const GridPoint& p) const {
        for (std::size_t i = PointHash{}(p)&mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.part < 0)
                return false;
            if (slot.part == part_ && slot.point == p)
                return true;
        }
    }
    // Only for a cell that is not taken.
    void take(const GridPoint& p) {
        for (std::size_t i = PointHash{}(p)&mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.part != part_) {
                slot = {p, part_};
                return;
            }
        }
    }

  private:
    struct Slot {
        GridPoint point;
        int part = -1; // -1: never used
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    int part_ = 0;
};

// Places the rooms of one part in its own coordinates, from `first` at the origin.
class PartPlacer {
  public:
    PartPlacer(const Links& links, std::vector<MapRoom>& rooms, std::vector<char>& placed)
        : links_(links), rooms_(rooms), placed_(placed), cells_(rooms.size()) {}

    // The rooms placed, in the order they were reached.
    std::vector<int> place(int first, int part) {
        part_ = part;
        cells_.startPart(part);
        std::vector<int> members;
        put(first, {0, 0, 0}, false);
        members.push_back(first);
        for (std::size_t next = 0; next < members.size(); ++next) {
            const int from = members[next];
            links_.forEach(from, [&](const Link& link) {
                if (placed_[link.room])
                    return;
                GridPoint wanted = plus(rooms_[from].place, kSteps[link.direction]);
                if (cells_.taken(wanted))
                    put(link.room, nearestFree(wanted), true);
                else
                    put(link.room, wanted, false);
                members.push_back(link.room);
            });
        }
        return members;
    }

  private:
    void put(int room, GridPoint place, bool displaced) {
        rooms_[room] = {place, part_, displaced};
        placed_[room] = 1;
        cells_.take(place);
    }

    GridPoint nearestFree(GridPoint wanted) {
        for (const GridPoint& offset : searchOffsets()) {
            GridPoint candidate = plus(wanted, offset);
            if (!cells_.taken(candidate))
                return candidate;
        }
        // A crowded neighbourhood: stack the room above the wanted cell. The column remembers
        // how high it was last filled, so a crowd of rooms does not climb it again each time.
        auto [top, fresh] = crowdedColumns_.try_emplace({wanted.x, wanted.y, part_}, wanted.z);
        GridPoint above = wanted;
        above.z = std::max(top->second, wanted.z);
        while (cells_.taken(above))
            ++above.z;
        top->second = above.z;
        return above;
    }

    const Links& links_;
    std::vector<MapRoom>& rooms_;
    std::vector<char>& placed_;
    CellTable cells_;
    int part_ = 0;
    // (x, y, part) -> the level last given to a crowded room in that column.
    std::unordered_map<GridPoint, int, PointHash> crowdedColumns_;
};

struct Bounds {
    GridPoint low;
    GridPoint high;
};

Bounds boundsOf(const std::vector<MapRoom>& rooms, const std::vector<int>& members) {
    Bounds b{rooms[members.front()].place, rooms[members.front()].place};
    for (int room : members) {
        const GridPoint& p = rooms[room].place;
        b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y), std::min(b.low.z, p.z)};
        b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y), std::max(b.high.z, p.z)};
    }
    return b;
}

std::vector<MapExit> collectExits(const AreaModel& model) {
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
            exits.push_back({static_cast<int>(i), d, target == byVnum.end() ? -1 : target->second,
                             ExitRoute::Straight, false});
        }
    }
    return exits;
}

// Whether `room` has an exit in `direction` that leads to `target`.
bool leadsTo(const std::vector<MapExit>& exits, const std::vector<std::size_t>& firstExit, int room,
             int direction, int target) {
    for (std::size_t i = firstExit[room]; i < firstExit[room + 1]; ++i)
        if (exits[i].direction == direction)
            return exits[i].toRoom == target;
    return false;
}

} // namespace

GridPoint directionStep(int direction) {
    return kSteps.at(static_cast<std::size_t>(direction));
}

MapLayout layoutArea(const AreaModel& model) {
    MapLayout layout;
    const std::size_t count = model.rooms.size();
    layout.rooms.resize(count);
    layout.exits = collectExits(model);
    if (count == 0)
        return layout;

    // Place each part in its own coordinates.
    Links links(count, layout.exits);
    std::vector<char> placed(count, 0);
    PartPlacer placer(links, layout.rooms, placed);
    std::vector<std::vector<int>> parts;
    std::vector<Bounds> partBounds;
    for (std::size_t i = 0; i < count; ++i) {
        if (placed[i])
            continue;
        parts.push_back(placer.place(static_cast<int>(i), static_cast<int>(parts.size())));
        partBounds.push_back(boundsOf(layout.rooms, parts.back()));
    }
    layout.partCount = static_cast<int>(parts.size());

    // Set the parts side by side in rows running south, each row about as wide as the square
    // the parts would fill, so a thousand single rooms make a block and not a line.
    double surface = 0;
    int widest = 0;
    for (const Bounds& b : partBounds) {
        int width = b.high.x - b.low.x + 1;
        widest = std::max(widest, width);
        surface += static_cast<double>(width + kPartGap) * (b.high.y - b.low.y + 1 + kPartGap);
    }
    const int rowWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(surface))));
    // The first part stays where it was laid out, so the area's first room keeps the origin.
    int cursorX = partBounds.front().low.x;
    int rowTop = partBounds.front().high.y;
    int rowDepth = 0;
    const int rowStart = cursorX;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const Bounds& b = partBounds[p];
        const int width = b.high.x - b.low.x + 1;
        const int depth = b.high.y - b.low.y + 1;
        if (cursorX > rowStart && cursorX - rowStart + width > rowWidth) {
            rowTop -= rowDepth + kPartGap;
            cursorX = rowStart;
            rowDepth = 0;
        }
        // The part's west edge on the cursor, its north edge on the row's top; its first
        // room keeps level 0.
        GridPoint shift{cursorX - b.low.x, rowTop - b.high.y, 0};
        for (int room : parts[p])
            layout.rooms[room].place = plus(layout.rooms[room].place, shift);
        cursorX += width + kPartGap;
        rowDepth = std::max(rowDepth, depth);
    }

    std::vector<int> all(count);
    for (std::size_t i = 0; i < count; ++i)
        all[i] = static_cast<int>(i);
    Bounds whole = boundsOf(layout.rooms, all);
    layout.low = whole.low;
    layout.high = whole.high;

    // Exits are collected by room, so each room's exits form one run.
    std::vector<std::size_t> firstExit(count + 1, 0);
    for (const MapExit& exit : layout.exits)
        ++firstExit[exit.fromRoom + 1];
    for (std::size_t i = 1; i <= count; ++i)
        firstExit[i] += firstExit[i - 1];
    for (MapExit& exit : layout.exits) {
        if (exit.toRoom < 0) {
            exit.route = ExitRoute::OutOfArea;
            continue;
        }
        const GridPoint from = layout.rooms[exit.fromRoom].place;
        const GridPoint to = layout.rooms[exit.toRoom].place;
        exit.route =
            minus(to, from) == kSteps[exit.direction] ? ExitRoute::Straight : ExitRoute::Bent;
        exit.oneWay = !leadsTo(layout.exits, firstExit, exit.toRoom,
                               oppositeDirection(exit.direction), exit.fromRoom);
    }
    return layout;
}

std::vector<MapPoint> exitRoute(const MapLayout& layout, const MapExit& exit) {
    auto point = [](GridPoint p, GridPoint step, float along) {
        return MapPoint{p.x + step.x * along, p.y + step.y * along, p.z + step.z * along};
    };
    const GridPoint from = layout.rooms[exit.fromRoom].place;
    const GridPoint step = kSteps[exit.direction];
    switch (exit.route) {
    case ExitRoute::OutOfArea:
        return {point(from, step, 0), point(from, step, 0.5f)};
    case ExitRoute::Straight:
        return {point(from, step, 0), point(from, step, 1)};
    case ExitRoute::Bent:
        break;
    }
    const GridPoint to = layout.rooms[exit.toRoom].place;
    const GridPoint back = kSteps[oppositeDirection(exit.direction)];
    return {point(from, step, 0), point(from, step, 0.5f), point(to, back, 0.5f),
            point(to, back, 0)};
}

} // namespace area
