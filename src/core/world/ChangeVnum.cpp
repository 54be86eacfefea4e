/*
 * Changes the vnum of one room, mobile or object and carries every reference to it across the
 * world's areas. planVnumChange checks that the record exists, that the typed text is a vnum no
 * larger than kLargestVnum that differs from the old one, and that neither this area nor another
 * holds it. It then counts the references to move in each area. changeVnum applies a Changed plan:
 * it moves references in the other areas first, and changeRecordVnum then rewrites the own area,
 * its kept records' anchors and the record's place in the list.
 */
#include "core/world/ChangeVnum.h"

#include "core/editing/EditText.h"
#include "core/world/MovedReferences.h"

#include <algorithm>

namespace area {

namespace {

// Linear scan that returns the first record whose vnum text parses to `vnum`, or -1. Texts that do
// not parse never match.
template <class Record> int indexOf(const std::vector<Record>& records, std::int64_t vnum) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (vnumOf(records[i].vnum) == vnum)
            return static_cast<int>(i);
    return -1;
}

// Index -1 or past the end gives nullptr, which planVnumChange reports as NoRecord.
template <class Record> const std::string* vnumAt(const std::vector<Record>& records, int index) {
    if (index < 0 || index >= static_cast<int>(records.size()))
        return nullptr;
    return &records[static_cast<std::size_t>(index)].vnum;
}

const std::string* recordVnum(const AreaModel& model, VnumKind kind, int index) {
    switch (kind) {
    case VnumKind::Room:
        return vnumAt(model.rooms, index);
    case VnumKind::Mobile:
        return vnumAt(model.mobiles, index);
    case VnumKind::Object:
        return vnumAt(model.objects, index);
    }
    return nullptr;
}

// Gives the record its vnum and moves it where vnum-text order wants it.
template <class Record>
int moveInOrder(std::vector<Record>& records, int& current, int index, std::int64_t vnum) {
    // The record is taken out before the search, so upper_bound sees only the others. Order is by
    // vnum text, not by number, so "10" sorts before "9".
    Record record = std::move(records[static_cast<std::size_t>(index)]);
    records.erase(records.begin() + index);
    record.vnum = std::to_string(vnum);
    auto at = std::upper_bound(
        records.begin(), records.end(), record.vnum,
        [](const std::string& text, const Record& other) { return text < other.vnum; });
    const int placed = static_cast<int>(at - records.begin());
    records.insert(at, std::move(record));
    // Keeps `current` on the same record. With records 0 to 4, current 1 and index 3 placed at 0:
    // 1 is not above 3, and 1 >= 0 makes it 2, where the old record 1 now stands.
    if (current == index)
        current = placed;
    else {
        if (current > index)
            --current;
        if (current >= placed)
            ++current;
    }
    return placed;
}

std::string kindWord(VnumKind kind) {
    return std::string(vnumKindName(kind));
}

} // namespace

int recordIndex(const AreaModel& model, VnumKind kind, std::int64_t vnum) {
    switch (kind) {
    case VnumKind::Room:
        return indexOf(model.rooms, vnum);
    case VnumKind::Mobile:
        return indexOf(model.mobiles, vnum);
    case VnumKind::Object:
        return indexOf(model.objects, vnum);
    }
    return -1;
}

VnumChangePlan planVnumChange(AreaModels models, std::size_t area, VnumKind kind, int index,
                              std::string_view typed) {
    VnumChangePlan plan;
    plan.area = area;
    plan.kind = kind;
    // An out-of-range area, like a bad index, ends as NoRecord.
    const std::string* current =
        area < models.size() ? recordVnum(*models[area], kind, index) : nullptr;
    const std::optional<std::int64_t> old = current ? vnumOf(*current) : std::nullopt;
    if (!old) {
        plan.status = VnumChangeStatus::NoRecord;
        return plan;
    }
    plan.oldVnum = *old;
    const std::string_view vnumText = trimmedBlanks(typed);
    // Text that is not a record vnum, or a number above kLargestVnum, is NotAVnum.
    const std::optional<std::int64_t> vnum =
        isRecordVnum(vnumText) ? vnumOf(vnumText) : std::nullopt;
    if (!vnum || *vnum > kLargestVnum) {
        plan.status = VnumChangeStatus::NotAVnum;
        return plan;
    }
    plan.newVnum = *vnum;
    if (*vnum == *old) {
        plan.status = VnumChangeStatus::Unchanged;
        return plan;
    }
    const WorldHoldings holdings(models);
    // A vnum held here is reported as TakenHere even when another area holds it as well.
    if (holdings.holds(area, kind, *vnum)) {
        plan.status = VnumChangeStatus::TakenHere;
        return plan;
    }
    if (const auto holder = holdings.heldElsewhere(area, kind, *vnum)) {
        plan.status = VnumChangeStatus::TakenElsewhere;
        plan.takenBy = *holder;
        return plan;
    }
    // The plan moves just this one record, so every count and rewrite below concerns only old to
    // new.
    plan.moves.of(kind).emplace(*old, *vnum);
    // The own area is counted with empty holdings and the other areas with the world's. These are
    // the holdings changeRecordVnum and changeVnum later pass to moveReferences, so the counts
    // match what is rewritten.
    const WorldHoldings none(AreaModels{});
    for (std::size_t a = 0; a < models.size(); ++a) {
        const std::size_t count =
            countMovedReferences(*models[a], plan.moves, a == area ? none : holdings, a);
        if (count > 0)
            plan.changes.push_back({a, count});
    }
    return plan;
}

int changeRecordVnum(AreaModel& model, const VnumChangePlan& plan, int index) {
    // The area's own references name its record, whatever else the world holds.
    moveReferences(model, plan.moves, WorldHoldings(AreaModels{}), plan.area);
    // Records kept unread after it stay after it.
    auto& kept = plan.kind == VnumKind::Room     ? model.keptRooms
                 : plan.kind == VnumKind::Mobile ? model.keptMobiles
                                                 : model.keptObjects;
    // Kept records anchored after the old vnum are re-anchored to the new one.
    for (KeptRecord& record : kept)
        if (vnumOf(record.afterVnum) == plan.oldVnum)
            record.afterVnum = std::to_string(plan.newVnum);
    // Returns the record's new index in its list; an unknown kind leaves the index as given.
    switch (plan.kind) {
    case VnumKind::Room:
        return moveInOrder(model.rooms, model.currentRoom, index, plan.newVnum);
    case VnumKind::Mobile:
        return moveInOrder(model.mobiles, model.currentMobile, index, plan.newVnum);
    case VnumKind::Object:
        return moveInOrder(model.objects, model.currentObject, index, plan.newVnum);
    }
    return index;
}

VnumChangePlan changeVnum(AreaModels models, std::size_t area, VnumKind kind, int index,
                          std::string_view typed) {
    VnumChangePlan plan = planVnumChange(models, area, kind, index, typed);
    // Only a plan whose status is Changed is applied; the others come back untouched for
    // vnumChangeRefusal.
    if (plan.status != VnumChangeStatus::Changed)
        return plan;
    const WorldHoldings holdings(models);
    // The own area is skipped here; changeRecordVnum moves its references and the record itself.
    for (const AreaReferenceCount& change : plan.changes)
        if (change.area != area)
            moveReferences(*models[change.area], plan.moves, holdings, change.area);
    changeRecordVnum(*models[area], plan, index);
    return plan;
}

std::string vnumChangeRefusal(const VnumChangePlan& plan, const std::vector<std::string>& names) {
    // Names the new vnum, since both "taken" messages are about the vnum the builder typed.
    const std::string record = kindWord(plan.kind) + " " + std::to_string(plan.newVnum);
    switch (plan.status) {
    case VnumChangeStatus::Changed:
    case VnumChangeStatus::Unchanged:
        return {};
    case VnumChangeStatus::NoRecord:
        return "Pick a room, mobile or object in its list first.";
    case VnumChangeStatus::NotAVnum:
        return "Please enter a vnum: a number from 1 to " + std::to_string(kLargestVnum) + ".";
    case VnumChangeStatus::TakenHere:
        return "This area has a " + record + " already.";
    case VnumChangeStatus::TakenElsewhere: {
        // A holder without a name is shown by its 1-based number: takenBy 2 gives "area 3".
        const std::string holder = plan.takenBy < names.size()
                                       ? names[plan.takenBy]
                                       : "area " + std::to_string(plan.takenBy + 1);
        return holder + " has a " + record + " already.";
    }
    }
    return {};
}

} // namespace area
