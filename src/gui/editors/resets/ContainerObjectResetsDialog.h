#pragma once

#include "gui/editors/resets/ObjectResetsDialog.h"

namespace area {

// "Objects loading in containers": objects the game puts inside another object (P lines).
class ContainerObjectResetsDialog : public ObjectResetsDialog {
    Q_OBJECT
  public:
    ContainerObjectResetsDialog(AreaModel& model, bool unsafeMode, Interaction& interaction,
                                QWidget* parent = nullptr);
};

} // namespace area
