#pragma once

#include "gui/powertoys/MassFlagDialog.h"

namespace area {

// "Mass flag/sector modify": adds or removes one room flag on the selected rooms, or sets
// their sector.
class MassRoomFlagDialog : public MassFlagDialog {
    Q_OBJECT
  public:
    MassRoomFlagDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);

  private:
    void setSector();

    ChoiceBox* sector_;
};

} // namespace area
