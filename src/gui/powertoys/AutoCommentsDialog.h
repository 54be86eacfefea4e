#pragma once

#include "gui/powertoys/TextToolDialog.h"

class QCheckBox;

namespace area {

// "Auto Comments": the comments of the reset lines written from the records they name, with
// a preview of every comment it changes.
class AutoCommentsDialog : public TextToolDialog {
    Q_OBJECT
  public:
    AutoCommentsDialog(Document& document, Interaction& interaction, QWidget* parent = nullptr);

  protected:
    TextPlan makePlan(const AreaModel& area) const override;

  private:
    QCheckBox* mobResets_;
    QCheckBox* groundObjectResets_;
    QCheckBox* containerResets_;
    QCheckBox* doorResets_;
    QCheckBox* randomExitResets_;
    QCheckBox* replaceExisting_;
};

} // namespace area
