// Opening a world of 200 areas against the same 100,000 rooms in one file, both read the
// world's way (every file at once, on two threads), the references of one vnum from the
// world's reference index, and shifting one area with every reference to it (its plan, the
// shifter's preview, and the shift). The areas are the generated 100,000-room area cut into 200
// runs of each collection, so resets and exits name records of other areas as a real world's do.

#include "AreaGenerator.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/world/References.h"
#include "core/world/World.h"
#include "core/world/WorldShift.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace area;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRooms = 100000;
constexpr std::size_t kAreas = 200;
constexpr unsigned kThreads = 2;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The run `part` of `kAreas` runs of a collection.
template <class Record> std::vector<Record> run(const std::vector<Record>& all, std::size_t part) {
    const std::size_t from = all.size() * part / kAreas;
    const std::size_t to = all.size() * (part + 1) / kAreas;
    return {all.begin() + static_cast<std::ptrdiff_t>(from),
            all.begin() + static_cast<std::ptrdiff_t>(to)};
}

struct Folders {
    fs::path root, one, world;
    ~Folders() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// one/: the generated area as one file; world/: the same records as 200 area files.
const Folders& folders() {
    static const Folders made = [] {
        Folders f;
        f.root = fs::temp_directory_path() / ("area-world-bench-" + std::to_string(::getpid()));
        f.one = f.root / "one";
        f.world = f.root / "world";
        fs::create_directories(f.one);
        fs::create_directories(f.world);
        const std::string text = bench::generateArea(kRooms);
        writeText(f.one / "all.are", text);
        AreaModel all;
        readArea(normalizeAreaText(text), all);
        for (std::size_t part = 0; part < kAreas; ++part) {
            AreaModel area;
            area.header = all.header;
            area.mobiles = run(all.mobiles, part);
            area.objects = run(all.objects, part);
            area.rooms = run(all.rooms, part);
            area.mobResets = run(all.mobResets, part);
            area.groundObjectResets = run(all.groundObjectResets, part);
            area.containerResets = run(all.containerResets, part);
            area.doorResets = run(all.doorResets, part);
            area.randomExitResets = run(all.randomExitResets, part);
            area.shops = run(all.shops, part);
            area.specials = run(all.specials, part);
            writeText(f.world / ("area" + std::to_string(1000 + part) + ".are"),
                      writeArea(area, LineEnds::Dos));
        }
        return f;
    }();
    return made;
}

void open(benchmark::State& state, const fs::path& folder) {
    const WorldOpenOptions options{.threads = kThreads};
    std::size_t rooms = 0;
    for (auto _ : state) {
        WorldOpenResult result = openWorld(folder.string(), options);
        rooms = result.world.rooms.all().size();
        benchmark::DoNotOptimize(result.world.areas.data());
        state.PauseTiming(); // freeing the world is not part of opening it
        result = WorldOpenResult();
        state.ResumeTiming();
    }
    state.counters["rooms"] = static_cast<double>(rooms);
}

void BM_OpenOneFile(benchmark::State& state) {
    open(state, folders().one);
}

void BM_OpenWorldOf200Areas(benchmark::State& state) {
    open(state, folders().world);
}

// One question of the References window or `areatool refs`, answered from the index.
void BM_ReferencesOfOneVnum(benchmark::State& state) {
    const WorldOpenResult opened = openWorld(folders().world.string(), {.threads = kThreads});
    const ReferenceIndex index(opened.world);
    const auto& rooms = opened.world.rooms.all();
    std::size_t next = 0, found = 0;
    for (auto _ : state) {
        const VnumPlace& place = rooms[next];
        next = (next + 7919) % rooms.size();
        const std::vector<Reference> uses = index.find(VnumKind::Room, place.vnum);
        found += uses.size();
        benchmark::DoNotOptimize(uses.data());
    }
    state.counters["uses"] = static_cast<double>(found) /
                             static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

std::vector<AreaModel*> modelsOf(World& world) {
    std::vector<AreaModel*> models;
    for (WorldArea& area : world.areas)
        models.push_back(&area.model);
    return models;
}

// The shifter's preview in a world: one area's move planned against the 199 others, every
// area's references counted.
void BM_PlanWorldShiftOfOneArea(benchmark::State& state) {
    WorldOpenResult opened = openWorld(folders().world.string(), {.threads = kThreads});
    const std::vector<AreaModel*> models = modelsOf(opened.world);
    std::size_t changed = 0;
    for (auto _ : state) {
        const WorldShiftPlan plan = planWorldShift(models, 100, 10000000);
        changed = plan.changes.size();
        benchmark::DoNotOptimize(plan.moves.rooms.size());
    }
    state.counters["areas changed"] = static_cast<double>(changed);
}

// The shift itself, there and back: the area's records and every reference to them.
void BM_WorldShiftOfOneArea(benchmark::State& state) {
    WorldOpenResult opened = openWorld(folders().world.string(), {.threads = kThreads});
    const std::vector<AreaModel*> models = modelsOf(opened.world);
    std::int64_t amount = 10000000;
    for (auto _ : state) {
        const WorldShiftPlan plan = shiftWorld(models, 100, amount);
        if (plan.refused())
            state.SkipWithError("the shift was refused");
        amount = -amount;
    }
}

// The References window after an edit in one area: that area read again, then one question.
void BM_ReferencesAfterAnEditOfOneArea(benchmark::State& state) {
    const WorldOpenResult opened = openWorld(folders().world.string(), {.threads = kThreads});
    WorldReferences references;
    references.reset(opened.world.areas.size());
    for (std::size_t a = 0; a < opened.world.areas.size(); ++a)
        references.update(a, opened.world.areas[a].model);
    const auto& rooms = opened.world.rooms.all();
    std::size_t next = 0;
    for (auto _ : state) {
        references.update(next % opened.world.areas.size(),
                          opened.world.areas[next % opened.world.areas.size()].model);
        const std::vector<Reference> uses = references.find(VnumKind::Room, rooms[next].vnum);
        next = (next + 7919) % rooms.size();
        benchmark::DoNotOptimize(uses.data());
    }
}

BENCHMARK(BM_OpenOneFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWorldOf200Areas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencesOfOneVnum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanWorldShiftOfOneArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldShiftOfOneArea)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencesAfterAnEditOfOneArea)->Unit(benchmark::kMillisecond);

} // namespace
