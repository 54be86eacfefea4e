#pragma once

// Every edit the panels and dialogs make, as one function that tells the recorder what it
// may touch and then runs the operation. What an operation touches is known here, beside
// the operation, and nowhere else: a caller that forgot a part (storing a mobile renames its
// special) would lose that change from undo without a word.
//
// A "visit" hands one record or one part to a dialog that edits it while open (a list
// editor, the extra descriptions); the whole visit becomes one step.

#include "core/editing/DoorEditing.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/ModelChange.h"
#include "core/editing/ObjectEditing.h"
#include "core/editing/ObjectResetEditing.h"
#include "core/editing/RoomEditing.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace area::recorded {

// Rooms.
void storeCurrentRoom(EditRecorder& recorder, const RoomFields& fields);
RoomAddOutcome addRoom(EditRecorder& recorder, std::string_view typedVnum);
bool removeRoom(EditRecorder& recorder, int index);
void setCurrentRoomFlags(EditRecorder& recorder, std::span<const int> checkedBits);
// The door dialog's OK: stores the door and makes the room it asked for.
DoorStoreOutcome storeDoor(EditRecorder& recorder, RoomEditorState& state, const DoorForm& form,
                           DoorButton button);
ExitCommandStatus removeExit(EditRecorder& recorder, RoomEditorState& state, int direction);
ExitCommandStatus quickExit(EditRecorder& recorder, RoomEditorState& state, int direction,
                            std::string_view typedVnum);

// Mobiles.
MobileAddOutcome addMobile(EditRecorder& recorder, std::string_view typedVnum);
MobileStoreStatus storeMobile(EditRecorder& recorder, int index, const MobileForm& form,
                              std::string* refusedField = nullptr);
MobileRemoveStatus removeMobile(EditRecorder& recorder, int index);
MobileCopyOutcome copyMobile(EditRecorder& recorder, int index, std::string_view typedVnum);

// Objects.
ObjectAddOutcome addObject(EditRecorder& recorder, std::string_view typedVnum);
ObjectStoreStatus storeObject(EditRecorder& recorder, int index, const ObjectForm& form,
                              std::string* refusedField = nullptr);
ObjectRemoveStatus removeObject(EditRecorder& recorder, int index);
ObjectValuesStatus storeObjectValues(EditRecorder& recorder, int index, const ValueLayout& layout,
                                     const ValueStates& states,
                                     std::string* refusedField = nullptr);

// The part each list editor and header dialog edits while it is open.
enum class Visited {
    AreaHeader,
    AreaData,
    Helps,
    Shops,
    Specials,
    MobResets,
    GroundObjectResets,
    ContainerObjectResets,
    DoorResets,
    RandomExitResets,
};
ModelPart partVisited(Visited visited);

// `visit(model)` edits the visited part of the model and nothing else.
template <class Visit>
decltype(auto) visitPart(EditRecorder& recorder, Visited visited, Visit&& visit) {
    recorder.touchPart(partVisited(visited));
    return std::forward<Visit>(visit)(recorder.model());
}

// `visit(model)` may change anything: the vnum shifter, whole-area tools.
template <class Visit> decltype(auto) visitWholeArea(EditRecorder& recorder, Visit&& visit) {
    recorder.touchModel();
    return std::forward<Visit>(visit)(recorder.model());
}

// `visit(record)` edits one room, mobile or object; nothing happens for an index out of range.
template <class Visit> void visitRoom(EditRecorder& recorder, int index, Visit&& visit) {
    if (index < 0 || index >= static_cast<int>(recorder.model().rooms.size()))
        return;
    recorder.touchRecord(ModelPart::Rooms, index);
    std::forward<Visit>(visit)(recorder.model().rooms[static_cast<std::size_t>(index)]);
}
template <class Visit> void visitMobile(EditRecorder& recorder, int index, Visit&& visit) {
    if (index < 0 || index >= static_cast<int>(recorder.model().mobiles.size()))
        return;
    recorder.touchRecord(ModelPart::Mobiles, index);
    std::forward<Visit>(visit)(recorder.model().mobiles[static_cast<std::size_t>(index)]);
}
template <class Visit> void visitObject(EditRecorder& recorder, int index, Visit&& visit) {
    if (index < 0 || index >= static_cast<int>(recorder.model().objects.size()))
        return;
    recorder.touchRecord(ModelPart::Objects, index);
    std::forward<Visit>(visit)(recorder.model().objects[static_cast<std::size_t>(index)]);
}

} // namespace area::recorded
