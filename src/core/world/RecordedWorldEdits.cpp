/*
 * Runs each world change in one area through that area's EditRecorder. Each function first tells
 * the recorder which records or parts it is about to touch, then runs the matching change on
 * recorder.model(). Sites of moved references are collected with movedReferenceSites before the
 * model changes. The uses of a removed record are announced place by place before area::removeUses
 * runs.
 */
#include "core/world/RecordedWorldEdits.h"

#include "core/editing/RecordedEdits.h"
#include "core/world/MovedReferences.h"

namespace area::recorded {

namespace {

void touchSite(EditRecorder& recorder, const FieldSite& site) {
    // The area data has no records, so its whole part is touched.
    if (site.part == ModelPart::AreaData)
        recorder.touchPart(ModelPart::AreaData);
    else
        recorder.touchRecord(site.part, site.index);
}

ModelPart partOf(VnumKind kind) {
    // Any kind other than room or mobile maps to the objects.
    return kind == VnumKind::Room     ? ModelPart::Rooms
           : kind == VnumKind::Mobile ? ModelPart::Mobiles
                                      : ModelPart::Objects;
}

} // namespace

VnumShiftOutcome shiftArea(EditRecorder& recorder, std::int64_t amount,
                           const VnumShiftOptions& options) {
    recorder.touchModel();
    return shiftVnums(recorder.model(), amount, options);
}

std::size_t moveReferences(EditRecorder& recorder, const VnumMoves& moves,
                           const WorldHoldings& holdings, std::size_t self) {
    for (const FieldSite& site : movedReferenceSites(recorder.model(), moves, holdings, self))
        touchSite(recorder, site);
    return area::moveReferences(recorder.model(), moves, holdings, self);
}

int changeRecordVnum(EditRecorder& recorder, const VnumChangePlan& plan, int index) {
    AreaModel& model = recorder.model();
    // Holdings built from an empty list of areas are passed, with plan.area as the area, to find
    // this area's sites that name the moved record.
    const WorldHoldings none(AreaModels{});
    for (const FieldSite& site : movedReferenceSites(model, plan.moves, none, plan.area))
        touchSite(recorder, site);
    // A record kept unread after it follows it; kept records are kept only with the area.
    const auto& kept = plan.kind == VnumKind::Room     ? model.keptRooms
                       : plan.kind == VnumKind::Mobile ? model.keptMobiles
                                                       : model.keptObjects;
    for (const KeptRecord& record : kept)
        if (vnumOf(record.afterVnum) == plan.oldVnum)
            recorder.touchModel();
    const ModelPart part = partOf(plan.kind);
    // The erase is reported at the old position before the model changes. The insert is reported
    // at the position changeRecordVnum returns. The recorder thus sees the record leave one place
    // and appear at the other.
    recorder.eraseRecord(part, index);
    const int placed = area::changeRecordVnum(model, plan, index);
    recorder.insertedRecord(part, placed);
    return placed;
}

std::size_t removeUses(EditRecorder& recorder, std::span<const Reference> uses,
                       const DeleteChoices& choices) {
    using P = ReferencePlace;
    // Uses the choices do not remove are skipped here, while area::removeUses still receives the
    // full list with the same choices.
    for (const Reference& r : uses) {
        if (!choices.removes(useKind(r)))
            continue;
        const int at = static_cast<int>(r.position);
        switch (r.place) {
        case P::Exit:
            // An exit is a field of its room, so the room is touched, not erased.
            recorder.touchRecord(ModelPart::Rooms, at);
            break;
        case P::EquipResetObject:
            // An equipment line belongs to its mob reset, so that reset is touched, not erased.
            recorder.touchRecord(ModelPart::MobResets, at);
            break;
        case P::MobResetMobile:
        case P::MobResetRoom:
            recorder.eraseRecord(ModelPart::MobResets, at);
            break;
        case P::GroundResetObject:
        case P::GroundResetRoom:
            recorder.eraseRecord(ModelPart::GroundObjectResets, at);
            break;
        case P::ContainerResetObject:
        case P::ContainerResetContainer:
            recorder.eraseRecord(ModelPart::ContainerResets, at);
            break;
        case P::DoorResetRoom:
            recorder.eraseRecord(ModelPart::DoorResets, at);
            break;
        case P::RandomExitResetRoom:
            recorder.eraseRecord(ModelPart::RandomExitResets, at);
            break;
        case P::ShopKeeper:
            recorder.eraseRecord(ModelPart::Shops, at);
            break;
        case P::SpecialMobile:
            recorder.eraseRecord(ModelPart::Specials, at);
            break;
        // Exit keys, spawn fields, object values and area data lead to no recorder call here.
        default:
            break;
        }
    }
    return area::removeUses(recorder.model(), uses, choices);
}

void removeRecord(EditRecorder& recorder, VnumKind kind, int index) {
    switch (kind) {
    case VnumKind::Room:
        removeRoom(recorder, index);
        break;
    case VnumKind::Mobile:
        removeMobile(recorder, index);
        break;
    case VnumKind::Object:
        removeObject(recorder, index);
        break;
    }
}

} // namespace area::recorded
