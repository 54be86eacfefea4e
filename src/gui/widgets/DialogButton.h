#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace area {

// A push button of a dialog's form that never becomes its default button, so Return in a
// field presses "OK" rather than "Add" or "Remove" behind the builder's back.
QPushButton* dialogButton(const QString& text, const QString& objectName, QWidget* parent);

} // namespace area
