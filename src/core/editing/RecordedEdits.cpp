/*
 * Wraps each area editing operation so the EditRecorder learns what may change before the model is
 * touched. Records and parts that may change are marked with touchRecord or touchPart, and
 * removals with eraseRecord, before the operation runs. After it runs, a new record is reported
 * with insertedRecord, but only when the returned status or a larger room count shows one was
 * added. Dialogs go through these wrappers, or the visit templates, so that each edit's footprint
 * is declared in one place.
 */
#include "core/editing/RecordedEdits.h"

namespace area::recorded {

namespace {

// A new area's placeholder room may take the vnum of a room being added.
void touchPlaceholderRoom(EditRecorder& recorder) {
    const AreaModel& model = recorder.model();
    if (!model.rooms.empty() && model.rooms.front().vnum == kPlaceholderRoomVnum)
        recorder.touchRecord(ModelPart::Rooms, 0);
}

// A door or quick exit may change the current room, the room at the other end (its way
// back) and the placeholder room, which a new destination may take over.
void touchDoorRooms(EditRecorder& recorder, const std::string& destination) {
    const AreaModel& model = recorder.model();
    recorder.touchRecord(ModelPart::Rooms, model.currentRoom);
    recorder.touchRecord(ModelPart::Rooms, findLastRoom(model, destination));
    touchPlaceholderRoom(recorder);
}

} // namespace

void storeCurrentRoom(EditRecorder& recorder, const RoomFields& fields) {
    recorder.touchRecord(ModelPart::Rooms, recorder.model().currentRoom);
    area::storeCurrentRoom(recorder.model(), fields);
}

// The placeholder room is touched before the add because the add may take over its vnum. The
// insert is reported only when the status is Added, at the index the add returned.
RoomAddOutcome addRoom(EditRecorder& recorder, std::string_view typedVnum) {
    touchPlaceholderRoom(recorder);
    const RoomAddOutcome added = area::addRoom(recorder.model(), typedVnum);
    if (added.status == RoomAddStatus::Added)
        recorder.insertedRecord(ModelPart::Rooms, added.index);
    return added;
}

// The erase is declared before the removal runs, whatever the removal then returns.
bool removeRoom(EditRecorder& recorder, int index) {
    recorder.eraseRecord(ModelPart::Rooms, index);
    return area::removeRoom(recorder.model(), index);
}

void setCurrentRoomFlags(EditRecorder& recorder, std::span<const int> checkedBits) {
    visitRoom(recorder, recorder.model().currentRoom,
              [&](Room& room) { setRoomFlagsFromBoxes(room, checkedBits); });
}

// A refused store returns after only touching rooms. A room made by applyDoorResult is reported
// only when its index is valid and the room count actually grew.
DoorStoreOutcome storeDoor(EditRecorder& recorder, RoomEditorState& state, const DoorForm& form,
                           DoorButton button) {
    AreaModel& model = recorder.model();
    touchDoorRooms(recorder, doorDestination(form));
    const std::size_t roomsBefore = model.rooms.size();
    const DoorStoreOutcome stored = area::storeDoor(model, state, form, button);
    if (stored.status != DoorStoreStatus::Stored)
        return stored;
    const int created = applyDoorResult(model, state, stored.result);
    if (created >= 0 && model.rooms.size() > roomsBefore)
        recorder.insertedRecord(ModelPart::Rooms, created);
    return stored;
}

ExitCommandStatus removeExit(EditRecorder& recorder, RoomEditorState& state, int direction) {
    recorder.touchRecord(ModelPart::Rooms, recorder.model().currentRoom);
    return area::removeExit(recorder.model(), state, direction);
}

ExitCommandStatus quickExit(EditRecorder& recorder, RoomEditorState& state, int direction,
                            std::string_view typedVnum) {
    AreaModel& model = recorder.model();
    // The destination is cleaned here so that the touched room and the later findRoom lookup use
    // the same vnum.
    const std::string destination = cleanVnum(typedVnum);
    touchDoorRooms(recorder, destination);
    const std::size_t roomsBefore = model.rooms.size();
    const ExitCommandStatus done = area::quickExit(model, state, direction, typedVnum);
    // A grown room count means quickExit made the destination room; its index is found by vnum
    // after the call.
    if (model.rooms.size() > roomsBefore)
        recorder.insertedRecord(ModelPart::Rooms, findRoom(model, destination));
    return done;
}

MobileAddOutcome addMobile(EditRecorder& recorder, std::string_view typedVnum) {
    const MobileAddOutcome added = area::addMobile(recorder.model(), typedVnum);
    if (added.status == MobileAddStatus::Added)
        recorder.insertedRecord(ModelPart::Mobiles, added.index);
    return added;
}

// Specials is touched as a whole part, because storing a mobile can add, rename or remove its
// special.
MobileStoreStatus storeMobile(EditRecorder& recorder, int index, const MobileForm& form,
                              std::string* refusedField) {
    recorder.touchRecord(ModelPart::Mobiles, index);
    // The special choice adds, renames or removes the mobile's special.
    recorder.touchPart(ModelPart::Specials);
    return area::storeMobile(recorder.model(), index, form, refusedField);
}

MobileRemoveStatus removeMobile(EditRecorder& recorder, int index) {
    recorder.eraseRecord(ModelPart::Mobiles, index);
    return area::removeMobile(recorder.model(), index);
}

MobileCopyOutcome copyMobile(EditRecorder& recorder, int index, std::string_view typedVnum) {
    const MobileCopyOutcome copied = area::copyMobile(recorder.model(), index, typedVnum);
    if (copied.status == MobileCopyStatus::Copied)
        recorder.insertedRecord(ModelPart::Mobiles, copied.index);
    return copied;
}

ObjectAddOutcome addObject(EditRecorder& recorder, std::string_view typedVnum) {
    const ObjectAddOutcome added = area::addObject(recorder.model(), typedVnum);
    if (added.status == ObjectAddStatus::Added)
        recorder.insertedRecord(ModelPart::Objects, added.index);
    return added;
}

ObjectStoreStatus storeObject(EditRecorder& recorder, int index, const ObjectForm& form,
                              std::string* refusedField) {
    recorder.touchRecord(ModelPart::Objects, index);
    return area::storeObject(recorder.model(), index, form, refusedField);
}

ObjectRemoveStatus removeObject(EditRecorder& recorder, int index) {
    recorder.eraseRecord(ModelPart::Objects, index);
    return area::removeObject(recorder.model(), index);
}

ObjectValuesStatus storeObjectValues(EditRecorder& recorder, int index, const ValueLayout& layout,
                                     const ValueStates& states, std::string* refusedField) {
    recorder.touchRecord(ModelPart::Objects, index);
    return area::storeObjectValues(recorder.model(), index, layout, states, refusedField);
}

// Maps each visited dialog to the part the recorder snapshots; both object reset kinds go through
// objectResetPart. A value outside the enum falls back to Header.
ModelPart partVisited(Visited visited) {
    switch (visited) {
    case Visited::AreaHeader:
        return ModelPart::Header;
    case Visited::AreaData:
        return ModelPart::AreaData;
    case Visited::Helps:
        return ModelPart::Helps;
    case Visited::Shops:
        return ModelPart::Shops;
    case Visited::Specials:
        return ModelPart::Specials;
    case Visited::MobResets:
        return ModelPart::MobResets;
    case Visited::GroundObjectResets:
        return objectResetPart(ObjectResetKind::Ground);
    case Visited::ContainerObjectResets:
        return objectResetPart(ObjectResetKind::Container);
    case Visited::DoorResets:
        return ModelPart::DoorResets;
    case Visited::RandomExitResets:
        return ModelPart::RandomExitResets;
    }
    return ModelPart::Header;
}

} // namespace area::recorded
