#pragma once

#include "gui/base/PanelKind.h"

#include <functional>
#include <map>

class QWidget;

namespace area {

class Panel;
class Shell;

// Makes a new panel; the main window takes ownership and places it.
using PanelFactory = std::function<Panel*(Shell& shell)>;
using PanelFactories = std::map<PanelKind, PanelFactory>;

template <class P> PanelFactory panelFactory() {
    return [](Shell& shell) -> Panel* { return new P(shell); };
}

// Every panel the program has. A menu item whose panel is missing here is disabled.
PanelFactories registeredPanels();

} // namespace area
