#pragma once

#include "gui/powertoys/MassFlagDialog.h"

namespace area {

// "Mass mob flag modify": adds or removes one act or affect flag on the selected mobiles.
class MassMobileFlagDialog : public MassFlagDialog {
    Q_OBJECT
  public:
    MassMobileFlagDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);
};

} // namespace area
