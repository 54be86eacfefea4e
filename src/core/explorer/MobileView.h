#pragma once

#include "core/explorer/ExplorerSink.h"
#include "core/model/AreaModel.h"

#include <string_view>

namespace area {

// Looks at the mobile named by the argument ("guard", "2.guard") among those standing in
// the current room: its description, health, worn equipment and inventory. Keywords match
// by substring in any letter case. Returns false, and appends nothing, when nobody matches.
bool lookAtMobile(const AreaModel& model, std::string_view currentRoom, std::string_view argument,
                  ExplorerSink& sink);

} // namespace area
