#pragma once

#include "gui/editors/resets/ObjectResetsDialog.h"

namespace area {

// "Objects loading on ground": objects the game puts on the floor of a room (O lines).
class GroundObjectResetsDialog : public ObjectResetsDialog {
    Q_OBJECT
  public:
    GroundObjectResetsDialog(AreaModel& model, bool unsafeMode, Interaction& interaction,
                             QWidget* parent = nullptr);
};

} // namespace area
