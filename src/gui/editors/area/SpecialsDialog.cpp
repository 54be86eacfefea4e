/*
 * Lists the area's mobiles that have a special procedure, and shows the procedure of the selected
 * one. A SpecialsEditor over model.specials owns the records and the selection. The procedure is
 * the current row of procedures_, whose rows follow kSpecialProcedureNames, and chosenProcedure()
 * reads it back. On each pick, add and close, the procedure shown is handed to the editor before
 * showSelected() repaints from it. Choosing a mob in the box only shows that mob's short
 * description.
 */
#include "gui/editors/area/SpecialsDialog.h"

#include "core/model/SpecialProcedures.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DialogButton.h"
#include "gui/widgets/OkCancelRow.h"
#include "gui/widgets/ReturnAdds.h"
#include "gui/widgets/RowOnShow.h"
#include "gui/widgets/VocabularyText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

SpecialsDialog::SpecialsDialog(AreaModel& model, Interaction& interaction, QWidget* parent)
    : QDialog(parent), model_(model), editor_(model.specials), interaction_(interaction) {
    setObjectName("specialsDialog");
    setWindowTitle(tr("Specials"));
    mob_ = new ChoiceBox(tr("&Mob:"), this);
    mob_->setObjectName("mobCombo");
    for (const Mobile& mobile : model_.mobiles)
        mob_->addItem(fieldText(mobile.vnum));
    // Index -1 leaves no mob chosen, and mobChosen is connected only later, so the description
    // label starts empty.
    mob_->setCurrentIndex(-1);
    mobDescription_ = new QLabel(this);
    mobDescription_->setObjectName("mobDescriptionLabel");
    auto* addEdit = dialogButton(tr("Add/edit"), "addEditButton", this);
    list_ = new QListWidget(this);
    list_->setObjectName("specialList");
    remove_ = dialogButton(tr("Remove"), "removeButton", this);
    procedures_ = new QListWidget(this);
    procedures_->setObjectName("procedureList");
    // Each row's index here equals its index in kSpecialProcedureNames, and that index is what the
    // editor receives.
    for (std::string_view name : kSpecialProcedureNames)
        procedures_->addItem(vocabularyText(name));

    auto* left = new QVBoxLayout;
    left->addWidget(mob_->label());
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(mob_, 1);
    addRow->addWidget(addEdit);
    left->addLayout(addRow);
    left->addWidget(mobDescription_);
    left->addWidget(list_, 1);
    left->addWidget(remove_);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(procedures_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(new OkCancelRow(this, "okButton", "cancelButton"));
    resize(520, 460);

    // Connected after the box is filled, so filling it does not trigger mobChosen.
    connect(mob_, &QComboBox::currentIndexChanged, this, &SpecialsDialog::mobChosen);
    connect(addEdit, &QPushButton::clicked, this, &SpecialsDialog::add);
    addOnReturn(*mob_, [this] { this->add(); });
    connect(list_, &QListWidget::currentRowChanged, this, &SpecialsDialog::specialPicked);
    keepRowOnShow(*list_, [this] { return editor_.selected(); });
    connect(remove_, &QPushButton::clicked, this, &SpecialsDialog::removeSpecial);

    fillList();
    showSelected();
}

int SpecialsDialog::chosenProcedure() const {
    const QListWidgetItem* item = procedures_->currentItem();
    // An item can be current without being selected, for example after clearSelection(). In that
    // case the answer is -1, so a current row the user did not see as chosen is never handed to
    // the editor.
    return item && item->isSelected() ? procedures_->row(item) : -1;
}

void SpecialsDialog::mobChosen(int index) {
    // Box rows match model_.mobiles by index, because the box was filled in that order. The -1
    // sent when the box is reset clears the label.
    if (index < 0 || index >= static_cast<int>(model_.mobiles.size())) {
        mobDescription_->clear();
        return;
    }
    mobDescription_->setText(
        fieldText(model_.mobiles[static_cast<std::size_t>(index)].shortDescription));
}

void SpecialsDialog::fillList() {
    // Blocked so that refilling the list does not emit currentRowChanged and run specialPicked
    // with a half-repainted form.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const Special& special : editor_.specials())
        list_->addItem(fieldText(special.mobVnum));
    list_->setCurrentRow(editor_.selected());
}

void SpecialsDialog::showSelected() {
    const int procedure = editor_.selectedProcedure();
    procedures_->clearSelection();
    // The current row is reset first, so a selection with no procedure (-1) leaves no current item
    // and chosenProcedure() then returns -1.
    procedures_->setCurrentRow(-1);
    if (procedure >= 0) {
        // In the list's single-selection mode this also selects the row, which lets
        // chosenProcedure() read it back.
        procedures_->setCurrentRow(procedure);
        procedures_->scrollToItem(procedures_->item(procedure));
    }
    const bool any = editor_.selected() >= 0;
    remove_->setEnabled(any);
    procedures_->setEnabled(any);
}

void SpecialsDialog::add() {
    const std::string mob =
        mob_->currentIndex() < 0 ? std::string() : modelText(mob_->currentText());
    // A new special takes whatever procedure is currently highlighted, and -1 when none is.
    const SpecialAddOutcome outcome = editor_.add(mob, chosenProcedure());
    switch (outcome.status) {
    case SpecialAddStatus::NoMob:
        interaction_.message(tr("Please select a mob"), tr("No mob selected"));
        return;
    case SpecialAddStatus::Exists:
        interaction_.message(tr("Special already exists"), tr("Special exists"));
        return;
    case SpecialAddStatus::Added:
        break;
    }
    // Resetting the box also emits currentIndexChanged with -1, which clears the description
    // label.
    mob_->setCurrentIndex(-1);
    fillList();
    showSelected();
}

void SpecialsDialog::specialPicked(int row) {
    // The procedure still shown belongs to the old row and is stored there before showSelected()
    // shows the new row's procedure.
    editor_.select(row, chosenProcedure());
    showSelected();
}

void SpecialsDialog::removeSpecial() {
    if (!editor_.remove())
        return;
    // The choice goes with its label: a vnum left in the box would be added by the next "Add".
    mob_->setCurrentIndex(-1);
    mobDescription_->clear();
    fillList();
    showSelected();
}

void SpecialsDialog::accept() {
    // "OK" passes the procedure shown, whereas reject passes -1 in its place.
    editor_.finish(chosenProcedure());
    QDialog::accept();
}

void SpecialsDialog::reject() {
    editor_.finish(-1);
    QDialog::reject();
}

} // namespace area
