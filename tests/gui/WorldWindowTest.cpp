// A world open in the main window: the Areas list, each area's own undo and save, Save All,
// the close question, References and Go to vnum across areas, the Explorer through exits.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/format/AreaWriter.h"
#include "gui/app/WorldCommands.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"
#include "gui/check/CheckWindow.h"
#include "gui/check/FindingsTableModel.h"
#include "gui/world/AreasDock.h"
#include "gui/world/ReferencesWindow.h"
#include "gui/world/WorldSession.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace area::test {
namespace {

using Answer = Interaction::Answer;
using Kind = RecordingInteraction::Kind;

// One room for addArea to write. The fields fill in order, so a room with only a south exit must
// spell out the empty north first, as in {"200", "", "100"}. addArea names each room "Room " plus
// its vnum and gives it sector "1".
struct PlannedRoom {
    const char* vnum;
    const char* north = ""; // where the exit north leads, "" for none
    const char* south = "";
};

// Each test gets a window on a folder of three small area files. openWorld must run before any
// helper that reads the window, the world or the current panel.
class WorldWindowTest : public ShellFixture {
  protected:
    // Three areas: a's room 100 leads north into b's room 200, which leads back south; c
    // stands apart, its one exit leading nowhere.
    void SetUp() override {
        // The folder is made before any addArea call so that all three files land in it. Failing
        // here ends SetUp before the areas are written.
        ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("world")));
        addArea("a.are", "Alpha", {{"100", "200"}, {"101"}});
        // Room 200 has no north exit and its south exit leads to 100. That return exit is what the
        // References and Explorer tests walk back through.
        addArea("b.are", "Beta", {{"200", "", "100"}, {"201"}});
        addArea("c.are", "Gamma", {{"300", "999"}}); // 999: no area has it
    }

    // Builds an AreaModel from the planned rooms and writes it out with Unix line ends.
    // SaveAllWritesTheModifiedAreasOnly later checks that a save keeps those line ends.
    void addArea(const char* name, const char* title, std::vector<PlannedRoom> rooms) {
        AreaModel model;
        model.header.name = title;
        for (const PlannedRoom& planned : rooms) {
            Room room;
            room.vnum = planned.vnum;
            room.name = std::string("Room ") + planned.vnum;
            room.sector = "1";
            // Only the first character is tested: an empty string means no exit. exits[0] is north
            // and exits[2] is south, which the References test shows as "exit south".
            if (*planned.north)
                room.exits[0].toRoom = planned.north;
            if (*planned.south)
                room.exits[2].toRoom = planned.south;
            model.rooms.push_back(room);
        }
        writeFile(worldFile(name), writeArea(model, LineEnds::Unix));
    }

    // Gives a path relative to the fixture's files. path() turns it into the absolute path that
    // reads and dialogs use.
    static QString worldFile(const char* name) { return QStringLiteral("world/") + name; }
    QString worldPath() const { return path(QStringLiteral("world")); }

    // The program as it starts, then File > Open World... on the folder.
    void openWorld() {
        makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The queued name answers the folder dialog that actionOpenWorld shows. SetUp made three
        // areas, so anything other than a count of 3 means a file failed to load.
        interaction.openNames.push_back(worldPath());
        trigger("actionOpenWorld");
        ASSERT_TRUE(world().isOpen());
        ASSERT_EQ(world().count(), 3);
        ASSERT_EQ(interaction.shown.size(), 1u); // the folder dialog, and nothing to warn of
        EXPECT_EQ(interaction.shown.front().text, QStringLiteral("Open World"));
        // Cleared so each test sees only the dialogs and messages its own steps cause.
        interaction.clear();
    }

    // Reaches the WorldSession through the window's world-facing object. The area list,
    // unsavedAreas and the per-area sessions all come from it.
    WorldSession& world() const { return window->world().world(); }
    QTableView* areas() const { return window->findChild<QTableView*>("areasView"); }
    // Column 0 holds the file name, with " *" added while that area has unsaved changes, for
    // example "a.are *".
    QString areaCell(int row) const { return areas()->model()->index(row, 0).data().toString(); }
    // The flush lets the window switch to the picked area before the caller checks the panel or
    // the session.
    void pickArea(int row) {
        clickRow(areas(), row);
        flushEvents();
    }
    QString listKey() const { return currentKey(find<QListView>("roomList")); }
    // Reads the file name of the area that the WorldSession marks as current, for example "b.are"
    // after pickArea(1).
    QString currentArea() const { return world().area(world().current()).fileName; }

    // Searches only the panel on show, so a widget found before an area or panel switch should be
    // looked up again. A missing widget fails the test but still returns null.
    template <class W> W* find(const char* name) const {
        auto* widget = window->currentPanel()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void trigger(const char* name) {
        action(name)->trigger();
        flushEvents();
    }
    // Types a new name for the first room of the area on show and moves on, which stores it.
    void renameFirstRoom(const QString& name) {
        auto* field = find<QLineEdit>("roomName");
        field->selectAll();
        QTest::keyClicks(field, name);
        clickRow(find<QListView>("roomList"), 1);
        flushEvents();
    }
};

// The area table's columns are file name, title, vnum range ("200-201" for b) and room count.
TEST_F(WorldWindowTest, OpensEveryAreaAndPanelsEditThePickedOne) {
    openWorld();
    EXPECT_TRUE(window->findChild<AreasDock*>()->isVisible());
    EXPECT_EQ(areaCell(0), QStringLiteral("a.are"));
    EXPECT_EQ(areas()->model()->index(1, 1).data().toString(), QStringLiteral("Beta"));
    EXPECT_EQ(areas()->model()->index(1, 2).data().toString(), QStringLiteral("200-201"));
    EXPECT_EQ(areas()->model()->index(2, 3).data().toInt(), 1); // c's one room
    EXPECT_EQ(currentArea(), QStringLiteral("a.are"));
    EXPECT_EQ(window->session().model.rooms[0].vnum, "100");

    pickArea(1);
    EXPECT_EQ(currentArea(), QStringLiteral("b.are"));
    EXPECT_EQ(window->session().model.rooms[0].vnum, "200");
    EXPECT_EQ(listKey(), QStringLiteral("200"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("b.are")));
    EXPECT_TRUE(interaction.messages().empty());
}

// The Undo action follows the area on show: it undoes that area's last step and leaves the other
// areas' steps and their " *" marks in place.
TEST_F(WorldWindowTest, EachAreaUndoesItsOwnSteps) {
    openWorld();
    renameFirstRoom("Alpha gate");
    pickArea(1);
    renameFirstRoom("Beta gate");
    EXPECT_EQ(areaCell(0), QStringLiteral("a.are *"));
    EXPECT_EQ(areaCell(1), QStringLiteral("b.are *"));
    EXPECT_EQ(areaCell(2), QStringLiteral("c.are"));

    trigger("actionUndo"); // in b, the area on show
    EXPECT_EQ(world().area(1).session->model.rooms[0].name, "Room 200");
    EXPECT_EQ(world().area(0).session->model.rooms[0].name, "Alpha gate");
    EXPECT_EQ(areaCell(1), QStringLiteral("b.are"));
    EXPECT_EQ(areaCell(0), QStringLiteral("a.are *"));
    EXPECT_FALSE(action("actionUndo")->isEnabled()); // b has no step left; a keeps its own

    pickArea(0);
    EXPECT_TRUE(action("actionUndo")->isEnabled());
    trigger("actionUndo");
    EXPECT_EQ(world().area(0).session->model.rooms[0].name, "Room 100");
}

// Only a and b are edited. c's text and modification time are recorded so the test can prove Save
// All left that file alone.
TEST_F(WorldWindowTest, SaveAllWritesTheModifiedAreasOnly) {
    openWorld();
    const QString untouched = path(worldFile("c.are"));
    const std::string before = readFile(untouched);
    const QDateTime stamp = QFileInfo(untouched).lastModified();
    renameFirstRoom("Alpha gate");
    pickArea(1);
    renameFirstRoom("Beta gate");

    // Ctrl+Alt+S is the Save All shortcut here; nothing is asked, which the empty shown list at
    // the end confirms.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    flushEvents();
    EXPECT_NE(readFile(path(worldFile("a.are"))).find("Alpha gate~"), std::string::npos);
    EXPECT_NE(readFile(path(worldFile("b.are"))).find("Beta gate~"), std::string::npos);
    // Read as Unix files, written back the same way.
    EXPECT_EQ(readFile(path(worldFile("a.are"))).find('\r'), std::string::npos);
    EXPECT_EQ(readFile(untouched), before);
    // An unchanged time stamp shows c was not rewritten at all, which matching text alone could
    // not prove.
    EXPECT_EQ(QFileInfo(untouched).lastModified(), stamp);
    EXPECT_TRUE(world().unsavedAreas().isEmpty());
    EXPECT_EQ(areaCell(0), QStringLiteral("a.are"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(interaction.shown.empty());
}

// Saving b under a new name through actionSaveDos renames its row in the list and its entry as the
// current area.
TEST_F(WorldWindowTest, SaveAsRenamesTheAreaInTheList) {
    openWorld();
    pickArea(1);
    const QString renamed = path(worldFile("beta.are"));
    interaction.saveNames = {renamed};
    trigger("actionSaveDos");
    EXPECT_TRUE(QFileInfo::exists(renamed));
    EXPECT_EQ(areaCell(1), QStringLiteral("beta.are"));
    EXPECT_EQ(currentArea(), QStringLiteral("beta.are"));
}

// a and c are edited, then b is shown with nothing changed. The close question must come from the
// world, not from the area on show.
TEST_F(WorldWindowTest, CloseQuestionNamesEveryUnsavedArea) {
    openWorld();
    renameFirstRoom("Alpha gate");
    pickArea(2);
    renameFirstRoom("Gamma gate");
    pickArea(1); // the area on show has nothing unsaved

    // Cancel keeps the window open, so close() returns false and nothing is written.
    interaction.answers = {Answer::Cancel};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(interaction.ofKind(Kind::Question).size(), 1u);
    const QString asked = interaction.ofKind(Kind::Question).front().text;
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Do you want to save changes?")));
    EXPECT_TRUE(asked.contains(QStringLiteral("a.are")));
    EXPECT_TRUE(asked.contains(QStringLiteral("c.are")));
    EXPECT_FALSE(asked.contains(QStringLiteral("b.are")));

    // The second close asks again; Yes writes every unsaved area, so both files hold their new
    // names.
    interaction.answers = {Answer::Yes}; // Yes saves both before closing
    EXPECT_TRUE(window->close());
    EXPECT_NE(readFile(path(worldFile("c.are"))).find("Gamma gate~"), std::string::npos);
    EXPECT_NE(readFile(path(worldFile("a.are"))).find("Alpha gate~"), std::string::npos);
}

TEST_F(WorldWindowTest, ReferencesJumpIntoTheUsingRoomOfAnotherArea) {
    openWorld();
    auto* rooms = find<QListView>("roomList");
    // The list's context menu offers it for the row right-clicked (which a press selects).
    EXPECT_EQ(rooms->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(rooms->actions().contains(action("actionReferences")));
    // Room 100 of a is at row 0. Only b's room 200 points at it, since a's own exit north points
    // away from 100.
    clickRow(rooms, 0); // room 100 of a
    trigger("actionReferences");
    auto* references = window->world().referencesWindow();
    ASSERT_NE(references, nullptr);
    QTreeWidget* list = references->list();
    // One row per place, with columns for the area file, the record and the exact spot within it.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("b.are"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("room 200"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("room 200: exit south"));

    QTest::mouseClick(references->findChild<QPushButton*>("goToReference"), Qt::LeftButton);
    flushEvents();
    EXPECT_EQ(currentArea(), QStringLiteral("b.are"));
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_EQ(listKey(), QStringLiteral("200"));
    EXPECT_EQ(areas()->currentIndex().row(), 1);

    // An edit in b takes the exit away: the list follows.
    window->session().model.currentRoom = 0;
    window->document().edit(QStringLiteral("Remove exit"), [&](EditRecorder& recorder) {
        recorder.touchRecord(ModelPart::Rooms, 0);
        recorder.model().rooms[0].exits[2] = Exit{};
    });
    flushEvents();
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

// The vnum field searches every open area: 300 switches to c. 999 is in no area, so a message is
// shown instead.
TEST_F(WorldWindowTest, GoToVnumFindsTheRecordInAnotherArea) {
    openWorld();
    auto* field = find<QLineEdit>("roomVnum");
    field->clear();
    QTest::keyClicks(field, "300");
    QTest::mouseClick(find<QPushButton>("goToVnum"), Qt::LeftButton);
    flushEvents();
    EXPECT_EQ(currentArea(), QStringLiteral("c.are"));
    EXPECT_EQ(listKey(), QStringLiteral("300"));

    // Fetched again rather than reused, because the panel on show may be another after the switch
    // to c.
    field = find<QLineEdit>("roomVnum");
    field->clear();
    QTest::keyClicks(field, "999");
    QTest::mouseClick(find<QPushButton>("goToVnum"), Qt::LeftButton);
    EXPECT_EQ(interaction.lastMessage().text, QStringLiteral("There is no room 999"));
}

// Typing "n" in room 100 follows the north exit into b. The window switches area but stays on the
// Explorer panel.
TEST_F(WorldWindowTest, ExplorerWalksThroughAnExitIntoTheNextArea) {
    openWorld();
    trigger("actionExplorer");
    auto* input = find<QLineEdit>("explorerInput");
    QTest::keyClicks(input, "n");
    QTest::keyClick(input, Qt::Key_Return);
    flushEvents();
    EXPECT_EQ(currentArea(), QStringLiteral("b.are"));
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Explorer);
    EXPECT_EQ(window->session().explorerRoom, "200");
    EXPECT_TRUE(find<QLabel>("explorerStatus")->text().contains(QStringLiteral("200")));
}

// The page of the walk goes on across areas, and goto finds a room of any open area, as Go to
// vnum does; the area left keeps the room the walker left from.
TEST_F(WorldWindowTest, ExplorerKeepsTheWalkAcrossAreasAndGotoFindsTheirRooms) {
    openWorld();
    trigger("actionExplorer");
    // Selecting all first makes each typed line replace the previous one in the input.
    auto type = [this](const char* line) {
        auto* input = find<QLineEdit>("explorerInput");
        input->selectAll();
        QTest::keyClicks(input, QString::fromLatin1(line));
        QTest::keyClick(input, Qt::Key_Return);
        flushEvents();
    };
    auto page = [this] { return find<QTextBrowser>("explorerView")->toPlainText(); };
    type("n");
    EXPECT_EQ(currentArea(), QStringLiteral("b.are"));
    EXPECT_TRUE(page().contains(QStringLiteral("Room 100"))) << page().toStdString();
    EXPECT_TRUE(page().contains(QStringLiteral("Room 200")));
    // The walk into b's room shows no note that the exit leaves the area, since another open area
    // holds that room.
    EXPECT_FALSE(page().contains(QStringLiteral("leads out of the current area")));

    type("goto 300");
    EXPECT_EQ(currentArea(), QStringLiteral("c.are"));
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Explorer);
    EXPECT_EQ(window->session().explorerRoom, "300");
    // b's own session still holds 200, the room the walker left from when goto moved to c.
    EXPECT_EQ(world().area(1).session->explorerRoom, "200");
    EXPECT_TRUE(page().contains(QStringLiteral("Room 100")));
    EXPECT_TRUE(page().contains(QStringLiteral("Room 300")));
    EXPECT_FALSE(page().contains(QStringLiteral("couldn't find")));

    // A room no area has: as in a single area.
    type("goto 999");
    // A failed goto stays in c and prints the same apology a single area would.
    EXPECT_EQ(currentArea(), QStringLiteral("c.are"));
    EXPECT_TRUE(page().contains(QStringLiteral("Sorry, couldn't find that room.")));
    type("goto 101");
    EXPECT_EQ(currentArea(), QStringLiteral("a.are"));
    EXPECT_EQ(window->session().explorerRoom, "101");
    EXPECT_TRUE(find<QLabel>("explorerStatus")->text().contains(QStringLiteral("101")));
    EXPECT_TRUE(interaction.shown.empty());
}

// A reset in one area loading its mobile into a room of another.
void writeBetaWithResetsIntoAlpha(const QString& name) {
    AreaModel b;
    b.header.name = "Beta";
    Room room;
    room.vnum = "200";
    room.name = "Room 200";
    b.rooms = {room};
    Mobile mobile;
    mobile.vnum = "250";
    mobile.shortDescription = "a gull";
    b.mobiles = {mobile};
    b.mobResets = {{"250", "1", "101", "", {}}, {"250", "2", "200", "", {}}};
    // QFile writes the text as it stands. A failed open ends this helper through ASSERT_TRUE.
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text = writeArea(b, LineEnds::Unix);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// References on the mobile, then "Go to" on a reset loading it into a room of another area,
// shows that room in its own area.
TEST_F(WorldWindowTest, ReferencesGoToTheRecordOfAResetInItsOwnArea) {
    // Must run before openWorld so that the world loads this version of b.
    writeBetaWithResetsIntoAlpha(path(worldFile("b.are")));
    openWorld();
    pickArea(1);
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    clickRow(find<QListView>("mobileList"), 0);
    trigger("actionReferences");
    auto* references = window->world().referencesWindow();
    ASSERT_NE(references, nullptr);
    // Both resets name mobile 250, so the list has two places. Go to acts on the current one,
    // which starts as the first.
    ASSERT_EQ(references->list()->topLevelItemCount(), 2);

    QTest::mouseClick(references->findChild<QPushButton*>("goToReference"), Qt::LeftButton);
    flushEvents();
    EXPECT_EQ(currentArea(), QStringLiteral("a.are"));
    ASSERT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_EQ(listKey(), QStringLiteral("101"));
    EXPECT_EQ(areas()->currentIndex().row(), 0);

    // The second loads it into a room of its own area.
    references->list()->setCurrentItem(references->list()->topLevelItem(1));
    QTest::mouseClick(references->findChild<QPushButton*>("goToReference"), Qt::LeftButton);
    flushEvents();
    EXPECT_EQ(currentArea(), QStringLiteral("b.are"));
    EXPECT_EQ(listKey(), QStringLiteral("200"));
}

// "1 place names", "2 places name".
TEST_F(WorldWindowTest, ReferencesCountThePlacesInPlainEnglish) {
    writeBetaWithResetsIntoAlpha(path(worldFile("b.are")));
    openWorld();
    // Room 101 of a is at row 1. Only the first reset in b names it, so the count is 1 and
    // singular.
    clickRow(find<QListView>("roomList"), 1); // room 101 of a: one reset of b
    trigger("actionReferences");
    auto* references = window->world().referencesWindow();
    ASSERT_NE(references, nullptr);
    auto* summary = references->findChild<QLabel*>("referencesSummary");
    EXPECT_EQ(summary->text(), QStringLiteral("1 place names room 101:"));
    pickArea(1);
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    clickRow(find<QListView>("mobileList"), 0);
    trigger("actionReferences");
    // The same references window is reused, and its summary is rewritten for the new record: two
    // places, plural.
    EXPECT_EQ(summary->text(), QStringLiteral("2 places name mobile 250:"));
}

// Running the check in a finds no problem with exit 200, since b holds that room. c's exit to 999
// is reported once the window follows c.
TEST_F(WorldWindowTest, CheckSeesTheOtherAreas) {
    openWorld();
    auto messagesOf = [this] {
        QStringList all;
        for (const Finding& finding : window->checkWindow()->findings()->findings())
            all << QString::fromStdString(finding.message);
        return all.join(QLatin1Char('\n'));
    };
    trigger("actionCheckArea");
    EXPECT_FALSE(messagesOf().contains(QStringLiteral("200"))); // b holds it

    // Picking c reruns the check on it without triggering actionCheckArea again.
    pickArea(2); // the window follows the area on show
    EXPECT_TRUE(messagesOf().contains(QStringLiteral("999, which no area has")))
        << messagesOf().toStdString();
}

// Opening one file through actionOpen closes the world and hides the Areas dock.
TEST_F(WorldWindowTest, OpeningASingleFileLeavesTheWorld) {
    openWorld();
    pickArea(1);
    interaction.openNames.push_back(path(worldFile("c.are")));
    trigger("actionOpen");
    EXPECT_FALSE(world().isOpen());
    EXPECT_FALSE(window->findChild<AreasDock*>()->isVisible());
    EXPECT_EQ(window->currentFile(), path(worldFile("c.are")));
    // The window edits the fixture's own session object again, not the session of one of the
    // world's areas.
    EXPECT_EQ(&window->session(), &session);
    EXPECT_EQ(session.model.rooms[0].vnum, "300");
}

} // namespace
} // namespace area::test
