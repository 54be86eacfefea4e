#include "core/model/Vocabulary.h"
#include "gui/app/ControlHelpers.h"
#include "gui/editors/rooms/DoorsGroup.h"
#include "gui/editors/rooms/RoomPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// The room panel's controls and how they are laid out and wired; what they do is in
// RoomPanel.cpp.

namespace area {

namespace {
QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

void RoomPanel::buildLayout() {
    // Left: the vnum field and the list of rooms.
    auto* left = new QWidget(this);
    vnumField_ = new QLineEdit(QStringLiteral("1000"), left);
    vnumField_->setObjectName("roomVnum");
    vnumField_->setMaxLength(10);
    vnumField_->setToolTip(tr("Vnum of the room to add, or the room a quick exit leads to"));
    addEditButton_ = makeButton(tr("Add/edit"), "addEditRoom", left);
    addButton_ = makeButton(tr("Add"), "addRoom", left);
    roomList_ = new QListWidget(left);
    roomList_->setObjectName("roomList");
    roomList_->setMinimumWidth(110);
    removeButton_ = makeButton(tr("Remove"), "removeRoom", left);

    auto* vnumLabel = new QLabel(tr("&Room"), left);
    vnumLabel->setBuddy(vnumField_);
    auto* vnumRow = new QHBoxLayout;
    vnumRow->addWidget(vnumLabel);
    vnumRow->addWidget(vnumField_, 1);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(addEditButton_);
    addRow->addWidget(addButton_);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(vnumRow);
    leftLayout->addLayout(addRow);
    leftLayout->addWidget(roomList_, 1);
    leftLayout->addWidget(removeButton_);

    // Right: the form of the selected room.
    auto* right = new QWidget(this);
    roomLabel_ = new QLabel(right);
    roomLabel_->setObjectName("roomLabel");
    QFont bold = roomLabel_->font();
    bold.setBold(true);
    roomLabel_->setFont(bold);
    nameField_ = new QLineEdit(right);
    nameField_->setObjectName("roomName");
    descriptionField_ = new QPlainTextEdit(right);
    descriptionField_->setObjectName("roomDescription");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamilies(
        {QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), fixed.family()});
    descriptionField_->setFont(fixed);
    descriptionField_->setTabChangesFocus(true);
    descriptionField_->setMinimumHeight(120);
    format2Button_ = makeButton(tr("Format (2sp)"), "format2sp", right);
    format1Button_ = makeButton(tr("Format (1sp)"), "format1sp", right);
    wrapOnButton_ = makeButton(tr("Wrap on"), "wrapOn", right);
    wrapOffButton_ = makeButton(tr("Wrap off"), "wrapOff", right);
    sectorBox_ = new QComboBox(right);
    sectorBox_->setObjectName("sector");
    for (const EnumEntry& sector : roomEditorSectors())
        sectorBox_->addItem(QString::fromUtf8(sector.name.data(), sector.name.size()));

    auto* nameLabel = new QLabel(tr("&Name"), right);
    nameLabel->setBuddy(nameField_);
    auto* sectorLabel = new QLabel(tr("&Sector"), right);
    sectorLabel->setBuddy(sectorBox_);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("Room:"), right), 0, 0);
    top->addWidget(roomLabel_, 0, 1);
    top->addWidget(sectorLabel, 0, 2, Qt::AlignRight);
    top->addWidget(sectorBox_, 0, 3);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(nameField_, 1, 1, 1, 3);
    top->setColumnStretch(1, 1);

    auto* descriptionLabel = new QLabel(tr("&Description"), right);
    descriptionLabel->setBuddy(descriptionField_);
    auto* textButtons = new QHBoxLayout;
    textButtons->addWidget(descriptionLabel);
    textButtons->addStretch(1);
    textButtons->addWidget(format2Button_);
    textButtons->addWidget(format1Button_);
    textButtons->addWidget(wrapOnButton_);
    textButtons->addWidget(wrapOffButton_);

    auto* flagsGroup = new QGroupBox(tr("Room Flags"), right);
    flagsGroup->setObjectName("roomFlagsGroup");
    auto* flagsGrid = new QGridLayout(flagsGroup);
    flagsGrid->setVerticalSpacing(2);
    const auto flags = roomEditorFlags();
    constexpr int kFlagColumns = 3;
    const int rows = (static_cast<int>(flags.size()) + kFlagColumns - 1) / kFlagColumns;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(flags[i].name.data(), flags[i].name.size()),
                                  flagsGroup);
        box->setObjectName(QString("roomFlag%1").arg(flags[i].bit));
        flagsGrid->addWidget(box, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
        flagBoxes_.push_back(box);
    }

    doors_ = new DoorsGroup(right);
    extrasButton_ = makeButton(tr("Extra descriptions"), "extraDescriptions", right);
    alignmentButton_ = makeButton(tr("Alignment restrictions"), "alignmentRestrictions", right);
    classButton_ = makeButton(tr("Class restrictions"), "classRestrictions", right);
    auto* extras = new QVBoxLayout;
    extras->addWidget(extrasButton_);
    extras->addWidget(alignmentButton_);
    extras->addWidget(classButton_);
    extras->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(flagsGroup, 3);
    auto* doorsAndExtras = new QVBoxLayout;
    doorsAndExtras->addWidget(doors_);
    doorsAndExtras->addLayout(extras);
    bottom->addLayout(doorsAndExtras, 2);

    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(top);
    rightLayout->addLayout(textButtons);
    rightLayout->addWidget(descriptionField_, 1);
    rightLayout->addLayout(bottom);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({150, 650});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // Keyboard: Return in the vnum field is "Add/edit".
    setTabOrder(vnumField_, addEditButton_);
    setTabOrder(addEditButton_, addButton_);
    setTabOrder(addButton_, roomList_);
    setTabOrder(roomList_, removeButton_);
    setTabOrder(removeButton_, nameField_);
    setTabOrder(nameField_, sectorBox_);
    setTabOrder(sectorBox_, descriptionField_);
}

void RoomPanel::connectControls() {
    connect(vnumField_, &QLineEdit::returnPressed, this, &RoomPanel::addAndEdit);
    connect(addEditButton_, &QPushButton::clicked, this, &RoomPanel::addAndEdit);
    connect(addButton_, &QPushButton::clicked, this, [this] {
        storeCurrentRoom(); // the form is shown again below: keep what was typed
        if (addTypedRoom())
            showCurrentRoom(); // the placeholder may have been renamed under the form
    });
    connect(roomList_, &QListWidget::currentRowChanged, this, &RoomPanel::selectRoomRow);
    connect(removeButton_, &QPushButton::clicked, this, &RoomPanel::removeSelectedRoom);
    for (QCheckBox* box : flagBoxes_)
        connect(box, &QCheckBox::clicked, this, &RoomPanel::flagBoxClicked);
    connect(format2Button_, &QPushButton::clicked, this, [this] { formatDescription(2); });
    connect(format1Button_, &QPushButton::clicked, this, [this] { formatDescription(1); });
    connect(wrapOnButton_, &QPushButton::clicked, this, [this] { setWrap(true); });
    connect(wrapOffButton_, &QPushButton::clicked, this, [this] { setWrap(false); });
    connect(doors_->createEditButton(), &QPushButton::clicked, this, &RoomPanel::editDoor);
    connect(doors_->removeButton(), &QPushButton::clicked, this, &RoomPanel::removeDoor);
    connect(doors_->quickExitsButton(), &QPushButton::clicked, this, &RoomPanel::quickExits);
    connect(extrasButton_, &QPushButton::clicked, this, &RoomPanel::editExtraDescriptions);
    connect(alignmentButton_, &QPushButton::clicked, this, &RoomPanel::editAlignmentRestrictions);
    connect(classButton_, &QPushButton::clicked, this, &RoomPanel::editClassRestrictions);
}

} // namespace area
