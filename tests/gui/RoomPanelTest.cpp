/*
 * Drives the room editor panel inside a real main window built by the shell fixture, pressing its
 * widgets by object name and then reading the session's area model, the panel's widgets and the
 * recorded interaction. Each test seeds rooms straight into session.model first, then calls open()
 * so the panel is built from that state. Dialogs are answered by a callback registered with
 * onNextModal before the click that opens them, because that click blocks until the modal dialog
 * is closed. Refusals are read back from the recording interaction, which expectMessage clears
 * after each check.
 */
#include "gui/editors/rooms/RoomPanel.h"

#include "core/MemorySettings.h"
#include "core/Session.h"
#include "core/editing/RoomEditing.h"
#include "gui/base/Document.h"
#include "gui/base/TextConvert.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
// The room panel inside the main window: clicks reach the model, refusals reach the builder.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/editing/RoomEditing.h"
#include "gui/base/TextConvert.h"
#include "gui/editors/rooms/RoomPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace area;
using area::test::clickRow;
using area::test::currentKey;
using area::test::flushEvents;
using area::test::pickRow;
using area::test::rowCount;
using area::test::rowKey;
using area::test::whenModalShows;

namespace {

// Searches the whole subtree under parent by object name. A missing widget is reported with its
// name as a non-fatal failure, because gtest's ASSERT macros cannot be used in a function that
// returns a value, and the pointer is returned either way.
template <class T> T* child(QWidget* parent, const char* name) {
    T* widget = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Must be called before the click that opens the dialog; calls can nest, as the keyword dialog
// inside the extra-description dialog shows.
void onNextModal(std::function<void(QWidget*)> act) {
    whenModalShows(std::move(act));
}

// panel is null until open() has run; find() searches only inside the panel, so widgets of dialogs
// are looked up with child() instead.
struct RoomPanelTest : area::test::ShellFixture {
    RoomPanel* panel = nullptr;

    // Builds only the window; each test decides which rooms exist before it calls open().
    void SetUp() override { makeWindow(); }
    // Shows a fresh room panel on the session as it stands, as the Workflow menu does.
    void open() {
        window->showPanel(PanelKind::Rooms);
        // Lets queued events from the switch run before the current panel is read back.
        flushEvents();
        // The cast gives null when the current panel is not a RoomPanel, and the ASSERT then ends
        // open() with a failure.
        panel = dynamic_cast<RoomPanel*>(window->currentPanel());
        ASSERT_NE(panel, nullptr);
    }
    // Each room goes through addRoom, whose result must be ok; an ASSERT failure here leaves only
    // this helper, not the calling test.
    void addRooms(std::initializer_list<const char*> vnums) {
        for (const char* vnum : vnums)
            ASSERT_TRUE(addRoom(session.model, vnum).ok());
    }
    template <class T> T* find(const char* name) { return child<T>(panel, name); }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Passes pickRow the room's index in the model, found by its vnum.
    void selectRoom(const char* vnum) {
        pickRow(find<QListView>("roomList"), findRoom(session.model, vnum));
    }
    // Returns a reference into session.model.rooms that is only good until that vector changes, so
    // tests call it again after each action.
    Room& room(const char* vnum) { return session.model.rooms.at(findRoom(session.model, vnum)); }
    // The room label shows the current room's vnum, and it is empty when no room is current.
    QString shown() { return find<QLabel>("roomLabel")->text(); }
    // Checks the text and caption of the last message, then clears the recording so the next
    // refusal is checked on its own.
    void expectMessage(const char* text, const char* caption) {
        const auto message = interaction.lastMessage();
        EXPECT_EQ(message.text, QString::fromLatin1(text));
        EXPECT_EQ(message.caption, QString::fromLatin1(caption));
        interaction.clear();
    }
};

} // namespace

// After New only adding is possible, because no room is current yet: the placeholder room exists,
// but currentRoom is -1. The vnum field is prefilled with "1000".
TEST_F(RoomPanelTest, OpensWithOnlyTheAddControlsEnabled) {
    open(); // as after File > New
    EXPECT_TRUE(find<QLineEdit>("roomVnum")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("roomVnum")->text(), "1000");
    EXPECT_TRUE(find<QPushButton>("addRoom")->isEnabled());
    EXPECT_TRUE(find<QListView>("roomList")->isEnabled());
    for (const char* name : {"removeRoom", "createEditDoor", "quickExits", "extraDescriptions",
                             "format2sp", "wrapOn", "classRestrictions"})
        EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QLineEdit>("roomName")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("roomFlag0")->isEnabled());
}

// When the placeholder "xx" is the only room, Add/edit renames it to 3001 instead of adding a
// second room. The model therefore holds one room, the list shows one row and the renamed room
// becomes current, which enables the door button.
TEST_F(RoomPanelTest, AddEditAfterNewRenamesThePlaceholderAndShowsIt) {
    open(); // as after File > New
    find<QLineEdit>("roomVnum")->setText("3001");
    click("addEditRoom");
    ASSERT_EQ(session.model.rooms.size(), 1u);
    EXPECT_EQ(session.model.rooms[0].vnum, "3001");
    auto* list = find<QListView>("roomList");
    ASSERT_EQ(rowCount(list), 1);
    EXPECT_EQ(rowKey(list, 0), "3001");
    EXPECT_EQ(shown(), "3001");
    EXPECT_TRUE(find<QPushButton>("createEditDoor")->isEnabled());
}

// Each flag box toggles one bit and writes the whole number to the room at once, with no room
// switch. Dark is bit 0 (1) and Indoors is bit 3 (8), so the result is 1 + 8 = 9, which also shows
// that the seeded 16 is not kept.
TEST_F(RoomPanelTest, FlagBoxesWriteTheNumberAtOnce) {
    addRooms({"3001"});
    session.model.rooms[0].roomFlagBits = 16; // a bit without a box
    open();
    selectRoom("3001");
    find<QCheckBox>("roomFlag0")->click(); // "Dark"
    find<QCheckBox>("roomFlag3")->click(); // "Indoors"
    EXPECT_EQ(find<QCheckBox>("roomFlag3")->text(), "Indoors");
    EXPECT_EQ(room("3001").roomFlagBits, 9);
}

// Selecting another room writes the form into the old one. The tilde is dropped from the name,
// line breaks become CRLF and sector index 3 is stored as the text "3", and the write marks the
// document modified.
TEST_F(RoomPanelTest, SwitchingRoomsStoresTheForm) {
    addRooms({"3001", "3002"});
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
    EXPECT_TRUE(window->document().isModified());
}

// format1sp joins the lines and leaves one space after each sentence end, while format2sp leaves
// two. So "Quiet!\nDusty." becomes "Quiet! Dusty." and then "Quiet!  Dusty.".
TEST_F(RoomPanelTest, FormatButtonReflowsTheDescription) {
    addRooms({"3001"});
    open();
    selectRoom("3001");
    auto* text = find<QPlainTextEdit>("roomDescription");
    text->setPlainText("A hall.  Quiet!\nDusty.");
    click("format1sp");
    EXPECT_EQ(text->toPlainText(), "A hall. Quiet! Dusty.");
    click("format2sp");
    EXPECT_EQ(text->toPlainText(), "A hall.  Quiet!  Dusty.");
}

// North is exits[0]. The two-way door also writes the opposite exit, south (exits[2]) of 3002,
// back to 3001 with the same keywords. Lock type 1 is stored as "1", and a key field holding only
// a space is stored as "0". The panel stays on 3001, and its north compass label shows 3002.
TEST_F(RoomPanelTest, TwoWayDoorThroughTheDialog) {
    addRooms({"3001", "3002"});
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

// A one-way door to 3000, which does not exist yet, creates that room, so the list has two rows.
// 3001 stays current in the model, the label and the list, and the vnum field is left at 3000. The
// new room gets no return exit on its east side, exits[1].
TEST_F(RoomPanelTest, OneWayDoorToANewRoomStaysOnTheFirst) {
    addRooms({"3001"});
    open();
    selectRoom("3001");
    find<QRadioButton>("directionWest")->setChecked(true);
    onNextModal([](QWidget* dialog) {
        child<QComboBox>(dialog, "doorLeadsTo")->setEditText("3000");
        child<QPushButton>(dialog, "createOneWayDoor")->click();
    });
    click("createEditDoor");
    EXPECT_EQ(rowCount(find<QListView>("roomList")), 2);
    EXPECT_EQ(shown(), "3001");
    EXPECT_EQ(session.model.rooms[session.model.currentRoom].vnum, "3001");
    EXPECT_EQ(currentKey(find<QListView>("roomList")), "3001");
    EXPECT_EQ(find<QLineEdit>("roomVnum")->text(), "3000");
    EXPECT_FALSE(room("3000").exits[1].inUse());
}

// Quick exits takes its target from the vnum field. East from 3001 to the missing 3005 creates
// 3005, writes the exit on both sides and moves to 3005, whose west compass label shows 3001.
TEST_F(RoomPanelTest, QuickExitsEastToAMissingRoomShowsTheNewRoom) {
    addRooms({"3001"});
    open();
    selectRoom("3001");
    find<QRadioButton>("directionEast")->setChecked(true);
    find<QLineEdit>("roomVnum")->setText("3005");
    click("quickExits");
    EXPECT_EQ(room("3001").exits[1].toRoom, "3005");
    EXPECT_EQ(shown(), "3005");
    EXPECT_EQ(find<QLabel>("compassWest")->text(), "3001");
    EXPECT_EQ(currentKey(find<QListView>("roomList")), "3005");
}

// A pending jump target chooses the room shown on open. Opening clears both roomJumpTarget and
// explorerRoom, so a later open starts without a jump.
TEST_F(RoomPanelTest, JumpTargetOpensThatRoom) {
    addRooms({"3001", "3002"});
    session.explorerRoom = "3002";
    session.roomJumpTarget = "3002";
    open();
    EXPECT_EQ(shown(), "3002");
    EXPECT_TRUE(session.roomJumpTarget.empty());
    EXPECT_TRUE(session.explorerRoom.empty());
}

// Class bits 0 and 17 give 1 + 131072 = 131073, and Cancel on the second dialog keeps that number
// although a box was unticked. The alignment dialog stores bits 0 and 2 as the text "1|4". The
// extra-descriptions button shows the count of entries.
TEST_F(RoomPanelTest, RestrictionAndExtraDialogsWriteTheRoom) {
    addRooms({"3001"});
    open();
    selectRoom("3001");
    onNextModal([](QWidget* dialog) {
        child<QCheckBox>(dialog, "classBit0")->setChecked(true);
        child<QCheckBox>(dialog, "classBit17")->setChecked(true);
        child<QPushButton>(dialog, "classOk")->click();
    });
    click("classRestrictions");
    EXPECT_EQ(room("3001").classRestrictionBits, 131073);
    // The second dialog starts from the stored bits, so bit 17 is ticked again.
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

    // Keywords come first and Add makes the entry; only then does the description box take text
    // for it.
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

// Escape keeps the typing as "OK" does (the dialog has no "Cancel"); "Edit keyword" stores what
// was typed, empty keywords too.
TEST_F(RoomPanelTest, ExtraDescriptionsEscapeKeepsTheTextAndEmptyKeywordsAreStored) {
    addRooms({"3001"});
    room("3001").extraDescriptions.push_back({"sign", "A sign."});
    open();
    selectRoom("3001");
    onNextModal([](QWidget* dialog) {
        EXPECT_EQ(child<QPushButton>(dialog, "addExtraDescription")->text(), "Add/edit");
        // Picking the row loads that entry, so the text and keyword edits that follow apply to it.
        clickRow(child<QListWidget>(dialog, "extraList"), 0);
        child<QPlainTextEdit>(dialog, "extraDescription")->setPlainText("It reads: north.");
        // The keyword dialog is a modal opened from inside the first one, so its handler is
        // registered within the outer handler, just before the button that opens it.
        onNextModal([](QWidget* keywords) {
            child<QLineEdit>(keywords, "newKeywords")->clear();
            child<QPushButton>(keywords, "keywordsOk")->click();
        });
        child<QPushButton>(dialog, "editExtraKeyword")->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    click("extraDescriptions");
    ASSERT_EQ(room("3001").extraDescriptions.size(), 1u);
    EXPECT_EQ(room("3001").extraDescriptions[0].keywords, "");
    EXPECT_EQ(room("3001").extraDescriptions[0].description, "It reads: north.");
    // No message is shown at all, not even for the empty keywords.
    EXPECT_TRUE(interaction.shown.empty());
}

// 3001 is added ahead of 3005, which moves 3005's index. The panel must stay on 3005 and must not
// reload the form over the name typed but not yet stored.
TEST_F(RoomPanelTest, AddKeepsWhatWasTypedForTheCurrentRoom) {
    addRooms({"3005"});
    open();
    selectRoom("3005");
    find<QLineEdit>("roomName")->setText("Typed but not yet stored");
    find<QLineEdit>("roomVnum")->setText("3001"); // goes before the current room
    click("addRoom");
    EXPECT_EQ(find<QLineEdit>("roomName")->text(), "Typed but not yet stored");
    EXPECT_EQ(shown(), "3005");
    EXPECT_EQ(currentKey(find<QListView>("roomList")), "3005");
    EXPECT_EQ(rowCount(find<QListView>("roomList")), 2);
}

// Each refusal shows its message and changes nothing: an empty vnum, an existing vnum, and each of
// the three door commands while no direction is checked.
TEST_F(RoomPanelTest, RefusalsShowTheirMessagesAndChangeNothing) {
    addRooms({"3001"});
    open();
    find<QLineEdit>("roomVnum")->clear();
    click("addRoom");
    expectMessage("Please enter a room vnum", "No Number");
    find<QLineEdit>("roomVnum")->setText("3001");
    click("addRoom");
    expectMessage("Room exists", "Room exists");
    EXPECT_EQ(session.model.rooms.size(), 1u);

    selectRoom("3001");
    // Selecting a room checks no direction, so all three commands stop at the same message.
    for (const char* command : {"createEditDoor", "removeDoor", "quickExits"}) {
        click(command);
        expectMessage("Please select a direction", "No exit selected");
    }
    for (const Exit& exit : room("3001").exits)
        EXPECT_FALSE(exit.inUse());
    EXPECT_EQ(session.model.rooms.size(), 1u);
}

// Up is exits[4]. The empty destination is refused inside the dialog, which must still be visible
// afterwards. Cancel then closes the dialog without making any exit or room.
TEST_F(RoomPanelTest, DoorDialogKeepsOpenWithoutADestination) {
    addRooms({"3001"});
    open();
    selectRoom("3001");
    find<QRadioButton>("directionUp")->setChecked(true);
    bool stayedOpen = false;
    // this is captured for expectMessage. Visibility is recorded inside the handler because the
    // dialog is closed once the outer click returns.
    onNextModal([this, &stayedOpen](QWidget* dialog) {
        EXPECT_EQ(child<QLabel>(dialog, "doorFrom")->text(), "Up from 3001");
        child<QComboBox>(dialog, "doorLeadsTo")->setEditText("");
        child<QPushButton>(dialog, "createOneWayDoor")->click();
        stayedOpen = dialog->isVisible();
        expectMessage("Please specify exit in 'Door leads to:'", "No exit");
        child<QPushButton>(dialog, "cancelDoor")->click();
    });
    click("createEditDoor");
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(room("3001").exits[4].inUse());
    EXPECT_EQ(session.model.rooms.size(), 1u);
}

// Add with empty keywords is refused and the description box stays disabled. OK with nothing added
// then leaves the room's list empty.
TEST_F(RoomPanelTest, ExtraDescriptionsNeedKeywords) {
    addRooms({"3001"});
    open();
    selectRoom("3001");
    onNextModal([this](QWidget* dialog) {
        child<QPushButton>(dialog, "addExtraDescription")->click();
        expectMessage("Please enter keywords", "No keywords");
        EXPECT_FALSE(child<QPlainTextEdit>(dialog, "extraDescription")->isEnabled());
        child<QPushButton>(dialog, "extraOk")->click();
    });
    click("extraDescriptions");
    EXPECT_TRUE(room("3001").extraDescriptions.empty());
}

// Opening a file shows the room panel on the first room with its fields filled. Storing pending
// edits at once must write back the same name, so filling the form and reading it back agree.
TEST_F(RoomPanelTest, AfterOpeningAFileTheFirstRoomIsShownAndSurvivesASwitch) {
    window->openArea(sampleArea());
    flushEvents();
    panel = dynamic_cast<RoomPanel*>(window->currentPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(session.model.rooms.empty());
    const std::string name = session.model.rooms[0].name;
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(shown(), toQString(session.model.rooms[0].vnum));
    EXPECT_EQ(find<QLineEdit>("roomName")->text(), toQString(name));
    window->storePendingEdits();
    EXPECT_EQ(session.model.rooms[0].name, name);
    EXPECT_EQ(rowCount(find<QListView>("roomList")), static_cast<int>(session.model.rooms.size()));
}

// Removing the current room deletes it from the model and sets currentRoom to -1. It also blanks
// the label, form, compass and extra-description count and disables the room controls.
TEST_F(RoomPanelTest, RemoveClearsTheFormAndDisablesTheRoomControls) {
    addRooms({"3001", "3002"});
    room("3001").exits[0].toRoom = "3002";
    room("3001").extraDescriptions.push_back({"sign", "A sign."});
    open();
    selectRoom("3001");
    EXPECT_EQ(find<QLabel>("compassNorth")->text(), "3002");
    click("removeRoom");
    ASSERT_EQ(session.model.rooms.size(), 1u);
    EXPECT_EQ(session.model.rooms[0].vnum, "3002");
    EXPECT_EQ(session.model.currentRoom, -1);
    EXPECT_EQ(rowCount(find<QListView>("roomList")), 1);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("roomName")->text().isEmpty());
    EXPECT_TRUE(find<QLabel>("compassNorth")->text().isEmpty());
    EXPECT_EQ(find<QPushButton>("extraDescriptions")->text(), "Extra descriptions");
    for (const char* name : {"removeRoom", "createEditDoor", "extraDescriptions", "wrapOff"})
        EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QPlainTextEdit>("roomDescription")->isEnabled());
    window->storePendingEdits(); // nothing current: nothing written anywhere
    EXPECT_TRUE(session.model.rooms[0].name.empty());
}

// Removing the door clears north of 3001, keywords included. It leaves 3002's matching south exit,
// exits[2], still pointing at 3001.
TEST_F(RoomPanelTest, RemoveDoorEmptiesOnlyThisSide) {
    addRooms({"3001", "3002"});
    room("3001").exits[0] = Exit{"A gate.", "gate", "1", "0", "3002"};
    room("3002").exits[2] = Exit{"A gate.", "gate", "1", "0", "3001"};
    open();
    selectRoom("3001");
    find<QRadioButton>("directionNorth")->setChecked(true);
    click("removeDoor");
    EXPECT_FALSE(room("3001").exits[0].inUse());
    EXPECT_TRUE(room("3001").exits[0].keywords.empty());
    EXPECT_TRUE(find<QLabel>("compassNorth")->text().isEmpty());
    EXPECT_EQ(room("3002").exits[2].toRoom, "3001");
}
