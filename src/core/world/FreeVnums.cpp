/*
 * Finds the vnum ranges the world's areas leave free. spanOf reduces one area and kind to the run
 * from its lowest to its highest positive vnum, counting read and kept records together.
 * usedVnumRanges gathers those runs area by area. freeVnumRanges sorts them by start and collects
 * the gaps between them, from 1 up to kLargestVnum.
 */
#include "core/world/FreeVnums.h"

#include <algorithm>

namespace area {

namespace {

struct Span {
    std::int64_t low = 0;
    // A high below low marks an empty span, and the first positive vnum sets both ends.
    std::int64_t high = -1;
    void widen(std::int64_t vnum) {
        if (vnum <= 0)
            return;
        if (high < low) {
            low = high = vnum;
            return;
        }
        low = std::min(low, vnum);
        high = std::max(high, vnum);
    }
};

template <class Record> void widen(Span& span, const std::vector<Record>& records) {
    for (const Record& record : records)
        if (const auto vnum = vnumOf(record.vnum))
            span.widen(*vnum);
}

void widenKept(Span& span, const std::vector<KeptRecord>& kept) {
    for (const auto& [vnum, at] : keptRecordVnums(kept))
        span.widen(vnum);
}

Span spanOf(const AreaModel& model, VnumKind kind) {
    Span span;
    switch (kind) {
    case VnumKind::Room:
        widen(span, model.rooms);
        widenKept(span, model.keptRooms);
        break;
    case VnumKind::Mobile:
        widen(span, model.mobiles);
        widenKept(span, model.keptMobiles);
        break;
    case VnumKind::Object:
        widen(span, model.objects);
        widenKept(span, model.keptObjects);
        break;
    }
    return span;
}

} // namespace

std::vector<AreaRange> usedVnumRanges(AreaModels models, std::optional<VnumKind> kind) {
    std::vector<AreaRange> used;
    for (std::size_t a = 0; a < models.size(); ++a)
        for (VnumKind k : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object}) {
            if (kind && *kind != k)
                continue;
            const Span span = spanOf(*models[a], k);
            // An area with no positive vnum of that kind adds no range. With no kind given, an
            // area adds up to one range per kind.
            if (span.high >= span.low)
                used.push_back({a, {span.low, span.high}});
        }
    return used;
}

std::vector<VnumRange> freeVnumRanges(AreaModels models, std::optional<VnumKind> kind,
                                      std::int64_t minSize) {
    std::vector<VnumRange> used;
    for (const AreaRange& range : usedVnumRanges(models, kind))
        used.push_back(range.range);
    std::sort(used.begin(), used.end(),
              [](const VnumRange& a, const VnumRange& b) { return a.first < b.first; });
    std::vector<VnumRange> free;
    auto offer = [&](std::int64_t first, std::int64_t last) {
        // A minSize below 1 counts as 1, so a gap is offered only when it is not empty.
        if (last >= first && last - first + 1 >= std::max<std::int64_t>(minSize, 1))
            free.push_back({first, last});
    };
    std::int64_t next = 1; // the lowest vnum not yet known to be used
    for (const VnumRange& range : used) {
        if (range.first > kLargestVnum)
            break;
        offer(next, range.first - 1);
        // Ranges may overlap or nest, so next only moves up. Used [1,99] and [200,299] give:
        // offer(1,0) refused, next 100; offer [100,199], next 300; then a final [300,
        // kLargestVnum].
        next = std::max(next, range.last + 1);
    }
    offer(next, kLargestVnum);
    return free;
}

} // namespace area
