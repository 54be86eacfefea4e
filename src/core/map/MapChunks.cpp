/*
 * Groups rooms into grid blocks and culls whole blocks against a view. chunkRooms sorts room
 * indexes by level, block row and block column, so each block's rooms fill one stretch of slots,
 * and records each stretch's first slot, size and bounds. visibleRuns depends on that order: it
 * tests each chunk's box against the view planes and joins touching visible stretches into runs.
 */
#include "core/map/MapChunks.h"

#include <algorithm>
#include <numeric>

namespace area {

namespace {

int floorDiv(int value, int side) {
    // Rounds toward minus infinity so negative cells get their own blocks: with side 16, cells -1
    // to -16 give block -1 and only 0 to 15 give block 0. `side` must be positive.
    return value >= 0 ? value / side : -((-value + side - 1) / side);
}

struct ChunkKey {
    // Declared z, y, x so the defaulted comparison orders by level, then row, then column.
    int z, y, x;
    auto operator<=>(const ChunkKey&) const = default;
};

} // namespace

MapChunks chunkRooms(const MapLayout& layout, int side) {
    MapChunks out;
    const std::size_t count = layout.rooms.size();
    std::vector<ChunkKey> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        const GridPoint& p = layout.rooms[i].place;
        keys[i] = {p.z, floorDiv(p.y, side), floorDiv(p.x, side)};
    }
    out.rooms.resize(count);
    std::iota(out.rooms.begin(), out.rooms.end(), 0);
    // Stable, so rooms within one block keep their area order.
    std::stable_sort(out.rooms.begin(), out.rooms.end(),
                     [&](int a, int b) { return keys[a] < keys[b]; });
    out.slotOf.resize(count);
    for (std::size_t slot = 0; slot < count; ++slot) {
        const auto room = static_cast<std::size_t>(out.rooms[slot]);
        const GridPoint& p = layout.rooms[room].place;
        out.slotOf[room] = slot;
        if (slot == 0 || keys[room] != keys[static_cast<std::size_t>(out.rooms[slot - 1])])
            out.chunks.push_back({slot, 0, p, p});
        MapChunk& chunk = out.chunks.back();
        ++chunk.count;
        chunk.low = {std::min(chunk.low.x, p.x), std::min(chunk.low.y, p.y),
                     std::min(chunk.low.z, p.z)};
        chunk.high = {std::max(chunk.high.x, p.x), std::max(chunk.high.y, p.y),
                      std::max(chunk.high.z, p.z)};
    }
    return out;
}

std::vector<SlotRun> visibleRuns(const MapChunks& chunks, const std::array<float, 16>& mvp,
                                 float margin) {
    // The six planes that bound what the eye sees, each as a row sum of the matrix: a point p
    // is inside when a*x + b*y + c*z + d >= 0 for all of them.
    auto row = [&](int r) {
        return std::array<float, 4>{mvp[r], mvp[4 + r], mvp[8 + r], mvp[12 + r]};
    };
    const auto w = row(3);
    std::array<std::array<float, 4>, 6> planes;
    for (int axis = 0; axis < 3; ++axis) {
        const auto r = row(axis);
        for (int k = 0; k < 4; ++k) {
            // Even planes add the row to w and odd ones subtract it, giving the pairs for x, y and
            // z.
            planes[axis * 2][k] = w[k] + r[k];
            planes[axis * 2 + 1][k] = w[k] - r[k];
        }
    }
    auto mayShow = [&](const MapChunk& chunk) {
        const float low[3] = {chunk.low.x - margin, chunk.low.y - margin, chunk.low.z - margin};
        const float high[3] = {chunk.high.x + margin, chunk.high.y + margin, chunk.high.z + margin};
        for (const auto& plane : planes) {
            // The corner of the box furthest along the plane's normal: if even it is outside,
            // the whole box is.
            float reach = plane[3];
            for (int k = 0; k < 3; ++k)
                reach += plane[k] * (plane[k] >= 0 ? high[k] : low[k]);
            if (reach < 0)
                return false;
        }
        return true;
    };
    std::vector<SlotRun> runs;
    for (const MapChunk& chunk : chunks.chunks) {
        if (!mayShow(chunk))
            continue;
        // Merges only when no culled chunk lies between. Chunks at slots [0,5) and [5,9) both
        // visible give {0,9}; were the second culled, a visible [9,12) would start a new run.
        if (!runs.empty() && runs.back().first + runs.back().count == chunk.first)
            runs.back().count += chunk.count;
        else
            runs.push_back({chunk.first, chunk.count});
    }
    return runs;
}

} // namespace area
