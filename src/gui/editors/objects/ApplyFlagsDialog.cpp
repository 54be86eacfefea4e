/*
 * Runs the "Apply flags" dialog on an ApplyEditor that wraps the object's applies. The editor
 * holds the list texts, the selected row and whether its last store refused a value; the widgets
 * only mirror it. Picking a row passes the field's current text to editor_.select and shows the
 * value that select returns. Changing the drop-down or pressing OK stores the field through
 * storeField. After each store, refusedNumber reports a refusal. fillList rebuilds the list with
 * its signals blocked, so a rebuild is never taken for a pick.
 */
#include "gui/editors/objects/ApplyFlagsDialog.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace area {

ApplyFlagsDialog::ApplyFlagsDialog(std::vector<Apply>& applies, bool immortalMode, QWidget* parent,
                                   Interaction* interaction)
    : QDialog(parent), editor_(applies, immortalMode), interaction_(interaction) {
    setObjectName("applyFlagsDialog");
    setWindowTitle(tr("Apply flags"));
    location_ = new ChoiceBox(tr("Apply &flag:"), this);
    location_->setObjectName("applyLocationCombo");
    for (const std::string& name : editor_.locationChoices())
        location_->addItem(fieldText(name));
    // Index -1 starts the drop-down with no location chosen.
    location_->setCurrentIndex(-1);
    auto* add = new QPushButton(tr("&Add"), this);
    add->setObjectName("addApplyButton");
    // Without auto-default, Return does not press Add; Return in the drop-down is handled by
    // addOnReturn instead.
    add->setAutoDefault(false);
    list_ = new QListWidget(this);
    list_->setObjectName("applyList");
    value_ = new QLineEdit(this);
    value_->setObjectName("applyValueEdit");
    makeNumberField(value_, NumberTyping::Checked);
    auto* valueLabel = new QLabel(tr("&Value:"), this);
    valueLabel->setBuddy(value_);
    remove_ = new QPushButton(tr("&Remove"), this);
    remove_->setObjectName("removeApplyButton");
    // Remove is kept off auto-default for the same reason as Add.
    remove_->setAutoDefault(false);
    auto* buttons = new OkCancelRow(this, "applyOk", "applyCancel");

    auto* grid = new QGridLayout(this);
    grid->addWidget(location_->label(), 0, 0);
    grid->addWidget(location_, 1, 0);
    grid->addWidget(add, 1, 1);
    // The list spans both grid columns; the label, combo and value field stay in column 0, and
    // their buttons sit in column 1.
    grid->addWidget(list_, 2, 0, 1, 2);
    grid->addWidget(valueLabel, 3, 0);
    grid->addWidget(value_, 4, 0);
    grid->addWidget(remove_, 4, 1);
    grid->addWidget(buttons, 5, 0, 1, 2);

    connect(add, &QPushButton::clicked, this, &ApplyFlagsDialog::addApply);
    addOnReturn(*location_, [this] { addApply(); });
    connect(list_, &QListWidget::currentRowChanged, this, &ApplyFlagsDialog::applyPicked);
    // The selected row is read through a lambda, so keepRowOnShow gets the editor's value at the
    // moment it asks, not the value at construction.
    keepRowOnShow(*list_, [this] { return editor_.selected(); });
    connect(location_, &QComboBox::currentIndexChanged, this, &ApplyFlagsDialog::locationChanged);
    connect(remove_, &QPushButton::clicked, this, &ApplyFlagsDialog::removeApply);
    fillList();
    // Until a row is picked, the value field and Remove stay disabled and the field stays empty.
    setValueEnabled(false);
}

void ApplyFlagsDialog::fillList() {
    // Without the blocker, clear and setCurrentRow would emit currentRowChanged and run
    // applyPicked, passing the field's text to editor_.select again; the blocker lasts until the
    // method returns.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& name : editor_.listTexts())
        list_->addItem(fieldText(name));
    // A selected value of -1 leaves the list with no current row.
    list_->setCurrentRow(editor_.selected());
}

void ApplyFlagsDialog::setValueEnabled(bool enabled) {
    value_->setEnabled(enabled);
    remove_->setEnabled(enabled);
    // Clearing on disable keeps a stale value from being shown, or from being stored on the next
    // pick.
    if (!enabled)
        value_->clear();
}

void ApplyFlagsDialog::addApply() {
    // When the editor adds nothing, the list and the drop-down stay as they are.
    if (!editor_.add(location_->currentIndex()))
        return;
    fillList();
    // Blocking the drop-down keeps the reset to -1 from running locationChanged and storing the
    // field again.
    const QSignalBlocker quiet(location_);
    location_->setCurrentIndex(-1);
}

void ApplyFlagsDialog::applyPicked(int row) {
    if (row < 0)
        return;
    // The field's old text goes to the editor with the newly picked row, and the returned value
    // for that row fills the field; only then is a refusal of the old text reported.
    value_->setText(fieldText(editor_.select(row, modelText(value_->text()))));
    refusedNumber();
    setValueEnabled(true);
}

void ApplyFlagsDialog::locationChanged() {
    // With no apply selected, the field has no apply to go to.
    if (editor_.selected() >= 0) {
        editor_.storeField(modelText(value_->text()));
        refusedNumber();
    }
}

bool ApplyFlagsDialog::refusedNumber() {
    if (!editor_.refusedNumber())
        return false;
    // The method returns true even without an interaction, so accept still keeps the dialog open.
    if (interaction_)
        interaction_->message(tr("Value takes a number; the value typed there was not stored"),
                              tr("Not a number"));
    return true;
}

void ApplyFlagsDialog::removeApply() {
    if (!editor_.remove())
        return;
    fillList();
    // After a removal nothing is selected, so the field is disabled and cleared.
    setValueEnabled(false);
}

// reject is not overridden, so Cancel drops only the field's text that was not yet stored.
void ApplyFlagsDialog::accept() {
    if (editor_.selected() >= 0) {
        editor_.storeField(modelText(value_->text()));
        if (refusedNumber())
            return; // stays open on the field
    }
    QDialog::accept();
}

} // namespace area
