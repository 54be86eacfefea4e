// The map's grid layout on generated areas of 25,000 to 100,000 rooms (grids of rooms joined
// by two-way exits, in vnum-text order as after File > Open). Google Benchmark fits the times
// to n: the layout must grow linearly with the rooms.

#include "AreaGenerator.h"
#include "core/format/AreaReader.h"
#include "core/map/MapLayout.h"

#include <benchmark/benchmark.h>
#include <map>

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

void BM_MapLayout(benchmark::State& state) {
    const AreaModel& model = generatedArea(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        MapLayout layout = layoutArea(model);
        benchmark::DoNotOptimize(layout.rooms.data());
    }
    state.SetComplexityN(state.range(0));
    state.counters["rooms/s"] = benchmark::Counter(static_cast<double>(model.rooms.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_MapLayout)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
