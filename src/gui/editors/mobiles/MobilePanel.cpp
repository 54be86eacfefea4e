#include "gui/editors/mobiles/MobilePanel.h"

#include "core/Session.h"
#include "core/tools/DescriptionFormatter.h"
#include "gui/app/FieldText.h"
#include "gui/app/Interaction.h"
#include "gui/editors/mobiles/CopyMobDialog.h"
#include "gui/editors/mobiles/SpawnSettingsDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace area {

namespace {

std::vector<int> selectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            rows.push_back(row);
    }
    return rows;
}

void selectRows(QListWidget* list, const std::vector<int>& rows) {
    list->clearSelection();
    for (int row : rows) {
        if (row >= 0 && row < list->count())
            list->item(row)->setSelected(true);
    }
    list->scrollToTop();
}

} // namespace

MobilePanel::MobilePanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Mobiles, parent), model_(shell.session().model) {
    buildControls();
    fillChoices();
    fillMobileList();
    model_.currentMobile = -1;
    setEditingEnabled(false);
}

MobilePanel::~MobilePanel() = default;

void MobilePanel::fillMobileList() {
    filling_ = true;
    list_->clear();
    for (const Mobile& m : model_.mobiles)
        list_->addItem(fieldText(m.vnum));
    filling_ = false;
}

void MobilePanel::setEditingEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             remove_, copy_, spawn_, keywords_, shortDescription_, longDescription_, description_,
             format2_, format1_, act_, affect_, alignment_, level_, race_, class_, sex_,
             legendTeam_, special_})
        w->setEnabled(enabled);
}

void MobilePanel::storePendingEdits() {
    if (model_.currentMobile < 0)
        return;
    storeMobile(model_, model_.currentMobile, readForm());
}

MobileForm MobilePanel::readForm() const {
    MobileForm form;
    form.keywords = modelText(keywords_->text());
    form.shortDescription = modelText(shortDescription_->text());
    form.longDescription = modelText(longDescription_->text());
    form.description = modelText(description_->toPlainText());
    form.alignment = modelText(alignment_->text());
    form.level = modelText(level_->text());
    form.actPositions = selectedRows(act_);
    form.affectPositions = selectedRows(affect_);
    form.race = race_->currentIndex();
    form.class_ = class_->currentIndex();
    form.sex = sex_->currentIndex();
    form.legendTeam = legendTeamOffered_ ? legendTeam_->currentIndex() : -1;
    form.special = special_->currentIndex();
    return form;
}

void MobilePanel::showMobile(int index) {
    const MobileForm form = mobileForm(model_, index);
    keywords_->setText(fieldText(form.keywords));
    shortDescription_->setText(fieldText(form.shortDescription));
    longDescription_->setText(fieldText(form.longDescription));
    description_->setPlainText(fieldText(form.description));
    alignment_->setText(fieldText(form.alignment));
    level_->setText(fieldText(form.level));
    selectRows(act_, form.actPositions);
    selectRows(affect_, form.affectPositions);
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
    for (QComboBox* combo : {race_, class_, sex_, legendTeam_, special_})
        combo->setCurrentIndex(-1);
}

void MobilePanel::selectionChanged(int row) {
    if (filling_)
        return;
    storePendingEdits();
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
    if (index >= 0 && index < list_->count())
        select(index);
}

void MobilePanel::select(int index) {
    list_->setCurrentRow(index);
    list_->scrollToItem(list_->item(index));
}

void MobilePanel::add(bool thenEdit) {
    const MobileAddOutcome outcome = addMobile(model_, modelText(vnum_->text()));
    switch (outcome.result) {
    case MobileAddResult::EmptyVnum:
        interaction().message(tr("Please enter a mob vnum"), tr("No Number"));
        return;
    case MobileAddResult::Exists:
        interaction().message(tr("Mob exists"), tr("Mob exists"));
        return;
    case MobileAddResult::Added:
        break;
    }
    filling_ = true;
    list_->insertItem(outcome.index,
                      fieldText(model_.mobiles[static_cast<std::size_t>(outcome.index)].vnum));
    filling_ = false;
    vnum_->clear();
    if (thenEdit)
        select(outcome.index);
}

void MobilePanel::removeCurrent() {
    const int index = model_.currentMobile;
    if (removeMobile(model_, index) != MobileRemoveResult::Removed)
        return;
    filling_ = true;
    delete list_->takeItem(index);
    list_->setCurrentRow(-1);
    list_->clearSelection();
    filling_ = false;
    clearForm();
    setEditingEnabled(false);
}

void MobilePanel::copyCurrent() {
    if (model_.currentMobile < 0)
        return;
    storePendingEdits();
    CopyMobDialog dialog(model_, model_.currentMobile, interaction(), shell().dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int index = dialog.copiedIndex();
    filling_ = true;
    list_->insertItem(index, fieldText(model_.mobiles[static_cast<std::size_t>(index)].vnum));
    list_->setCurrentRow(model_.currentMobile);
    filling_ = false;
}

void MobilePanel::editSpawn() {
    if (model_.currentMobile < 0)
        return;
    storePendingEdits();
    SpawnSettingsDialog dialog(model_.mobiles[static_cast<std::size_t>(model_.currentMobile)],
                               shell().dialogParent());
    dialog.exec();
}

void MobilePanel::formatFullDescription(int spacing) {
    const std::string text = modelText(description_->toPlainText());
    description_->setPlainText(fieldText(formatDescription(text, spacing)));
}

} // namespace area
