#pragma once

#include "core/world/WorldShift.h"
#include "gui/world/OpenAreas.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace area {

class Interaction;

// "Vnum shifter" in a world: the area on show moves up or down by the typed amount and, with
// "Also move the references in the other areas" (ticked), every reference to its records in
// the other areas follows. Before anything moves the preview lists each area and how many
// references change there, and the builder confirms. A refused shift (a vnum another area
// holds, a negative vnum) is told and the dialog stays open; a shift that was done closes it.
class WorldShiftDialog : public QDialog {
    Q_OBJECT
  public:
    WorldShiftDialog(const OpenAreas& areas, Interaction& interaction, QWidget* parent = nullptr);

  private:
    // +1 for "Shift up (+)", -1 for "Shift down (-)".
    void shift(int direction);
    void showPreview(const WorldShiftPlan& plan);

    const OpenAreas& areas_;
    Interaction& interaction_;
    QLineEdit* amount_;
    QCheckBox* references_;
    QLabel* summary_;
    QTreeWidget* preview_;
};

} // namespace area
