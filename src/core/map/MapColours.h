#pragma once

#include <string_view>

namespace area {

struct MapColour {
    float red = 0;
    float green = 0;
    float blue = 0;
};

// The colour of a room box by its sector (the sector text as stored); a sector outside the
// table is grey.
MapColour sectorColour(std::string_view sector);

} // namespace area
