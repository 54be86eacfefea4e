#pragma once

// How well a layout shows its area: how many exits inside the area are drawn as one step in
// their own direction, how many as a longer straight line or a bent one, and whether any two
// rooms share a cell. The same figures are printed by `areatool layout --stats`.

#include <cstddef>

namespace area {

struct MapLayout;

struct MapLayoutStats {
    std::size_t rooms = 0;
    std::size_t inAreaExits = 0; // exits whose target is a room of this area
    std::size_t unitSteps = 0;   // the target is the next cell in the exit's direction
    std::size_t longLines = 0;   // the target lies further on in the exit's direction
    std::size_t bentLines = 0;   // every other exit inside the area, an exit to itself included
    std::size_t sharedCells = 0; // rooms standing in a cell an earlier room already has

    // Unit steps as a share of the exits inside the area; 1 when there are none.
    double unitShare() const {
        return inAreaExits == 0 ? 1.0 : double(unitSteps) / double(inAreaExits);
    }
};

MapLayoutStats layoutStats(const MapLayout& layout);

} // namespace area
