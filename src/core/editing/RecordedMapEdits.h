#pragma once

// The map's edits for the edit layer: each tells the recorder the rooms it may touch and
// runs the operation of MapEditing.h, so a dig with its new room and both exits is one step.

#include "core/editing/MapEditing.h"
#include "core/editing/ModelChange.h"

namespace area::recorded {

DigOutcome digRoom(EditRecorder& recorder, const DigRequest& request,
                   const VnumTakenElsewhere& takenElsewhere = {});
LinkOutcome linkRooms(EditRecorder& recorder, int from, int to, int direction,
                      const Exit& exitTemplate);
UnlinkStatus unlinkExit(EditRecorder& recorder, int from, int direction, bool bothWays);
RoomRenameStatus renameRoom(EditRecorder& recorder, int index, std::string_view name);

} // namespace area::recorded
