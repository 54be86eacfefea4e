/*
 * Edits the #AREADATA fields of an AreaModel in one dialog. The constructor makes a single-line
 * edit per field and gives the numeric ones checked typing. It fills every edit and the flag list
 * from areaDataForm, then lays out the plain fields beside the justice and seeker groups. accept
 * reads the edits and flag bits back into an AreaDataForm and hands it to storeAreaData. A refusal
 * shows a message and keeps the dialog open; only a stored form closes it. immortalMode chooses
 * the flags offered and is passed on to the store.
 */
#include "gui/editors/area/AreaDataDialog.h"

#include "core/editing/AreaHeaderEditing.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/FlagList.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/SingleLineValidator.h"
#include "gui/widgets/VocabularyText.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace area {

AreaDataDialog::AreaDataDialog(AreaModel& model, bool immortalMode, Interaction& interaction,
                               QWidget* parent)
    : QDialog(parent), model_(model), immortalMode_(immortalMode), interaction_(interaction) {
    setObjectName("areaDataDialog");
    setWindowTitle(tr("Area Data"));
    plane_ = field("planeEdit");
    // The flag entries offered depend on immortalMode_, the same value accept hands to
    // storeAreaData.
    flags_ = new FlagList(areaFlagEntries(immortalMode_), this);
    flags_->setObjectName("areaFlagList");
    dumpRoom_ = field("dumpRoomEdit");
    jailRoom_ = field("jailRoomEdit");
    deathRow_ = field("deathRowEdit");
    executioner_ = field("executionerEdit");
    justiceFactor_ = field("justiceFactorEdit");
    seekerCondition_ = field("seekerConditionEdit");
    seekerCommand_ = field("seekerCommandEdit");
    seekerMob_ = field("seekerMobEdit");
    seekerRoom_ = field("seekerRoomEdit");
    seekerText_ = field("seekerTextEdit");
    // Only these eight take checked number typing; the seeker condition, command and text stay
    // free text.
    for (QLineEdit* number : {plane_, dumpRoom_, jailRoom_, deathRow_, executioner_, justiceFactor_,
                              seekerMob_, seekerRoom_})
        makeNumberField(number, NumberTyping::Checked);

    const AreaDataForm shown = areaDataForm(model_);
    const AreaData& t = shown.texts;
    // Each edit is paired with a pointer to its text in the shown form, so one loop fills them
    // all; accept reads them back field by field.
    const std::pair<QLineEdit*, const std::string*> texts[] = {
        {plane_, &t.planeNumber},
        {dumpRoom_, &t.dumpRoom},
        {jailRoom_, &t.jailRoom},
        {deathRow_, &t.deathRow},
        {executioner_, &t.executioner},
        {justiceFactor_, &t.justiceFactor},
        {seekerCondition_, &t.seekerCondition},
        {seekerCommand_, &t.seekerCommand},
        {seekerMob_, &t.seekerMob},
        {seekerRoom_, &t.seekerRoom},
        {seekerText_, &t.seekerText}};
    // fieldText turns each stored text into what the edit shows; accept turns the typed text back
    // with modelText.
    for (const auto& [edit, text] : texts)
        edit->setText(fieldText(*text));
    // The list shows the stored bits; accept collects them again through bits().
    flags_->showBits(shown.flagBits);

    auto* top = new QFormLayout;
    // The & in each label marks its shortcut letter, and addRow with a text label makes the field
    // its buddy. The flags label is made by hand so setBuddy can point it at the FlagList.
    top->addRow(tr("&Plane number:"), plane_);
    auto* flagsLabel = new QLabel(tr("&Flags for area:"), this);
    flagsLabel->setBuddy(flags_);
    top->addRow(flagsLabel, flags_);
    top->addRow(tr("&Dump room:"), dumpRoom_);

    auto* justice = new QGroupBox(tr("Justice and outlaw information:"), this);
    auto* justiceForm = new QFormLayout(justice);
    justiceForm->addRow(tr("&Jail room:"), jailRoom_);
    justiceForm->addRow(tr("Death &Row:"), deathRow_);
    justiceForm->addRow(tr("&Executioner:"), executioner_);
    justiceForm->addRow(tr("Justice f&actor:"), justiceFactor_);

    auto* seeker = new QGroupBox(tr("Seeker conditionals:"), this);
    auto* seekerForm = new QFormLayout(seeker);
    seekerForm->addRow(tr("&Condition:"), seekerCondition_);
    seekerForm->addRow(tr("C&ommand:"), seekerCommand_);
    seekerForm->addRow(tr("&Mob:"), seekerMob_);
    seekerForm->addRow(tr("Roo&m:"), seekerRoom_);
    seekerForm->addRow(tr("&Text:"), seekerText_);

    auto* groups = new QGridLayout;
    // The plain fields span both grid rows in column 0, with justice above seeker in column 1.
    groups->addLayout(top, 0, 0, 2, 1);
    groups->addWidget(justice, 0, 1);
    groups->addWidget(seeker, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(new OkCancelRow(this, "okButton", "cancelButton"));
}

QLineEdit* AreaDataDialog::field(const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    keepOnOneLine(edit); // every field stands on the section's lines
    return edit;
}

void AreaDataDialog::accept() {
    AreaDataForm typed;
    AreaData& t = typed.texts;
    t.planeNumber = modelText(plane_->text());
    t.dumpRoom = modelText(dumpRoom_->text());
    t.jailRoom = modelText(jailRoom_->text());
    t.deathRow = modelText(deathRow_->text());
    t.executioner = modelText(executioner_->text());
    t.justiceFactor = modelText(justiceFactor_->text());
    t.seekerCondition = modelText(seekerCondition_->text());
    t.seekerCommand = modelText(seekerCommand_->text());
    t.seekerMob = modelText(seekerMob_->text());
    t.seekerRoom = modelText(seekerRoom_->text());
    t.seekerText = modelText(seekerText_->text());
    typed.flagBits = flags_->bits();
    // storeAreaData decides what is valid and stores it; the dialog only reports a refusal.
    const AreaDataStoreOutcome outcome = storeAreaData(model_, typed, immortalMode_);
    switch (outcome.status) {
    case AreaDataStoreStatus::NotOneWord:
        // chopped(1) drops the last character of the field's vocabulary text before it goes into
        // the message.
        interaction_.message(
            tr("%1 must be one word without blanks").arg(vocabularyText(outcome.field).chopped(1)),
            tr("Area Data"));
        // Returning before QDialog::accept keeps the dialog open with the typed values, for the
        // builder to mend.
        return;
    case AreaDataStoreStatus::SeekerIncomplete:
        interaction_.message(tr("A seeker conditional needs a condition, a command and a mob"),
                             tr("Area Data"));
        // The same applies to an incomplete seeker: nothing closes until storeAreaData reports
        // Stored.
        return;
    case AreaDataStoreStatus::Stored:
        break;
    }
    QDialog::accept();
}

} // namespace area
