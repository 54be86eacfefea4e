#pragma once

#include "core/format/AreaReader.h"

#include <string_view>

namespace area::testing {

// The area of a test text as File > Open reads it, without sorting. Test texts are written
// with LF; the loader gives every line a CR LF.
inline AreaModel readText(std::string_view text) {
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    return model;
}

} // namespace area::testing
