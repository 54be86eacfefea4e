#pragma once

#include "gui/powertoys/TextToolDialog.h"

class QCheckBox;
class QRadioButton;

namespace area {

// "Mass Auto Format": the panels' description formatter over every description of the
// chosen kinds, with a preview of every text it changes.
class MassAutoFormatDialog : public TextToolDialog {
    Q_OBJECT
  public:
    MassAutoFormatDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);

  protected:
    TextPlan makePlan(const AreaModel& area) const override;

  private:
    QRadioButton* oneBlank_;
    QCheckBox* roomDescriptions_;
    QCheckBox* roomExtraDescriptions_;
    QCheckBox* mobileDescriptions_;
    QCheckBox* objectExtraDescriptions_;
    QCheckBox* helpTexts_;
};

} // namespace area
