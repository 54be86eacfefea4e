#include "core/map/MapAnnealing.h"

#include "core/map/CellTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace area {

namespace {

// The search starts warm enough to give up a unit step now and then, and ends cold.
constexpr double kStartTemperature = 0.8;
constexpr double kEndTemperature = 0.05;
// Among layouts of as many unit steps, the one whose other lines are shorter reads better: each
// cell such a line spans weighs this much against a unit step.
constexpr double kLengthWeight = 0.01;
// Exits already unit steps are picked one time in this many, so most moves mend a bent one.
constexpr std::size_t kUnitPickOdds = 8;
// A move that would push more rooms out of its way than this gives up: each pushed room's
// cell is checked against those of the rooms pushed before it.
constexpr std::size_t kMostPushed = 256;
// No slide carries a room this far out, so coordinates never come near overflowing.
constexpr int kFar = 1 << 19;

bool isUnit(const std::vector<GridPoint>& places, const PartExit& exit) {
    return minus(places[static_cast<std::size_t>(exit.to)],
                 places[static_cast<std::size_t>(exit.from)]) == directionStep(exit.direction);
}

// Cells an exit that is not a unit step spans (0 for a unit step).
int spanOf(const std::vector<GridPoint>& places, const PartExit& exit) {
    if (isUnit(places, exit))
        return 0;
    const GridPoint gap = minus(places[static_cast<std::size_t>(exit.to)],
                                places[static_cast<std::size_t>(exit.from)]);
    return std::abs(gap.x) + std::abs(gap.y) + std::abs(gap.z);
}

// Unit steps first; then the shorter the other lines, the better.
struct Tally {
    std::size_t units = 0;
    long span = 0;
    bool operator>(const Tally& other) const {
        return units != other.units ? units > other.units : span < other.span;
    }
};

Tally tallyOf(const std::vector<GridPoint>& places, const std::vector<PartExit>& exits) {
    Tally tally;
    for (const PartExit& exit : exits) {
        tally.units += isUnit(places, exit);
        tally.span += spanOf(places, exit);
    }
    return tally;
}

class Annealer {
  public:
    Annealer(const std::vector<GridPoint>& places, const std::vector<PartExit>& exits,
             std::uint64_t seed)
        : exits_(exits), places_(places), best_(places), touching_(places.size()),
          cells_(places.size()), unit_(exits.size(), 0), span_(exits.size(), 0),
          block_(places.size(), 0), counted_(exits.size(), 0), seed_(seed) {
        for (std::size_t e = 0; e < exits.size(); ++e) {
            unit_[e] = isUnit(places, exits[e]);
            span_[e] = spanOf(places, exits[e]);
            touching_[static_cast<std::size_t>(exits[e].from)].push_back(e);
            if (exits[e].to != exits[e].from)
                touching_[static_cast<std::size_t>(exits[e].to)].push_back(e);
        }
        for (std::size_t room = 0; room < places.size(); ++room)
            cells_.put(CellTable::kWholePart, places[room], static_cast<int>(room));
        tally_ = best_tally_ = tallyOf(places, exits);
    }

    // Returns the work left.
    std::size_t run(std::size_t moves, std::size_t work) {
        work_ = 0;
        for (std::size_t i = 0; i < moves && work_ < work; ++i) {
            const double cooled = 1.0 - static_cast<double>(i) / static_cast<double>(moves);
            tryMove(kStartTemperature * cooled + kEndTemperature);
        }
        return work - std::min(work, work_);
    }

    Tally bestTally() const { return best_tally_; }
    const std::vector<GridPoint>& best() const { return best_; }

  private:
    std::size_t random(std::size_t below) {
        seed_ = seed_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(seed_ >> 33) % below;
    }
    double chance() { return static_cast<double>(random(1u << 30)) / (1u << 30); }

    int occupant(GridPoint cell) const { return cells_.find(CellTable::kWholePart, cell); }
    bool inBlock(int room) const {
        return room >= 0 && block_[static_cast<std::size_t>(room)] == stamp_;
    }

    // Slides the block of rooms behind one end of a picked exit so the exit is a unit step.
    void tryMove(double temperature) {
        const PartExit& exit = exits_[random(exits_.size())];
        if (exit.from == exit.to)
            return;
        if (unit_[static_cast<std::size_t>(&exit - exits_.data())] && random(kUnitPickOdds) != 0)
            return;
        const GridPoint step = directionStep(exit.direction);
        int moving = exit.to;
        int anchor = exit.from;
        GridPoint target = plus(places_[static_cast<std::size_t>(exit.from)], step);
        if (random(2) == 0) {
            std::swap(moving, anchor);
            target = minus(places_[static_cast<std::size_t>(exit.to)], step);
        }
        const GridPoint shift = minus(target, places_[static_cast<std::size_t>(moving)]);
        if (shift == GridPoint{})
            return;

        // The block: rooms joined to the moving one by unit steps, never the anchor; of a
        // random size, a single room a third of the time.
        const std::size_t most = random(3) == 0 ? 1 : 1 + random(places_.size());
        ++stamp_;
        rooms_.clear();
        rooms_.push_back(moving);
        block_[static_cast<std::size_t>(moving)] = stamp_;
        for (std::size_t i = 0; i < rooms_.size() && rooms_.size() < most; ++i)
            for (std::size_t e : touching_[static_cast<std::size_t>(rooms_[i])]) {
                const PartExit& link = exits_[e];
                const int other = link.from == rooms_[i] ? link.to : link.from;
                if (other == anchor || inBlock(other) || !unit_[e])
                    continue;
                block_[static_cast<std::size_t>(other)] = stamp_;
                rooms_.push_back(other);
                if (rooms_.size() == most)
                    break;
            }
        const std::size_t blockSize = rooms_.size();
        work_ += 1 + blockSize;

        // Rooms in the way walk back against the shift to the first cell left free.
        pushed_.clear();
        for (std::size_t i = 0; i < blockSize; ++i) {
            const GridPoint cell = plus(places_[static_cast<std::size_t>(rooms_[i])], shift);
            if (std::abs(cell.x) > kFar || std::abs(cell.y) > kFar || std::abs(cell.z) > kFar)
                return;
            const int inTheWay = occupant(cell);
            if (inTheWay < 0 || inBlock(inTheWay))
                continue;
            GridPoint free = cell;
            bool found = false;
            for (std::size_t walked = 0; walked <= places_.size() && !found; ++walked) {
                free = minus(free, shift);
                const int there = occupant(free);
                found = (there < 0 || inBlock(there)) && !inBlock(occupant(minus(free, shift))) &&
                        std::none_of(pushed_.begin(), pushed_.end(),
                                     [&](const auto& p) { return p.second == free; });
            }
            if (!found || pushed_.size() == kMostPushed)
                return;
            pushed_.emplace_back(inTheWay, free);
            rooms_.push_back(inTheWay);
        }

        const Tally before = tallyNow();
        saved_.clear();
        for (int room : rooms_)
            saved_.push_back(places_[static_cast<std::size_t>(room)]);
        for (std::size_t i = 0; i < blockSize; ++i)
            places_[static_cast<std::size_t>(rooms_[i])] =
                plus(places_[static_cast<std::size_t>(rooms_[i])], shift);
        for (const auto& [room, place] : pushed_)
            places_[static_cast<std::size_t>(room)] = place;
        const Tally after = tallyMoved();

        const double gain = static_cast<double>(after.units) - static_cast<double>(before.units) -
                            kLengthWeight * static_cast<double>(after.span - before.span);
        if (gain < 0 && chance() >= std::exp(gain / temperature)) {
            for (std::size_t i = 0; i < rooms_.size(); ++i)
                places_[static_cast<std::size_t>(rooms_[i])] = saved_[i];
            return;
        }
        for (std::size_t i = 0; i < rooms_.size(); ++i)
            cells_.remove(CellTable::kWholePart, saved_[i], rooms_[i]);
        for (int room : rooms_)
            cells_.put(CellTable::kWholePart, places_[static_cast<std::size_t>(room)], room);
        for (const auto& [e, unit, span] : fresh_) {
            unit_[e] = unit;
            span_[e] = span;
        }
        tally_.units = tally_.units + after.units - before.units;
        tally_.span += after.span - before.span;
        if (tally_ > best_tally_) {
            best_tally_ = tally_;
            best_ = places_;
        }
    }

    // Unit steps and spans of the exits of the rooms in `rooms_`, each exit counted once: as
    // they stand, and after the move (kept in `fresh_` until the move is taken).
    Tally tallyNow() {
        ++countStamp_;
        Tally tally;
        for (int room : rooms_)
            work_ += touching_[static_cast<std::size_t>(room)].size();
        for (int room : rooms_)
            for (std::size_t e : touching_[static_cast<std::size_t>(room)])
                if (counted_[e] != countStamp_) {
                    counted_[e] = countStamp_;
                    tally.units += unit_[e];
                    tally.span += span_[e];
                }
        return tally;
    }
    Tally tallyMoved() {
        ++countStamp_;
        fresh_.clear();
        Tally tally;
        for (int room : rooms_)
            for (std::size_t e : touching_[static_cast<std::size_t>(room)])
                if (counted_[e] != countStamp_) {
                    counted_[e] = countStamp_;
                    const bool unit = isUnit(places_, exits_[e]);
                    const int span = spanOf(places_, exits_[e]);
                    fresh_.emplace_back(e, unit, span);
                    tally.units += unit;
                    tally.span += span;
                }
        return tally;
    }

    const std::vector<PartExit>& exits_;
    std::vector<GridPoint> places_;
    std::vector<GridPoint> best_;
    std::vector<std::vector<std::size_t>> touching_; // exits from or to each room
    CellTable cells_;
    std::vector<char> unit_;      // per exit: a unit step in `places_`
    std::vector<int> span_;       // per exit: the cells it spans when not a unit step
    std::vector<unsigned> block_; // stamp_ for the rooms of the block being moved
    std::vector<unsigned> counted_;
    std::vector<int> rooms_; // the block, then the rooms pushed out of its way
    std::vector<std::pair<int, GridPoint>> pushed_;
    std::vector<GridPoint> saved_;
    std::vector<std::tuple<std::size_t, bool, int>> fresh_;
    unsigned stamp_ = 0;
    unsigned countStamp_ = 0;
    Tally tally_;
    Tally best_tally_;
    std::size_t work_ = 0;
    std::uint64_t seed_;
};

} // namespace

std::size_t countUnitSteps(const std::vector<GridPoint>& places,
                           const std::vector<PartExit>& exits) {
    std::size_t count = 0;
    for (const PartExit& exit : exits)
        count += isUnit(places, exit);
    return count;
}

std::size_t annealPart(std::vector<GridPoint>& places, const std::vector<PartExit>& exits,
                       std::size_t rounds, std::size_t movesPerRound, std::size_t& work) {
    Tally best = tallyOf(places, exits);
    const auto bent = std::count_if(exits.begin(), exits.end(), [&](const PartExit& exit) {
        return exit.from != exit.to && !isUnit(places, exit);
    });
    if (bent == 0 || movesPerRound == 0)
        return best.units;
    for (std::size_t round = 0; round < rounds && work > 0; ++round) {
        Annealer annealer(places, exits, round + 1);
        work = annealer.run(movesPerRound, work);
        if (annealer.bestTally() > best) {
            best = annealer.bestTally();
            places = annealer.best();
        }
    }
    return best.units;
}

void compactPlaces(std::vector<GridPoint>& places) {
    if (places.empty())
        return;
    auto squeeze = [&](int GridPoint::*axis) {
        std::vector<int> used;
        used.reserve(places.size());
        for (const GridPoint& place : places)
            used.push_back(place.*axis);
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        auto rank = [&](int v) {
            return static_cast<int>(std::lower_bound(used.begin(), used.end(), v) - used.begin());
        };
        const int origin = rank(places.front().*axis);
        for (GridPoint& place : places)
            place.*axis = rank(place.*axis) - origin;
    };
    squeeze(&GridPoint::x);
    squeeze(&GridPoint::y);
    squeeze(&GridPoint::z);
}

} // namespace area
