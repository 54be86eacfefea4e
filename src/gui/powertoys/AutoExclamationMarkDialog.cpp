/*
 * Offers the exclamation-mark tool's two choices below an explanation of what it does: which
 * mobiles it touches, and whether a closing full stop is replaced. makePlan reads both each time a
 * plan is asked for and passes them to planExclamationMarks.
 */
#include "gui/powertoys/AutoExclamationMarkDialog.h"

#include "core/powertoys/ExclamationMarks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

AutoExclamationMarkDialog::AutoExclamationMarkDialog(Document& document, Interaction& interaction,
                                                     QWidget* parent)
    : TextToolDialog(document, interaction, tr("Auto add exclamation mark"),
                     tr("Mob Exclamation Marks"), parent) {
    setObjectName("autoExclamationMarkDialog");
    auto* explanation =
        new QLabel(tr("Ends the long description of each mobile (what a player sees in the "
                      "room) with an exclamation mark where it ends without a mark:\n"
                      "\"A fearsome red dragon\" becomes \"A fearsome red dragon!\""),
                   this);
    explanation->setWordWrap(true);
    // The "All mobiles" button is kept in no member: makePlan asks only whether aggressiveOnly_ is
    // checked, so any other state means every mobile.
    QRadioButton* all = optionRadio(tr("A&ll mobiles"), "allMobilesButton", true);
    aggressiveOnly_ =
        optionRadio(tr("A&ggressive mobiles only (ACT_AGGRESSIVE)"), "aggressiveOnlyButton", false);
    replaceFullStop_ = optionBox(tr("Also &replace a closing full stop (\"...is here.\" becomes "
                                    "\"...is here!\")"),
                                 "replaceFullStopBox", false);
    auto* which = new QHBoxLayout;
    which->addWidget(all);
    which->addWidget(aggressiveOnly_);
    which->addStretch(1);
    optionsLayout()->addWidget(explanation);
    optionsLayout()->addLayout(which);
    optionsLayout()->addWidget(replaceFullStop_);
    // Called last, once aggressiveOnly_ and replaceFullStop_ are set, since makePlan dereferences
    // both.
    refresh();
}

TextPlan AutoExclamationMarkDialog::makePlan(const AreaModel& area) const {
    // The designated initializers name just these two fields; any other fields of the options keep
    // their defaults.
    return planExclamationMarks(area, {.aggressiveOnly = aggressiveOnly_->isChecked(),
                                       .replaceFullStop = replaceFullStop_->isChecked()});
}

} // namespace area
