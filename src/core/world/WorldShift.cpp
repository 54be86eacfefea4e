/*
 * Plans and carries out moving one area's vnums by an amount inside a world, with the other areas'
 * references to the moved records following them. planWorldShift asks the area shifter for the
 * old-to-new moves, stops on the area's own refusal or on a new vnum another area holds, tries the
 * shift on a copy of the area, then counts the references each area would rewrite and gathers the
 * numbers in kept text that name moved records. shiftWorld runs that plan only when it is not
 * refused, and worldShiftRefusal words a refused plan for the builder.
 */
#include "core/world/WorldShift.h"

#include "core/world/MovedReferences.h"

#include <algorithm>
#include <cctype>

namespace area {

namespace {

// The first new vnum (rooms, then mobiles, then objects; lowest first) that another area holds.
std::optional<VnumClash> findClash(const VnumMoves& moves, const WorldHoldings& holdings,
                                   std::size_t self) {
    // Kinds are tried in a fixed order and the first kind with any clash wins, so a room clash is
    // reported even when a mobile's clashing new vnum is lower.
    for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object}) {
        std::optional<VnumClash> first;
        for (const auto& [old, moved] : moves.of(kind)) {
            // A vnum that stays put is skipped, and so is a new vnum higher than the best clash
            // found so far: with 1000->1100 and 1001->1101 both held elsewhere, first ends as 1100
            // in either scan order.
            if (old == moved || (first && first->newVnum < moved))
                continue;
            if (const auto holder = holdings.heldElsewhere(self, kind, moved))
                first = VnumClash{*holder, kind, old, moved};
        }
        if (first)
            return first;
    }
    return std::nullopt;
}

// Kept text carries no kind, so a number counts when it is found among the moves of any of the
// three kinds.
bool movesAny(const VnumMoves& moves, std::int64_t vnum) {
    for (VnumKind kind : {VnumKind::Room, VnumKind::Mobile, VnumKind::Object})
        if (moves.find(kind, vnum))
            return true;
    return false;
}

// The numbers in kept text that name a moved record, "#vnum" lines aside.
void findUnread(const std::vector<KeptRecord>& kept, std::size_t area, const VnumMoves& moves,
                std::vector<UnreadVnum>& found) {
    for (const KeptRecord& record : kept) {
        const std::string_view text = record.text;
        std::int64_t current = 0;
        std::vector<std::size_t> recordLines;
        // The offsets of the "#vnum" lines are collected first; the scan below takes them one by
        // one in the order given, so a number starts a record only when it begins exactly at the
        // next collected offset.
        forEachKeptVnumLine(text, [&](std::size_t from, std::size_t, std::int64_t) {
            recordLines.push_back(from);
        });
        std::size_t nextRecord = 0;
        // Every maximal run of digits is one number, wherever it stands in the text.
        for (std::size_t i = 0; i < text.size();) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            // When vnumOf gives nothing, the scan still steps past the whole run, and on a record
            // line current becomes 0.
            const std::optional<std::int64_t> number = vnumOf(text.substr(i, end - i));
            const bool recordLine = nextRecord < recordLines.size() && recordLines[nextRecord] == i;
            if (recordLine) {
                ++nextRecord;
                // Numbers before the first record line keep current at 0; for "#3001" followed by
                // a moved 3050, the entry is {area, 3001, 3050}.
                current = number.value_or(0);
            } else if (number && movesAny(moves, *number)) {
                found.push_back({area, current, *number});
            }
            i = end;
        }
    }
}

} // namespace

// Only the references flag reaches the area shifter: kept records move exactly when other areas'
// references do.
VnumShiftOptions areaShiftOptions(const WorldShiftOptions& options) {
    return {.moveKeptRecords = options.references};
}

WorldShiftPlan planWorldShift(AreaModels models, std::size_t area, std::int64_t amount,
                              const WorldShiftOptions& options) {
    WorldShiftPlan plan;
    plan.area = area;
    plan.amount = amount;
    plan.outcome.amount = amount;
    // An out-of-range area or a zero amount returns at once, with no moves, clash or changes and
    // only the amount set in the outcome.
    if (area >= models.size() || amount == 0)
        return plan;
    const AreaModel& model = *models[area];
    const VnumShiftOptions shiftOptions = areaShiftOptions(options);
    plan.outcome = planVnumShift(model, amount, plan.moves, shiftOptions);
    if (plan.outcome.status != VnumShiftStatus::Shifted)
        return plan;
    const WorldHoldings holdings(models);
    // The clash test runs before the copy is shifted, so a clash is reported with the planned
    // outcome left in place.
    plan.clash = findClash(plan.moves, holdings, area);
    if (plan.clash)
        return plan;
    // The area's own references, and whether it refuses for one of them: shifted on a copy.
    AreaModel copy = model;
    // The copy's outcome replaces the planned one, so a refusal that only the real shift finds
    // becomes the plan's answer while no model of the world changes.
    plan.outcome = shiftVnums(copy, amount, shiftOptions);
    if (plan.outcome.status != VnumShiftStatus::Shifted)
        return plan;
    // Inside the shifted area every reference to one of its records moves.
    WorldHoldings none(AreaModels{});
    if (const std::size_t own = countMovedReferences(model, plan.moves, none, area); own > 0)
        plan.changes.push_back({area, own});
    // With references off, only the area's own count is kept, no other area is visited and unread
    // stays empty.
    if (!options.references)
        return plan;
    for (std::size_t a = 0; a < models.size(); ++a) {
        if (a == area)
            continue;
        // An area with no moved reference gets no entry in changes.
        if (const std::size_t count = countMovedReferences(*models[a], plan.moves, holdings, a))
            plan.changes.push_back({a, count});
        for (const auto* kept :
             {&models[a]->keptRooms, &models[a]->keptMobiles, &models[a]->keptObjects})
            findUnread(*kept, a, plan.moves, plan.unread);
    }
    // The shifted area's entry was pushed first; sorting by area puts it in place, so shifting
    // area 2 of four gives entries ordered 0, 1, 2, 3.
    std::sort(
        plan.changes.begin(), plan.changes.end(),
        [](const AreaReferenceCount& x, const AreaReferenceCount& y) { return x.area < y.area; });
    // The shifted area's own kept text is scanned last, so its unread entries follow the other
    // areas'.
    for (const auto* kept : {&model.keptRooms, &model.keptMobiles, &model.keptObjects})
        findUnread(*kept, area, plan.moves, plan.unread);
    return plan;
}

WorldShiftPlan shiftWorld(AreaModels models, std::size_t area, std::int64_t amount,
                          const WorldShiftOptions& options) {
    WorldShiftPlan plan = planWorldShift(models, area, amount, options);
    // Planning returns early on these two cases with only the amount set in its outcome, so they
    // are tested again here to be sure nothing is shifted.
    if (plan.refused() || amount == 0 || area >= models.size())
        return plan;
    // The holdings must be taken before shiftVnums below changes the area's vnums.
    const WorldHoldings holdings(models); // as the world stands before the shift
    // The result is not checked: the same shift already succeeded on a copy during planning.
    shiftVnums(*models[area], amount, areaShiftOptions(options));
    // The shifted area's own references are rewritten by shiftVnums, so its entry in changes is
    // skipped.
    for (const AreaReferenceCount& change : plan.changes)
        if (change.area != area)
            moveReferences(*models[change.area], plan.moves, holdings, change.area);
    return plan;
}

std::string worldShiftRefusal(const WorldShiftPlan& plan, const std::vector<std::string>& names) {
    // The area's own refusal is reported first; a clash is looked at only when the area itself
    // could move.
    if (plan.outcome.status != VnumShiftStatus::Shifted)
        return vnumShiftRefusal(plan.outcome);
    if (!plan.clash)
        return {};
    const VnumClash& clash = *plan.clash;
    // Without a name the holder is counted from one: index 2 reads "area 3".
    const std::string holder =
        clash.area < names.size() ? names[clash.area] : "area " + std::to_string(clash.area + 1);
    return "Shifting by " + std::to_string(plan.amount) + " would give " +
           std::string(vnumKindName(clash.kind)) + " " + std::to_string(clash.oldVnum) +
           " the vnum " + std::to_string(clash.newVnum) + ", which " + holder +
           " holds. Nothing was shifted.";
}

} // namespace area
