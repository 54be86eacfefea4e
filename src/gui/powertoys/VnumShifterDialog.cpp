#include "gui/powertoys/VnumShifterDialog.h"

#include "core/powertoys/VnumShift.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/NumberField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

VnumShifterDialog::VnumShifterDialog(AreaModel& model, Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), interaction_(interaction), amount_(new QLineEdit(this)) {
    setWindowTitle(tr("Vnum shifter"));
    amount_->setObjectName("shiftValueEdit");
    // The buttons give the direction; the field takes the distance.
    makeNumberField(amount_, NumberTyping::Digits);

    auto* label = new QLabel(tr("Shift value:"), this);
    label->setBuddy(amount_);

    // Return in the field must not shift the whole area by surprise: no default button.
    auto button = [this](const QString& text, const char* name) {
        return dialogButton(text, QString::fromLatin1(name), this);
    };
    QPushButton* up = button(tr("Shift up (+)"), "shiftUpButton");
    QPushButton* down = button(tr("Shift down (-)"), "shiftDownButton");
    QPushButton* cancel = button(tr("Cancel"), "cancelButton");
    connect(up, &QPushButton::clicked, this, [this] { shift(+1); });
    connect(down, &QPushButton::clicked, this, [this] { shift(-1); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(amount_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);
}

void VnumShifterDialog::shift(int direction) {
    const std::int64_t amount = shiftAmountFromText(toBytes(amount_->text())) * direction;
    // What the reader kept unread keeps its vnums: the builder hears of it before anything moves.
    const std::string leftAlone = vnumShiftLeftAloneText(vnumShiftLeftAlone(model_));
    if (amount != 0 && !leftAlone.empty()) {
        const QString question = toQString(leftAlone) + tr(".\n\nShift anyway?");
        if (interaction_.question(question, windowTitle(), Interaction::Buttons::YesNo) !=
            Interaction::Answer::Yes)
            return;
    }
    const VnumShiftOutcome result = shiftVnums(model_, amount);
    if (result.status != VnumShiftStatus::Shifted) {
        interaction_.message(toQString(vnumShiftRefusal(result)), windowTitle());
        return;
    }
    accept();
}

} // namespace area
