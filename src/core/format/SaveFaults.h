#pragma once

// Faults a test injects into a save, where the system gives no way to cause them on demand:
// a full disk in the middle of overwriting a file in place, a kill between two of its pieces.
// All empty in the programs.

#include <cstdint>
#include <functional>

namespace area::detail {

struct SaveFaults {
    // The error (ENOSPC) the reservation of the target's space fails with, or 0.
    int reserveError = 0;
    // Bytes of the in-place copy written before a write fails with ENOSPC, or -1.
    std::int64_t inPlaceWriteFailsAfter = -1;
    // Called after each piece of the in-place copy with the bytes written so far.
    std::function<void(std::uint64_t written)> inPlaceProgress;
};

SaveFaults& saveFaults();

} // namespace area::detail
