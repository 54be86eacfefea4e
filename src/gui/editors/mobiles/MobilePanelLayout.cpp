#include "core/Session.h"
#include "core/Settings.h"
#include "core/model/SpecialProcedures.h"
#include "core/model/Vocabulary.h"
#include "gui/app/ControlHelpers.h"
#include "gui/editors/mobiles/MobilePanel.h"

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
#include <QSplitter>
#include <QVBoxLayout>

// The mobile panel's controls, their layout and wiring; what they do is in MobilePanel.cpp.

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

} // namespace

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
    for (QWidget* w : std::initializer_list<QWidget*>{keywords_, shortDescription_,
                                                      longDescription_, description_})
        setFixedFont(w);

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
    legendTeamLabel_ = new QLabel(tr("Legend t&eam:"), this);
    legendTeam_ = named(new QComboBox(this), "legendTeamCombo");
    special_ = named(new QComboBox(this), "specialCombo");
    for (QComboBox* combo : {race_, class_, sex_, legendTeam_, special_})
        combo->setMaxVisibleItems(20);

    // Left: choosing and managing mobiles.
    auto* vnumLabel = new QLabel(tr("Enter &Mob Vnum:"), this);
    vnumLabel->setBuddy(vnum_);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addEdit_);
    addRow->addWidget(add_);
    auto* manageRow = new QHBoxLayout;
    manageRow->addWidget(remove_);
    manageRow->addWidget(copy_);
    manageRow->addWidget(spawn_);
    auto* leftColumn = new QWidget(this);
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(vnumLabel);
    left->addWidget(vnum_);
    left->addLayout(addRow);
    left->addWidget(list_, 1);
    left->addLayout(manageRow);

    // Right: the selected mobile.
    auto* texts = new QFormLayout;
    texts->addRow(tr("&Keywords:"), keywords_);
    texts->addRow(tr("S&hort description:"), shortDescription_);
    texts->addRow(tr("&Long description:"), longDescription_);
    auto* formatRow = new QHBoxLayout;
    formatRow->addStretch(1);
    formatRow->addWidget(format2_);
    formatRow->addWidget(format1_);
    auto* descriptionBox = new QVBoxLayout;
    descriptionBox->addWidget(description_, 1);
    descriptionBox->addLayout(formatRow);
    auto* descriptionLabel = new QLabel(tr("F&ull description:"), this);
    descriptionLabel->setBuddy(description_);
    texts->addRow(descriptionLabel, descriptionBox);

    auto* choices = new QFormLayout;
    choices->addRow(tr("Alig&nment:"), alignment_);
    choices->addRow(tr("Le&vel:"), level_);
    choices->addRow(tr("&Race:"), race_);
    choices->addRow(tr("Cla&ss:"), class_);
    choices->addRow(tr("Se&x:"), sex_);
    choices->addRow(legendTeamLabel_, legendTeam_);
    choices->addRow(tr("S&pecial:"), special_);

    auto* flags = new QGridLayout;
    auto* actLabel = new QLabel(tr("A&ct Flags:"), this);
    actLabel->setBuddy(act_);
    auto* affectLabel = new QLabel(tr("Affects Fla&gs:"), this);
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

    auto* rightColumn = new QWidget(this);
    auto* right = new QVBoxLayout(rightColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(texts, 1);
    right->addLayout(flags, 2);

    // As in the room panel: the list can be widened for long vnums, the form takes the rest.
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(leftColumn);
    splitter->addWidget(rightColumn);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({200, 800});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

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

} // namespace area
