#pragma once

#include "core/map/MapLayout.h"

#include <cstddef>
#include <vector>

namespace area {

// Which room stands in a cell, per owner: a group of rooms laid out together (owner = its
// first room) or the whole part (owner kWholePart). One open-addressed table serves every
// part and every order tried: a new round makes all older slots free, so nothing is cleared.
class CellTable {
  public:
    static constexpr int kWholePart = -1;

    explicit CellTable(std::size_t rooms);

    void newRound();
    // The room in the cell, -1 for none.
    int find(int owner, const GridPoint& p) const;
    // Sets the room of a cell; -1 empties it and keeps its slot, for a cell soon taken again.
    void put(int owner, const GridPoint& p, int room);
    // Frees the cell's slot if `room` stands in it, so a table whose rooms wander far does
    // not fill with cells left behind.
    void remove(int owner, const GridPoint& p, int room);

  private:
    struct Slot {
        GridPoint point;
        int owner = 0;
        int room = -1;
        unsigned round = 0; // 0: never used
    };

    static std::size_t hash(int owner, const GridPoint& p);
    void resize(std::size_t wanted);
    void grow();

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
    unsigned round_ = 1;
};

} // namespace area
