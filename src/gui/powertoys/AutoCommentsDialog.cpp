/*
 * Offers the auto-comment tool's choices as tick boxes and turns them into a plan. The constructor
 * lays five reset kinds out in a group, with the replace option below it. makePlan copies each
 * box's state into AutoCommentOptions and hands the area to planAutoComments. The base dialog runs
 * the rest of the flow; this class only supplies the options and the plan.
 */
#include "gui/powertoys/AutoCommentsDialog.h"

#include "core/powertoys/AutoComments.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace area {

AutoCommentsDialog::AutoCommentsDialog(Document& document, Interaction& interaction,
                                       QWidget* parent)
    : TextToolDialog(document, interaction, tr("Auto comments"), tr("Auto Comments"), parent) {
    setObjectName("autoCommentsDialog");
    mobResets_ = optionBox(tr("&Mob resets (M)"), "mobResetsBox", true);
    groundObjectResets_ = optionBox(tr("Objects on the &ground (O)"), "groundResetsBox", true);
    containerResets_ = optionBox(tr("Objects in &containers (P)"), "containerResetsBox", true);
    doorResets_ = optionBox(tr("&Door resets (D)"), "doorResetsBox", true);
    randomExitResets_ = optionBox(tr("&Randomized exits (R)"), "randomExitResetsBox", true);
    replaceExisting_ =
        optionBox(tr("Re&place comments already written"), "replaceExistingBox", false);

    // Five kinds in a grid of three columns: M, O and P fill row 0, and D and R take the first two
    // cells of row 1.
    auto* kinds = new QGroupBox(tr("Comment:"), this);
    auto* grid = new QGridLayout(kinds);
    grid->addWidget(mobResets_, 0, 0);
    grid->addWidget(groundObjectResets_, 0, 1);
    grid->addWidget(containerResets_, 0, 2);
    grid->addWidget(doorResets_, 1, 0);
    grid->addWidget(randomExitResets_, 1, 1);
    optionsLayout()->addWidget(kinds);
    optionsLayout()->addWidget(replaceExisting_);
    // Called last, once every box that makePlan reads exists.
    refresh();
}

TextPlan AutoCommentsDialog::makePlan(const AreaModel& area) const {
    AutoCommentOptions options;
    options.mobResets = mobResets_->isChecked();
    options.groundObjectResets = groundObjectResets_->isChecked();
    options.containerResets = containerResets_->isChecked();
    options.doorResets = doorResets_->isChecked();
    options.randomExitResets = randomExitResets_->isChecked();
    options.replaceExisting = replaceExisting_->isChecked();
    return planAutoComments(area, options);
}

} // namespace area
