#pragma once

#include "core/explorer/ExplorerSink.h"
#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area {

// The room as a player entering it sees it: name, exits, description, objects on the ground
// and the mobiles standing there. An unknown vnum gets a "couldn't find" message.
void showRoom(const AreaModel& model, ExplorerSink& sink, std::string_view vnum);

// Who stands in each neighbouring room, direction by direction. Nothing for an unknown vnum.
void scanRoom(const AreaModel& model, ExplorerSink& sink, std::string_view vnum);

// The mobiles standing in a room as scan lists them (colour codes still in the text).
std::string mobilesInRoom(const AreaModel& model, std::string_view vnum);

// First room (in model order) with exactly this vnum text, or nullptr.
const Room* findRoomByVnum(const AreaModel& model, std::string_view vnum);

} // namespace area
