#pragma once

#include <QString>

namespace area {

// The editor panels the main window can show, one at a time.
enum class PanelKind { Rooms, Mobiles, Objects, Resets, Miscellaneous, Explorer, PowerToys };

// The menu text of the panel's Workflow or Tools item ("Rooms", "Power toys"...).
QString panelTitle(PanelKind kind);

} // namespace area
