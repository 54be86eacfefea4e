/*
 * Builds the room panel's widgets in buildLayout and wires their signals in connectControls.
 * connectControls dereferences column_, removeButton_, flagBoxes_, doors_ and the three
 * restriction buttons, so it must run only after buildLayout has created them. The left column
 * lists the session's rooms by vnum and name. The right side is a form for the selected room:
 * name, sector, description, flags, doors and the extra buttons. Nearly every control gets a fixed
 * object name.
 */
#include "core/model/Vocabulary.h"
#include "gui/base/Document.h"
#include "gui/editors/rooms/DoorsGroup.h"
#include "gui/editors/rooms/RoomPanel.h"
#include "gui/widgets/ChoiceBox.h"
#include "gui/widgets/DescriptionEditor.h"
#include "gui/widgets/FlagCheckBoxes.h"
#include "gui/widgets/RecordPanelFrame.h"
#include "gui/widgets/SingleLineValidator.h"
#include "gui/widgets/VnumListColumn.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// The room panel's controls and how they are laid out and wired; what they do is in
// RoomPanel.cpp.

namespace area {

void RoomPanel::buildLayout() {
    // Left: the vnum field and the list of rooms.
    VnumColumnTexts texts{tr("&Room"), tr("Please enter a room vnum"), tr("There is no room %1")};
    // The column reads the rooms straight from session_.model.rooms through their vnum and name
    // members. The three texts are its field label, its prompt and the message for a vnum with no
    // room, where %1 takes the vnum.
    column_ =
        new VnumListColumn(RecordListSource::of(session_.model.rooms, &Room::vnum, &Room::name),
                           texts, interaction(), this);
    vnumField_ = column_->vnumField();
    // The field starts with 1000 already typed, so Add has a vnum before the user types anything.
    vnumField_->setText(QStringLiteral("1000"));
    vnumField_->setObjectName("roomVnum");
    vnumField_->setMaxLength(10);
    vnumField_->setToolTip(tr("Vnum of the room to add, or the room a quick exit leads to"));
    column_->addEditButton()->setObjectName("addEditRoom");
    column_->addButton()->setObjectName("addRoom");
    column_->listView()->setObjectName("roomList");
    // The Remove button is parented to the column and added as one of its commands, so it sits
    // with the column's own buttons rather than in the form.
    removeButton_ = namedButton(tr("Remove"), "removeRoom", column_);
    column_->addCommand(removeButton_);

    // Right: the form of the selected room.
    auto* right = new QWidget(this);
    roomLabel_ = new QLabel(right);
    roomLabel_->setObjectName("roomLabel");
    // Copying the label's current font and only turning on bold keeps the family and size the
    // label already has.
    QFont bold = roomLabel_->font();
    bold.setBold(true);
    roomLabel_->setFont(bold);
    nameField_ = new QLineEdit(right);
    nameField_->setObjectName("roomName");
    keepOnOneLine(nameField_);
    description_ = new DescriptionEditor(
        tr("&Description"), {DescriptionEditor::FormatCaptions::Parenthesised, true, true}, right);
    description_->textField()->setObjectName("roomDescription");
    // The minimum height keeps the description box from shrinking to a line or two when the window
    // is short.
    description_->textField()->setMinimumHeight(120);
    description_->format2Button()->setObjectName("format2sp");
    description_->format1Button()->setObjectName("format1sp");
    description_->wrapOnButton()->setObjectName("wrapOn");
    description_->wrapOffButton()->setObjectName("wrapOff");
    sectorBox_ = new ChoiceBox(tr("&Sector"), roomEditorSectors(), right);
    sectorBox_->setObjectName("sector");

    auto* nameLabel = new QLabel(tr("&Name"), right);
    nameLabel->setBuddy(nameField_);
    // Row 0 holds the room label and the sector box, whose own label is right-aligned in column 2.
    // Row 1 spans the name field over columns 1 to 3. Only column 1 stretches, so extra width goes
    // to the room label and the name field.
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("Room:"), right), 0, 0);
    top->addWidget(roomLabel_, 0, 1);
    top->addWidget(sectorBox_->label(), 0, 2, Qt::AlignRight);
    top->addWidget(sectorBox_, 0, 3);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(nameField_, 1, 1, 1, 3);
    top->setColumnStretch(1, 1);

    constexpr int kFlagColumns = 3;
    flagBoxes_ = new FlagCheckBoxes(tr("Room Flags"), roomEditorFlags(), kFlagColumns,
                                    QStringLiteral("roomFlag"), right);
    flagBoxes_->setObjectName("roomFlagsGroup");

    doors_ = new DoorsGroup(right);
    extrasButton_ = namedButton(tr("Extra descriptions"), "extraDescriptions", right);
    alignmentButton_ = namedButton(tr("Alignment restrictions"), "alignmentRestrictions", right);
    classButton_ = namedButton(tr("Class restrictions"), "classRestrictions", right);
    auto* extras = new QVBoxLayout;
    extras->addWidget(extrasButton_);
    extras->addWidget(alignmentButton_);
    extras->addWidget(classButton_);
    extras->addStretch(1);

    // The bottom row splits its width 3 to 2 between the flag boxes and the doors-and-buttons
    // column. The stretch added to extras keeps the three buttons packed at the top.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(flagBoxes_, 3);
    auto* doorsAndExtras = new QVBoxLayout;
    doorsAndExtras->addWidget(doors_);
    doorsAndExtras->addLayout(extras);
    bottom->addLayout(doorsAndExtras, 2);

    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addLayout(top);
    // The description gets stretch 1 and the other rows none, so all extra height goes to the
    // description.
    rightLayout->addWidget(description_, 1);
    rightLayout->addLayout(bottom);

    frameRecordPanel(this, column_, right, 650);

    // Keyboard: Return in the vnum field is "Add/edit"; the column orders its own controls.
    setTabOrder(column_->listView(), removeButton_);
    // Tab runs from the list to Remove and then into the form (name, sector, description text),
    // passing over the bold room label.
    setTabOrder(removeButton_, nameField_);
    setTabOrder(nameField_, sectorBox_);
    setTabOrder(sectorBox_, description_->textField());
}

void RoomPanel::connectControls() {
    connectRecordColumn(
        this, column_,
        [this](bool thenEdit) {
            // With thenEdit the whole job goes to addAndEdit. Otherwise the form is stored first,
            // and it is redrawn only when addTypedRoom reports success; on failure the form stays
            // as it was typed.
            if (thenEdit) {
                addAndEdit();
                return;
            }
            storeCurrentRoom(); // the form is shown again below: keep what was typed
            if (addTypedRoom())
                showCurrentRoom(); // the placeholder may have been renamed under the form
        },
        [this](int row) { selectRoomRow(row); });
    // The column follows changes to the rooms part of the document, and the panel redraws through
    // showAfterHistory when they happen.
    followRecordChanges(this, document(), column_, ModelPart::Rooms,
                        [this] { showAfterHistory(); });
    connect(removeButton_, &QPushButton::clicked, this, &RoomPanel::removeSelectedRoom);
    connect(flagBoxes_, &FlagCheckBoxes::boxClicked, this, &RoomPanel::flagBoxClicked);
    // The doors group owns its three buttons; the panel only connects them, so door edits run
    // through editDoor, removeDoor and quickExits here.
    connect(doors_->createEditButton(), &QPushButton::clicked, this, &RoomPanel::editDoor);
    connect(doors_->removeButton(), &QPushButton::clicked, this, &RoomPanel::removeDoor);
    connect(doors_->quickExitsButton(), &QPushButton::clicked, this, &RoomPanel::quickExits);
    connect(extrasButton_, &QPushButton::clicked, this, &RoomPanel::editExtraDescriptions);
    connect(alignmentButton_, &QPushButton::clicked, this, &RoomPanel::editAlignmentRestrictions);
    connect(classButton_, &QPushButton::clicked, this, &RoomPanel::editClassRestrictions);
}

} // namespace area
