/*
 * Checks a whole world. First each loaded area goes through the single-area check in parallel,
 * with a view of the other areas so it can follow references that leave it. An area that failed to
 * load gets one finding that carries its load error. Then two cross-area checks run: vnums held by
 * more than one area, and areas whose inferred vnum ranges overlap. The output lists every
 * per-area finding in area order, then the duplicate findings, then the overlap findings, each
 * kind in room, mobile, object order.
 */
#include "core/world/WorldCheck.h"

#include "core/check/CheckContext.h"
#include "core/check/UnreadEntries.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <set>
#include <thread>

namespace area {

namespace {

constexpr CheckRule kAreaUnreadable{"area-unreadable", Severity::Error,
                                    "an area file of the world that could not be read"};

// Only the area's own read records are skipped; its own kept records can still be reported. The
// first place found wins, unless a later place is a read record and the current result has none.
// Example: vnum 3001 kept in area 2 and read in area 5 gives area 5 with its record. The record
// pointer points into the world's models, so it is valid only while the world is not changed.
template <class Record>
HeldElsewhere<Record> held(const World& world, const WorldVnumIndex& index,
                           const std::vector<Record> AreaModel::*records, std::size_t self,
                           long long vnum) {
    HeldElsewhere<Record> result;
    for (const VnumPlace& place : index.find(vnum)) {
        if (place.area == self && !place.kept)
            continue; // the check finds the area's own records; those kept unread it cannot
        const WorldArea& area = world.areas[place.area];
        if (!result.found || (!result.record && !place.kept)) {
            result.found = true;
            result.area = area.fileName;
            result.record = place.kept ? nullptr : &(area.model.*records)[place.position];
        }
    }
    return result;
}

RecordKind recordKind(VnumKind kind) {
    return kind == VnumKind::Room     ? RecordKind::Room
           : kind == VnumKind::Mobile ? RecordKind::Mobile
                                      : RecordKind::Object;
}

Finding worldFinding(const CheckRule& rule, RecordKind kind, std::string vnum, std::size_t position,
                     std::string message) {
    Finding f;
    f.severity = rule.severity;
    f.rule = rule.id;
    f.kind = kind;
    f.vnum = std::move(vnum);
    f.position = position;
    f.message = std::move(message);
    return f;
}

// A vnum two areas hold: reported in each area after the first that holds it.
void checkDuplicates(const World& world, VnumKind kind, std::vector<WorldFinding>& out) {
    const std::vector<VnumPlace>& all = world.index(kind).all();
    for (std::size_t i = 0; i < all.size();) {
        std::size_t end = i + 1;
        while (end < all.size() && all[end].vnum == all[i].vnum)
            ++end;
        for (std::size_t j = i + 1; j < end; ++j) {
            if (all[j].area == all[j - 1].area)
                continue; // the area's own check reports its duplicates
            const VnumPlace& first = all[i];
            out.push_back(
                {all[j].area,
                 worldFinding(rules::kWorldDuplicateVnum, recordKind(kind),
                              std::to_string(all[j].vnum),
                              all[j].kept ? kNoPosition : all[j].position,
                              std::string(vnumKindName(kind)) + " " + std::to_string(all[j].vnum) +
                                  " is also in " + world.areas[first.area].fileName)});
        }
        i = end;
    }
}

std::string rangeText(const check::VnumRange& range) {
    return std::to_string(range.low) + "-" + std::to_string(range.high);
}

// Areas claim whole hundreds; two areas whose runs of one kind meet share vnums to come.
void checkRanges(const World& world, VnumKind kind, std::vector<WorldFinding>& out) {
    // Vnums of zero or below are left out before the range is inferred.
    std::vector<std::vector<long long>> vnums(world.areas.size());
    for (const VnumPlace& place : world.index(kind).all())
        if (place.vnum > 0)
            vnums[place.area].push_back(place.vnum);
    std::vector<check::VnumRange> ranges;
    for (const auto& list : vnums)
        ranges.push_back(check::inferRange(list));
    // An area with no vnums of this kind has an empty range (high below low) and is skipped. Each
    // pair is tested once, with b below a, and the finding goes to the later area. Two ranges
    // overlap unless one ends before the other begins.
    for (std::size_t a = 0; a < ranges.size(); ++a) {
        if (ranges[a].high < ranges[a].low)
            continue;
        for (std::size_t b = 0; b < a; ++b) {
            if (ranges[b].high < ranges[b].low || ranges[a].high < ranges[b].low ||
                ranges[b].high < ranges[a].low)
                continue;
            out.push_back(
                {a, worldFinding(rules::kWorldRangeOverlap, RecordKind::Area, {}, kNoPosition,
                                 std::string(vnumKindName(kind)) + " vnums " +
                                     rangeText(ranges[a]) + " overlap those of " +
                                     world.areas[b].fileName + " (" + rangeText(ranges[b]) + ")")});
        }
    }
}

} // namespace

std::span<const CheckRule> worldCheckRules() {
    static constexpr std::array kAll = {kAreaUnreadable, rules::kExitBackElsewhere,
                                        rules::kWorldDuplicateVnum, rules::kWorldRangeOverlap};
    return kAll;
}

// self_ is the area being checked. held skips only that area's read records.
HeldElsewhere<Room> WorldOtherAreas::room(long long vnum) const {
    return held(world_, world_.rooms, &AreaModel::rooms, self_, vnum);
}
HeldElsewhere<Mobile> WorldOtherAreas::mobile(long long vnum) const {
    return held(world_, world_.mobiles, &AreaModel::mobiles, self_, vnum);
}
HeldElsewhere<Object> WorldOtherAreas::object(long long vnum) const {
    return held(world_, world_.objects, &AreaModel::objects, self_, vnum);
}

std::vector<WorldFinding> checkWorld(const World& world) {
    std::vector<std::vector<Finding>> perArea(world.areas.size());
    std::atomic<std::size_t> next{0};
    // Each worker writes only perArea[a] for the indexes it takes from the atomic counter, so no
    // two threads write the same slot. An unreadable area gets just the load-error finding and no
    // other checks.
    auto work = [&] {
        for (std::size_t a = next++; a < world.areas.size(); a = next++) {
            const WorldArea& area = world.areas[a];
            if (!area.loaded) {
                perArea[a].push_back(
                    worldFinding(kAreaUnreadable, RecordKind::Area, {}, kNoPosition, area.error));
                continue;
            }
            const std::vector<UnreadEntry> unread = unreadEntries(area.report);
            const WorldOtherAreas others(world, a);
            perArea[a] = checkArea({area.model, area.text, unread, &others});
        }
    };
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // Every worker is joined before the findings are merged, so perArea is complete when it is
    // read.
    for (std::thread& thread : pool)
        thread.join();

    std::vector<WorldFinding> out;
    for (std::size_t a = 0; a < perArea.size(); ++a)
        for (Finding& f : perArea[a])
            out.push_back({a, std::move(f)});
    for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object})
        checkDuplicates(world, kind, out);
    for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object})
        checkRanges(world, kind, out);
    return out;
}

} // namespace area
