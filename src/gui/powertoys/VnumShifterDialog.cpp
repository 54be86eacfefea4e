/*
 * Gives the vnum shift a dialog of its own over a model it may change directly. The shared shift
 * controls call shift with a direction. shift turns the typed amount into a signed offset. If some
 * vnums would be left alone, it asks first. Then it runs shiftVnums on the model. The dialog
 * closes only after a successful shift. A refusal is shown in a message and the dialog stays open.
 */
#include "gui/powertoys/VnumShifterDialog.h"

#include "core/powertoys/VnumShift.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/ShiftControls.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace area {

VnumShifterDialog::VnumShifterDialog(AreaModel& model, Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), interaction_(interaction), amount_(new QLineEdit(this)) {
    setWindowTitle(tr("Vnum shifter"));
    const ShiftControls controls =
        makeShiftControls(this, amount_, [this](int direction) { shift(direction); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls.field);
    layout->addLayout(controls.buttons);
}

void VnumShifterDialog::shift(int direction) {
    // The direction multiplies the amount parsed from the text, so it sets the offset's sign.
    const std::int64_t amount = shiftAmountFromText(toBytes(amount_->text())) * direction;
    // What the reader kept unread keeps its vnums: the builder hears of it before anything moves.
    const std::string leftAlone = vnumShiftLeftAloneText(vnumShiftLeftAlone(model_));
    // A zero offset skips the question and goes straight to shiftVnums.
    if (amount != 0 && !leftAlone.empty()) {
        const QString question = toQString(leftAlone) + tr(".\n\nShift anyway?");
        if (interaction_.question(question, windowTitle(), Interaction::Buttons::YesNo) !=
            Interaction::Answer::Yes)
            return;
    }
    const VnumShiftOutcome result = shiftVnums(model_, amount);
    // Any status other than Shifted is explained in a message, and the dialog stays open for
    // another try.
    if (result.status != VnumShiftStatus::Shifted) {
        interaction_.message(toQString(vnumShiftRefusal(result)), windowTitle());
        return;
    }
    accept();
}

} // namespace area
