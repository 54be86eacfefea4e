// Building on the map, driven as a builder would: Shift and a direction key digs, a drag links,
// a right click on a line unlinks, F2 renames, a double click opens the room editor. Each is
// one step of Edit > Undo, the room list and the title's '*' follow, edits made elsewhere show
// on the open map at once, and the map never moves what it drew.

#include "../gui/GuiTestSupport.h"
#include "../gui/ListViewTesting.h"
#include "core/check/AreaCheck.h"
#include "core/editing/RoomEditing.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/map/LiveLayout.h"
#include "core/model/Directions.h"
#include "gui/app/WorldCommands.h"
#include "gui/base/Panel.h"
#include "gui/map/MapMemory.h"
#include "gui/map/MapView.h"
#include "gui/map/MapWindow.h"
#include "gui/world/WorldSession.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <map>

namespace area::test {
namespace {

using Answer = Interaction::Answer;
// Direction indices used to index a room's exits and `kDigKeys`, so their order must match the
// order of the keys below. W, D, S, A, E, Q dig north, east, south, west, up and down when pressed
// with Shift.
constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3, kUp = 4, kDown = 5;
const std::array<Qt::Key, kDirectionCount> kDigKeys = {Qt::Key_W, Qt::Key_D, Qt::Key_S,
                                                       Qt::Key_A, Qt::Key_E, Qt::Key_Q};

// One room to build: its vnum and its exits, each keyed by direction index and naming a target
// vnum. A target need not be in the area: one test uses 999 for an exit leading out of it.
struct Planned {
    const char* vnum;
    std::map<int, const char*> exits = {};
};

class MapBuildingGl : public ShellFixture {
  protected:
    static std::string text(const std::vector<Planned>& rooms) {
        AreaModel model = plan(rooms);
        return writeArea(model, LineEnds::Unix);
    }
    // Every room gets the name `Room <vnum>`, sector 1 and a one-line description ending in CRLF.
    // Tests rely on the name, for example expecting `Room 101` in the rename field and `501: Room
    // 501` in the map label.
    static AreaModel plan(const std::vector<Planned>& rooms) {
        AreaModel model;
        model.header.name = "Test";
        for (const Planned& planned : rooms) {
            Room& room = model.rooms.emplace_back();
            room.vnum = planned.vnum;
            room.name = std::string("Room ") + planned.vnum;
            room.sector = "1";
            room.description = "A room.\r\n";
            for (const auto& [direction, to] : planned.exits)
                room.exits[static_cast<std::size_t>(direction)].toRoom = to;
        }
        return model;
    }
    // Used both for the area the program starts on and for the file later chosen through File >
    // Open.
    QString areaFile(const char* name, const std::vector<Planned>& rooms) {
        return writeFile(QString::fromLatin1(name), text(rooms));
    }
    // The program started on an area of `rooms`, its map open.
    MapWindow* start(const std::vector<Planned>& rooms) {
        makeWindow(registeredPanels(), areaFile("built.are", rooms));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return openMap();
    }
    // Returns nullptr when no map window appeared, so callers ASSERT on the result. It also caches
    // `map` and `view`, which every other helper uses, so it must run before them and again after
    // the map is closed.
    MapWindow* openMap() {
        action("actionMap")->trigger();
        flushEvents();
        map = window->findChild<MapWindow*>();
        if (!map)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(map));
        view = map->view();
        QTest::keyClick(view, Qt::Key_R); // no labels over the boxes clicked
        return map;
    }

    // The session's live model, which every map action edits; the helpers below read it anew on
    // each call.
    const AreaModel& model() const { return window->session().model; }
    // A negative result means no room has that vnum, as the tests' `ASSERT_GE(..., 0)` and
    // `EXPECT_LT(..., 0)` checks show.
    int indexOf(const char* vnum) const { return findRoom(model(), vnum); }
    const Room& room(const char* vnum) const {
        return model().rooms.at(static_cast<std::size_t>(indexOf(vnum)));
    }
    // The layout's rooms are indexed like the model's rooms, so a model index picks that room's
    // place on the map.
    GridPoint cellOf(const char* vnum) const {
        return view->layout().rooms.at(static_cast<std::size_t>(indexOf(vnum))).place;
    }
    // Keyed by vnum rather than by index, so a snapshot taken before a dig can be compared with
    // one taken after rooms were added or removed.
    std::map<std::string, GridPoint> cells() const {
        std::map<std::string, GridPoint> all;
        for (std::size_t i = 0; i < model().rooms.size(); ++i)
            all[model().rooms[i].vnum] = view->layout().rooms.at(i).place;
        return all;
    }
    // Fails the test when the room is not on screen, and returns a null point so the caller can go
    // on.
    QPoint pixelOf(const char* vnum) const {
        const auto at = view->roomOnScreen(indexOf(vnum));
        EXPECT_TRUE(at.has_value()) << vnum;
        return at ? at->toPoint() : QPoint();
    }
    // The middle of the line between two rooms, on the screen.
    QPoint lineBetween(const char* a, const char* b) const {
        const GridPoint p = cellOf(a);
        const GridPoint q = cellOf(b);
        // The midpoint of the two cells in map space. For example, cells (0,0,0) and (1,0,0) give
        // (0.5,0,0), the middle of the line joining them, which `exitAt` is expected to find.
        const auto at = view->pointOnScreen(QVector3D(p.x + q.x, p.y + q.y, p.z + q.z) / 2);
        EXPECT_TRUE(at.has_value());
        return at ? at->toPoint() : QPoint();
    }
    // ASSERT here stops the calling test if the click missed, since later digs would start from
    // the wrong room.
    void select(const char* vnum) {
        QTest::mouseClick(view, Qt::LeftButton, {}, pixelOf(vnum));
        flushEvents();
        ASSERT_EQ(view->selectedRoom(), indexOf(vnum));
    }
    void digKey(int direction) {
        QTest::keyClick(view, kDigKeys[static_cast<std::size_t>(direction)], Qt::ShiftModifier);
        flushEvents();
    }
    // The event is built by hand so each move can carry the buttons held down, as a real drag
    // would.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, {});
        QApplication::sendEvent(view, &event);
    }
    // The middle move lets the view see motion while the button is down before the release lands
    // on the target room.
    void drag(const char* from, const char* to) {
        const QPoint a = pixelOf(from);
        const QPoint b = pixelOf(to);
        mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, b, Qt::LeftButton, {});
        flushEvents();
    }
    // Yields nullptr when no room menu opened: on an empty spot, or on a line, where a question is
    // asked instead.
    QMenu* rightClickMenu(QPoint at) {
        QTest::mouseClick(view, Qt::RightButton, {}, at);
        flushEvents();
        return map->findChild<QMenu*>(QStringLiteral("mapRoomMenu"));
    }
    void undo() {
        action("actionUndo")->trigger();
        flushEvents();
    }
    QListView* roomList() const {
        return window->currentPanel()->findChild<QListView*>(QStringLiteral("roomList"));
    }
    QString label() const {
        return map->findChild<QLabel*>(QStringLiteral("mapRoomLabel"))->text();
    }
    // Checks a two-way link: `a`'s exit in `direction` leads to `b`, and `b`'s opposite exit leads
    // back to `a`.
    static void expectPair(const Room& a, int direction, const Room& b) {
        EXPECT_EQ(a.exits[static_cast<std::size_t>(direction)].toRoom, b.vnum);
        EXPECT_EQ(b.exits[static_cast<std::size_t>(oppositeDirection(direction))].toRoom, a.vnum);
    }

    // Both are set by `openMap`, and are null until it has run.
    MapWindow* map = nullptr;
    MapView* view = nullptr;
};

TEST_F(MapBuildingGl, ShiftAndADirectionDigsARoomIntoThatCellAndUndoTakesItAway) {
    ASSERT_NE(start({{"100"}, {"150"}}), nullptr);
    // Each pass starts from the same two rooms, because the undo at its end takes the dug room
    // away again.
    for (int direction : {kNorth, kEast, kSouth, kWest, kUp, kDown}) {
        select("100");
        const auto before = cells();
        digKey(direction);
        ASSERT_EQ(model().rooms.size(), 3u) << direction;
        const Room& dug = room("151"); // after the highest vnum, 150
        expectPair(room("100"), direction, dug);
        // The new room lands one step from 100 in the dug direction, in a cell computed from the
        // snapshot taken before the dig.
        EXPECT_EQ(cellOf("151"), plus(before.at("100"), directionStep(direction)));
        EXPECT_EQ(view->selectedRoom(), indexOf("151"));
        // Every room that stood before the dig keeps its cell.
        for (const auto& [vnum, cell] : before)
            EXPECT_EQ(cells().at(vnum), cell) << vnum;
        // The room list and the title follow, and the room editor shows the new room.
        EXPECT_EQ(roomList()->model()->rowCount(), 3);
        EXPECT_EQ(currentKey(roomList()), QStringLiteral("151"));
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(action("actionUndo")->text(),
                  QStringLiteral("Undo Dig ") + QString::fromLatin1(directionWord(direction)));

        // Undo restores the room count, 100's exit, every cell and the unmodified title, so the
        // next direction digs from the same start.
        undo();
        EXPECT_EQ(model().rooms.size(), 2u);
        EXPECT_FALSE(room("100").exits[static_cast<std::size_t>(direction)].inUse());
        EXPECT_EQ(cells(), before);
        EXPECT_EQ(roomList()->model()->rowCount(), 2);
        EXPECT_FALSE(window->isWindowModified());
    }
    // Across all six digs and undos, no message was shown to the user.
    EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(MapBuildingGl, TheRightClickMenuDigsAndAMoveOfTheRightButtonStillTurns) {
    ASSERT_NE(start({{"100"}}), nullptr);
    EXPECT_EQ(rightClickMenu(QPoint(2, 2)), nullptr); // nothing there
    QMenu* menu = rightClickMenu(pixelOf("100"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(view->selectedRoom(), indexOf("100"));
    // 101 is the next vnum after the highest one, 100.
    menu->findChild<QAction*>(QStringLiteral("mapDigEast"))->trigger();
    menu->close();
    flushEvents();
    ASSERT_GE(indexOf("101"), 0);
    expectPair(room("100"), kEast, room("101"));

    // Shift with a key never flies, and a right drag turns without a menu.
    const MapCamera camera = view->camera();
    QTest::keyPress(view, Qt::Key_Up, Qt::ShiftModifier);
    QTest::qWait(40);
    QTest::keyRelease(view, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyPress(view, Qt::Key_W, Qt::ShiftModifier);
    QTest::qWait(40);
    QTest::keyRelease(view, Qt::Key_W, Qt::ShiftModifier);
    flushEvents();
    EXPECT_FLOAT_EQ(view->camera().z, camera.z);
    EXPECT_FLOAT_EQ(view->camera().rotX, camera.rotX);
    // Digging selects the new room, so after the menu's dig, Shift+W digs from 101.
    EXPECT_GE(indexOf("102"), 0); // Shift+W dug north of 101
    const QPoint middle(view->width() / 2, view->height() / 2);
    mouse(QEvent::MouseButtonPress, middle, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseMove, middle + QPoint(40, 0), Qt::NoButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, middle + QPoint(40, 0), Qt::RightButton, {});
    flushEvents();
    // The 40-pixel right drag turned the view by 4 about its vertical axis, and no menu stayed
    // open.
    EXPECT_FLOAT_EQ(view->camera().rotY, camera.rotY + 4);
    for (QMenu* open : map->findChildren<QMenu*>())
        EXPECT_FALSE(open->isVisible());
}

TEST_F(MapBuildingGl, ADigIntoACellWhereARoomStandsLinksToIt) {
    // 100 and 101 stand side by side, joined one way only: 101 has no way back.
    ASSERT_NE(start({{"100", {{kEast, "101"}}}, {"101"}, {"102", {{kNorth, "101"}}}}), nullptr);
    // The layout placed 101 in the cell east of 100, so a dig west from 101 lands on 100's cell.
    ASSERT_EQ(cellOf("101"), plus(cellOf("100"), directionStep(kEast)));
    select("101");
    // No room is added: the dig links 101 west to 100, which already leads east to 101, and
    // selects 100.
    digKey(kWest);
    EXPECT_EQ(model().rooms.size(), 3u);
    expectPair(room("101"), kWest, room("100"));
    EXPECT_EQ(view->selectedRoom(), indexOf("100"));
    // Undo removes only the added exit; 100's exit east, read from the file, stays.
    undo();
    EXPECT_FALSE(room("101").exits[kWest].inUse());
    EXPECT_EQ(room("100").exits[kEast].toRoom, "101");
}

TEST_F(MapBuildingGl, RefusedDigsAndLinksSayWhichExitIsInTheWay) {
    // 100's exit north leads out of the area; its exit east leads to 101, whose exit west leads
    // on to 102 and not back.
    ASSERT_NE(start({{"100", {{kNorth, "999"}, {kEast, "101"}}},
                     {"101", {{kWest, "102"}, {kNorth, "102"}}},
                     {"102", {{kSouth, "101"}}}}),
              nullptr);
    // A copy, compared after all three refused actions to show that none changed anything.
    const AreaModel before = model();
    select("100");
    // Refused because 100's exit north is already in use, even though it leads out of the area.
    digKey(kNorth);
    EXPECT_EQ(interaction.lastMessage().text,
              QStringLiteral("100 already has an exit north, to 999."));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Dig"));
    ASSERT_EQ(cellOf("101"), plus(cellOf("100"), directionStep(kEast)));
    // The cell east of 100 holds 101, whose exit west leads to 102 rather than back to 100, so the
    // link a dig would make is refused.
    digKey(kEast);
    EXPECT_EQ(interaction.lastMessage().text,
              QStringLiteral("101 stands east of 100, and its exit west leads to 102."));
    // A drag asks for the same two-way link and is refused for the same exit, with its own
    // caption.
    drag("100", "101");
    EXPECT_EQ(interaction.lastMessage().text,
              QStringLiteral("101 already has an exit west, to 102."));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Link"));
    // One message for each of the three refusals, and no undo step recorded.
    EXPECT_EQ(interaction.messages().size(), 3u);
    EXPECT_EQ(model(), before);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(action("actionUndo")->isEnabled());
}

TEST_F(MapBuildingGl, ADragFromRoomToRoomLinksThemAndARightClickOnTheLineUnlinks) {
    // 100 and 101 side by side both ways; 101's exit north leads to 102, which has none.
    ASSERT_NE(
        start({{"100", {{kEast, "101"}}}, {"101", {{kWest, "100"}, {kNorth, "102"}}}, {"102"}}),
        nullptr);
    const GridPoint a = cellOf("100");
    const GridPoint c = cellOf("102");
    // 102 stands diagonally from 100, one step east and one north, so no single direction joins
    // them.
    ASSERT_EQ(c, plus(plus(a, directionStep(kEast)), directionStep(kNorth)));
    // Not one step apart: the way is asked, the way nearest the line picked at first.
    whenModalShows([](QWidget* dialog) {
        auto* north = dialog->findChild<QRadioButton*>(QStringLiteral("linkNorth"));
        ASSERT_NE(north, nullptr);
        QTest::keyClick(north, Qt::Key_Space);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    drag("100", "102");
    expectPair(room("100"), kNorth, room("102"));
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("Undo Link north"));
    undo();
    EXPECT_FALSE(room("100").exits[kNorth].inUse());

    // A right click on the line between 100 and 101: both ways, one way, or nothing.
    interaction.answers = {Answer::Cancel, Answer::No, Answer::Yes};
    const QPoint line = lineBetween("100", "101");
    EXPECT_EQ(view->exitAt(line) >= 0, true);
    // A right click on a line opens no room menu; it asks about the exit instead, and the Cancel
    // answer leaves both ways in use.
    EXPECT_EQ(rightClickMenu(line), nullptr);
    EXPECT_TRUE(room("100").exits[kEast].inUse());
    EXPECT_TRUE(room("101").exits[kWest].inUse());
    rightClickMenu(lineBetween("100", "101"));
    // The test does not fix which of the two exits the No answer removes, only that exactly one of
    // them went.
    const bool fromHundred = !room("100").exits[kEast].inUse();
    EXPECT_NE(fromHundred, !room("101").exits[kWest].inUse()) << "one way only";
    // Undo brings back the removed exit, so the third click again finds a two-way line.
    undo();
    rightClickMenu(lineBetween("100", "101"));
    EXPECT_FALSE(room("100").exits[kEast].inUse());
    EXPECT_FALSE(room("101").exits[kWest].inUse());
    EXPECT_EQ(interaction.ofKind(RecordingInteraction::Kind::Question).back().caption,
              QStringLiteral("Remove exit"));
    undo();
    expectPair(room("100"), kEast, room("101"));
}

TEST_F(MapBuildingGl, LinkToTakesAVnumOfThisArea) {
    ASSERT_NE(start({{"100"}, {"101"}}), nullptr);
    const GridPoint a = cellOf("100");
    const GridPoint b = cellOf("101");
    // The two stand apart: after the vnum, the way is asked, the one nearest the line offered.
    auto linkTo = [&](const char* vnum, bool askedTheWay) {
        QMenu* menu = rightClickMenu(pixelOf("100"));
        ASSERT_NE(menu, nullptr);
        whenModalShows([vnum, askedTheWay](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("mapVnumField"));
            ASSERT_NE(field, nullptr);
            QTest::keyClicks(field, QString::fromLatin1(vnum));
            QTest::keyClick(field, Qt::Key_Return);
            if (askedTheWay)
                whenModalShows([](QWidget* way) {
                    EXPECT_EQ(way->objectName(), QStringLiteral("linkDirectionDialog"));
                    QTest::keyClick(way, Qt::Key_Return);
                });
        });
        menu->findChild<QAction*>(QStringLiteral("mapLinkTo"))->trigger();
        menu->close();
        flushEvents();
    };
    // 777 is not in the area, so a message is shown and nothing is modified.
    linkTo("777", false);
    EXPECT_TRUE(interaction.lastMessage().text.startsWith(
        QStringLiteral("There is no room 777 in this area")));
    EXPECT_FALSE(window->isWindowModified());
    // The two rooms are not one step apart, which is why the second link asks for the way.
    ASSERT_FALSE(unitStepDirection(a, b).has_value());
    linkTo("101", true);
    // The direction accepted is the one nearest the line between the cells; `value_or` only
    // supplies a value if there were none.
    const int way = nearestDirection(a, b).value_or(kNorth);
    expectPair(room("100"), way, room("101"));
    EXPECT_EQ(cellOf("101"), b); // linked, not moved
}

TEST_F(MapBuildingGl, EditsInTheRoomPanelShowOnTheOpenMapAtOnce) {
    ASSERT_NE(start({{"100"}, {"101"}}), nullptr);
    Panel* panel = window->currentPanel();
    ASSERT_NE(panel, nullptr);
    // Typing 120 in the room editor's vnum field and pressing Add room adds room 120 through the
    // panel rather than the map.
    auto* vnum = panel->findChild<QLineEdit*>(QStringLiteral("roomVnum"));
    vnum->setFocus();
    vnum->selectAll();
    QTest::keyClicks(vnum, QStringLiteral("120"));
    panel->findChild<QPushButton*>(QStringLiteral("addRoom"))->click();
    flushEvents();
    ASSERT_GE(indexOf("120"), 0);
    // The open map's layout already holds the new room, without being reopened.
    ASSERT_EQ(view->layout().rooms.size(), 3u);
    EXPECT_EQ(view->vnum(indexOf("120")).toStdString(), "120");
    const auto before = cells();
    // Quick exits from 100 up to 120: the line shows, nothing moves.
    clickRow(panel->findChild<QListView*>(QStringLiteral("roomList")), indexOf("100"));
    auto* up = panel->findChild<QRadioButton*>(QStringLiteral("directionUp"));
    ASSERT_NE(up, nullptr);
    up->click();
    vnum = panel->findChild<QLineEdit*>(QStringLiteral("roomVnum"));
    vnum->clear();
    QTest::keyClicks(vnum, QStringLiteral("120"));
    panel->findChild<QPushButton*>(QStringLiteral("quickExits"))->click();
    flushEvents();
    ASSERT_EQ(room("100").exits[kUp].toRoom, "120");
    // Searches the drawn exits for one from 100 to 120.
    bool drawn = false;
    for (const MapExit& exit : view->layout().exits)
        drawn = drawn || (exit.fromRoom == indexOf("100") && exit.toRoom == indexOf("120"));
    EXPECT_TRUE(drawn);
    EXPECT_EQ(cells(), before);
}

TEST_F(MapBuildingGl, F2RenamesOnTheMapAndADoubleClickOpensTheRoomEditor) {
    ASSERT_NE(start({{"100"}, {"101", {{kWest, "100"}}}}), nullptr);
    select("101");
    QTest::keyClick(view, Qt::Key_F); // close enough for the names
    QTest::keyClick(view, Qt::Key_T);
    // A framebuffer snapshot, compared after the rename to show that the map redrew the new name.
    const QImage before = view->grabFramebuffer();
    QTest::keyClick(view, Qt::Key_F2);
    auto* field = map->findChild<QLineEdit*>(QStringLiteral("mapRenameField"));
    ASSERT_TRUE(field->isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("Room 101"));
    QTest::keyClicks(field, QStringLiteral("Gate House"));
    // Escape drops the typed text: the name stays, and the title shows no change.
    QTest::keyClick(field, Qt::Key_Escape);
    flushEvents();
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(room("101").name, "Room 101");
    EXPECT_FALSE(window->isWindowModified());

    // The second F2 reuses the same field, found once above.
    QTest::keyClick(view, Qt::Key_F2);
    QTest::keyClicks(field, QStringLiteral("Gate House"));
    QTest::keyClick(field, Qt::Key_Return);
    flushEvents();
    EXPECT_EQ(room("101").name, "Gate House");
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("Undo Rename room"));
    EXPECT_FALSE(field->isVisible());
    // The room editor shows the new name, and the label on the map changed with it.
    auto* name = window->currentPanel()->findChild<QLineEdit*>(QStringLiteral("roomName"));
    EXPECT_EQ(name->text(), QStringLiteral("Gate House"));
    EXPECT_NE(view->grabFramebuffer(), before);
    undo();
    EXPECT_EQ(room("101").name, "Room 101");

    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_R);
    QTest::mouseDClick(view, Qt::LeftButton, {}, pixelOf("100"));
    flushEvents();
    // The double click makes 100 the current room, and the room editor shows it.
    EXPECT_EQ(model().currentRoom, indexOf("100"));
    name = window->currentPanel()->findChild<QLineEdit*>(QStringLiteral("roomName"));
    EXPECT_EQ(name->text(), QStringLiteral("Room 100"));
}

TEST_F(MapBuildingGl, TheMapKeepsItsPictureUntilTidiedAndFollowsAnotherFileOpened) {
    ASSERT_NE(start({{"100", {{kEast, "101"}}}, {"101", {{kWest, "100"}}}}), nullptr);
    select("101");
    // Each dig selects the new room, so these dig 102 north of 101, 103 west of 102, and 104 west
    // of 103.
    digKey(kNorth);
    digKey(kWest);
    digKey(kWest); // 103, 104: west of 102, then of 103
    const auto built = cells();
    // Escape closes the map window, and reopening must show the same cells.
    QTest::keyClick(view, Qt::Key_Escape);
    flushEvents();
    ASSERT_EQ(window->findChild<MapWindow*>(), nullptr);
    ASSERT_NE(openMap(), nullptr);
    EXPECT_EQ(cells(), built);
    // The counter of full layouts shows that only the Tidy button, which adds exactly one, lays
    // the rooms out anew.
    const std::size_t fullBefore = liveLayoutOf(window->document()).fullLayouts();
    map->findChild<QPushButton*>(QStringLiteral("mapTidyLayout"))->click();
    flushEvents();
    EXPECT_EQ(liveLayoutOf(window->document()).fullLayouts(), fullBefore + 1);
    EXPECT_EQ(view->layout().rooms.size(), model().rooms.size());

    // File > Open of another file: the map shows that area, and its rooms answer clicks.
    interaction.answers = {Answer::No}; // the changes are not saved
    interaction.openNames = {areaFile("other.are", {{"500"}, {"501", {{kSouth, "500"}}}})};
    action("actionOpen")->trigger();
    flushEvents();
    // The same map window stays open and follows the newly opened area.
    ASSERT_EQ(window->findChild<MapWindow*>(), map);
    ASSERT_EQ(view->layout().rooms.size(), 2u);
    EXPECT_EQ(view->vnum(0), QStringLiteral("500"));
    // Pressed again for the new area, so the click lands on 501's box.
    QTest::keyClick(view, Qt::Key_R);
    QTest::mouseClick(view, Qt::LeftButton, {}, pixelOf("501"));
    flushEvents();
    EXPECT_EQ(label(), QStringLiteral("501: Room 501"));

    // File > New leaves nothing to draw: the map closes.
    action("actionNew")->trigger();
    flushEvents();
    EXPECT_EQ(window->findChild<MapWindow*>(), nullptr);
}

TEST_F(MapBuildingGl, ARingAndABranchBuiltByKeysAloneSaveAsAFileTheCheckPasses) {
    ASSERT_NE(start({{"3000"}}), nullptr);
    // No room clicked: the keys dig from the room the room editor shows.
    for (int direction : {kEast, kEast, kSouth, kSouth, kWest, kWest, kNorth, kNorth})
        digKey(direction);
    EXPECT_EQ(view->selectedRoom(), indexOf("3000")); // the ring closed on its first room
    for (int direction : {kNorth, kUp})
        digKey(direction);
    ASSERT_EQ(model().rooms.size(), 10u);
    EXPECT_TRUE(interaction.messages().empty());
    // Every drawn exit is a straight line between rooms one step apart.
    for (const MapExit& exit : view->layout().exits)
        EXPECT_EQ(exit.route, ExitRoute::Straight);

    // The file is saved, read back and checked, and the saved text must give no check errors.
    const QString file = window->currentFile();
    action("actionSave")->trigger();
    flushEvents();
    EXPECT_FALSE(window->isWindowModified());
    const std::string text = readFile(file);
    AreaModel saved;
    replaceAreaFromText(text, saved);
    const std::vector<Finding> findings = checkArea({saved, text});
    EXPECT_EQ(countFindings(findings).errors, 0u);
    ASSERT_EQ(saved.rooms.size(), model().rooms.size());
    // The saved rooms come in the model's order, with the same vnum and exit target in every
    // direction.
    for (std::size_t i = 0; i < saved.rooms.size(); ++i) {
        EXPECT_EQ(saved.rooms[i].vnum, model().rooms[i].vnum);
        for (int d = 0; d < kDirectionCount; ++d)
            EXPECT_EQ(saved.rooms[i].exits[static_cast<std::size_t>(d)].toRoom,
                      model().rooms[i].exits[static_cast<std::size_t>(d)].toRoom);
    }
    // Eight rooms of the ring with two exits each, the branch's two and their ways back.
    std::size_t exits = 0;
    for (const Room& r : saved.rooms)
        for (int d = 0; d < kDirectionCount; ++d)
            exits += r.exits[static_cast<std::size_t>(d)].inUse();
    // 8 ring links of two exits each give 16, and the two branch links, with their ways back, add
    // 4.
    EXPECT_EQ(exits, 8u * 2 + 4);
}

TEST_F(MapBuildingGl, ADigInAWorldTakesAVnumNoAreaHolds) {
    // Two area files in one folder: one holds 100 and 101, the other holds 102.
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("world")));
    writeFile(QStringLiteral("world/a.are"), text({{"100"}, {"101"}}));
    writeFile(QStringLiteral("world/b.are"), text({{"102"}}));
    makeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    interaction.openNames.push_back(path(QStringLiteral("world")));
    action("actionOpenWorld")->trigger();
    flushEvents();
    ASSERT_TRUE(window->world().isOpen());
    ASSERT_EQ(window->world().world().current(), 0);
    ASSERT_NE(openMap(), nullptr);
    select("101");
    // 102 is held by the other area of the world, so the dig takes 103. The current area's model
    // still does not hold 102.
    digKey(kNorth);
    ASSERT_GE(indexOf("103"), 0);
    EXPECT_LT(indexOf("102"), 0);
    expectPair(room("101"), kNorth, room("103"));
}

} // namespace
} // namespace area::test
