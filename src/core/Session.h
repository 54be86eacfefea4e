#pragma once

#include "core/Settings.h"
#include "core/format/LoadReport.h"
#include "core/model/AreaModel.h"

#include <string>

namespace area {

// Everything the editor keeps for one run: the area, the settings it reads, and the small
// amount of state shared between panels. Owned by the application and passed by reference,
// so tests can make as many as they like.
struct Session {
    explicit Session(SettingsStore& store) : settings(store) {}

    AreaModel model;
    SettingsStore& settings;
    // What the reader kept unread when the area was opened (or exported from the text
    // editor): the area check lists it. Empty for a new area.
    LoadReport loadReport;

    // Explorer: the room the walker stands in, and the room the room panel should show
    // when the Explorer's "edit" command switches to it.
    std::string explorerRoom;
    std::string roomJumpTarget;
};

} // namespace area
