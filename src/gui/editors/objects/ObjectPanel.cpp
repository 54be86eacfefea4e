/*
 * Behaviour of the Objects panel. The form is read into an ObjectForm and written through
 * document().edit with recorded:: operations, so each change becomes one named edit.
 * model_.currentObject holds the index of the object the form shows, or -1 when none is shown;
 * storePendingEdits writes to that index, so it runs before the index changes and before each
 * dialog opens. Numbers the core refuses come back as a field name and are reported by
 * showNotANumber. A removal first asks the shell, which may handle a record still in use.
 */
#include "gui/editors/objects/ObjectPanel.h"

#include "core/Session.h"
#include "core/Settings.h"
#include "core/editing/RecordedEdits.h"
#include "gui/base/Document.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/base/Shell.h"
#include "gui/editors/objects/ApplyFlagsDialog.h"
#include "gui/editors/objects/ArmorDialog.h"
#include "gui/editors/objects/ObjectValuesDialog.h"
#include "gui/editors/rooms/ExtraDescriptionsDialog.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagList.h"
#include "gui/widgets/VnumListColumn.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace area {

ObjectPanel::ObjectPanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Objects, parent), model_(shell.session().model) {
    // The controls start empty and disabled until a record is selected.
    buildControls();
    clearForm();
    setEditingEnabled(false);
    // An object already current (after an undo) is shown again; the shell's switch leaves none.
    const int current = model_.currentObject;
    // storePendingEdits writes the form into currentObject, so resetting it here keeps the freshly
    // cleared form from being written over that object during the select below.
    model_.currentObject = -1;
    if (current >= 0 && static_cast<std::size_t>(current) < model_.objects.size())
        select(current);
}

ObjectPanel::~ObjectPanel() = default;

bool ObjectPanel::immortalMode() const {
    return isImmortalMode(session().settings);
}

void ObjectPanel::setEditingEnabled(bool enabled) {
    // The column's vnum field and add buttons are not in this list, so objects can still be added
    // while nothing is selected.
    for (QWidget* w : std::initializer_list<QWidget*>{
             remove_, editType_, applies_, extras_, keywords_, shortDescription_, longDescription_,
             actionDescription_, weight_, worth_, quality_, itemType_, extraFlags_, wearFlags_})
        w->setEnabled(enabled);
}

void ObjectPanel::storePendingEdits() {
    if (model_.currentObject < 0)
        return;
    const ObjectForm form = readForm();
    std::string refused;
    // edit runs the lambda as one edit titled "Edit object" and returns its status; on a refusal,
    // refused receives the name of the field whose text was not a number.
    const ObjectStoreStatus result =
        document().edit(tr("Edit object"), [&](EditRecorder& recorder) {
            return recorded::storeObject(recorder, model_.currentObject, form, &refused);
        });
    if (result == ObjectStoreStatus::NotANumber)
        showNotANumber(refused);
}

void ObjectPanel::showNotANumber(const std::string& field) {
    // An empty field name reads as "Value"; a field named "Weight" gives "Weight takes a number;
    // the value typed there was not stored".
    interaction().message(tr("%1 takes a number; the value typed there was not stored")
                              .arg(field.empty() ? tr("Value") : fieldText(field)),
                          tr("Not a number"));
}

ObjectForm ObjectPanel::readForm() const {
    ObjectForm form;
    form.keywords = modelText(keywords_->text());
    form.shortDescription = modelText(shortDescription_->text());
    form.longDescription = modelText(longDescription_->text());
    form.actionDescription = actionDescription_->modelText();
    form.weight = modelText(weight_->text());
    form.worth = modelText(worth_->text());
    form.quality = modelText(quality_->text());
    // The item type goes in as the combo index, -1 when none is chosen.
    form.itemType = itemType_->currentIndex();
    form.extraPositions = extraFlags_->selectedPositions();
    form.wearPositions = wearFlags_->selectedPositions();
    return form;
}

void ObjectPanel::showObject(int index) {
    // The same form type read back out of the model, control for control as in readForm.
    const ObjectForm form = objectForm(model_, index);
    keywords_->setText(fieldText(form.keywords));
    shortDescription_->setText(fieldText(form.shortDescription));
    longDescription_->setText(fieldText(form.longDescription));
    actionDescription_->showText(form.actionDescription);
    weight_->setText(fieldText(form.weight));
    worth_->setText(fieldText(form.worth));
    quality_->setText(fieldText(form.quality));
    itemType_->setCurrentIndex(form.itemType);
    extraFlags_->showPositions(form.extraPositions);
    wearFlags_->showPositions(form.wearPositions);
}

void ObjectPanel::clearForm() {
    for (QLineEdit* edit :
         {keywords_, shortDescription_, longDescription_, weight_, worth_, quality_})
        edit->clear();
    actionDescription_->clear();
    itemType_->setCurrentIndex(-1);
    extraFlags_->clearSelection();
    wearFlags_->clearSelection();
}

void ObjectPanel::selectionChanged(int row) {
    // Storing comes first, while currentObject still names the object being left, so its edits are
    // not lost.
    storePendingEdits();
    // A row outside the list, such as -1, clears and disables the form.
    if (row < 0 || static_cast<std::size_t>(row) >= model_.objects.size()) {
        model_.currentObject = -1;
        clearForm();
        setEditingEnabled(false);
        return;
    }
    model_.currentObject = row;
    showObject(row);
    setEditingEnabled(true);
}

void ObjectPanel::selectRecord(int index) {
    // An index outside the objects is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < model_.objects.size())
        select(index);
}

void ObjectPanel::select(int index) {
    // The pick goes through the column, which updates the list and reports the change back to
    // selectionChanged.
    column_->pickRecord(index);
}

void ObjectPanel::add(bool thenEdit) {
    const std::string typed = modelText(vnum_->text());
    const ObjectAddOutcome outcome = document().edit(tr("Add object"), [&](EditRecorder& recorder) {
        return recorded::addObject(recorder, typed);
    });
    switch (outcome.status) {
    case ObjectAddStatus::EmptyVnum:
        // An empty vnum adds nothing and leaves the field as typed.
        interaction().message(tr("Please enter a object vnum"), tr("No Number"));
        return;
    case ObjectAddStatus::Exists:
        interaction().message(tr("Object exists"), tr("Object exists"));
        // As in the room and mobile panels: the builder wants to edit that object now.
        if (thenEdit)
            if (const int existing = findObject(model_, typed); existing >= 0)
                select(existing);
        return;
    case ObjectAddStatus::Added:
        break;
    }
    // Ready for the next object of a run.
    vnum_->setText(fieldText(nextObjectVnum(typed)));
    if (thenEdit)
        select(outcome.index);
}

void ObjectPanel::removeCurrent() {
    const int index = model_.currentObject;
    // Cancelled leaves everything as it is. Done means the shell has already removed the object.
    // Plain means the panel removes it itself, and stops if the core does not report Removed.
    switch (shell().removeRecordInUse(VnumKind::Object, index)) {
    case Shell::Removal::Cancelled:
        return;
    case Shell::Removal::Done:
        break;
    case Shell::Removal::Plain:
        if (document().edit(tr("Remove object"), [&](EditRecorder& recorder) {
                return recorded::removeObject(recorder, index);
            }) != ObjectRemoveStatus::Removed)
            return;
        break;
    }
    // The list is left with no marked row, and the form is cleared and disabled directly.
    column_->markRecord(-1);
    clearForm();
    setEditingEnabled(false);
}

void ObjectPanel::editExtraDescriptions() {
    if (model_.currentObject < 0)
        return;
    storePendingEdits();
    // Additions and removals take effect while the dialog is open: the whole visit is one edit.
    document().edit(tr("Extra descriptions"), [&](EditRecorder& recorder) {
        // visitObject hands the dialog the object itself, so the dialog's changes land in the
        // model within this edit.
        recorded::visitObject(recorder, model_.currentObject, [&](Object& object) {
            ExtraDescriptionsDialog dialog(object.extraDescriptions, interaction(),
                                           shell().dialogParent(),
                                           ExtraDescriptionsDialog::Variant::Object);
            dialog.exec();
        });
    });
}

void ObjectPanel::editApplies() {
    if (model_.currentObject < 0)
        return;
    storePendingEdits();
    document().edit(tr("Apply flags"), [&](EditRecorder& recorder) {
        recorded::visitObject(recorder, model_.currentObject, [&](Object& object) {
            // The applies dialog also gets the immortal mode and the interaction, which it uses to
            // report refused modifiers.
            ApplyFlagsDialog dialog(object.applies, immortalMode(), shell().dialogParent(),
                                    &interaction());
            dialog.exec();
        });
    });
}

void ObjectPanel::editType() {
    if (model_.currentObject < 0)
        return;
    storePendingEdits();
    const int index = model_.currentObject;
    // The layout's rule decides the path. Nothing opens no dialog. NoEditRequired shows the
    // layout's text and stores empty states. ArmorChoice asks which follow-on layout to use.
    // Values and Ticket go straight to the values dialog.
    ValueLayout layout = objectValueLayout(model_, index, immortalMode());
    switch (layout.rule) {
    case ValueRule::Nothing:
        return;
    case ValueRule::NoEditRequired:
        interaction().message(fieldText(layout.text), fieldText(layout.caption));
        storeTypeValues(layout, {});
        return;
    case ValueRule::ArmorChoice: {
        ArmorDialog armor(layout, shell().dialogParent());
        // Cancel, or an accept without a choice, ends the edit with nothing stored.
        if (armor.exec() != QDialog::Accepted || !armor.choice())
            return;
        layout = armorFollowOnLayout(*armor.choice());
        break;
    }
    case ValueRule::Values:
    case ValueRule::Ticket:
        break;
    }
    // The values dialog starts from the object's current values at the index read above.
    ObjectValuesDialog dialog(layout, model_.objects[static_cast<std::size_t>(index)].values,
                              shell().dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog's own layout is stored with its states, not the local one passed in.
    storeTypeValues(dialog.layout(), dialog.states());
}

void ObjectPanel::storeTypeValues(const ValueLayout& layout, const ValueStates& states) {
    const int index = model_.currentObject;
    std::string refused;
    const ObjectValuesStatus result = document().edit(tr("Edit type"), [&](EditRecorder& recorder) {
        return recorded::storeObjectValues(recorder, index, layout, states, &refused);
    });
    if (result == ObjectValuesStatus::NotANumber) {
        // Trailing colons from the caption are dropped, so a refused "Value 1:" is reported as
        // "Value 1 takes a number".
        while (refused.ends_with(':'))
            refused.pop_back();
        showNotANumber(refused);
    }
}

} // namespace area
