// A dig on the map of a generated area of 10,000 to 100,000 rooms, as the map follows it: the
// room and its exit pair made, the rooms placed again on their kept cells and the new one
// beside the room it was dug from. Each iteration digs and takes the room away again (two
// edits); "full layouts" counts the full layouts made while timing, which must stay 0.

#include "AreaGenerator.h"
#include "core/editing/MapEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/format/AreaReader.h"
#include "core/map/LiveLayout.h"

#include <benchmark/benchmark.h>

using namespace area;

namespace {

void BM_MapFollowDig(benchmark::State& state) {
    AreaModel model;
    replaceAreaFromText(bench::generateArea(static_cast<std::size_t>(state.range(0))), model);
    model.sortByVnumText();
    LiveLayout live;
    live.follow(model);
    const std::size_t fullBefore = live.fullLayouts();
    // A room in the middle with a free cell next to it, dug into with a vnum of its own.
    int from = static_cast<int>(model.rooms.size() / 2);
    int direction = 0;
    for (;; ++from) {
        const GridPoint cell = live.layout().rooms[static_cast<std::size_t>(from)].place;
        for (direction = 0; direction < 6; ++direction)
            if (!model.rooms[static_cast<std::size_t>(from)].exits[direction].inUse() &&
                live.roomAt(plus(cell, directionStep(direction))) < 0)
                break;
        if (direction < 6)
            break;
    }
    const std::string fromVnum = model.rooms[static_cast<std::size_t>(from)].vnum;
    for (auto _ : state) {
        const int at = findRoom(model, fromVnum);
        const DigOutcome dug = digRoom(model, {at, direction, -1, "999999", Exit{}});
        benchmark::DoNotOptimize(live.follow(model).rooms.data());
        unlinkExit(model, findRoom(model, fromVnum), direction, true);
        model.rooms.erase(model.rooms.begin() + dug.room);
        benchmark::DoNotOptimize(live.follow(model).rooms.data());
    }
    state.counters["full layouts"] = static_cast<double>(live.fullLayouts() - fullBefore);
    state.counters["edits/s"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_MapFollowDig)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
