/*
 * Makes a named push button with auto-default turned off, so it never becomes the dialog's default
 * button.
 */
#include "gui/widgets/DialogButton.h"

#include <QPushButton>

namespace area {

QPushButton* dialogButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

} // namespace area
