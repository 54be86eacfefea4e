#include "gui/editors/rooms/RoomPanel.h"

#include "core/MemorySettings.h"
#include "core/Session.h"
#include "core/editing/RoomEditing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace area;

namespace {

// Runs `act` on the modal dialog that the next click opens.
void onNextModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

template <class T> T* child(QWidget* parent, const char* name) {
    T* widget = parent->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

struct RoomPanelTest : ::testing::Test {
    MemorySettings settings;
    Session session{settings};
    std::unique_ptr<RoomPanel> panel;

    void open() { panel = std::make_unique<RoomPanel>(session); }
    template <class T> T* find(const char* name) { return child<T>(panel.get(), name); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void selectRoom(const char* vnum) {
        find<QListWidget>("roomList")->setCurrentRow(findRoom(session.model, vnum));
    }
    Room& room(const char* vnum) { return session.model.rooms.at(findRoom(session.model, vnum)); }
    QString shown() { return find<QLabel>("roomLabel")->text(); }
};

} // namespace

TEST_F(RoomPanelTest, OpensWithOnlyTheAddControlsEnabled) {
    session.model.resetToNew();
    open();
    EXPECT_TRUE(find<QLineEdit>("roomVnum")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("roomVnum")->text(), "1000");
    EXPECT_TRUE(find<QPushButton>("addRoom")->isEnabled());
    EXPECT_TRUE(find<QListWidget>("roomList")->isEnabled());
    for (const char* name : {"removeRoom", "createEditDoor", "quickExits", "extraDescriptions",
                             "format2sp", "wrapOn", "classRestrictions"})
        EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QLineEdit>("roomName")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("roomFlag0")->isEnabled());
}

TEST_F(RoomPanelTest, AddEditAfterNewRenamesThePlaceholderAndShowsIt) {
    session.model.resetToNew();
    open();
    find<QLineEdit>("roomVnum")->setText("3001");
    click("addEditRoom");
    ASSERT_EQ(session.model.rooms.size(), 1u);
    EXPECT_EQ(session.model.rooms[0].vnum, "3001");
    auto* list = find<QListWidget>("roomList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "3001");
    EXPECT_EQ(shown(), "3001");
    EXPECT_TRUE(find<QPushButton>("createEditDoor")->isEnabled());
}

TEST_F(RoomPanelTest, FlagBoxesWriteTheNumberAtOnce) {
    ASSERT_TRUE(addRoom(session.model, "3001").ok());
    session.model.rooms[0].roomFlagBits = 16; // a bit without a box
    open();
    selectRoom("3001");
    find<QCheckBox>("roomFlag0")->click(); // "Dark"
    find<QCheckBox>("roomFlag3")->click(); // "Indoors"
    EXPECT_EQ(find<QCheckBox>("roomFlag3")->text(), "Indoors");
    EXPECT_EQ(room("3001").roomFlagBits, 9);
}

TEST_F(RoomPanelTest, SwitchingRoomsStoresTheForm) {
    for (const char* vnum : {"3001", "3002"})
        ASSERT_TRUE(addRoom(session.model, vnum).ok());
    open();
    selectRoom("3001");
    find<QLineEdit>("roomName")->setText("The ~Gate");
    find<QPlainTextEdit>("roomDescription")->setPlainText("Line one\nline two");
    find<QComboBox>("sector")->setCurrentIndex(3);
    selectRoom("3002");
    EXPECT_EQ(room("3001").name, "The Gate");
    EXPECT_EQ(room("3001").description, "Line one\r\nline two");
    EXPECT_EQ(room("3001").sector, "3");
    EXPECT_EQ(shown(), "3002");
    EXPECT_TRUE(session.askSaveOnClose);
}

TEST_F(RoomPanelTest, FormatButtonReflowsTheDescription) {
    ASSERT_TRUE(addRoom(session.model, "3001").ok());
    open();
    selectRoom("3001");
    auto* text = find<QPlainTextEdit>("roomDescription");
    text->setPlainText("A hall.  Quiet!\nDusty.");
    click("format1sp");
    EXPECT_EQ(text->toPlainText(), "A hall. Quiet! Dusty.");
    click("format2sp");
    EXPECT_EQ(text->toPlainText(), "A hall.  Quiet!  Dusty.");
}

TEST_F(RoomPanelTest, TwoWayDoorThroughTheDialog) {
    for (const char* vnum : {"3001", "3002"})
        ASSERT_TRUE(addRoom(session.model, vnum).ok());
    open();
    selectRoom("3001");
    find<QRadioButton>("directionNorth")->setChecked(true);
    onNextModal([](QWidget* dialog) {
        child<QComboBox>(dialog, "doorLeadsTo")->setEditText("3002");
        child<QRadioButton>(dialog, "doorType1")->setChecked(true);
        child<QLineEdit>(dialog, "doorKeywords")->setText("gate");
        child<QLineEdit>(dialog, "doorKey")->setText(" ");
        child<QPushButton>(dialog, "createTwoWayDoor")->click();
    });
    click("createEditDoor");
    const Exit& north = room("3001").exits[0];
    EXPECT_EQ(north.toRoom, "3002");
    EXPECT_EQ(north.lockState, "1");
    EXPECT_EQ(north.keyVnum, "0");
    EXPECT_EQ(room("3002").exits[2].toRoom, "3001");
    EXPECT_EQ(room("3002").exits[2].keywords, "gate");
    EXPECT_EQ(find<QLabel>("compassNorth")->text(), "3002");
    EXPECT_EQ(shown(), "3001");
}

TEST_F(RoomPanelTest, OneWayDoorToANewRoomStaysOnTheFirst) {
    ASSERT_TRUE(addRoom(session.model, "3001").ok());
    open();
    selectRoom("3001");
    find<QRadioButton>("directionWest")->setChecked(true);
    onNextModal([](QWidget* dialog) {
        child<QComboBox>(dialog, "doorLeadsTo")->setEditText("3000");
        child<QPushButton>(dialog, "createOneWayDoor")->click();
    });
    click("createEditDoor");
    EXPECT_EQ(find<QListWidget>("roomList")->count(), 2);
    EXPECT_EQ(shown(), "3001");
    EXPECT_EQ(session.model.rooms[session.model.currentRoom].vnum, "3001");
    EXPECT_EQ(find<QListWidget>("roomList")->currentItem()->text(), "3001");
    EXPECT_EQ(find<QLineEdit>("roomVnum")->text(), "3000");
    EXPECT_FALSE(room("3000").exits[1].inUse());
}

TEST_F(RoomPanelTest, QuickExitsEastToAMissingRoomShowsTheNewRoom) {
    ASSERT_TRUE(addRoom(session.model, "3001").ok());
    open();
    selectRoom("3001");
    find<QRadioButton>("directionEast")->setChecked(true);
    find<QLineEdit>("roomVnum")->setText("3005");
    click("quickExits");
    EXPECT_EQ(room("3001").exits[1].toRoom, "3005");
    EXPECT_EQ(shown(), "3005");
    EXPECT_EQ(find<QLabel>("compassWest")->text(), "3001");
    EXPECT_EQ(find<QListWidget>("roomList")->currentItem()->text(), "3005");
}

TEST_F(RoomPanelTest, JumpTargetOpensThatRoom) {
    for (const char* vnum : {"3001", "3002"})
        ASSERT_TRUE(addRoom(session.model, vnum).ok());
    session.explorerRoom = "3002";
    session.roomJumpTarget = "3002";
    open();
    EXPECT_EQ(shown(), "3002");
    EXPECT_TRUE(session.roomJumpTarget.empty());
    EXPECT_TRUE(session.explorerRoom.empty());
}

TEST_F(RoomPanelTest, RestrictionAndExtraDialogsWriteTheRoom) {
    ASSERT_TRUE(addRoom(session.model, "3001").ok());
    open();
    selectRoom("3001");
    onNextModal([](QWidget* dialog) {
        child<QCheckBox>(dialog, "classBit0")->setChecked(true);
        child<QCheckBox>(dialog, "classBit17")->setChecked(true);
        child<QPushButton>(dialog, "classOk")->click();
    });
    click("classRestrictions");
    EXPECT_EQ(room("3001").classRestrictionBits, 131073);
    onNextModal([](QWidget* dialog) {
        EXPECT_TRUE(child<QCheckBox>(dialog, "classBit17")->isChecked());
        child<QCheckBox>(dialog, "classBit0")->setChecked(false);
        child<QPushButton>(dialog, "classCancel")->click();
    });
    click("classRestrictions");
    EXPECT_EQ(room("3001").classRestrictionBits, 131073);

    onNextModal([](QWidget* dialog) {
        child<QCheckBox>(dialog, "alignmentBit0")->setChecked(true);
        child<QCheckBox>(dialog, "alignmentBit2")->setChecked(true);
        child<QPushButton>(dialog, "alignmentOk")->click();
    });
    click("alignmentRestrictions");
    EXPECT_EQ(room("3001").alignmentRestriction, "1|4");

    onNextModal([](QWidget* dialog) {
        child<QLineEdit>(dialog, "extraKeywords")->setText("sign");
        child<QPushButton>(dialog, "addExtraDescription")->click();
        child<QPlainTextEdit>(dialog, "extraDescription")->setPlainText("It reads: north.");
        child<QPushButton>(dialog, "extraOk")->click();
    });
    click("extraDescriptions");
    ASSERT_EQ(room("3001").extraDescriptions.size(), 1u);
    EXPECT_EQ(room("3001").extraDescriptions[0].description, "It reads: north.");
    EXPECT_EQ(find<QPushButton>("extraDescriptions")->text(), "Extra descriptions (1)");
}

TEST_F(RoomPanelTest, AddKeepsWhatWasTypedForTheCurrentRoom) {
    ASSERT_TRUE(addRoom(session.model, "3005").ok());
    open();
    selectRoom("3005");
    find<QLineEdit>("roomName")->setText("Typed but not yet stored");
    find<QLineEdit>("roomVnum")->setText("3001"); // goes before the current room
    click("addRoom");
    EXPECT_EQ(find<QLineEdit>("roomName")->text(), "Typed but not yet stored");
    EXPECT_EQ(shown(), "3005");
    EXPECT_EQ(find<QListWidget>("roomList")->currentItem()->text(), "3005");
    EXPECT_EQ(find<QListWidget>("roomList")->count(), 2);
}
