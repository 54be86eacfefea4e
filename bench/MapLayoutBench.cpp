// The map's grid layout on generated areas of 25,000 to 100,000 rooms (grids of rooms joined
// by two-way exits, in vnum-text order as after File > Open). Google Benchmark fits the times
// to n: the layout must grow linearly with the rooms.
//
// Mazes: areas made of many small parts whose two-way exits lead every which way, the worst
// case for the annealing after the joins (every part has bent exits to work on); its work per
// area is capped, so these stay near-linear too.

#include "AreaGenerator.h"
#include "core/format/AreaReader.h"
#include "core/map/MapLayout.h"

#include <benchmark/benchmark.h>
#include <map>
#include <random>
#include <string>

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

} // namespace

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
