#pragma once

class QLineEdit;

namespace area {

// Selects the whole text when the field takes the focus, by the keyboard or a click, so a
// number typed there replaces the value shown ("0" becomes "3", not "03").
void selectAllOnFocus(QLineEdit* edit);

} // namespace area
