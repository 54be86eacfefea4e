#pragma once

#include "gui/base/Panel.h"

namespace area {

// The Miscellaneous panel: five buttons, each opening the dialog of one area-wide section
// ("AREA section", "Area Data", "Helps", "Shops", "Specials"). The panel edits nothing
// itself; each dialog visit is one undoable edit.
class MiscellaneousPanel : public Panel {
    Q_OBJECT
  public:
    explicit MiscellaneousPanel(Shell& shell, QWidget* parent = nullptr);

    void editAreaSection();
    void editAreaData();
    void editHelps();
    void editShops();
    void editSpecials();
};

} // namespace area
