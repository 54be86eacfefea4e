// Converting the real areas of the related games against loading the same files: the largest
// file, and every file of ../shared/real-areas one after another (the goal: a conversion costs
// no more than twice a load). Both read the file from disk; the load is File > Open's (read,
// normalize, section readers, sort), the conversion detection, its reader, the mapping and the
// sort. Skipped when the folder is not beside the checkout (run from the repository's root, or
// set AREABUILDER_REAL_AREAS).

#include "core/convert/Conversion.h"
#include "core/format/AreaReader.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace area;

namespace {

namespace fs = std::filesystem;

fs::path realAreas() {
    if (const char* dir = std::getenv("AREABUILDER_REAL_AREAS"))
        return dir;
    std::error_code ec;
    for (fs::path dir = fs::current_path(ec); dir.has_relative_path(); dir = dir.parent_path())
        if (fs::is_directory(dir / "shared" / "real-areas", ec))
            return dir / "shared" / "real-areas";
    return {};
}

const std::vector<fs::path>& files() {
    static const std::vector<fs::path> all = [] {
        std::vector<fs::path> out;
        const fs::path folder = realAreas();
        std::error_code ec;
        if (folder.empty() || !fs::is_directory(folder, ec))
            return out;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".are")
                out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }();
    return all;
}

fs::path largest() {
    fs::path best;
    std::uintmax_t size = 0;
    for (const fs::path& f : files())
        if (fs::file_size(f) > size) {
            size = fs::file_size(f);
            best = f;
        }
    return best;
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t load(const fs::path& path) {
    AreaModel model;
    openAreaFile(path.string(), model);
    return model.rooms.size() + model.helps.size();
}

std::size_t convert(const fs::path& path) {
    const std::string bytes = bytesOf(path);
    const ConversionResult result = convertArea(bytes, detectDialect(bytes));
    return result.model.rooms.size() + result.model.helps.size();
}

template <std::size_t (*Run)(const fs::path&)> void largestFile(benchmark::State& state) {
    const fs::path file = largest();
    if (file.empty()) {
        state.SkipWithError("no ../shared/real-areas");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Run(file));
    state.SetLabel(file.filename().string());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
}

template <std::size_t (*Run)(const fs::path&)> void everyFile(benchmark::State& state) {
    if (files().empty()) {
        state.SkipWithError("no ../shared/real-areas");
        return;
    }
    for (auto _ : state)
        for (const fs::path& f : files())
            benchmark::DoNotOptimize(Run(f));
    state.SetLabel(std::to_string(files().size()) + " files");
}

void BM_LoadLargestRealFile(benchmark::State& state) {
    largestFile<load>(state);
}
void BM_ConvertLargestRealFile(benchmark::State& state) {
    largestFile<convert>(state);
}
void BM_LoadEveryRealFile(benchmark::State& state) {
    everyFile<load>(state);
}
void BM_ConvertEveryRealFile(benchmark::State& state) {
    everyFile<convert>(state);
}

} // namespace

BENCHMARK(BM_LoadLargestRealFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertLargestRealFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEveryRealFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertEveryRealFile)->Unit(benchmark::kMillisecond);
