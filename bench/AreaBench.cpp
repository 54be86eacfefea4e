// Load and save speed of large generated areas, against the floor of merely splitting the
// same text into lines and joining them back. printTargets() then checks the goals: load +
// save within 1.5x the floor, doubling the area at most 2.3x the time, peak memory of a fresh
// process opening and saving at most 3x the file size, the command line's normalize (file
// read, load, save, file written) no slower than reading, splitting, joining and writing the
// same file, and the area check with line numbers no slower than the load.

#include "AllocationCount.h"
#include "AreaGenerator.h"
#include "AreaTargets.h"
#include "core/check/AreaCheck.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace area;

namespace {

constexpr std::size_t kSmall = 50000;
// The child's line: allocations made by its load, and the records it read.
constexpr const char* kAllocationsLine = "Allocations:";
constexpr std::size_t kLarge = 100000;

const std::string& areaText(std::size_t rooms) {
    static std::map<std::size_t, std::string> cache;
    auto it = cache.find(rooms);
    if (it == cache.end())
        it = cache.emplace(rooms, bench::generateArea(rooms)).first;
    return it->second;
}

AreaModel load(const std::string& raw) {
    AreaModel model;
    // As File > Open reads a file: a text already normalized (as saved) is read as it stands.
    if (isNormalizedAreaText(raw))
        readArea(raw, model);
    else
        readArea(normalizeAreaText(raw), model);
    model.sortByVnumText();
    return model;
}

std::string splitAndJoin(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.emplace_back(text.substr(start, stop - start));
        start = end + 1;
    }
    std::string joined;
    joined.reserve(text.size());
    for (const std::string& line : lines) {
        joined += line;
        joined += "\r\n";
    }
    return joined;
}

void setThroughput(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_Load(benchmark::State& state) {
    const std::string& text = areaText(static_cast<std::size_t>(state.range(0)));
    load(text); // warm up: the first run also grows the heap
    for (auto _ : state) {
        AreaModel model = load(text);
        benchmark::DoNotOptimize(model.rooms.data());
        state.PauseTiming(); // freeing the model is not part of loading
        model = AreaModel();
        state.ResumeTiming();
    }
    setThroughput(state, text.size());
}

void BM_Save(benchmark::State& state) {
    const std::string& text = areaText(static_cast<std::size_t>(state.range(0)));
    AreaModel model = load(text);
    writeArea(model, LineEnds::Dos); // warm up
    for (auto _ : state) {
        std::string out = writeArea(model, LineEnds::Dos);
        benchmark::DoNotOptimize(out.data());
    }
    setThroughput(state, text.size());
}

void BM_SplitJoinReference(benchmark::State& state) {
    const std::string& text = areaText(static_cast<std::size_t>(state.range(0)));
    splitAndJoin(text); // warm up
    for (auto _ : state) {
        std::string out = splitAndJoin(text);
        benchmark::DoNotOptimize(out.data());
    }
    setThroughput(state, text.size());
}

BENCHMARK(BM_Load)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitJoinReference)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// Processor time of this process: other programs busy on the same machine do not count.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename F> double bestSeconds(F&& work, int runs = 5) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        double start = cpuSeconds();
        work();
        best = std::min(best, cpuSeconds() - start);
    }
    return best;
}

// Best load time plus best save time; freeing the model and the text is not counted.
double loadSaveSeconds(const std::string& text) {
    double bestLoad = 1e300;
    double bestSave = 1e300;
    for (int run = 0; run < 5; ++run) {
        double start = cpuSeconds();
        AreaModel model = load(text);
        double loaded = cpuSeconds();
        std::string out = writeArea(model, LineEnds::Dos);
        double saved = cpuSeconds();
        benchmark::DoNotOptimize(out.data());
        bestLoad = std::min(bestLoad, loaded - start);
        bestSave = std::min(bestSave, saved - loaded);
    }
    return bestLoad + bestSave;
}

// What a fresh process loading and saving the file reports of itself.
struct ChildFigures {
    double peakBytes = 0; // 0 when it could not be measured
    double allocationsPerRecord = 0;
};

ChildFigures childFigures(const std::string& path) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    // Built piece by piece: GCC 12 at -O3 warns falsely about "literal" + std::string.
    std::string command;
    for (std::string_view part :
         {std::string_view("'"), std::string_view(self.native()), std::string_view("' "),
          std::string_view(bench::kLoadSaveOnceFlag), std::string_view(" '"),
          std::string_view(path), std::string_view("'")})
        command += part;
    std::FILE* child = popen(command.c_str(), "r");
    if (!child)
        return {};
    char line[256];
    ChildFigures figures;
    const std::size_t tagLength = std::strlen(kAllocationsLine);
    while (std::fgets(line, sizeof line, child)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            figures.peakBytes = std::strtod(line + 6, nullptr) * 1024.0;
        if (std::strncmp(line, kAllocationsLine, tagLength) == 0) {
            char* end = nullptr;
            double allocations = std::strtod(line + tagLength, &end);
            double records = std::strtod(end, nullptr);
            figures.allocationsPerRecord = records > 0 ? allocations / records : 0;
        }
    }
    if (pclose(child) != 0)
        return {};
    return figures;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What `areatool normalize IN -o OUT` does, without the atomic rename and the disk sync.
void normalizeFile(const std::string& in, const std::string& out) {
    AreaModel model;
    if (!openAreaFile(in, model).ok)
        return;
    std::ofstream file(out, std::ios::binary);
    writeAreaInPieces(model, LineEnds::Dos, [&file](std::string_view piece) {
        return static_cast<bool>(
            file.write(piece.data(), static_cast<std::streamsize>(piece.size())));
    });
}

// The floor for it: the file read, split into lines, joined and written.
void splitJoinFile(const std::string& in, const std::string& out) {
    writeFile(out, splitAndJoin(readFile(in)));
}

void report(const char* what, double value, double limit) {
    std::printf("  %-44s %6.2fx  (target <= %.1fx)  %s\n", what, value, limit,
                value <= limit ? "met" : "MISSED");
}

} // namespace

int bench::loadSaveOnce(const char* path) {
    AreaModel model;
    bench::countAllocations();
    {
        LoadResult loaded = openAreaFile(path, model); // its copy of the text goes here
        if (!loaded.ok) {
            std::fprintf(stderr, "%s: %s\n", path, loaded.error.c_str());
            return 1;
        }
    }
    std::size_t records = model.helps.size() + model.mobiles.size() + model.objects.size() +
                          model.rooms.size() + model.mobResets.size() +
                          model.groundObjectResets.size() + model.containerResets.size() +
                          model.doorResets.size() + model.randomExitResets.size() +
                          model.shops.size() + model.specials.size();
    std::printf("%s %zu %zu\n", kAllocationsLine, bench::allocationsCounted(), records);
    // Saved as File > Save does, beside the file; the copy goes again.
    std::string saved = std::string(path) + ".saved";
    SaveResult result = saveAreaFile(model, saved, LineEnds::Dos);
    std::remove(saved.c_str());
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return 1;
    }
    // The high-water mark belongs to the address space exec created: the parent's memory is
    // not part of it.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            std::printf("%s\n", line.c_str());
    return 0;
}

void bench::printTargets() {
    const std::string& small = areaText(kSmall);
    const std::string& large = areaText(kLarge);
    double reference = bestSeconds([&] { benchmark::DoNotOptimize(splitAndJoin(large).data()); });
    double largeLoadSave = loadSaveSeconds(large);
    double smallLoadSave = loadSaveSeconds(small);
    double loadOnly = bestSeconds([&] { benchmark::DoNotOptimize(load(large).rooms.data()); });
    double check = 0;
    {
        const std::string text = normalizeAreaText(large);
        AreaModel model;
        readArea(text, model);
        model.sortByVnumText();
        check = bestSeconds([&] { benchmark::DoNotOptimize(checkArea({model, text}).data()); }, 3);
    }

    namespace fs = std::filesystem;
    std::string name = "area_bench_";
    name += std::to_string(getpid());
    fs::path file = fs::temp_directory_path() / (name + ".are");
    fs::path out = fs::temp_directory_path() / (name + ".out");
    std::ofstream(file, std::ios::binary) << large;
    ChildFigures child = childFigures(file.string());
    double peak = child.peakBytes;
    double normalize = bestSeconds([&] { normalizeFile(file.string(), out.string()); });
    double splitJoin = bestSeconds([&] { splitJoinFile(file.string(), out.string()); });
    fs::remove(file);
    fs::remove(out);

    std::printf("\nArea load/save targets, %zu rooms (%.1f MB):\n", kLarge,
                static_cast<double>(large.size()) / 1e6);
    std::printf("  processor time: load + save %.0f ms, split + join %.0f ms; %zu rooms: load + "
                "save %.0f ms\n",
                largeLoadSave * 1e3, reference * 1e3, kSmall, smallLoadSave * 1e3);
    std::printf("  file to file: normalize %.0f ms, read + split + join + write %.0f ms; load "
                "%.0f ms, check with line numbers %.0f ms\n",
                normalize * 1e3, splitJoin * 1e3, loadOnly * 1e3, check * 1e3);
    report("load + save / split + join", largeLoadSave / reference, 1.5);
    report("time for 100,000 rooms / time for 50,000", largeLoadSave / smallLoadSave, 2.3);
    if (peak > 0) {
        report("peak memory / file size", peak / static_cast<double>(large.size()), 3.0);
        std::printf("  peak memory of a fresh process opening and saving the file: %.0f MB; its "
                    "load made %.1f allocations a record\n",
                    peak / 1e6, child.allocationsPerRecord);
    } else
        std::printf("  peak memory: could not be measured\n");
    report("normalize file to file / split + join file to file", normalize / splitJoin, 1.0);
    report("area check with line numbers / load", check / loadOnly, 1.0);
}
