#pragma once

#include "core/world/References.h"

namespace area {

class Shell;
class WorldSession;

// Shows the record at `position` of the shell's area in its panel, as if picked in its list.
void showRecord(Shell& shell, VnumKind kind, int position);

// Shows where a reference of the shell's area stands: the using record other than the one it
// names (an exit's room, the room a mob reset loads the mobile into, the mobile that wears
// the object), in the area that holds it when a world is open (a reset may load a mobile into
// the room of another area); the resets or miscellaneous panel for what has no list of its own.
void showUsingRecord(Shell& shell, const Reference& reference, WorldSession* world = nullptr);

} // namespace area
