/*
 * Builds the door form for one exit of the current room and refuses to close on an unsound form.
 * The constructor fills each field from the exit in state.currentDirection. Each of the three
 * store buttons calls store(), which reads the widgets into a DoorForm with readForm() and checks
 * it with checkDoorForm. Only a Stored result saves the form and the pressed button and accepts;
 * the other statuses show a message and keep the dialog open, except NoRoom, which rejects. The
 * caller reads form() and button() only after exec() returns Accepted.
 */
#include "gui/editors/rooms/DoorDialog.h"

#include "core/editing/DoorEditing.h"
#include "core/model/TextNumber.h"
#include "core/model/Vocabulary.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/NumberField.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace area {

DoorDialog::DoorDialog(const AreaModel& model, const RoomEditorState& state,
                       Interaction& interaction, QWidget* parent)
    : QDialog(parent), interaction_(interaction) {
    setObjectName("doorDialog");
    setWindowTitle(tr("Create/edit door"));
    const int direction = state.currentDirection;
    // at() throws if currentRoom or the direction is out of range, so callers must check both
    // before building the dialog.
    const Room& room = model.rooms.at(model.currentRoom);
    const Exit& exit = room.exits.at(direction);

    destination_ = new QComboBox(this);
    destination_->setObjectName("doorLeadsTo");
    destination_->setEditable(true);
    // Editable with NoInsert: any vnum may be typed, and typing never adds it to the list of the
    // area's rooms.
    destination_->setInsertPolicy(QComboBox::NoInsert);
    for (const Room& other : model.rooms)
        destination_->addItem(fieldText(other.vnum));
    destination_->lineEdit()->setMaxLength(static_cast<int>(kDoorDestinationLimit));
    destination_->setEditText(fieldText(exit.toRoom));
    destination_->setMinimumContentsLength(10);
    auto* leadsLabel = new QLabel(tr("Door &leads to:"), this);
    leadsLabel->setBuddy(destination_);
    auto* fromLabel = new QLabel(
        tr("%1 from %2").arg(tr(kDirectionTitles[direction]), fieldText(room.vnum)), this);
    fromLabel->setObjectName("doorFrom");
    auto* leadsRow = new QHBoxLayout;
    leadsRow->addWidget(leadsLabel);
    leadsRow->addWidget(destination_);
    leadsRow->addWidget(fromLabel);
    leadsRow->addStretch(1);

    auto* typeGroup = new QGroupBox(tr("Door type"), this);
    auto* typeLayout = new QGridLayout(typeGroup);
    doorType_ = new QButtonGroup(this);
    const auto states = doorStates();
    // An empty lock state gives -1, which matches no state value, so every radio starts unchecked.
    // Otherwise the leading number of the stored text picks the radio with that value.
    const int checked = exit.lockState.empty() ? -1 : leadingInt(exit.lockState);
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto* radio = new QRadioButton(
            QString::fromUtf8(states[i].name.data(), states[i].name.size()), typeGroup);
        radio->setObjectName(QString("doorType%1").arg(states[i].value));
        // The button id is the state's value, so checkedId() in readForm() returns that value, or
        // -1 when no radio is checked.
        doorType_->addButton(radio, states[i].value);
        // Five rows per column: index i goes to row i % 5 and column i / 5. For example, the
        // seventh state (i = 6) lands in row 1 of column 1.
        typeLayout->addWidget(radio, static_cast<int>(i) % 5, static_cast<int>(i) / 5);
        radio->setChecked(states[i].value == checked);
    }

    keywords_ = new QLineEdit(fieldText(exit.keywords), this);
    keywords_->setObjectName("doorKeywords");
    description_ = new QPlainTextEdit(fieldText(exit.description), this);
    description_->setObjectName("doorDescription");
    description_->setTabChangesFocus(true);
    key_ = new QLineEdit(fieldText(exit.keyVnum), this);
    key_->setObjectName("doorKey");
    makeNumberField(key_, NumberTyping::Checked);
    key_->setMaxLength(10);
    auto* fields = new QFormLayout;
    fields->addRow(tr("Door &keywords:"), keywords_);
    fields->addRow(tr("Door &description:"), description_);
    fields->addRow(tr("&Vnum of Key:"), key_);

    auto* oneWay = new QPushButton(tr("Create one-way door"), this);
    oneWay->setObjectName("createOneWayDoor");
    auto* twoWay = new QPushButton(tr("Create two-way door"), this);
    twoWay->setObjectName("createTwoWayDoor");
    auto* exiting = new QPushButton(tr("Door exiting area"), this);
    exiting->setObjectName("doorExitingArea");
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("cancelDoor");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(oneWay);
    buttons->addWidget(twoWay);
    buttons->addWidget(exiting);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    // Return must not press a button that stores a door and may create a room: no button
    // is the default.
    for (QPushButton* button : {oneWay, twoWay, exiting, cancel})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leadsRow);
    layout->addWidget(typeGroup);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(oneWay, &QPushButton::clicked, this, [this] { store(DoorButton::OneWay); });
    connect(twoWay, &QPushButton::clicked, this, [this] { store(DoorButton::TwoWay); });
    connect(exiting, &QPushButton::clicked, this, [this] { store(DoorButton::ExitingArea); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    destination_->setFocus();
}

DoorForm DoorDialog::readForm() const {
    DoorForm form;
    // For an editable combo box currentText is the typed text, so a vnum that is not in the list
    // still counts.
    form.destination = modelText(destination_->currentText());
    form.lockState = doorType_->checkedId();
    form.keywords = modelText(keywords_->text());
    form.description = modelText(description_->toPlainText());
    form.keyVnum = modelText(key_->text());
    return form;
}

void DoorDialog::store(DoorButton button) {
    const DoorForm form = readForm();
    // Only Stored copies the form and button into the members. After any other exit from the
    // dialog, form() and button() keep their defaults.
    switch (checkDoorForm(form)) {
    case DoorStoreStatus::Stored:
        form_ = form;
        button_ = button;
        accept();
        return;
    case DoorStoreStatus::NoDestination:
        interaction_.message(tr("Please specify exit in 'Door leads to:'"), tr("No exit"));
        break;
    case DoorStoreStatus::BadDestination:
        interaction_.message(tr("Please enter a room vnum in 'Door leads to:'"), tr("No exit"));
        break;
    case DoorStoreStatus::BadKey:
        interaction_.message(tr("Please enter the key's object vnum in 'Vnum of Key:'"),
                             tr("No key"));
        break;
    case DoorStoreStatus::NoRoom:
        // NoRoom closes the dialog as Cancel would, and shows no message from here.
        reject();
        return;
    }
    // After a message, focus returns to the destination field, the field that most of the messages
    // name.
    destination_->setFocus();
}

} // namespace area
