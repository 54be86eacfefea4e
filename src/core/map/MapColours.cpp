#include "core/map/MapColours.h"

#include "core/model/TextNumber.h"

#include <array>

namespace area {

MapColour sectorColour(std::string_view sector) {
    // Chosen to suggest the ground: stone for inside, greens for land, blues for water.
    static constexpr std::array<MapColour, 14> kColours = {{
        {0.62f, 0.58f, 0.52f}, // inside
        {0.80f, 0.72f, 0.30f}, // city
        {0.55f, 0.80f, 0.30f}, // field
        {0.13f, 0.50f, 0.20f}, // forest
        {0.60f, 0.50f, 0.25f}, // hills
        {0.50f, 0.40f, 0.38f}, // mountain
        {0.30f, 0.62f, 0.90f}, // water, swimmable
        {0.12f, 0.30f, 0.75f}, // water, not swimmable
        {0.75f, 0.45f, 0.35f}, // house
        {0.85f, 0.92f, 1.00f}, // air
        {0.93f, 0.82f, 0.50f}, // desert
        {0.10f, 0.45f, 0.55f}, // underwater
        {0.35f, 0.30f, 0.45f}, // on the bottom
        {0.60f, 0.20f, 0.25f}, // rogue guild
    }};
    const int value = leadingInt(sector);
    if (value < 0 || value >= static_cast<int>(kColours.size()))
        return {0.5f, 0.5f, 0.5f};
    return kColours[static_cast<std::size_t>(value)];
}

} // namespace area
