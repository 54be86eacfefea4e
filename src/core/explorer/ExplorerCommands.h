#pragma once

#include "core/Session.h"
#include "core/explorer/ExplorerSink.h"

#include <string>
#include <string_view>

namespace area {

struct ExplorerCommandResult {
    bool handled = false;        // false: the "can't help you there" message was appended
    bool openRoomEditor = false; // "edit": show the room panel on session.roomJumpTarget
    // A move through an exit out of this area, or a goto to a room it lacks: the room, for a
    // host that holds the other areas of the world too. After a move the walker stays where he
    // is in this area; a goto has already put him in the room this area lacks, as without a
    // world, so a host that goes there puts him back.
    std::string leftAreaTo{};
};

// Runs one typed line: movement, look, scan, goto, rooms, edit, help, password and options.
// Commands are matched exactly, letter case included. Output goes to the sink; the position
// is kept in session.explorerRoom and settings are stored in session.settings.
ExplorerCommandResult runExplorerCommand(Session& session, ExplorerSink& sink,
                                         std::string_view input);

// What the Explorer shows when it opens: the room where the walker last stood, or the first
// room of the area when it has not walked yet. Nothing while a jump to the room panel is
// pending or when the area has no rooms.
void openExplorer(Session& session, ExplorerSink& sink);

// Destination of a move from the current room in the direction n, e, s, w, u or d: empty
// when there is no way, the current room itself when the exit leads out of this area.
std::string exitTarget(const AreaModel& model, std::string_view currentRoom, char direction);

} // namespace area
