#pragma once

#include "core/powertoys/RoomTextReplace.h"
#include "gui/powertoys/TextToolDialog.h"

class QCheckBox;
class QLineEdit;

namespace area {

// "Room description changes": finds a text in the rooms' texts and replaces it, with a
// preview of every text it changes.
class RoomDescriptionFormatterDialog : public TextToolDialog {
    Q_OBJECT
  public:
    RoomDescriptionFormatterDialog(Document& document, Interaction& interaction,
                                   QWidget* parent = nullptr);

  protected:
    TextPlan makePlan(const AreaModel& area) const override;

  private:
    QLineEdit* find_;
    QLineEdit* replaceWith_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWords_;
    QCheckBox* names_;
    QCheckBox* descriptions_;
    QCheckBox* extraDescriptions_;
    QCheckBox* exitDescriptions_;
};

} // namespace area
