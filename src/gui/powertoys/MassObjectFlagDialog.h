#pragma once

#include "gui/powertoys/MassFlagDialog.h"

namespace area {

// "Mass object flag modify": adds or removes one extra or wear flag on the selected objects.
class MassObjectFlagDialog : public MassFlagDialog {
    Q_OBJECT
  public:
    MassObjectFlagDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);
};

} // namespace area
