/*
 * Offers the mass formatter's choices: how many blanks follow each sentence, and which kinds of
 * description to format. makePlan turns the controls' states into MassAutoFormatOptions for
 * planMassAutoFormat. The base dialog drives the preview and the edit; this class only builds the
 * controls and the plan.
 */
#include "gui/powertoys/MassAutoFormatDialog.h"

#include "core/powertoys/MassAutoFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

MassAutoFormatDialog::MassAutoFormatDialog(Document& document, Interaction& interaction,
                                           QWidget* parent)
    : TextToolDialog(document, interaction, tr("Mass Auto Format"), tr("Mass Auto Format"),
                     parent) {
    setObjectName("massAutoFormatDialog");
    // The two-blanks button is kept in no member: makePlan reads only oneBlank_, so spacing is 1
    // when it is checked and 2 otherwise.
    QRadioButton* twoBlanks =
        optionRadio(tr("&Two blanks after a sentence (2sp)"), "twoBlanksButton", true);
    oneBlank_ = optionRadio(tr("&One blank after a sentence (1sp)"), "oneBlankButton", false);
    roomDescriptions_ = optionBox(tr("&Room descriptions"), "roomDescriptionsBox", true);
    roomExtraDescriptions_ =
        optionBox(tr("Room &extra descriptions"), "roomExtraDescriptionsBox", true);
    mobileDescriptions_ = optionBox(tr("&Mobile descriptions"), "mobileDescriptionsBox", true);
    objectExtraDescriptions_ =
        optionBox(tr("O&bject extra descriptions"), "objectExtraDescriptionsBox", true);
    helpTexts_ = optionBox(tr("&Help texts"), "helpTextsBox", false);

    auto* spacing = new QHBoxLayout;
    spacing->addWidget(twoBlanks);
    spacing->addWidget(oneBlank_);
    spacing->addStretch(1);
    auto* kinds = new QGroupBox(tr("Format:"), this);
    // Five kinds, three to a row: rooms, room extras and mobiles in row 0, then object extras and
    // help texts in row 1.
    auto* grid = new QGridLayout(kinds);
    grid->addWidget(roomDescriptions_, 0, 0);
    grid->addWidget(roomExtraDescriptions_, 0, 1);
    grid->addWidget(mobileDescriptions_, 0, 2);
    grid->addWidget(objectExtraDescriptions_, 1, 0);
    grid->addWidget(helpTexts_, 1, 1);
    optionsLayout()->addLayout(spacing);
    optionsLayout()->addWidget(kinds);
    // Called last, once every control that makePlan reads exists.
    refresh();
}

TextPlan MassAutoFormatDialog::makePlan(const AreaModel& area) const {
    // Each field is read from its control at the moment of the call, so a plan made after a click
    // already reflects that click.
    MassAutoFormatOptions options;
    options.spacing = oneBlank_->isChecked() ? 1 : 2;
    options.roomDescriptions = roomDescriptions_->isChecked();
    options.roomExtraDescriptions = roomExtraDescriptions_->isChecked();
    options.mobileDescriptions = mobileDescriptions_->isChecked();
    options.objectExtraDescriptions = objectExtraDescriptions_->isChecked();
    options.helpTexts = helpTexts_->isChecked();
    return planMassAutoFormat(area, options);
}

} // namespace area
