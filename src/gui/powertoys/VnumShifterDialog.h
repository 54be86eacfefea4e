#pragma once

#include "core/model/AreaModel.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace area {

class Interaction;

// "Vnum shifter": moves every vnum of the area up or down by the typed amount. A shift the
// area cannot take (a negative vnum, two records sharing one) is refused with a message and
// the dialog stays open; a shift that was done closes it (accepted).
class VnumShifterDialog : public QDialog {
    Q_OBJECT
  public:
    VnumShifterDialog(AreaModel& model, Interaction& interaction, QWidget* parent = nullptr);

  private:
    // +1 for "Shift up (+)", -1 for "Shift down (-)".
    void shift(int direction);

    AreaModel& model_;
    Interaction& interaction_;
    QLineEdit* amount_;
};

} // namespace area
