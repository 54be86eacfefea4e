#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;
class QLineEdit;

namespace area {

// The vnum shifter's controls: "Shift value:" with its distance field, and the row "Shift up
// (+)", "Shift down (-)", "Cancel". The buttons call `shift` with +1 or -1; Cancel rejects.
// No button is the default: Return in the field must not shift a whole area by surprise.
struct ShiftControls {
    QHBoxLayout* field;
    QHBoxLayout* buttons;
};
ShiftControls makeShiftControls(QDialog* dialog, QLineEdit* amount, std::function<void(int)> shift);

} // namespace area
