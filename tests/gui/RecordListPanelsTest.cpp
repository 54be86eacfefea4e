// The record lists inside the room and mobile panels: what a row shows, and that filtering and
// "Go to vnum" move only the list, never the record being edited, until a record is picked.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/RoomEditing.h"
#include "gui/base/Panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace area::test {
namespace {

// Checks the record lists inside the room and mobile panels through the shell window. Each test
// fills session.model directly, shows a panel, and reaches the current panel's widgets by object
// name through child. Rows are read with rowText from column 0 and are picked, counted and keyed
// with the list-view helpers. The tests establish that filtering and Go to vnum change only which
// rows or record are on show, and that a pending edit is stored into the record on show only when
// another row is picked.
class RecordListPanelsTest : public ShellFixture {
  protected:
    template <class W> W* child(const char* name) const {
        // The search starts from the current panel, so show must be called first or the lookup
        // fails.
        auto* w = window->currentPanel()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString rowText(QListView* list, int row) const {
        // Reads the display text of column 0, the text a user sees in the row.
        return list->model()->index(row, 0).data().toString();
    }
    void show(PanelKind kind) {
        window->showPanel(kind);
        flushEvents();
    }
};

TEST_F(RecordListPanelsTest, RoomFilterLeavesTheEditedRoomAndItsTypedName) {
    makeWindow();
    for (const char* vnum : {"3001", "3002", "3003"})
        ASSERT_TRUE(addRoom(session.model, vnum).ok());
    // Room 3002 is named Market so that the lowercase filter "mark" matches it alone.
    session.model.rooms[1].name = "Market";
    show(PanelKind::Rooms);
    auto* list = child<QListView>("roomList");
    // Room 3001 goes on show and "Temple" is typed without being stored yet.
    pickRow(list, 0);
    child<QLineEdit>("roomName")->setText("Temple");

    child<QLineEdit>("recordFilter")->setText("mark");
    ASSERT_EQ(rowCount(list), 1);
    EXPECT_EQ(rowText(list, 0), "3002  Market");
    // The filter hides row 3001, yet the form still shows 3001 with the unstored name and the
    // model's current room stays 0.
    EXPECT_EQ(child<QLabel>("roomLabel")->text(), "3001");
    EXPECT_EQ(child<QLineEdit>("roomName")->text(), "Temple");
    EXPECT_EQ(session.model.currentRoom, 0);

    // Picking the filtered row stores the room that was shown; its row shows the new name.
    pickRow(list, 0);
    EXPECT_EQ(session.model.rooms[0].name, "Temple");
    EXPECT_EQ(child<QLabel>("roomLabel")->text(), "3002");
    child<QLineEdit>("recordFilter")->clear();
    EXPECT_EQ(rowText(list, 0), "3001  Temple");
    // Clearing the filter keeps 3002 as the current row.
    EXPECT_EQ(currentKey(list), "3002");
}

TEST_F(RecordListPanelsTest, GoToVnumShowsTheRoomWithoutAddingOne) {
    makeWindow();
    for (const char* vnum : {"3001", "3002"})
        ASSERT_TRUE(addRoom(session.model, vnum).ok());
    show(PanelKind::Rooms);
    child<QLineEdit>("roomVnum")->setText("3002");
    QTest::mouseClick(child<QPushButton>("goToVnum"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("roomLabel")->text(), "3002");
    EXPECT_EQ(session.model.currentRoom, 1);

    // 3005 is not in the area, so a message is shown instead of a new room and the form stays on
    // 3002.
    child<QLineEdit>("roomVnum")->setText("3005");
    QTest::mouseClick(child<QPushButton>("goToVnum"), Qt::LeftButton);
    EXPECT_EQ(interaction.lastMessage().text, "There is no room 3005");
    EXPECT_EQ(session.model.rooms.size(), 2u);
    EXPECT_EQ(child<QLabel>("roomLabel")->text(), "3002");
}

TEST_F(RecordListPanelsTest, RemovingAFilteredRoomKeepsTheOthersInStep) {
    makeWindow();
    for (const char* vnum : {"3001", "3002", "3010", "3011"})
        ASSERT_TRUE(addRoom(session.model, vnum).ok());
    show(PanelKind::Rooms);
    auto* list = child<QListView>("roomList");
    // "301" matches 3010 and 3011 but not 3001 or 3002, so row 0 is room 3010.
    child<QLineEdit>("recordFilter")->setText("301");
    pickRow(list, 0); // 3010
    QTest::mouseClick(child<QPushButton>("removeRoom"), Qt::LeftButton);
    ASSERT_EQ(session.model.rooms.size(), 3u);
    ASSERT_EQ(rowCount(list), 1);
    EXPECT_EQ(rowKey(list, 0), "3011");
    // After the removal one filtered row is left and none is current.
    EXPECT_EQ(currentRow(list), -1);
    pickRow(list, 0);
    EXPECT_EQ(child<QLabel>("roomLabel")->text(), "3011");
    // With 3010 gone the rooms are 3001, 3002 and 3011, so 3011 sits at index 2.
    EXPECT_EQ(session.model.currentRoom, 2);
}

TEST_F(RecordListPanelsTest, MobileRowsShowTheShortDescriptionOnceStored) {
    makeWindow();
    session.model.mobiles.push_back(newMobile("3001"));
    session.model.mobiles.push_back(newMobile("3002"));
    show(PanelKind::Mobiles);
    auto* list = child<QListView>("mobileList");
    // With no short description stored, the row shows only the vnum.
    EXPECT_EQ(rowText(list, 0), "3001");
    pickRow(list, 0);
    child<QLineEdit>("shortDescriptionEdit")->setText("the cityguard");
    // Picking another row stores the typed short description, and only then does row 0's text
    // change.
    pickRow(list, 1);
    EXPECT_EQ(rowText(list, 0), "3001  the cityguard");
    // The uppercase filter still matches "the cityguard", so matching ignores case.
    child<QLineEdit>("recordFilter")->setText("CITYGUARD");
    ASSERT_EQ(rowCount(list), 1);
    EXPECT_EQ(rowKey(list, 0), "3001");
}

} // namespace
} // namespace area::test
