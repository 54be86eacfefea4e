/*
 * Deletes one room, mobile or object from an area and deals with everything in the world that
 * names it. deleteRecord reads the record's vnum, and recordUses lists every reference to that
 * vnum in each area where it points at this record. removeUses then erases or blanks the uses the
 * builder's choices allow, one area at a time, while all positions still match the list. Only
 * after that is the record itself erased. Every stored position is an index into a vector, so
 * erasures run from the highest index down to keep the remaining indexes valid.
 */
#include "core/world/SafeDelete.h"

#include "core/world/ChangeVnum.h"

#include <algorithm>
#include <functional>

namespace area {

namespace {

// The list is taken by value, so the caller's copy stays as it was. Indexes are sorted high to low
// and duplicates dropped, so each erase leaves the lower indexes in place. For example, {2, 5, 2}
// becomes {5, 2}: index 5 goes first, then index 2. An index past the end is skipped.
template <class Record> void eraseAt(std::vector<Record>& records, std::vector<std::size_t> at) {
    std::sort(at.begin(), at.end(), std::greater<>());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    for (std::size_t i : at)
        if (i < records.size())
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
}

// An index outside the sequence leaves the model unchanged, including its current selection. A
// successful erase sets the current index of that kind to -1, because the old selection may now
// point at a different record or past the end.
void eraseRecordAt(AreaModel& model, VnumKind kind, int index) {
    auto erase = [&](auto& records, int& current) {
        if (index < 0 || index >= static_cast<int>(records.size()))
            return;
        records.erase(records.begin() + index);
        current = -1;
    };
    switch (kind) {
    case VnumKind::Room:
        erase(model.rooms, model.currentRoom);
        break;
    case VnumKind::Mobile:
        erase(model.mobiles, model.currentMobile);
        break;
    case VnumKind::Object:
        erase(model.objects, model.currentObject);
        break;
    }
}

// True when the reference sits in the very record being deleted, in the same area and at the same
// position, with a holder of the matching kind. Such a use disappears with the record, so it is
// not listed as a use.
bool isInsideRecord(const Reference& r, std::size_t area, VnumKind kind, int index) {
    if (r.area != area || static_cast<int>(r.position) != index)
        return false;
    const RecordKind holder = usingKind(r);
    return (kind == VnumKind::Room && holder == RecordKind::Room) ||
           (kind == VnumKind::Mobile && holder == RecordKind::Mobile) ||
           (kind == VnumKind::Object && holder == RecordKind::Object);
}

} // namespace

// Sorts each reference place into the group a DeleteChoices flag controls. Keys, spawns, object
// values and area data fall through to Kept, which removeUses never removes.
UseKind useKind(const Reference& r) {
    using P = ReferencePlace;
    switch (r.place) {
    case P::Exit:
        return UseKind::Exits;
    case P::MobResetMobile:
    case P::MobResetRoom:
    case P::EquipResetObject:
    case P::GroundResetObject:
    case P::GroundResetRoom:
    case P::ContainerResetObject:
    case P::ContainerResetContainer:
    case P::DoorResetRoom:
    case P::RandomExitResetRoom:
        return UseKind::Resets;
    case P::ShopKeeper:
    case P::SpecialMobile:
        return UseKind::ShopsAndSpecials;
    case P::ExitKey:
    case P::SpawnVnum:
    case P::SpawnRoom:
    case P::ObjectValue:
    case P::AreaData:
        break;
    }
    return UseKind::Kept;
}

// The skip below matters for areas other than the one holding the record. In an area with its own
// record of that vnum, references resolve to that local record. The owning area is always scanned,
// but its references inside the deleted record are filtered out.
std::vector<Reference> recordUses(AreaModels models, std::size_t area, VnumKind kind,
                                  std::int64_t vnum, int index) {
    std::vector<Reference> uses;
    for (std::size_t a = 0; a < models.size(); ++a) {
        // An area holding that vnum itself names its own record, not the one removed.
        if (a != area && recordIndex(*models[a], kind, vnum) >= 0)
            continue;
        for (const Reference& r : areaReferences(*models[a], static_cast<std::uint32_t>(a)))
            if (r.kind == kind && r.vnum == vnum && !isInsideRecord(r, area, kind, index))
                uses.push_back(r);
    }
    return uses;
}

// The returned count is the number of references acted on, not the number of records erased. Two
// references to one reset count twice, but eraseAt removes that reset only once.
std::size_t removeUses(AreaModel& model, std::span<const Reference> uses,
                       const DeleteChoices& choices) {
    using P = ReferencePlace;
    std::vector<std::size_t> mobResets, ground, container, doors, randomExits, shops, specials;
    std::vector<std::pair<std::size_t, std::size_t>> equipment; // reset, line
    std::size_t removed = 0;
    for (const Reference& r : uses) {
        if (!choices.removes(useKind(r)))
            continue;
        ++removed;
        switch (r.place) {
        case P::Exit:
            if (r.position < model.rooms.size())
                model.rooms[r.position].exits[static_cast<std::size_t>(r.detail)] = Exit{};
            break;
        case P::MobResetMobile:
        case P::MobResetRoom:
            mobResets.push_back(r.position);
            break;
        case P::EquipResetObject:
            equipment.emplace_back(r.position, static_cast<std::size_t>(r.detail));
            break;
        case P::GroundResetObject:
        case P::GroundResetRoom:
            ground.push_back(r.position);
            break;
        case P::ContainerResetObject:
        case P::ContainerResetContainer:
            container.push_back(r.position);
            break;
        case P::DoorResetRoom:
            doors.push_back(r.position);
            break;
        case P::RandomExitResetRoom:
            randomExits.push_back(r.position);
            break;
        case P::ShopKeeper:
            shops.push_back(r.position);
            break;
        case P::SpecialMobile:
            specials.push_back(r.position);
            break;
        default:
            break;
        }
    }
    // Equipment lines last first, so the positions of the others hold.
    std::sort(equipment.begin(), equipment.end(), std::greater<>());
    // This loop runs before the mob resets are erased, because each equipment line's reset index
    // refers to the sequence as it stood before any erasure.
    for (const auto& [reset, line] : equipment)
        if (reset < model.mobResets.size() && line < model.mobResets[reset].equipment.size())
            model.mobResets[reset].equipment.erase(model.mobResets[reset].equipment.begin() +
                                                   static_cast<std::ptrdiff_t>(line));
    // Each group is erased on its own, high indexes first, so positions in one sequence are not
    // affected by erasures in another.
    eraseAt(model.mobResets, mobResets);
    eraseAt(model.groundObjectResets, ground);
    eraseAt(model.containerResets, container);
    eraseAt(model.doorResets, doors);
    eraseAt(model.randomExitResets, randomExits);
    eraseAt(model.shops, shops);
    eraseAt(model.specials, specials);
    return removed;
}

std::vector<Reference> deleteRecord(AreaModels models, std::size_t area, VnumKind kind, int index,
                                    const DeleteChoices& choices) {
    // An area index outside the world deletes nothing and reports no uses.
    if (area >= models.size())
        return {};
    // The vnum stays empty when the index is out of range or the vnum text is not a plain number.
    // Then no uses are listed, but eraseRecordAt still runs, and it erases the record whenever the
    // index is valid.
    std::optional<std::int64_t> vnum;
    const AreaModel& holder = *models[area];
    if (kind == VnumKind::Room && index >= 0 && index < static_cast<int>(holder.rooms.size()))
        vnum = vnumOf(holder.rooms[static_cast<std::size_t>(index)].vnum);
    else if (kind == VnumKind::Mobile && index >= 0 &&
             index < static_cast<int>(holder.mobiles.size()))
        vnum = vnumOf(holder.mobiles[static_cast<std::size_t>(index)].vnum);
    else if (kind == VnumKind::Object && index >= 0 &&
             index < static_cast<int>(holder.objects.size()))
        vnum = vnumOf(holder.objects[static_cast<std::size_t>(index)].vnum);
    std::vector<Reference> uses;
    if (vnum)
        uses = recordUses(models, area, kind, *vnum, index);
    // Each area's uses are passed to removeUses separately, because the positions in a Reference
    // belong to its own area's model.
    for (std::size_t a = 0; a < models.size(); ++a) {
        std::vector<Reference> here;
        for (const Reference& r : uses)
            if (r.area == a)
                here.push_back(r);
        if (!here.empty())
            removeUses(*models[a], here, choices);
    }
    // The record goes last. removeUses touches only exits, resets, shops and specials, so `index`
    // still names the same record here.
    eraseRecordAt(*models[area], kind, index);
    return uses;
}

} // namespace area
