#include "gui/app/PanelRegistry.h"

// Each editor adds its panel's header here and one line to the list below: a panel class
// with a constructor taking (Shell&). The slots are kept apart by blank lines so that
// editors filling different slots never touch the same lines.

#include "gui/editors/area/MiscellaneousPanel.h"
#include "gui/editors/mobiles/MobilePanel.h"
#include "gui/editors/objects/ObjectPanel.h"
#include "gui/editors/resets/ResetsPanel.h"
#include "gui/editors/rooms/RoomPanel.h"
#include "gui/explorer/ExplorerPanel.h"
#include "gui/powertoys/PowerToysPanel.h"

namespace area {

PanelFactories registeredPanels() {
    PanelFactories panels;

    panels[PanelKind::Rooms] = panelFactory<RoomPanel>();

    panels[PanelKind::Mobiles] = panelFactory<MobilePanel>();

    panels[PanelKind::Objects] = panelFactory<ObjectPanel>();

    panels[PanelKind::Resets] = panelFactory<ResetsPanel>();

    panels[PanelKind::Miscellaneous] = panelFactory<MiscellaneousPanel>();

    panels[PanelKind::Explorer] = panelFactory<ExplorerPanel>();

    panels[PanelKind::PowerToys] = panelFactory<PowerToysPanel>();

    return panels;
}

} // namespace area
