#pragma once

// The rooms of a layout grouped into blocks of the grid, so a view close to a large area can
// leave out the blocks it cannot see instead of drawing every room.

#include "core/map/MapLayout.h"

#include <array>
#include <cstddef>
#include <vector>

namespace area {

struct MapChunk {
    std::size_t first = 0; // the chunk's first slot in `MapChunks::rooms`
    std::size_t count = 0;
    GridPoint low;  // the smallest coordinates of its rooms
    GridPoint high; // the largest
};

struct MapChunks {
    std::vector<int> rooms;          // room indexes, chunk after chunk
    std::vector<std::size_t> slotOf; // per room, its place in `rooms`
    std::vector<MapChunk> chunks;
};

// Rooms in blocks of `side` by `side` cells on one level, blocks in grid order.
MapChunks chunkRooms(const MapLayout& layout, int side = 16);

// Runs of slots [first, first + count) whose chunks may show through a view whose
// projection times view matrix is `mvp` (column-major, as OpenGL takes it). A room is a box
// reaching `margin` from its cell's middle. Neighbouring visible chunks make one run.
struct SlotRun {
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const SlotRun&) const = default;
};
std::vector<SlotRun> visibleRuns(const MapChunks& chunks, const std::array<float, 16>& mvp,
                                 float margin);

} // namespace area
