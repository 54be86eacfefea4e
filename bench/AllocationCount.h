#pragma once

// Counts the calls of operator new while switched on. The benchmark program replaces the
// global operator new for this; switched off, it costs one test of a flag.

#include <cstddef>

namespace area::bench {

// Switched on once, before any thread starts: only the child that loads and saves one file
// (see AreaTargets.h) counts.
void countAllocations();
std::size_t allocationsCounted();

} // namespace area::bench
