// One main for every benchmark in this folder, followed by the area load/save target summary.

#include "AreaTargets.h"

#include <benchmark/benchmark.h>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], area::bench::kLoadSaveOnceFlag) == 0)
        return area::bench::loadSaveOnce(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    area::bench::printTargets();
    return 0;
}
