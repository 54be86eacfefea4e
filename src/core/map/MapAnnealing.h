#pragma once

// A second look at one part's layout. Joining exits one at a time settles in a layout where
// straightening one more exit would bend others; in a town whose streets do not all close on
// the grid, the better layout can differ across a whole quarter. Annealing reaches it: a
// block of rooms held together by unit steps is slid so that a chosen exit becomes one, the
// rooms in its way pushed back into the cells it leaves, and the move is kept when it draws
// more unit steps, or by chance when it draws a few less, a chance that shrinks as the
// search cools. Moves never bring two rooms into one cell.

#include "core/map/MapLayout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace area {

struct PartExit {
    int from = 0; // index into the part's places
    int to = 0;
    int direction = 0;
};

// Unit steps of `exits` in `places`.
std::size_t countUnitSteps(const std::vector<GridPoint>& places,
                           const std::vector<PartExit>& exits);

// Anneals from `places` for `rounds` runs of `movesPerRound` moves each, every run from the
// best layout so far with its own fixed seed, so the same part is always laid out the same
// way. Of layouts with as many unit steps, the one whose other lines are shorter is kept. A
// move costs the rooms and exits it looks at; the search stops early once it has cost
// `work` in all, and `work` keeps what is left. `places` ends with the layout of most unit
// steps found (unchanged when none beats it), whose count is returned.
std::size_t annealPart(std::vector<GridPoint>& places, const std::vector<PartExit>& exits,
                       std::size_t rounds, std::size_t movesPerRound, std::size_t& work);

// Takes out the rows, columns and levels no room stands in; rooms keep their order along
// each axis, so no two meet and no unit step is lost. The first place ends at the origin.
void compactPlaces(std::vector<GridPoint>& places);

} // namespace area
