#include "core/map/MapLayout.h"

#include "core/map/CellTable.h"
#include "core/map/MapAnnealing.h"
#include "core/map/MapExits.h"
#include "core/model/AreaModel.h"
#include "core/model/Directions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace area {

namespace {

static_assert(kDirectionSteps.size() == kDirectionCount);
constexpr std::array<int, kDirectionCount> kOpposite = {2, 3, 0, 1, 5, 4};

// Offsets tried around the place a group of rooms wants, when that place is taken.
constexpr int kSearchRadius = 8;
// Empty cells between parts set side by side, and before a group set beside its part.
constexpr int kPartGap = 2;
// Orders tried per part: at least two, and more while a part is small enough for them to cost
// little (about this many rooms and exits laid out in all).
constexpr std::size_t kOrderBudget = 200000;
// ...and about this many in all over the area, so an area of thousands of small parts is not
// laid out hundreds of times over (there a part may get a single order).
constexpr std::size_t kAreaOrderBudget = 1000000;
constexpr std::size_t kMostOrders = 400;
// Moving blocks of rooms to straighten bent exits: passes over the part, the most rooms in one
// block, rooms in the way of one move, and the rooms looked at in all per room of the part.
constexpr int kBlockPasses = 3;
constexpr std::size_t kMostInBlock = 4096;
constexpr std::size_t kMostLoose = 16;
constexpr std::size_t kBlockWork = 64;
// A room with more links than this (a hub that thousands of rooms lead to) has the cells its
// exits ask for counted in one pass, not one pass per cell tried; and a block move that
// looks at its links pays for them from the part's work.
constexpr std::size_t kManyLinks = 64;
// Annealing a part's best layout afterwards: rounds of moves, the largest part annealed, and
// the rooms and exits looked at allowed per part and per area.
constexpr std::size_t kAnnealRounds = 4;
constexpr std::size_t kAnnealMoves = 20000;
constexpr std::size_t kMostAnnealed = 2000;
constexpr std::size_t kPartAnnealWork = 4000000;
constexpr std::size_t kAreaAnnealWork = 3 * kPartAnnealWork;

// Offsets on the same level around a cell, nearest first: levels are the area's own up and
// down, so a group moved aside stays on its floor.
const std::vector<GridPoint>& searchOffsets() {
    static const std::vector<GridPoint> offsets = [] {
        std::vector<GridPoint> all;
        for (int y = -kSearchRadius; y <= kSearchRadius; ++y)
            for (int x = -kSearchRadius; x <= kSearchRadius; ++x) {
                int distance = std::abs(x) + std::abs(y);
                if (distance > 0 && distance <= kSearchRadius)
                    all.push_back({x, y, 0});
            }
        std::stable_sort(all.begin(), all.end(), [](GridPoint a, GridPoint b) {
            return std::abs(a.x) + std::abs(a.y) < std::abs(b.x) + std::abs(b.y);
        });
        return all;
    }();
    return offsets;
}

struct Link {
    int room;
    int direction; // the direction that leads from the known room to `room`
    bool twoWay;   // the exit has its way back in the opposite direction
};

// Exits as an adjacency list in both directions: from each room, the rooms its exits lead
// to and the rooms whose exits lead to it (with the direction turned round). An exit to its
// own room joins nothing and is left out.
class Links {
  public:
    Links(std::size_t roomCount, const std::vector<MapExit>& exits) : start_(roomCount + 1, 0) {
        for (const MapExit& exit : exits) {
            if (!joins(exit))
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
            if (joins(exit))
                links_[next[exit.fromRoom]++] = {exit.toRoom, exit.direction, !exit.oneWay};
        for (const MapExit& exit : exits)
            if (joins(exit))
                links_[next[exit.toRoom]++] = {exit.fromRoom, kOpposite[exit.direction],
                                               !exit.oneWay};
    }

    template <class Visit> void forEach(int room, Visit visit) const {
        for (std::size_t i = start_[room]; i < start_[room + 1]; ++i)
            visit(links_[i]);
    }
    std::size_t count(int room) const { return start_[room + 1] - start_[room]; }

  private:
    static bool joins(const MapExit& exit) {
        return exit.toRoom >= 0 && exit.toRoom != exit.fromRoom;
    }
    std::vector<std::size_t> start_;
    std::vector<Link> links_;
};

struct Constraint {
    int from;
    int to;
    int direction; // `to` wants to stand one step from `from` this way
};

enum class Order {
    Breadth,            // breadth-first from the part's first room
    AreaOrder,          // room by room in area order
    BreadthFromBusiest, // breadth-first from the room with most exits
    BreadthMixed,       // breadth-first, one-way exits mixed in
    Shuffled,           // rooms in a shuffled order
    BreadthFromAny,     // breadth-first from a room picked at random
};

// Lays out one part. Exits are taken one by one; each joins the two groups of rooms at its
// ends, laid out so that it is one step in its direction, unless a room of one group would
// then stand in a cell of the other: then the exit stays bent and the groups apart. A group
// never changes inside, so every exit that once was a unit step stays one. The groups are
// then set down around the first one, each next to a room it is joined to, where it finds
// room; single rooms that do better elsewhere are moved; empty rows, columns and levels go.
class PartSolver {
  public:
    PartSolver(const Links& links, const std::vector<MapExit>& exits,
               const std::vector<std::size_t>& firstExit, std::size_t count)
        : links_(links), exits_(exits), firstExit_(firstExit), cells_(count), group_(count),
          inGroup_(count), nextInGroup_(count), previousInGroup_(count), lastInGroup_(count),
          groupSize_(count), place_(count), groupPlaced_(count), queued_(count), inBlock_(count),
          loose_(count) {}

    // Lays the part out in the given order; the places go to `place()`, the unit steps
    // drawn are returned.
    std::size_t solve(const std::vector<int>& members, Order order, bool deadEndsLast) {
        cells_.newRound();
        for (int room : members) {
            startGroup(room);
            groupPlaced_[room] = 0;
            queued_[room] = 0;
        }
        retry_.clear();
        for (const Constraint& c : constraints(members, order, deadEndsLast))
            join(c);
        // Rooms put out of their group try their exits once more; one round, so it ends.
        std::vector<int> again;
        again.swap(retry_);
        for (int room : again)
            links_.forEach(room, [&](const Link& link) {
                join({room, link.room, link.direction});
            });
        setGroupsDown(members,
                      order == Order::BreadthFromBusiest ? busiest(members) : members.front());
        moveSingleRooms(members);
        straightenBlocks(members);
        moveSingleRooms(members);
        compact(members);
        return unitSteps(members);
    }

    const GridPoint& place(int room) const { return place_[room]; }

  private:
    // A fixed sequence, so the same area is always laid out the same way.
    std::size_t random(std::size_t below) {
        seed_ = seed_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(seed_ >> 33) % below;
    }

    int busiest(const std::vector<int>& members) const {
        int best = members.front();
        for (int room : members)
            if (links_.count(room) > links_.count(best))
                best = room;
        return best;
    }

    // Two-way exits first: they are the area's streets; a one-way exit or one whose way back
    // leads elsewhere is joined only where the streets leave it room.
    std::vector<Constraint> constraints(const std::vector<int>& members, Order order,
                                        bool deadEndsLast) {
        std::vector<int> visit;
        if (order == Order::AreaOrder) {
            visit = members;
            std::sort(visit.begin(), visit.end());
        } else if (order == Order::Shuffled) {
            visit = members;
            for (std::size_t i = visit.size(); i > 1; --i)
                std::swap(visit[i - 1], visit[random(i)]);
        } else {
            const int start = order == Order::BreadthFromBusiest ? busiest(members)
                              : order == Order::BreadthFromAny   ? members[random(members.size())]
                                                                 : members.front();
            visit.reserve(members.size());
            visit.push_back(start);
            queued_[start] = 1;
            for (std::size_t next = 0; next < visit.size(); ++next)
                links_.forEach(visit[next], [&](const Link& link) {
                    if (!queued_[link.room]) {
                        queued_[link.room] = 1;
                        visit.push_back(link.room);
                    }
                });
            for (int room : members)
                queued_[room] = 0;
        }
        // A dead end (a shop off a street) is joined after the streets, so where a town does
        // not fit the grid it is the shop's exit that bends, not the street's.
        std::vector<Constraint> firstPass;
        std::vector<Constraint> secondPass;
        std::vector<Constraint> thirdPass;
        const bool twoWayFirst = order != Order::BreadthMixed;
        for (int room : visit)
            links_.forEach(room, [&](const Link& link) {
                auto& pass = deadEndsLast && (deadEnd(room) || deadEnd(link.room)) ? thirdPass
                             : link.twoWay || !twoWayFirst                         ? firstPass
                                                                                   : secondPass;
                pass.push_back({room, link.room, link.direction});
            });
        firstPass.insert(firstPass.end(), secondPass.begin(), secondPass.end());
        firstPass.insert(firstPass.end(), thirdPass.begin(), thirdPass.end());
        return firstPass;
    }

    // Whether all the room's exits, either way, join it to one other room.
    bool deadEnd(int room) const {
        // Joined to one room, it has at most its own exits and that room's leading to it.
        if (links_.count(room) > 2 * kDirectionCount)
            return false;
        int other = -1;
        bool one = true;
        links_.forEach(room, [&](const Link& link) {
            one = one && (other < 0 || other == link.room);
            other = link.room;
        });
        return one;
    }

    // Moves the smaller group onto the larger so the exit is a unit step, when no two rooms
    // then share a cell. Each room moves only into a group at least twice the size of its old
    // one, so no room moves more than log2(rooms) times. When a single room of the larger
    // group stands in the way and the move would straighten more exits than that room has,
    // the room is put out of the group to find its place again later.
    void join(const Constraint& c) {
        int keep = group_[c.from];
        int move = group_[c.to];
        if (keep == move)
            return;
        // `move` is shifted by `shift` so that its room lands where the exit points.
        GridPoint shift =
            minus(plus(inGroup_[c.from], kDirectionSteps[c.direction]), inGroup_[c.to]);
        if (groupSize_[move] > groupSize_[keep]) {
            std::swap(keep, move);
            shift = minus({0, 0, 0}, shift);
        }
        // Rooms that would share a cell: one of each pair has to go, the one with fewer unit
        // steps in its group, and only while few do and the join gains more than they lose.
        constexpr std::size_t kMostPutOut = 2;
        std::array<int, kMostPutOut> out{};
        std::size_t outCount = 0;
        int lost = 0;
        for (int room = move; room >= 0; room = nextInGroup_[room]) {
            const int other = cells_.find(keep, plus(inGroup_[room], shift));
            if (other < 0)
                continue;
            if (outCount == kMostPutOut)
                return;
            const int stayIn = straightWithin(room, move, -1, {0, 0, 0});
            const int otherIn = straightWithin(other, keep, -1, {0, 0, 0});
            const bool moving = room != move && (stayIn < otherIn || other == keep);
            if (!moving && other == keep)
                return;
            out[outCount++] = moving ? room : other;
            lost += moving ? stayIn : otherIn;
        }
        if (outCount > 0) {
            auto isOut = [&](int room) {
                return std::find(out.begin(), out.begin() + outCount, room) !=
                       out.begin() + outCount;
            };
            int gained = 0;
            for (int room = move; room >= 0; room = nextInGroup_[room]) {
                if (isOut(room))
                    continue;
                const GridPoint at = plus(inGroup_[room], shift);
                links_.forEach(room, [&](const Link& link) {
                    gained += !isOut(link.room) && group_[link.room] == keep &&
                              minus(inGroup_[link.room], at) == kDirectionSteps[link.direction];
                });
            }
            if (gained <= lost)
                return;
            for (std::size_t i = 0; i < outCount; ++i)
                putOut(out[i], group_[out[i]]);
        }
        for (int room = move; room >= 0; room = nextInGroup_[room]) {
            cells_.put(move, inGroup_[room], -1);
            inGroup_[room] = plus(inGroup_[room], shift);
            group_[room] = keep;
            cells_.put(keep, inGroup_[room], room);
        }
        previousInGroup_[move] = lastInGroup_[keep];
        nextInGroup_[lastInGroup_[keep]] = move;
        lastInGroup_[keep] = lastInGroup_[move];
        groupSize_[keep] += groupSize_[move];
    }

    // How many exits of `room`, moved by `shift`, to other rooms of `group` are unit steps.
    int straightWithin(int room, int group, int except, GridPoint shift) const {
        int straight = 0;
        const GridPoint at = plus(inGroup_[room], shift);
        links_.forEach(room, [&](const Link& link) {
            straight += link.room != except && group_[link.room] == group &&
                        minus(inGroup_[link.room], at) == kDirectionSteps[link.direction];
        });
        return straight;
    }
    // Takes a room other than its first out of a group; its exits are tried again at the end.
    void putOut(int room, int group) {
        cells_.put(group, inGroup_[room], -1);
        const int before = previousInGroup_[room];
        const int after = nextInGroup_[room];
        nextInGroup_[before] = after;
        if (after >= 0)
            previousInGroup_[after] = before;
        else
            lastInGroup_[group] = before;
        --groupSize_[group];
        startGroup(room);
        retry_.push_back(room);
    }

    void startGroup(int room) {
        group_[room] = room;
        inGroup_[room] = {0, 0, 0};
        nextInGroup_[room] = -1;
        previousInGroup_[room] = -1;
        lastInGroup_[room] = room;
        groupSize_[room] = 1;
        cells_.put(room, {0, 0, 0}, room);
    }

    // Sets each group down next to the rooms it is joined to, breadth-first from `start`:
    // where most of its exits to rooms already set down are unit steps.
    void setGroupsDown(const std::vector<int>& members, int start) {
        high_ = {0, 0, 0};
        std::vector<int> placed;
        placed.reserve(members.size());
        auto setDown = [&](int group, GridPoint shift) {
            groupPlaced_[group] = 1;
            for (int room = group; room >= 0; room = nextInGroup_[room]) {
                place_[room] = plus(inGroup_[room], shift);
                cells_.put(CellTable::kWholePart, place_[room], room);
                high_.x = std::max(high_.x, place_[room].x);
                placed.push_back(room);
            }
        };
        setDown(group_[start], minus({0, 0, 0}, inGroup_[start]));
        high_.x = std::max(high_.x, 0);
        for (std::size_t next = 0; next < placed.size(); ++next) {
            const int from = placed[next];
            links_.forEach(from, [&](const Link& link) {
                const int group = group_[link.room];
                if (groupPlaced_[group])
                    return;
                const GridPoint wanted =
                    minus(plus(place_[from], kDirectionSteps[link.direction]), inGroup_[link.room]);
                setDown(group, bestShift(group, wanted));
            });
        }
    }

    // Exits from the group's rooms to rooms set down that are unit steps with this shift.
    int straightToPlaced(int group, GridPoint shift) const {
        int straight = 0;
        for (int room = group; room >= 0; room = nextInGroup_[room]) {
            const GridPoint at = plus(inGroup_[room], shift);
            links_.forEach(room, [&](const Link& link) {
                straight += groupPlaced_[group_[link.room]] &&
                            minus(place_[link.room], at) == kDirectionSteps[link.direction];
            });
        }
        return straight;
    }

    // Of the shifts the group's exits to rooms set down ask for, the one that fits with most
    // unit steps; else the nearest free place to `wanted`.
    GridPoint bestShift(int group, GridPoint wanted) {
        constexpr int kMostTried = 8;
        std::vector<GridPoint> tried;
        GridPoint best = wanted;
        int bestCount = -1;
        for (int room = group; room >= 0 && tried.size() < kMostTried; room = nextInGroup_[room])
            links_.forEach(room, [&](const Link& link) {
                if (!groupPlaced_[group_[link.room]] || tried.size() >= kMostTried)
                    return;
                const GridPoint shift = minus(
                    minus(place_[link.room], kDirectionSteps[link.direction]), inGroup_[room]);
                if (std::find(tried.begin(), tried.end(), shift) != tried.end())
                    return;
                tried.push_back(shift);
                if (!fits(group, shift))
                    return;
                const int count = straightToPlaced(group, shift);
                if (count > bestCount) {
                    best = shift;
                    bestCount = count;
                }
            });
        return bestCount >= 0 ? best : freeShift(group, wanted);
    }

    bool fits(int group, GridPoint shift) const {
        for (int room = group; room >= 0; room = nextInGroup_[room])
            if (cells_.find(CellTable::kWholePart, plus(inGroup_[room], shift)) >= 0)
                return false;
        return true;
    }

    // The wanted shift when the group fits there, else the nearest that fits, else one that
    // sets it east of everything placed so far.
    GridPoint freeShift(int group, GridPoint wanted) const {
        if (fits(group, wanted))
            return wanted;
        for (const GridPoint& offset : searchOffsets())
            if (fits(group, plus(wanted, offset)))
                return plus(wanted, offset);
        int west = inGroup_[group].x;
        for (int room = group; room >= 0; room = nextInGroup_[room])
            west = std::min(west, inGroup_[room].x);
        return {high_.x + kPartGap - west, wanted.y, wanted.z};
    }

    // How many of a room's exits, either way, are unit steps with the room at `at`.
    int straightAt(int room, GridPoint at) const {
        if (room == gathered_) {
            auto [first, last] =
                std::equal_range(wantedCells_.begin(), wantedCells_.end(), at, cellBefore);
            return static_cast<int>(last - first);
        }
        int straight = 0;
        links_.forEach(room, [&](const Link& link) {
            straight += minus(place_[link.room], at) == kDirectionSteps[link.direction];
        });
        return straight;
    }

    static bool cellBefore(const GridPoint& a, const GridPoint& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }

    // For a room with many links, the cells its exits ask for, sorted, so that straightAt
    // counts them at once until the next gathering; the places must not change meanwhile.
    void gatherWantedCells(int room) {
        gathered_ = -1;
        if (links_.count(room) <= kManyLinks)
            return;
        wantedCells_.clear();
        links_.forEach(room, [&](const Link& link) {
            wantedCells_.push_back(minus(place_[link.room], kDirectionSteps[link.direction]));
        });
        std::sort(wantedCells_.begin(), wantedCells_.end(), cellBefore);
        gathered_ = room;
    }

    // A room whose exits are drawn bent moves into a free cell where more of them are unit
    // steps; no exit that was a unit step before is lost, since the count only grows.
    void moveSingleRooms(const std::vector<int>& members) {
        for (int room : members) {
            gatherWantedCells(room);
            const int now = straightAt(room, place_[room]);
            if (now == static_cast<int>(links_.count(room)))
                continue;
            std::optional<GridPoint> best;
            int bestCount = now;
            links_.forEach(room, [&](const Link& link) {
                considerFreeCell(room, minus(place_[link.room], kDirectionSteps[link.direction]),
                                 best, bestCount);
            });
            if (best) {
                cells_.put(CellTable::kWholePart, place_[room], -1);
                place_[room] = *best;
                cells_.put(CellTable::kWholePart, *best, room);
            }
        }
        gathered_ = -1;
    }

    // Straightens bent exits by moving the block of rooms behind one end: the rooms joined to
    // it by unit steps, not passing the other end. Rooms in the way (a shop standing where
    // another street's shop stands) give way: the one with fewer unit steps moves to the best
    // free cell it finds. A move is kept only when it draws more unit steps than before, so
    // the passes end; the work per part is bounded by its size.
    void straightenBlocks(const std::vector<int>& members) {
        std::size_t budget = kBlockWork * members.size();
        const std::size_t cap = std::min(members.size(), kMostInBlock);
        for (int pass = 0; pass < kBlockPasses && budget > 0; ++pass) {
            bool moved = false;
            for (int room : members)
                links_.forEach(room, [&](const Link& link) {
                    const GridPoint want = plus(place_[room], kDirectionSteps[link.direction]);
                    if (budget == 0 || place_[link.room] == want)
                        return;
                    const GridPoint shift = minus(want, place_[link.room]);
                    if (moveBlock(link.room, room, shift, cap, budget, false) ||
                        moveBlock(link.room, room, shift, cap, budget, true))
                        moved = true;
                });
            if (!moved)
                break;
        }
    }

    // Moves the block behind `root` (seen from `anchor`) by `shift`; false, changing nothing,
    // when that does not draw more unit steps.
    bool moveBlock(int root, int anchor, GridPoint shift, std::size_t cap, std::size_t& budget,
                   bool push) {
        const unsigned stamp = ++stamp_;
        block_.assign(1, root);
        inBlock_[root] = stamp;
        std::size_t hubLinks = 0; // links looked at of rooms with many
        auto manyLinks = [&](int room) {
            const std::size_t count = links_.count(room);
            return count > kManyLinks ? count : 0;
        };
        for (std::size_t i = 0; i < block_.size() && block_.size() <= cap; ++i) {
            const int from = block_[i];
            hubLinks += manyLinks(from);
            links_.forEach(from, [&](const Link& link) {
                if (link.room == anchor || inBlock_[link.room] == stamp ||
                    minus(place_[link.room], place_[from]) != kDirectionSteps[link.direction])
                    return;
                inBlock_[link.room] = stamp;
                block_.push_back(link.room);
            });
        }
        budget -= std::min(budget, block_.size() + hubLinks);
        if (block_.size() > cap)
            return false;
        hubLinks = 0;

        looseRooms_.clear();
        // Pushing: rooms in the way move along with the block, and the rooms in their way, as
        // when a row is opened.
        for (std::size_t i = 0; push && i < block_.size(); ++i) {
            const int other = cells_.find(CellTable::kWholePart, plus(place_[block_[i]], shift));
            if (other < 0 || inBlock_[other] == stamp)
                continue;
            if (other == anchor || block_.size() == cap)
                return false;
            inBlock_[other] = stamp;
            block_.push_back(other);
        }
        // Else a room of the block stays behind, or the room outside leaves.
        for (int room : block_) {
            if (inBlock_[room] != stamp)
                continue;
            const int other = cells_.find(CellTable::kWholePart, plus(place_[room], shift));
            if (other < 0 || inBlock_[other] == stamp || loose_[other] == stamp)
                continue;
            if (looseRooms_.size() == kMostLoose)
                return false;
            hubLinks += manyLinks(other);
            const bool stay =
                other == anchor || (room != root && unitsWithin(room, stamp) <= unitsOf(other));
            if (stay && room == root)
                return false;
            const int goes = stay ? room : other;
            if (stay)
                inBlock_[room] = 0;
            loose_[goes] = stamp;
            looseRooms_.push_back(goes);
        }

        // Unit steps of the exits touching the rooms that move, each exit counted twice.
        auto touched = [&] {
            int count = 0;
            auto add = [&](int room) {
                links_.forEach(room, [&](const Link& link) {
                    if (minus(place_[link.room], place_[room]) != kDirectionSteps[link.direction])
                        return;
                    const bool moves = inBlock_[link.room] == stamp || loose_[link.room] == stamp;
                    count += moves ? 1 : 2;
                });
            };
            for (int room : block_)
                if (inBlock_[room] == stamp)
                    add(room);
            for (int room : looseRooms_)
                add(room);
            return count;
        };
        const int before = touched();
        budget -= std::min(budget, block_.size() + hubLinks);

        saved_.clear();
        auto lift = [&](int room) {
            saved_.push_back({room, place_[room]});
            cells_.put(CellTable::kWholePart, place_[room], -1);
        };
        for (int room : block_)
            if (inBlock_[room] == stamp)
                lift(room);
        for (int room : looseRooms_)
            lift(room);
        for (int room : block_)
            if (inBlock_[room] == stamp) {
                place_[room] = plus(place_[room], shift);
                cells_.put(CellTable::kWholePart, place_[room], room);
            }
        bool placed = true;
        for (int room : looseRooms_) {
            const std::optional<GridPoint> cell = freeCellFor(room);
            if (!cell) {
                placed = false;
                break;
            }
            place_[room] = *cell;
            cells_.put(CellTable::kWholePart, *cell, room);
        }
        if (placed && touched() > before)
            return true;
        for (const auto& [room, at] : saved_)
            if (cells_.find(CellTable::kWholePart, place_[room]) == room)
                cells_.put(CellTable::kWholePart, place_[room], -1);
        for (const auto& [room, at] : saved_) {
            place_[room] = at;
            cells_.put(CellTable::kWholePart, at, room);
        }
        return false;
    }

    // Unit steps from `room` to rooms of the block marked `stamp`.
    int unitsWithin(int room, unsigned stamp) const {
        int count = 0;
        links_.forEach(room, [&](const Link& link) {
            count += inBlock_[link.room] == stamp &&
                     minus(place_[link.room], place_[room]) == kDirectionSteps[link.direction];
        });
        return count;
    }
    int unitsOf(int room) const { return straightAt(room, place_[room]); }

    // Takes `cell` as `best` when it is free and more of the room's exits would be unit steps
    // there than `bestCount`.
    void considerFreeCell(int room, GridPoint cell, std::optional<GridPoint>& best,
                          int& bestCount) const {
        if (cells_.find(CellTable::kWholePart, cell) >= 0)
            return;
        const int count = straightAt(room, cell);
        if (count > bestCount) {
            best = cell;
            bestCount = count;
        }
    }

    // The free cell where most of the room's exits are unit steps, nearest its old place
    // when none is; nothing when no cell near is free.
    std::optional<GridPoint> freeCellFor(int room) {
        gatherWantedCells(room);
        std::optional<GridPoint> best;
        int bestCount = -1;
        auto consider = [&](GridPoint cell) { considerFreeCell(room, cell, best, bestCount); };
        links_.forEach(room, [&](const Link& link) {
            consider(minus(place_[link.room], kDirectionSteps[link.direction]));
        });
        consider(place_[room]);
        for (const GridPoint& offset : searchOffsets()) {
            if (bestCount >= 0)
                break;
            consider(plus(place_[room], offset));
        }
        gathered_ = -1;
        return best;
    }

    // Takes out the rows, columns and levels no room stands in; the part's first room ends at
    // the origin.
    void compact(const std::vector<int>& members) {
        std::vector<GridPoint> places;
        places.reserve(members.size());
        for (int room : members)
            places.push_back(place_[room]);
        compactPlaces(places);
        for (std::size_t i = 0; i < members.size(); ++i)
            place_[members[i]] = places[i];
    }

    std::size_t unitSteps(const std::vector<int>& members) const {
        std::size_t count = 0;
        for (int room : members)
            for (std::size_t i = firstExit_[room]; i < firstExit_[room + 1]; ++i) {
                const MapExit& exit = exits_[i];
                count += exit.toRoom >= 0 && minus(place_[exit.toRoom], place_[room]) ==
                                                 kDirectionSteps[exit.direction];
            }
        return count;
    }

    const Links& links_;
    const std::vector<MapExit>& exits_;
    const std::vector<std::size_t>& firstExit_;
    CellTable cells_;
    std::vector<int> group_;           // the first room of the room's group
    std::vector<GridPoint> inGroup_;   // place within the group
    std::vector<int> nextInGroup_;     // the group's rooms as a list, -1 at its end
    std::vector<int> previousInGroup_; // -1 at its start
    std::vector<int> lastInGroup_;     // per group: its last room
    std::vector<int> groupSize_;       // per group
    std::vector<GridPoint> place_;     // place within the part
    std::vector<char> groupPlaced_;    // per group: set down in the part
    std::vector<char> queued_;         // scratch of the breadth-first walk
    GridPoint high_;                   // the most easterly column set down so far
    std::vector<int> retry_;           // rooms put out of their group
    // Scratch of the block moves: rooms marked with the move's stamp are in the block or
    // leave their cell.
    std::vector<unsigned> inBlock_;
    std::vector<unsigned> loose_;
    std::vector<int> block_;
    std::vector<int> looseRooms_;
    std::vector<std::pair<int, GridPoint>> saved_;
    unsigned stamp_ = 0;
    std::uint64_t seed_ = 1;
    // The cells the exits of room `gathered_` ask for, sorted; -1 for none (see straightAt).
    std::vector<GridPoint> wantedCells_;
    int gathered_ = -1;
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

// Anneals the part's chosen layout within its share of the work left; the places change only
// when more exits become unit steps.
void annealLayout(std::vector<MapRoom>& rooms, const std::vector<int>& members,
                  const std::vector<MapExit>& exits, const std::vector<std::size_t>& firstExit,
                  std::vector<int>& localIndex, std::size_t& workLeft) {
    if (members.size() < 3 || members.size() > kMostAnnealed || workLeft == 0)
        return;
    std::vector<GridPoint> places;
    places.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        localIndex[members[i]] = static_cast<int>(i);
        places.push_back(rooms[members[i]].place);
    }
    std::vector<PartExit> partExits;
    for (int room : members)
        for (std::size_t i = firstExit[room]; i < firstExit[room + 1]; ++i)
            if (exits[i].toRoom >= 0)
                partExits.push_back(
                    {localIndex[room], localIndex[exits[i].toRoom], exits[i].direction});
    const std::size_t before = countUnitSteps(places, partExits);
    std::size_t work = std::min(workLeft, kPartAnnealWork);
    workLeft -= work;
    const std::size_t after = annealPart(places, partExits, kAnnealRounds, kAnnealMoves, work);
    workLeft += work;
    if (after <= before)
        return;
    compactPlaces(places);
    for (std::size_t i = 0; i < members.size(); ++i)
        rooms[members[i]].place = places[i];
}

// The rooms joined to each room by exits either way, each part in breadth-first order from
// its first room in area order.
std::vector<std::vector<int>> partsOf(const Links& links, std::size_t count) {
    std::vector<std::vector<int>> parts;
    std::vector<char> seen(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (seen[i])
            continue;
        std::vector<int> members{static_cast<int>(i)};
        seen[i] = 1;
        for (std::size_t next = 0; next < members.size(); ++next)
            links.forEach(members[next], [&](const Link& link) {
                if (!seen[link.room]) {
                    seen[link.room] = 1;
                    members.push_back(link.room);
                }
            });
        parts.push_back(std::move(members));
    }
    return parts;
}

} // namespace

MapLayout layoutArea(const AreaModel& model) {
    MapLayout layout;
    const std::size_t count = model.rooms.size();
    layout.rooms.resize(count);
    layout.exits = collectMapExits(model);
    if (count == 0)
        return layout;
    const std::vector<std::size_t> firstExit = firstExitOf(layout.exits, count);

    // Lay out each part in its own coordinates, in the order that draws most unit steps.
    Links links(count, layout.exits);
    std::vector<std::vector<int>> parts = partsOf(links, count);
    PartSolver solver(links, layout.exits, firstExit, count);
    std::vector<Bounds> partBounds;
    std::vector<int> localIndex(count, 0);
    std::size_t annealWorkLeft = kAreaAnnealWork;
    struct Plan {
        Order order;
        bool deadEndsLast;
    };
    // Orders with dead ends last come first: a later order is kept only when it draws more
    // unit steps, so on a tie the shop's exit is the one bent.
    constexpr Plan kPlans[] = {{Order::Breadth, true},      {Order::Breadth, false},
                               {Order::AreaOrder, true},    {Order::BreadthFromBusiest, true},
                               {Order::AreaOrder, false},   {Order::BreadthFromBusiest, false},
                               {Order::BreadthMixed, false}};
    std::size_t areaWork = 1;
    for (std::size_t room = 0; room < count; ++room)
        areaWork += 1 + links.count(static_cast<int>(room));
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const std::vector<int>& members = parts[p];
        std::size_t best = 0;
        std::size_t work = 0;
        for (int room : members)
            work += 1 + links.count(room);
        const std::size_t orders =
            members.size() < 3
                ? 1
                : std::min({std::max(kOrderBudget / work, std::size_t{2}),
                            std::max(kAreaOrderBudget / areaWork, std::size_t{1}), kMostOrders});
        for (std::size_t o = 0; o < orders; ++o) {
            const Plan plan =
                o < std::size(kPlans)
                    ? kPlans[o]
                    : Plan{o % 2 ? Order::Shuffled : Order::BreadthFromAny, o % 4 < 2};
            const std::size_t steps = solver.solve(members, plan.order, plan.deadEndsLast);
            if (o > 0 && steps <= best)
                continue;
            best = steps;
            for (int room : members)
                layout.rooms[room] = {solver.place(room), static_cast<int>(p), false};
        }
        annealLayout(layout.rooms, members, layout.exits, firstExit, localIndex, annealWorkLeft);
        partBounds.push_back(boundsOf(layout.rooms, members));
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

    finishLayout(layout);
    return layout;
}

std::vector<MapPoint> exitRoute(const MapLayout& layout, const MapExit& exit) {
    auto point = [](GridPoint p, GridPoint step, float along) {
        return MapPoint{p.x + step.x * along, p.y + step.y * along, p.z + step.z * along};
    };
    const GridPoint from = layout.rooms[exit.fromRoom].place;
    const GridPoint step = kDirectionSteps[exit.direction];
    switch (exit.route) {
    case ExitRoute::OutOfArea:
        return {point(from, step, 0), point(from, step, 0.5f)};
    case ExitRoute::Straight:
        return {point(from, step, 0), point(from, step, 1)};
    case ExitRoute::Long:
    case ExitRoute::Bent:
        break;
    }
    const GridPoint to = layout.rooms[exit.toRoom].place;
    if (exit.route == ExitRoute::Long)
        return {point(from, step, 0), point(to, step, 0)};
    const GridPoint back = kDirectionSteps[kOpposite[exit.direction]];
    return {point(from, step, 0), point(from, step, 0.5f), point(to, back, 0.5f),
            point(to, back, 0)};
}

} // namespace area
