// The map's grid layout on generated areas of 25,000 to 100,000 rooms (grids of rooms joined
// by two-way exits, in vnum-text order as after File > Open). Google Benchmark fits the times
// to n: the layout must grow linearly with the rooms.
//
// Mazes: areas made of many small parts whose two-way exits lead every which way, the worst
// case for the annealing after the joins (every part has bent exits to work on); its work per
// area is capped, so these stay near-linear too.
//
// Shapes: chains, a hub, rings and towers, where one room has thousands of exits into it or
// thousands of rooms stand in one column; at most 2 s each at 100,000 rooms.

#include "AreaGenerator.h"
#include "core/format/AreaReader.h"
#include "core/map/MapLayout.h"

#include <benchmark/benchmark.h>
#include <map>
#include <random>
#include <string>
#include <utility>

using namespace area;

namespace {

const AreaModel& generatedArea(std::size_t rooms) {
    static std::map<std::size_t, AreaModel> cache;
    auto it = cache.find(rooms);
    if (it == cache.end()) {
        AreaModel model;
        replaceAreaFromText(bench::generateArea(rooms), model);
        model.sortByVnumText();
        it = cache.emplace(rooms, std::move(model)).first;
    }
    return it->second;
}

// Lays `model` out once per iteration, with the rooms laid out a second.
void layOut(benchmark::State& state, const AreaModel& model) {
    for (auto _ : state) {
        MapLayout layout = layoutArea(model);
        benchmark::DoNotOptimize(layout.rooms.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["rooms/s"] = benchmark::Counter(static_cast<double>(model.rooms.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MapLayout(benchmark::State& state) {
    layOut(state, generatedArea(static_cast<std::size_t>(state.range(0))));
}

// Parts of 80 rooms, each room with two-way exits to three random rooms of its part.
const AreaModel& mazeArea(std::size_t rooms) {
    static std::map<std::size_t, AreaModel> cache;
    auto it = cache.find(rooms);
    if (it != cache.end())
        return it->second;
    constexpr std::size_t kPart = 80;
    static constexpr int kOpposite[] = {2, 3, 0, 1, 5, 4};
    AreaModel model;
    model.rooms.resize(rooms);
    for (std::size_t i = 0; i < rooms; ++i)
        model.rooms[i].vnum = std::to_string(100000 + i);
    std::mt19937 random(1);
    for (std::size_t i = 0; i < rooms; ++i) {
        const std::size_t first = i / kPart * kPart;
        const std::size_t size = std::min(kPart, rooms - first);
        for (int tries = 0; tries < 3; ++tries) {
            const std::size_t other = first + random() % size;
            const int direction = static_cast<int>(random() % 6);
            Exit& there = model.rooms[i].exits[static_cast<std::size_t>(direction)];
            Exit& back = model.rooms[other].exits[static_cast<std::size_t>(kOpposite[direction])];
            if (other == i || there.inUse() || back.inUse())
                continue;
            there.toRoom = model.rooms[other].vnum;
            back.toRoom = model.rooms[i].vnum;
        }
    }
    return cache.emplace(rooms, std::move(model)).first->second;
}

void BM_MapLayoutMazes(benchmark::State& state) {
    layOut(state, mazeArea(static_cast<std::size_t>(state.range(0))));
}

// Shapes whose layout once grew faster than the rooms: a chain running up, a hub that many
// rooms lead to, and their like. Each is laid out within 2 s at 100,000 rooms.
enum class Shape {
    VerticalChain, // two-way up and down exits, one room above the other
    NorthChain,    // the same running north
    Star,          // every room leads to one hub; the hub's own exits to the first six
    StreetToHub,   // a street running east whose every room also leads up to one hub
    BentChain,     // east to the next room, whose way back is north: no exit closes
    OneWayRing,    // each room's east exit leads to the next, the last to the first
    SingleRooms,   // no exits: one part per room
    Tower,         // floors of 10 x 10 rooms joined up and down
};

void join(AreaModel& model, std::size_t from, int direction, std::size_t to) {
    model.rooms[from].exits[static_cast<std::size_t>(direction)].toRoom = model.rooms[to].vnum;
}

const AreaModel& shapeArea(Shape shape, std::size_t rooms) {
    static std::map<std::pair<Shape, std::size_t>, AreaModel> cache;
    auto it = cache.find({shape, rooms});
    if (it != cache.end())
        return it->second;
    constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3, kUp = 4, kDown = 5;
    AreaModel model;
    model.rooms.resize(rooms);
    for (std::size_t i = 0; i < rooms; ++i)
        model.rooms[i].vnum = std::to_string(100000 + i);
    for (std::size_t i = 0; i < rooms; ++i) {
        const bool hasNext = i + 1 < rooms;
        switch (shape) {
        case Shape::VerticalChain:
            if (hasNext) {
                join(model, i, kUp, i + 1);
                join(model, i + 1, kDown, i);
            }
            break;
        case Shape::NorthChain:
            if (hasNext) {
                join(model, i, kNorth, i + 1);
                join(model, i + 1, kSouth, i);
            }
            break;
        case Shape::Star:
            if (i > 0)
                join(model, i, static_cast<int>(i % 6), 0);
            if (i > 0 && i <= 6)
                join(model, 0, static_cast<int>(i - 1), i);
            break;
        case Shape::StreetToHub:
            if (i > 0 && hasNext) {
                join(model, i, kEast, i + 1);
                join(model, i + 1, kWest, i);
            }
            if (i > 0)
                join(model, i, kUp, 0);
            break;
        case Shape::BentChain:
            if (hasNext) {
                join(model, i, kEast, i + 1);
                join(model, i + 1, kNorth, i);
            }
            break;
        case Shape::OneWayRing:
            join(model, i, kEast, hasNext ? i + 1 : 0);
            break;
        case Shape::SingleRooms:
            break;
        case Shape::Tower: {
            constexpr std::size_t kSide = 10;
            constexpr std::size_t kFloor = kSide * kSide;
            const std::size_t x = i % kSide, y = i % kFloor / kSide;
            if (x + 1 < kSide && i + 1 < rooms) {
                join(model, i, kEast, i + 1);
                join(model, i + 1, kWest, i);
            }
            if (y + 1 < kSide && i + kSide < rooms) {
                join(model, i, kNorth, i + kSide);
                join(model, i + kSide, kSouth, i);
            }
            if (i + kFloor < rooms) {
                join(model, i, kUp, i + kFloor);
                join(model, i + kFloor, kDown, i);
            }
            break;
        }
        }
    }
    return cache.emplace(std::pair{shape, rooms}, std::move(model)).first->second;
}

void BM_MapLayoutShape(benchmark::State& state, Shape shape) {
    layOut(state, shapeArea(shape, static_cast<std::size_t>(state.range(0))));
}

} // namespace

#define AREA_SHAPE_BENCHMARK(name)                                                                 \
    BENCHMARK_CAPTURE(BM_MapLayoutShape, name, Shape::name)                                        \
        ->Arg(25000)                                                                               \
        ->Arg(50000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Complexity(benchmark::oN)

AREA_SHAPE_BENCHMARK(VerticalChain);
AREA_SHAPE_BENCHMARK(NorthChain);
AREA_SHAPE_BENCHMARK(Star);
AREA_SHAPE_BENCHMARK(StreetToHub);
AREA_SHAPE_BENCHMARK(BentChain);
AREA_SHAPE_BENCHMARK(OneWayRing);
AREA_SHAPE_BENCHMARK(SingleRooms);
AREA_SHAPE_BENCHMARK(Tower);

BENCHMARK(BM_MapLayoutMazes)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_MapLayout)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
