#pragma once

#include "gui/base/Panel.h"

namespace area {

// The resets panel: five buttons, each opening the dialog of one kind of reset (mobiles with
// their objects, objects on the ground, objects in containers, doors, randomized exits). The
// panel edits nothing itself; each dialog visit is one undoable edit.
class ResetsPanel : public Panel {
    Q_OBJECT
  public:
    explicit ResetsPanel(Shell& shell, QWidget* parent = nullptr);

  private slots:
    void editMobResets();
    void editGroundResets();
    void editContainerResets();
    void editDoorResets();
    void editRandomExits();
};

} // namespace area
