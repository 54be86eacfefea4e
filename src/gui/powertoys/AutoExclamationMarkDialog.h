#pragma once

#include "gui/powertoys/TextToolDialog.h"

class QCheckBox;
class QRadioButton;

namespace area {

// "Mob Exclamation Marks": an exclamation mark at the end of the mobiles' long descriptions
// that end without a mark, with a preview of every one it changes.
class AutoExclamationMarkDialog : public TextToolDialog {
    Q_OBJECT
  public:
    AutoExclamationMarkDialog(Document& document, Interaction& interaction,
                              QWidget* parent = nullptr);

  protected:
    TextPlan makePlan(const AreaModel& area) const override;

  private:
    QRadioButton* aggressiveOnly_;
    QCheckBox* replaceFullStop_;
};

} // namespace area
