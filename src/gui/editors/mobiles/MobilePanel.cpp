#include "gui/editors/mobiles/MobilePanel.h"

#include "core/Session.h"
#include "core/Settings.h"
#include "core/model/SpecialProcedures.h"
#include "core/model/Vocabulary.h"
#include "core/tools/DescriptionFormatter.h"
#include "gui/app/ControlHelpers.h"
#include "gui/app/Interaction.h"
#include "gui/editors/mobiles/CopyMobDialog.h"
#include "gui/editors/mobiles/MobileText.h"
#include "gui/editors/mobiles/SpawnSettingsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace area {

namespace {

QString nameText(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList names(std::span<const FlagEntry> list) {
    QStringList out;
    for (const auto& entry : list)
        out << nameText(entry.name);
    return out;
}

QStringList names(std::span<const EnumEntry> list) {
    QStringList out;
    for (const auto& entry : list)
        out << nameText(entry.name);
    return out;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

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

void MobilePanel::buildControls() {
    vnum_ = named(new QLineEdit(this), "vnumEdit");
    vnum_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), vnum_));
    addEdit_ = button(tr("Add/edit"), "addEditButton", this);
    add_ = button(tr("Add"), "addButton", this);
    list_ = named(new QListWidget(this), "mobileList");
    remove_ = button(tr("Remove"), "removeButton", this);
    copy_ = button(tr("Copy"), "copyButton", this);
    spawn_ = button(tr("Spawn"), "spawnButton", this);

    keywords_ = named(new QLineEdit(this), "keywordsEdit");
    shortDescription_ = named(new QLineEdit(this), "shortDescriptionEdit");
    longDescription_ = named(new QLineEdit(this), "longDescriptionEdit");
    description_ = named(new QPlainTextEdit(this), "descriptionEdit");
    description_->setTabChangesFocus(true);
    description_->setLineWrapMode(QPlainTextEdit::NoWrap);
    format2_ = button(tr("Format 2sp"), "format2Button", this);
    format1_ = button(tr("Format 1sp"), "format1Button", this);
    for (QWidget* w :
         {static_cast<QWidget*>(keywords_), static_cast<QWidget*>(shortDescription_),
          static_cast<QWidget*>(longDescription_), static_cast<QWidget*>(description_)})
        w->setFont(fixedFont());

    act_ = named(new QListWidget(this), "actList");
    affect_ = named(new QListWidget(this), "affectList");
    for (QListWidget* flags : {act_, affect_})
        flags->setSelectionMode(QAbstractItemView::MultiSelection);

    auto* number = new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), this);
    alignment_ = named(new QLineEdit(this), "alignmentEdit");
    alignment_->setValidator(number);
    level_ = named(new QLineEdit(this), "levelEdit");
    level_->setValidator(number);
    race_ = named(new QComboBox(this), "raceCombo");
    class_ = named(new QComboBox(this), "classCombo");
    sex_ = named(new QComboBox(this), "sexCombo");
    legendTeamLabel_ = new QLabel(tr("Legend team:"), this);
    legendTeam_ = named(new QComboBox(this), "legendTeamCombo");
    special_ = named(new QComboBox(this), "specialCombo");
    for (QComboBox* combo : {race_, class_, sex_, legendTeam_, special_})
        combo->setMaxVisibleItems(20);

    // Left: choosing and managing mobiles.
    auto* vnumLabel = new QLabel(tr("Enter Mob Vnum:"), this);
    vnumLabel->setBuddy(vnum_);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addEdit_);
    addRow->addWidget(add_);
    auto* manageRow = new QHBoxLayout;
    manageRow->addWidget(remove_);
    manageRow->addWidget(copy_);
    manageRow->addWidget(spawn_);
    auto* leftColumn = new QWidget(this);
    leftColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(vnumLabel);
    left->addWidget(vnum_);
    left->addLayout(addRow);
    left->addWidget(list_, 1);
    left->addLayout(manageRow);

    // Right: the selected mobile.
    auto* texts = new QFormLayout;
    texts->addRow(tr("Keywords:"), keywords_);
    texts->addRow(tr("Short description:"), shortDescription_);
    texts->addRow(tr("Long description:"), longDescription_);
    auto* formatRow = new QHBoxLayout;
    formatRow->addStretch(1);
    formatRow->addWidget(format2_);
    formatRow->addWidget(format1_);
    auto* descriptionBox = new QVBoxLayout;
    descriptionBox->addWidget(description_, 1);
    descriptionBox->addLayout(formatRow);
    texts->addRow(tr("Full description:"), descriptionBox);

    auto* choices = new QFormLayout;
    choices->addRow(tr("Alignment:"), alignment_);
    choices->addRow(tr("Level:"), level_);
    choices->addRow(tr("Race:"), race_);
    choices->addRow(tr("Class:"), class_);
    choices->addRow(tr("Sex:"), sex_);
    choices->addRow(legendTeamLabel_, legendTeam_);
    choices->addRow(tr("Special:"), special_);

    auto* flags = new QGridLayout;
    auto* actLabel = new QLabel(tr("Act Flags:"), this);
    actLabel->setBuddy(act_);
    auto* affectLabel = new QLabel(tr("Affects Flags:"), this);
    affectLabel->setBuddy(affect_);
    flags->addWidget(actLabel, 0, 0);
    flags->addWidget(affectLabel, 0, 1);
    flags->addWidget(act_, 1, 0);
    flags->addWidget(affect_, 1, 1);
    flags->addLayout(choices, 1, 2, Qt::AlignTop);
    flags->setColumnStretch(0, 1);
    flags->setColumnStretch(1, 1);
    flags->setColumnStretch(2, 1);
    flags->setRowStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addLayout(texts, 1);
    right->addLayout(flags, 2);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(leftColumn);
    layout->addLayout(right, 1);

    connect(vnum_, &QLineEdit::returnPressed, this, [this] { add(true); });
    connect(addEdit_, &QPushButton::clicked, this, [this] { add(true); });
    connect(add_, &QPushButton::clicked, this, [this] { add(false); });
    connect(list_, &QListWidget::currentRowChanged, this, &MobilePanel::selectionChanged);
    connect(remove_, &QPushButton::clicked, this, &MobilePanel::removeCurrent);
    connect(copy_, &QPushButton::clicked, this, &MobilePanel::copyCurrent);
    connect(spawn_, &QPushButton::clicked, this, &MobilePanel::editSpawn);
    connect(format2_, &QPushButton::clicked, this, [this] { formatFullDescription(2); });
    connect(format1_, &QPushButton::clicked, this, [this] { formatFullDescription(1); });
}

void MobilePanel::fillChoices() {
    act_->addItems(names(mobileEditorActFlags()));
    affect_->addItems(names(mobileEditorAffectFlags()));
    race_->addItems(names(races()));
    class_->addItems(names(classes()));
    sex_->addItems(names(sexes()));
    legendTeam_->addItems(names(legendTeams()));
    // The flag names are the point of these lists: never cut them off.
    for (QListWidget* flags : {act_, affect_})
        flags->setMinimumWidth(flags->sizeHintForColumn(0) + 2 * flags->frameWidth() +
                               flags->verticalScrollBar()->sizeHint().width());
    special_->addItem(tr("None"));
    for (auto name : kSpecialProcedureNames)
        special_->addItem(nameText(name));

    // Legend teams are for the game's staff.
    legendTeamOffered_ = isImmortalMode(session().settings);
    legendTeamLabel_->setVisible(legendTeamOffered_);
    legendTeam_->setVisible(legendTeamOffered_);
}

void MobilePanel::fillMobileList() {
    filling_ = true;
    list_->clear();
    for (const Mobile& m : model_.mobiles)
        list_->addItem(shownText(m.vnum));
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
    form.keywords = typedText(keywords_->text());
    form.shortDescription = typedText(shortDescription_->text());
    form.longDescription = typedText(longDescription_->text());
    form.description = typedText(description_->toPlainText());
    form.alignment = typedText(alignment_->text());
    form.level = typedText(level_->text());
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
    keywords_->setText(shownText(form.keywords));
    shortDescription_->setText(shownText(form.shortDescription));
    longDescription_->setText(shownText(form.longDescription));
    description_->setPlainText(shownText(form.description));
    alignment_->setText(shownText(form.alignment));
    level_->setText(shownText(form.level));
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

void MobilePanel::select(int index) {
    list_->setCurrentRow(index);
    list_->scrollToItem(list_->item(index));
}

void MobilePanel::add(bool thenEdit) {
    const MobileAddOutcome outcome = addMobile(model_, typedText(vnum_->text()));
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
                      shownText(model_.mobiles[static_cast<std::size_t>(outcome.index)].vnum));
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
    list_->insertItem(index, shownText(model_.mobiles[static_cast<std::size_t>(index)].vnum));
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
    const std::string text = typedText(description_->toPlainText());
    description_->setPlainText(shownText(formatDescription(text, spacing)));
}

} // namespace area
