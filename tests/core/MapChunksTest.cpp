// Rooms grouped into blocks of the grid, and the blocks a view can see.

#include "core/map/MapChunks.h"

#include <gtest/gtest.h>

namespace area {
namespace {

// A square of side by side rooms on two levels, in area order row after row.
MapLayout squareOnTwoLevels(int side) {
    MapLayout layout;
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                layout.rooms.push_back({{x, y, z}, 0, false});
    return layout;
}

// Shows x and y from 0 to 10 across the whole view, at any height.
std::array<float, 16> viewOfTheCornerUpToTen() {
    std::array<float, 16> mvp{};
    mvp[0] = 0.2f;
    mvp[12] = -1;
    mvp[5] = 0.2f;
    mvp[13] = -1;
    mvp[15] = 1;
    return mvp;
}

TEST(MapChunks, EveryRoomHasOneSlotAndEachChunkIsOneBlockOfOneLevel) {
    const MapLayout layout = squareOnTwoLevels(40);
    const MapChunks chunks = chunkRooms(layout, 16);
    ASSERT_EQ(chunks.rooms.size(), layout.rooms.size());
    for (std::size_t room = 0; room < layout.rooms.size(); ++room)
        EXPECT_EQ(chunks.rooms[chunks.slotOf[room]], static_cast<int>(room));
    EXPECT_EQ(chunks.chunks.size(), 2u * 3 * 3); // 40 cells make blocks of 16, 16 and 8
    std::size_t next = 0;
    for (const MapChunk& chunk : chunks.chunks) {
        EXPECT_EQ(chunk.first, next);
        next += chunk.count;
        EXPECT_EQ(chunk.low.z, chunk.high.z);
        EXPECT_LT(chunk.high.x - chunk.low.x, 16);
        for (std::size_t slot = chunk.first; slot < chunk.first + chunk.count; ++slot) {
            const GridPoint& p = layout.rooms[static_cast<std::size_t>(chunks.rooms[slot])].place;
            EXPECT_TRUE(p.x >= chunk.low.x && p.x <= chunk.high.x && p.y >= chunk.low.y &&
                        p.y <= chunk.high.y && p.z == chunk.low.z);
        }
    }
    EXPECT_EQ(next, layout.rooms.size());
}

TEST(MapChunks, OnlyTheBlocksInViewAreDrawnAndBlocksBelowZeroToo) {
    MapLayout layout = squareOnTwoLevels(40);
    for (MapRoom& room : layout.rooms)
        room.place.x -= 20; // blocks on both sides of zero
    const MapChunks chunks = chunkRooms(layout, 16);
    // x from -20: the blocks are -32..-17 (rooms -20..-17), -16..-1, 0..15, 16..19.
    const std::vector<SlotRun> runs = visibleRuns(chunks, viewOfTheCornerUpToTen(), 0.5f);
    std::size_t drawn = 0;
    for (const SlotRun& run : runs)
        for (std::size_t slot = run.first; slot < run.first + run.count; ++slot, ++drawn) {
            const GridPoint& p = layout.rooms[static_cast<std::size_t>(chunks.rooms[slot])].place;
            EXPECT_TRUE(p.x >= 0 && p.x <= 15 && p.y <= 15) << p.x << "," << p.y;
        }
    // Every room in view is drawn: the block x 0..15, y 0..15, on both levels; the block
    // left of it ends half a box short of the view.
    EXPECT_EQ(drawn, 2u * 16 * 16);

    // A view of everything draws every room, in one run.
    std::array<float, 16> far{};
    far[0] = far[5] = 0.001f;
    far[15] = 1;
    EXPECT_EQ(visibleRuns(chunks, far, 0.5f), (std::vector<SlotRun>{{0, layout.rooms.size()}}));
}

} // namespace
} // namespace area
