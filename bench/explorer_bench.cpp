// The Explorer must not slow down as a walk goes on: a 10,000-command walk over a 5,000-room
// area, timed (CPU time) per thousand commands. The counters report the first and the last thousand
// and their ratio (target: at most 1.2).

#include "ExplorerWalk.h"
#include "core/MemorySettings.h"
#include "core/Session.h"
#include "core/explorer/ExplorerCommands.h"
#include "core/explorer/MobileView.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Keeps the whole page, as a view would.
class PageSink : public area::ExplorerSink {
  public:
    void appendHtml(std::string_view fragment) override { page += fragment; }
    void setStatusText(std::string_view text) override { status = std::string(text); }
    std::string page;
    std::string status;
};

void BM_ExplorerWalk(benchmark::State& state) {
    area::MemorySettings settings;
    area::Session session(settings);
    session.model = area::bench::makeWalkArea();
    const auto script = area::bench::makeWalkScript();

    double first = 0;
    double last = 0;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        PageSink sink;
        session.explorerRoom.clear();
        area::openExplorer(session, sink);
        double blocks[area::bench::kWalkCommands / 1000] = {};
        for (int block = 0; block < area::bench::kWalkCommands / 1000; ++block) {
            const double start = area::bench::processCpuMs();
            for (int i = block * 1000; i < (block + 1) * 1000; ++i)
                area::runExplorerCommand(session, sink, script[static_cast<std::size_t>(i)]);
            blocks[block] = area::bench::processCpuMs() - start;
        }
        first = blocks[0];
        last = blocks[area::bench::kWalkCommands / 1000 - 1];
        pageBytes = sink.page.size();
        benchmark::DoNotOptimize(sink.page.data());
    }
    state.counters["first1000_ms"] = first;
    state.counters["last1000_ms"] = last;
    state.counters["last_over_first"] = last / first;
    state.counters["page_MB"] = static_cast<double>(pageBytes) / 1e6;
}
BENCHMARK(BM_ExplorerWalk)->Unit(benchmark::kMillisecond)->Iterations(3);

// One room holding N copies of one mobile (N mobiles of one vnum, each reset N times in
// the room would be N*N pairs), and a look at the last of the first reset's copies and at
// the very last one. Doubling N should double the time: a look is linear in the area.
void BM_LookAmongDuplicates(benchmark::State& state) {
    const auto copies = static_cast<int>(state.range(0));
    area::AreaModel model;
    area::Room room;
    room.vnum = "100";
    model.rooms.push_back(room);
    for (int i = 0; i < copies; ++i) {
        area::Mobile mobile;
        mobile.vnum = "200";
        mobile.keywords = "orc";
        mobile.shortDescription = "an orc";
        model.mobiles.push_back(mobile);
        area::MobReset reset;
        reset.mobVnum = "200";
        reset.roomVnum = "100";
        model.mobResets.push_back(reset);
    }
    const std::string lastOfFirst = std::to_string(copies) + ".orc";
    const std::string veryLast = std::to_string(static_cast<long long>(copies) * copies) + ".orc";
    for (auto _ : state) {
        PageSink sink;
        benchmark::DoNotOptimize(area::lookAtMobile(model, "100", lastOfFirst, sink));
        benchmark::DoNotOptimize(area::lookAtMobile(model, "100", veryLast, sink));
    }
}
BENCHMARK(BM_LookAmongDuplicates)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace

// main() is bench/main.cpp, shared by every benchmark in this folder.
