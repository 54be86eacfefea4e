// libFuzzer target: an area built from the input as the editor's forms could leave it (any
// bytes in any text field but `~`) must come back the same after a save and a reopen.

#include "WriterRoundTrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string difference = area::fuzzing::writerRoundTripDifference(bytes);
    if (!difference.empty()) {
        std::fprintf(stderr, "save and reopen changed the area: %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
