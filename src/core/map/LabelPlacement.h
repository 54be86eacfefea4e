#pragma once

// Which labels of a map to draw so that none covers another: each is kept when it meets no
// label kept before it, so the first asked wins.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace area {

struct LabelBox {
    double x = 0; // the left edge, in pixels
    double y = 0; // the top edge
    double width = 0;
    double height = 0;
};

class LabelPlacement {
  public:
    // Keeps `box` and returns true when it meets none of the boxes kept so far.
    bool place(const LabelBox& box);

  private:
    // Kept boxes by the squares of a coarse grid they reach into, so a box is checked only
    // against its neighbours.
    static constexpr double kSquare = 64;
    std::unordered_map<std::int64_t, std::vector<LabelBox>> squares_;
};

} // namespace area
