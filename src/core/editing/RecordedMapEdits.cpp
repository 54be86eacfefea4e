/*
 * Records the map view's edits the same way: each room that may change is touched first, then the
 * area operation runs, and a room count that grew means a new room is reported at the index the
 * operation returned.
 */
#include "core/editing/RecordedMapEdits.h"

namespace area::recorded {

// Both the source room and the occupant room are touched; dug.room is reported as inserted only
// when a room was added.
DigOutcome digRoom(EditRecorder& recorder, const DigRequest& request,
                   const VnumTakenElsewhere& takenElsewhere) {
    AreaModel& model = recorder.model();
    recorder.touchRecord(ModelPart::Rooms, request.from);
    recorder.touchRecord(ModelPart::Rooms, request.occupant);
    const std::size_t roomsBefore = model.rooms.size();
    const DigOutcome dug = area::digRoom(model, request, takenElsewhere);
    if (model.rooms.size() > roomsBefore)
        recorder.insertedRecord(ModelPart::Rooms, dug.room);
    return dug;
}

LinkOutcome linkRooms(EditRecorder& recorder, int from, int to, int direction,
                      const Exit& exitTemplate) {
    recorder.touchRecord(ModelPart::Rooms, from);
    recorder.touchRecord(ModelPart::Rooms, to);
    return area::linkRooms(recorder.model(), from, to, direction, exitTemplate);
}

// The room at the other end is touched only when the exit is removed in both directions.
UnlinkStatus unlinkExit(EditRecorder& recorder, int from, int direction, bool bothWays) {
    recorder.touchRecord(ModelPart::Rooms, from);
    if (bothWays)
        recorder.touchRecord(ModelPart::Rooms, wayBackRoom(recorder.model(), from, direction));
    return area::unlinkExit(recorder.model(), from, direction, bothWays);
}

RoomRenameStatus renameRoom(EditRecorder& recorder, int index, std::string_view name) {
    recorder.touchRecord(ModelPart::Rooms, index);
    return area::renameRoom(recorder.model(), index, name);
}

} // namespace area::recorded
