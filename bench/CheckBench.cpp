// The area check over generated areas of 50,000 and 100,000 rooms: with the file text (its
// line index included) and over the model alone, as the window runs it. One pass per kind of
// rule with vnum indexes, so doubling the area should about double the time.

#include "AreaGenerator.h"
#include "core/check/AreaCheck.h"
#include "core/format/AreaReader.h"

#include <benchmark/benchmark.h>
#include <map>

using namespace area;

namespace {

struct LoadedArea {
    std::string text;
    AreaModel model;
};

const LoadedArea& loadedArea(std::size_t rooms) {
    static std::map<std::size_t, LoadedArea> cache;
    auto it = cache.find(rooms);
    if (it == cache.end()) {
        LoadedArea loaded;
        loaded.text = normalizeAreaText(bench::generateArea(rooms));
        readArea(loaded.text, loaded.model);
        loaded.model.sortByVnumText();
        it = cache.emplace(rooms, std::move(loaded)).first;
    }
    return it->second;
}

void BM_CheckWithLines(benchmark::State& state) {
    const LoadedArea& area = loadedArea(static_cast<std::size_t>(state.range(0)));
    std::size_t findings = 0;
    for (auto _ : state) {
        std::vector<Finding> found = checkArea({area.model, area.text});
        findings = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["findings"] = static_cast<double>(findings);
}

void BM_CheckModelOnly(benchmark::State& state) {
    const LoadedArea& area = loadedArea(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<Finding> found = checkArea({area.model});
        benchmark::DoNotOptimize(found.data());
    }
}

} // namespace

BENCHMARK(BM_CheckWithLines)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckModelOnly)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
