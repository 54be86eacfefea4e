#include "gui/editors/rooms/RoomPanel.h"

#include "core/editing/DoorEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"
#include "core/tools/DescriptionFormatter.h"
#include "gui/app/ControlHelpers.h"
#include "gui/app/Interaction.h"
#include "gui/editors/rooms/AlignmentRestrictionsDialog.h"
#include "gui/editors/rooms/ClassRestrictionsDialog.h"
#include "gui/editors/rooms/DoorDialog.h"
#include "gui/editors/rooms/DoorsGroup.h"
#include "gui/editors/rooms/ExtraDescriptionsDialog.h"
#include "gui/editors/rooms/FieldText.h"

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

namespace area {

namespace {
const QString kNoDirection = QStringLiteral("Please select a direction");
const QString kNoDirectionCaption = QStringLiteral("No exit selected");
const QString kNoVnum = QStringLiteral("Please enter a room vnum");
const QString kNoVnumCaption = QStringLiteral("No Number");

QPushButton* makeButton(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

RoomPanel::RoomPanel(Shell& shell, QWidget* parent)
    : Panel(shell, PanelKind::Rooms, parent), session_(shell.session()) {
    setObjectName("roomPanel");
    buildLayout();
    connectControls();
    fillList();
    setRoomControlsEnabled(false);
    // Until a room is picked there is nothing to wrap or to pick a direction for; "Remove"
    // later disables the room's controls but leaves these two as they are.
    wrapOnButton_->setEnabled(false);
    doors_->setDirectionsEnabled(false);
    // A room the shell made current (the first one after File > Open) is shown at once: a
    // form left empty would otherwise be stored over it at the next switch.
    if (hasCurrentRoom())
        showCurrentRoom();
    openJumpTarget();
}

RoomPanel::~RoomPanel() = default;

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

void RoomPanel::inform(const QString& text, const QString& caption) {
    interaction().message(text, caption);
}

bool RoomPanel::hasCurrentRoom() const {
    const AreaModel& model = session_.model;
    return model.currentRoom >= 0 && model.currentRoom < static_cast<int>(model.rooms.size());
}

QString RoomPanel::currentVnumText() const {
    const AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return {};
    return fieldText(model.rooms[model.currentRoom].vnum);
}

// The list mirrors the model's order (vnum-text order), so a row is a room index.
void RoomPanel::fillList() {
    const QSignalBlocker block(roomList_);
    roomList_->clear();
    for (const Room& room : session_.model.rooms)
        roomList_->addItem(fieldText(room.vnum));
    roomList_->setCurrentRow(session_.model.currentRoom);
}

void RoomPanel::storeCurrentRoom() {
    const int position = sectorBox_->currentIndex();
    RoomFields fields;
    fields.name = modelText(nameField_->text());
    fields.description = modelText(descriptionField_->toPlainText());
    fields.sector = position < 0 ? -1 : roomEditorSectors()[position].value;
    area::storeCurrentRoom(session_, fields);
}

void RoomPanel::selectRoomRow(int row) {
    storeCurrentRoom();
    AreaModel& model = session_.model;
    if (row < 0 || row >= static_cast<int>(model.rooms.size()))
        return;
    model.currentRoom = row;
    session_.askSaveOnClose = true;
    showCurrentRoom();
}

void RoomPanel::showCurrentRoom() {
    const AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return;
    const Room& room = model.rooms[model.currentRoom];
    {
        const QSignalBlocker block(roomList_);
        roomList_->setCurrentRow(model.currentRoom);
    }
    setRoomControlsEnabled(true);
    roomLabel_->setText(fieldText(room.vnum));
    nameField_->setText(fieldText(room.name));
    descriptionField_->setPlainText(fieldText(room.description));
    const int sector = leadingInt(room.sector);
    sectorBox_->setCurrentIndex(positionOfValue(roomEditorSectors(), sector));
    const auto flags = roomEditorFlags();
    for (std::size_t i = 0; i < flags.size(); ++i)
        flagBoxes_[i]->setChecked(hasBit(room.roomFlagBits, flags[i].bit));
    doors_->showExits(&room);
    refreshExtrasButton();
}

void RoomPanel::refreshExtrasButton() {
    const AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size())) {
        extrasButton_->setText(tr("Extra descriptions"));
        return;
    }
    const auto count = model.rooms[model.currentRoom].extraDescriptions.size();
    extrasButton_->setText(tr("Extra descriptions (%1)").arg(count));
}

void RoomPanel::clearForm() {
    roomLabel_->clear();
    descriptionField_->clear();
    nameField_->clear();
    sectorBox_->setCurrentIndex(0);
    doors_->showExits(nullptr);
    extrasButton_->setText(tr("Extra descriptions"));
}

void RoomPanel::setRoomControlsEnabled(bool enabled) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             descriptionField_, nameField_, sectorBox_, extrasButton_, alignmentButton_,
             classButton_, format2Button_, format1Button_, wrapOffButton_, removeButton_})
        widget->setEnabled(enabled);
    for (QCheckBox* box : flagBoxes_)
        box->setEnabled(enabled);
    doors_->setCommandsEnabled(enabled);
    if (enabled) {
        wrapOnButton_->setEnabled(true);
        doors_->setDirectionsEnabled(true);
    }
}

bool RoomPanel::addTypedRoom() {
    const AddRoomResult result = addRoom(session_.model, modelText(vnumField_->text()));
    switch (result.status) {
    case AddRoomStatus::EmptyVnum:
        inform(kNoVnum, kNoVnumCaption);
        return false;
    case AddRoomStatus::Exists:
        inform(tr("Room exists"), tr("Room exists"));
        return false;
    case AddRoomStatus::Added:
    case AddRoomStatus::RenamedPlaceholder:
        break;
    }
    session_.askSaveOnClose = true;
    fillList();
    return true;
}

void RoomPanel::addAndEdit() {
    addTypedRoom();
    // Whether just added or already there, the builder wants to edit that room now.
    const int row = findRoom(session_.model, cleanVnum(modelText(vnumField_->text())));
    if (row < 0)
        return;
    if (row == roomList_->currentRow())
        selectRoomRow(row); // no row change to report: the renamed placeholder
    else
        roomList_->setCurrentRow(row);
}

void RoomPanel::removeSelectedRoom() {
    const int row = roomList_->currentRow();
    if (!removeRoom(session_.model, row))
        return;
    session_.askSaveOnClose = true;
    fillList();
    clearForm();
    setRoomControlsEnabled(false);
}

void RoomPanel::flagBoxClicked() {
    AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return;
    std::vector<int> bits;
    const auto flags = roomEditorFlags();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flagBoxes_[i]->isChecked())
            bits.push_back(flags[i].bit);
    }
    setRoomFlagsFromBoxes(model.rooms[model.currentRoom], bits);
    session_.askSaveOnClose = true;
}

void RoomPanel::formatDescription(int spacing) {
    const std::string formatted =
        area::formatDescription(modelText(descriptionField_->toPlainText()), spacing);
    descriptionField_->setPlainText(fieldText(formatted));
}

void RoomPanel::setWrap(bool on) {
    descriptionField_->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void RoomPanel::editDoor() {
    const int direction = doors_->pickedDirection();
    if (direction < 0) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    if (!hasCurrentRoom())
        return;
    storeCurrentRoom();
    session_.roomEditor.currentDirection = direction;
    DoorDialog dialog(session_, interaction(), this);
    const auto result = static_cast<DoorDialogResult>(dialog.exec());
    if (result == DoorDialogResult::Closed)
        return;
    if (result == DoorDialogResult::CreateRoom || result == DoorDialogResult::CreateRoomAndReverse)
        vnumField_->setText(fieldText(session_.roomEditor.pendingRoomVnum));
    applyDoorResult(session_, result);
    fillList();
    showCurrentRoom();
}

void RoomPanel::removeDoor() {
    if (removeExit(session_, doors_->pickedDirection()) == ExitCommandStatus::NoDirection) {
        inform(kNoDirection, kNoDirectionCaption);
        return;
    }
    const AreaModel& model = session_.model;
    doors_->showExits(&model.rooms[model.currentRoom]);
}

void RoomPanel::quickExits() {
    storeCurrentRoom();
    switch (quickExit(session_, doors_->pickedDirection(), modelText(vnumField_->text()))) {
    case ExitCommandStatus::NoDirection:
        inform(kNoDirection, kNoDirectionCaption);
        return;
    case ExitCommandStatus::NoVnum:
        inform(kNoVnum, kNoVnumCaption);
        return;
    case ExitCommandStatus::NoRoom:
        return;
    case ExitCommandStatus::Done:
        break;
    }
    fillList();
    showCurrentRoom();
}

void RoomPanel::editExtraDescriptions() {
    storeCurrentRoom();
    AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return;
    ExtraDescriptionsDialog dialog(model.rooms[model.currentRoom].extraDescriptions, interaction(),
                                   this);
    dialog.exec();
    session_.askSaveOnClose = true;
    refreshExtrasButton();
}

void RoomPanel::editAlignmentRestrictions() {
    AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return;
    AlignmentRestrictionsDialog dialog(model.rooms[model.currentRoom], this);
    if (dialog.exec() == QDialog::Accepted)
        session_.askSaveOnClose = true;
}

void RoomPanel::editClassRestrictions() {
    AreaModel& model = session_.model;
    if (model.currentRoom < 0 || model.currentRoom >= static_cast<int>(model.rooms.size()))
        return;
    ClassRestrictionsDialog dialog(model.rooms[model.currentRoom], this);
    if (dialog.exec() == QDialog::Accepted)
        session_.askSaveOnClose = true;
}

// The Explorer's "edit" command leaves the room it stands in as the jump target.
void RoomPanel::openJumpTarget() {
    if (session_.roomJumpTarget.empty())
        return;
    const std::string target = session_.roomJumpTarget;
    session_.roomJumpTarget.clear();
    session_.explorerRoom.clear();
    const int row = findRoom(session_.model, target);
    if (row >= 0)
        roomList_->setCurrentRow(row);
}

} // namespace area
