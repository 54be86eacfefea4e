/*
 * Builds the vnum shifter's caption, distance field and three buttons. Up and down call `shift`
 * with +1 and -1, and Cancel rejects the dialog. The widgets and connections are owned by
 * `dialog`. The two rows come back without a parent, for the dialog to place in its own layout.
 */
#include "gui/widgets/ShiftControls.h"

#include "gui/widgets/DialogButton.h"
#include "gui/widgets/NumberField.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace area {

ShiftControls makeShiftControls(QDialog* dialog, QLineEdit* amount,
                                std::function<void(int)> shift) {
    amount->setObjectName("shiftValueEdit");
    // The buttons give the direction; the field takes the distance.
    makeNumberField(amount, NumberTyping::Digits);
    auto* label = new QLabel(QDialog::tr("Shift value:"), dialog);
    label->setBuddy(amount);
    // Every button made here is parented to the dialog, and `name` is passed on as its object
    // name.
    auto button = [dialog](const QString& text, const char* name) {
        return dialogButton(text, QString::fromLatin1(name), dialog);
    };
    QPushButton* up = button(QDialog::tr("Shift up (+)"), "shiftUpButton");
    QPushButton* down = button(QDialog::tr("Shift down (-)"), "shiftDownButton");
    QPushButton* cancel = button(QDialog::tr("Cancel"), "cancelButton");
    // Each lambda holds its own copy of `shift`; the connections end when the dialog is destroyed.
    QObject::connect(up, &QPushButton::clicked, dialog, [shift] { shift(+1); });
    QObject::connect(down, &QPushButton::clicked, dialog, [shift] { shift(-1); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    // Neither layout has a parent yet. Adding it to the dialog's layout reparents it and the
    // widgets placed in it.
    ShiftControls controls{new QHBoxLayout, new QHBoxLayout};
    controls.field->addWidget(label);
    controls.field->addWidget(amount);
    controls.buttons->addWidget(up);
    controls.buttons->addWidget(down);
    controls.buttons->addWidget(cancel);
    return controls;
}

} // namespace area
