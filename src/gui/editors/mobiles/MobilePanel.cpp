/*
 * The Mobiles panel keeps model_.currentMobile as the index of the mobile shown, or -1 when none
 * is. Every change to a mobile goes through document().edit with a recorded:: helper, whose status
 * is turned into messages. Selecting a row first stores the form into the old mobile, then shows
 * the new one and enables the form. Copy and spawn settings also store the form first, so a dialog
 * works on the typed values. Remove, copy and add move the selection through the list column.
 */
#include "gui/editors/mobiles/MobilePanel.h"

#include "core/Session.h"
#include "core/editing/RecordedEdits.h"
#include "gui/base/Document.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/base/Shell.h"
#include "gui/editors/mobiles/CopyMobDialog.h"
#include "gui/editors/mobiles/SpawnSettingsDialog.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagList.h"
#include "gui/widgets/VnumListColumn.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace area {

MobilePanel::MobilePanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Mobiles, parent), model_(shell.session().model) {
    buildControls();
    fillChoices();
    // Disabled drop-downs show nothing rather than the first race and class.
    clearForm();
    setEditingEnabled(false);
    // A mobile already current (after an undo) is shown again; the shell's switch leaves none.
    const int current = model_.currentMobile;
    // With currentMobile at -1, storePendingEdits() does nothing, so the cleared form is never
    // written over the mobile before it is shown again.
    model_.currentMobile = -1;
    if (current >= 0 && static_cast<std::size_t>(current) < model_.mobiles.size())
        select(current);
}

MobilePanel::~MobilePanel() = default;

void MobilePanel::setEditingEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             remove_, copy_, spawn_, keywords_, shortDescription_, longDescription_, description_,
             act_, affect_, alignment_, level_, race_, class_, sex_, legendTeam_, special_})
        w->setEnabled(enabled);
}

void MobilePanel::storePendingEdits() {
    // With no mobile shown there is no form to store.
    if (model_.currentMobile < 0)
        return;
    const MobileForm form = readForm();
    std::string refused;
    const MobileStoreStatus result =
        document().edit(tr("Edit mobile"), [&](EditRecorder& recorder) {
            // `refused` receives the name of the field whose text was not a number. Statuses other
            // than NotANumber are not reported.
            return recorded::storeMobile(recorder, model_.currentMobile, form, &refused);
        });
    if (result == MobileStoreStatus::NotANumber)
        interaction().message(
            tr("%1 takes a number; the value typed there was not stored").arg(fieldText(refused)),
            tr("Not a number"));
}

MobileForm MobilePanel::readForm() const {
    MobileForm form;
    form.keywords = modelText(keywords_->text());
    form.shortDescription = modelText(shortDescription_->text());
    form.longDescription = modelText(longDescription_->text());
    form.description = description_->modelText();
    form.alignment = modelText(alignment_->text());
    form.level = modelText(level_->text());
    form.actPositions = act_->selectedPositions();
    form.affectPositions = affect_->selectedPositions();
    form.race = race_->currentIndex();
    form.class_ = class_->currentIndex();
    form.sex = sex_->currentIndex();
    // When no legend team is offered, -1 is stored whatever the hidden box shows.
    form.legendTeam = legendTeamOffered_ ? legendTeam_->currentIndex() : -1;
    form.special = special_->currentIndex();
    return form;
}

void MobilePanel::showMobile(int index) {
    // mobileForm yields the same fields that readForm() fills, so showing a mobile and then
    // storing it unchanged writes back what was shown.
    const MobileForm form = mobileForm(model_, index);
    keywords_->setText(fieldText(form.keywords));
    shortDescription_->setText(fieldText(form.shortDescription));
    longDescription_->setText(fieldText(form.longDescription));
    description_->showText(form.description);
    alignment_->setText(fieldText(form.alignment));
    level_->setText(fieldText(form.level));
    act_->showPositions(form.actPositions);
    affect_->showPositions(form.affectPositions);
    race_->setCurrentIndex(form.race);
    class_->setCurrentIndex(form.class_);
    sex_->setCurrentIndex(form.sex);
    legendTeam_->setCurrentIndex(form.legendTeam);
    special_->setCurrentIndex(form.special);
}

void MobilePanel::clearForm() {
    for (QLineEdit* edit : {keywords_, shortDescription_, longDescription_, alignment_, level_})
        edit->clear();
    description_->clear();
    act_->clearSelection();
    affect_->clearSelection();
    for (ChoiceBox* choice : {race_, class_, sex_, legendTeam_, special_})
        choice->setCurrentIndex(-1);
}

void MobilePanel::selectionChanged(int row) {
    // The store must come before currentMobile changes, otherwise the old form would be written
    // into the newly picked mobile.
    storePendingEdits();
    // A row of -1 or one past the end, for example from an emptied list, leaves no mobile current.
    if (row < 0 || static_cast<std::size_t>(row) >= model_.mobiles.size()) {
        model_.currentMobile = -1;
        clearForm();
        setEditingEnabled(false);
        return;
    }
    model_.currentMobile = row;
    showMobile(row);
    setEditingEnabled(true);
}

void MobilePanel::selectRecord(int index) {
    // An index out of range is ignored rather than clearing the form.
    if (index >= 0 && static_cast<std::size_t>(index) < model_.mobiles.size())
        select(index);
}

void MobilePanel::select(int index) {
    column_->pickRecord(index);
}

void MobilePanel::add(bool thenEdit) {
    const std::string typed = modelText(vnum_->text());
    // edit returns the helper's outcome, so the status and index below come from the recorded add.
    const MobileAddOutcome outcome = document().edit(tr("Add mobile"), [&](EditRecorder& recorder) {
        return recorded::addMobile(recorder, typed);
    });
    switch (outcome.status) {
    case MobileAddStatus::EmptyVnum:
        interaction().message(tr("Please enter a mob vnum"), tr("No Number"));
        return;
    case MobileAddStatus::Exists: {
        interaction().message(tr("Mob exists"), tr("Mob exists"));
        // As in the room panel: the builder wants to edit that mobile now.
        if (thenEdit && outcome.index >= 0)
            select(outcome.index);
        return;
    }
    case MobileAddStatus::Added:
        break;
    }
    // The typed vnum is cleared only after a successful add, so a refused entry can be corrected
    // in place.
    vnum_->clear();
    if (thenEdit)
        select(outcome.index);
}

void MobilePanel::removeCurrent() {
    const int index = model_.currentMobile;
    // Done means the shell has already removed the mobile. Plain means the panel removes it here,
    // and a status other than Removed leaves the form as it is.
    switch (shell().removeRecordInUse(VnumKind::Mobile, index)) {
    case Shell::Removal::Cancelled:
        return;
    case Shell::Removal::Done:
        break;
    case Shell::Removal::Plain:
        if (document().edit(tr("Remove mobile"), [&](EditRecorder& recorder) {
                return recorded::removeMobile(recorder, index);
            }) != MobileRemoveStatus::Removed)
            return;
        break;
    }
    // After any completed removal the column's mark is set to -1 and the form is cleared and
    // disabled.
    column_->markRecord(-1);
    clearForm();
    setEditingEnabled(false);
}

void MobilePanel::copyCurrent() {
    if (model_.currentMobile < 0)
        return;
    // Stored before the dialog opens, so the copy includes what is typed in the form.
    storePendingEdits();
    // The index is fixed now, and the callback captures it and `this` by reference. That is only
    // sound because the dialog runs and closes inside this function.
    const int index = model_.currentMobile;
    const auto copy = [&](std::string_view vnum) {
        return document().edit(tr("Copy mobile"), [&](EditRecorder& recorder) {
            return recorded::copyMobile(recorder, index, vnum);
        });
    };
    CopyMobDialog dialog(copy, interaction(), shell().dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The column is marked with whatever currentMobile holds once the copy has been made.
    column_->markRecord(model_.currentMobile);
}

void MobilePanel::editSpawn() {
    if (model_.currentMobile < 0)
        return;
    // The form is stored first as its own edit, so the spawn dialog visits a mobile that already
    // holds the typed values.
    storePendingEdits();
    document().edit(tr("Spawn settings"), [&](EditRecorder& recorder) {
        recorded::visitMobile(recorder, model_.currentMobile, [&](Mobile& mobile) {
            SpawnSettingsDialog dialog(mobile, shell().dialogParent());
            dialog.exec();
        });
    });
}

} // namespace area
