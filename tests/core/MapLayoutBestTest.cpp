// How far the map's layout is from the best any layout could do. A branch and bound search over
// which pairs of rooms to give up: every pair kept is a unit step, rooms joined by kept pairs
// stand in fixed places relative to each other, and no two of them may share a cell. Groups
// not joined can stand anywhere apart, so what the search keeps can always be laid out. Seeded
// with the layout's own count, a finished search proves that no layout draws more unit steps.

#include "../RealAreasFolder.h"
#include "core/format/AreaReader.h"
#include "core/map/MapLayout.h"
#include "core/map/MapLayoutStats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace area {
namespace {

GridPoint operator+(GridPoint a, GridPoint b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
GridPoint operator-(GridPoint a, GridPoint b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Two rooms of a part and the unit steps each placement of the second relative to the first
// would draw: a two-way exit counts twice, a north exit whose way back is west once each way.
struct RoomPair {
    int a = 0;
    int b = 0;
    std::vector<std::pair<GridPoint, int>> options; // offset of b from a, unit steps drawn
    int most = 0;
};

class BestSearch {
  public:
    BestSearch(int rooms, std::vector<RoomPair> pairs) : pairs_(std::move(pairs)), at_(rooms) {
        for (int room = 0; room < rooms; ++room) {
            group_.push_back(room);
            members_.push_back({room});
            cells_[key(room, {})] = room;
        }
        touching_.resize(rooms);
        for (int i = 0; i < static_cast<int>(pairs_.size()); ++i) {
            touching_[pairs_[i].a].push_back(i);
            touching_[pairs_[i].b].push_back(i);
        }
        rest_.assign(pairs_.size() + 1, 0);
        for (int i = static_cast<int>(pairs_.size()) - 1; i >= 0; --i)
            rest_[i] = rest_[i + 1] + pairs_[i].most;
        moving_.assign(rooms, 0);
    }

    // The most unit steps over `floor` any layout draws, `floor` when none draws more; nothing
    // when the search did not finish within `budget` steps.
    std::optional<int> best(int floor, long budget) {
        best_ = floor;
        budget_ = budget;
        search(0, 0);
        if (budget_ < 0)
            return std::nullopt;
        return best_;
    }

  private:
    static std::uint64_t key(int group, GridPoint p) {
        auto bits = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
        return static_cast<std::uint64_t>(group) << 48 | bits(p.x) << 32 | bits(p.y) << 16 |
               bits(p.z);
    }
    // Unit steps the pair draws as its rooms stand now.
    int drawn(int pair) const {
        const RoomPair& p = pairs_[pair];
        for (const auto& [offset, steps] : p.options)
            if (at_[p.b] - at_[p.a] == offset)
                return steps;
        return 0;
    }

    struct Merge {
        int keep;
        int moved;
        GridPoint shift;
        int lost;
    };
    // Joins the groups of pair `pair` so that b stands `offset` from a; false when two rooms
    // would share a cell. Pairs after `pair` whose rooms now stand fixed count their loss.
    bool join(int pair, GridPoint offset, Merge& m) {
        const RoomPair& p = pairs_[pair];
        m.keep = group_[p.a];
        m.moved = group_[p.b];
        m.shift = at_[p.a] + offset - at_[p.b];
        if (members_[m.moved].size() > members_[m.keep].size()) {
            std::swap(m.keep, m.moved);
            m.shift = GridPoint{} - m.shift;
        }
        for (int room : members_[m.moved])
            if (cells_.count(key(m.keep, at_[room] + m.shift)))
                return false;
        for (int room : members_[m.moved]) {
            cells_.erase(key(m.moved, at_[room]));
            at_[room] = at_[room] + m.shift;
            group_[room] = m.keep;
            cells_[key(m.keep, at_[room])] = room;
            moving_[room] = 1;
        }
        m.lost = 0;
        for (int room : members_[m.moved])
            for (int other : touching_[room]) {
                const RoomPair& q = pairs_[other];
                const int far = q.a == room ? q.b : q.a;
                if (other > pair && group_[far] == m.keep && !moving_[far])
                    m.lost += q.most - drawn(other);
            }
        for (int room : members_[m.moved])
            moving_[room] = 0;
        members_[m.keep].insert(members_[m.keep].end(), members_[m.moved].begin(),
                                members_[m.moved].end());
        lost_ += m.lost;
        return true;
    }
    void undo(const Merge& m) {
        lost_ -= m.lost;
        std::vector<int>& keep = members_[m.keep];
        const std::size_t from = keep.size() - members_[m.moved].size();
        for (std::size_t i = from; i < keep.size(); ++i) {
            const int room = keep[i];
            cells_.erase(key(m.keep, at_[room]));
            at_[room] = at_[room] - m.shift;
            group_[room] = m.moved;
            cells_[key(m.moved, at_[room])] = room;
        }
        keep.resize(from);
    }

    // Decides pair `next` on: keep it in each placement that fits, most steps first, or give
    // it up. The bound: every pair left draws its most, less what fixed rooms already lose.
    void search(std::size_t next, int steps) {
        if (--budget_ < 0 || steps + rest_[next] - lost_ <= best_)
            return;
        if (next == pairs_.size()) {
            best_ = steps;
            return;
        }
        const RoomPair& p = pairs_[next];
        if (group_[p.a] == group_[p.b]) {
            const int fixed = drawn(static_cast<int>(next));
            lost_ -= p.most - fixed;
            search(next + 1, steps + fixed);
            lost_ += p.most - fixed;
            return;
        }
        std::vector<std::pair<GridPoint, int>> options = p.options;
        std::stable_sort(options.begin(), options.end(),
                         [](const auto& x, const auto& y) { return x.second > y.second; });
        for (const auto& [offset, gain] : options) {
            Merge m{};
            if (!join(static_cast<int>(next), offset, m))
                continue;
            search(next + 1, steps + gain);
            undo(m);
        }
        search(next + 1, steps);
    }

    std::vector<RoomPair> pairs_;
    std::vector<GridPoint> at_;              // place within its group
    std::vector<int> group_;                 // per room
    std::vector<std::vector<int>> members_;  // per group
    std::vector<std::vector<int>> touching_; // per room: its pairs
    std::unordered_map<std::uint64_t, int> cells_;
    std::vector<int> rest_; // most unit steps of the pairs from each on
    std::vector<char> moving_;
    int lost_ = 0;
    int best_ = 0;
    long budget_ = 0;
};

struct Part {
    std::vector<int> rooms; // layout indices, breadth-first
    std::vector<RoomPair> pairs;
    int unitSteps = 0; // drawn by the layout
};

// The parts of a layout with their pairs, each pair decided once both its rooms are reached.
std::vector<Part> partsOf(const MapLayout& layout) {
    const int count = static_cast<int>(layout.rooms.size());
    std::map<std::pair<int, int>, std::map<std::tuple<int, int, int>, int>> byPair;
    std::vector<std::vector<int>> next(count);
    for (const MapExit& exit : layout.exits) {
        if (exit.toRoom < 0 || exit.toRoom == exit.fromRoom)
            continue;
        GridPoint step = directionStep(exit.direction);
        int a = exit.fromRoom;
        int b = exit.toRoom;
        if (a > b) {
            std::swap(a, b);
            step = GridPoint{} - step;
        }
        ++byPair[{a, b}][{step.x, step.y, step.z}];
        next[a].push_back(b);
        next[b].push_back(a);
    }
    std::vector<int> part(count, -1);
    std::vector<int> order(count, 0);
    std::vector<Part> parts;
    for (int start = 0; start < count; ++start) {
        if (part[start] >= 0 || next[start].empty())
            continue;
        Part p;
        p.rooms.push_back(start);
        part[start] = static_cast<int>(parts.size());
        for (std::size_t i = 0; i < p.rooms.size(); ++i)
            for (int room : next[p.rooms[i]])
                if (part[room] < 0) {
                    part[room] = part[start];
                    order[room] = static_cast<int>(p.rooms.size());
                    p.rooms.push_back(room);
                }
        parts.push_back(std::move(p));
    }
    for (auto& [rooms, options] : byPair) {
        Part& p = parts[part[rooms.first]];
        RoomPair pair{order[rooms.first], order[rooms.second], {}, 0};
        for (const auto& [offset, steps] : options) {
            const auto& [x, y, z] = offset;
            pair.options.push_back({{x, y, z}, steps});
            pair.most = std::max(pair.most, steps);
        }
        p.pairs.push_back(pair);
    }
    for (Part& p : parts)
        std::stable_sort(p.pairs.begin(), p.pairs.end(), [](const RoomPair& x, const RoomPair& y) {
            return std::max(x.a, x.b) < std::max(y.a, y.b);
        });
    for (const MapExit& exit : layout.exits)
        if (exit.route == ExitRoute::Straight && part[exit.fromRoom] >= 0)
            ++parts[part[exit.fromRoom]].unitSteps;
    return parts;
}

std::optional<int> bestOf(const Part& part, int floor, long budget) {
    return BestSearch(static_cast<int>(part.rooms.size()), part.pairs).best(floor, budget);
}

struct RoomExits {
    const char* vnum;
    std::array<const char*, 6> to; // north, east, south, west, up, down; "" for none
};

AreaModel areaOf(const std::vector<RoomExits>& rooms) {
    AreaModel model;
    for (const RoomExits& r : rooms) {
        Room room;
        room.vnum = r.vnum;
        for (std::size_t d = 0; d < r.to.size(); ++d)
            room.exits[d].toRoom = r.to[d];
        model.rooms.push_back(std::move(room));
    }
    return model;
}

// The search itself, from nothing, on small cases whose best is known by hand; the layout
// reaches it on each.
TEST(MapLayoutBest, TheSearchFindsTheMostUnitStepsAnyLayoutDraws) {
    struct Case {
        const char* what;
        std::vector<RoomExits> rooms;
        int best;
    };
    const Case cases[] = {
        // A square of two-way streets closes on the grid: all 8.
        {"square",
         {{"1", {"2", "4", "", "", "", ""}},
          {"2", {"", "3", "1", "", "", ""}},
          {"3", {"", "", "4", "2", "", ""}},
          {"4", {"3", "", "", "1", "", ""}}},
         8},
        // Two streets, north and east, and a way south from the second back to the first: it
        // would put the first room where the street's middle stands, so it bends.
        {"loop that does not close",
         {{"1", {"2", "", "", "", "", ""}},
          {"2", {"", "3", "1", "", "", ""}},
          {"3", {"", "", "1", "2", "", ""}}},
         4},
        // North from 1 to 2 and north again from 2 back to 1: only one of them.
        {"north both ways",
         {{"1", {"2", "", "", "", "", ""}}, {"2", {"1", "", "", "", "", ""}}},
         1},
        // Two rooms east of 1 (one through its exit, one whose west exit leads to 1): they
        // cannot share the cell, so one exit bends.
        {"two in one cell",
         {{"1", {"", "2", "", "", "", ""}},
          {"2", {"", "", "", "", "", ""}},
          {"3", {"", "", "", "1", "", ""}}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MapLayout layout = layoutArea(areaOf(c.rooms));
        const std::vector<Part> parts = partsOf(layout);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(bestOf(parts[0], -1, 100000), c.best);
        EXPECT_EQ(parts[0].unitSteps, c.best);
    }
}

// Over the real areas: wherever the search finishes, the layout draws as many unit steps as
// any layout could. What stays bent there is what no grid can draw straight.
TEST(MapLayoutBest, OnRealAreasTheLayoutDrawsTheMostUnitStepsWhereTheSearchFinishes) {
    namespace fs = std::filesystem;
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real areas";
    constexpr long kBudget = 300000;
    int settled = 0;
    for (const std::filesystem::path& path : areaFiles) {
        SCOPED_TRACE(path.string());
        AreaModel model;
        ASSERT_TRUE(openAreaFile(path.string(), model).ok);
        model.sortByVnumText();
        const MapLayout layout = layoutArea(model);
        for (const Part& part : partsOf(layout)) {
            int most = 0;
            for (const RoomPair& pair : part.pairs)
                most += pair.most;
            if (most == part.unitSteps)
                continue; // nothing left to win
            const std::optional<int> best = bestOf(part, part.unitSteps, kBudget);
            if (!best)
                continue;
            EXPECT_EQ(*best, part.unitSteps) << "a part of " << part.rooms.size() << " rooms";
            ++settled;
        }
    }
    // Of the parts with exits bent, the search settles these today (the rest are larger
    // towns and mazes): a fall means the search no longer finishes, and proves less. (The
    // SMAUG variant's rooms are kept unread, so their parts are not among them.)
    EXPECT_GE(settled, 37);
}

} // namespace
} // namespace area
