// One main for every benchmark in this folder, followed by the area load/save target summary.

#include "AreaTargets.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], area::bench::kLoadSaveOnceFlag) == 0)
        return area::bench::loadSaveOnce(argv[2]);
    // Keep every allocation on the heap and keep freed memory there. Left alone, glibc maps
    // blocks above its 32 MB ceiling afresh on every run, so a 50 MB area would pay new page
    // faults each time while a 25 MB one reuses warm memory, and the comparison between the
    // two sizes would measure the allocator instead of the code.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    area::bench::printTargets();
    return 0;
}
