#pragma once

namespace area::bench {

// The argument that makes area_bench load and save one file and report its own peak memory.
inline constexpr const char* kLoadSaveOnceFlag = "--load-save-once";

// Child mode: File > Open of the file, then File > Save beside it; prints "VmHWM: <n> kB".
int loadSaveOnce(const char* path);

// After the benchmarks: checks the load/save targets and prints one line per target.
void printTargets();

} // namespace area::bench
