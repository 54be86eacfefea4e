#pragma once

#include "core/model/AreaModel.h"

#include <string>

namespace area {

// What the room editor keeps for the whole run, beyond the model: the door template that the
// door dialog fills and every reverse exit copies, the direction the last door command used,
// and the destination of a door whose room is still to be created.
struct RoomEditorState {
    Exit doorTemplate;
    int currentDirection = -1; // 0 north ... 5 down, -1 before the first door command
    std::string pendingRoomVnum;
};

} // namespace area
