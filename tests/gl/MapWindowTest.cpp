// The "Area Map" window on a real OpenGL context: it draws each room box in its sector's
// colour, a click shows the room in the room editor, "Save image" writes what is drawn, and a
// display without OpenGL gets a message instead of a map.

#include "gui/map/MapWindow.h"

#include "../gui/GuiTestSupport.h"
#include "core/map/MapCamera.h"
#include "core/map/MapColours.h"
#include "gui/map/MapView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <optional>
#include <utility>

namespace area::test {
namespace {

class MapWindowGl : public ShellFixture {
  protected:
    MapWindow* openMap() {
        action("actionMap")->trigger();
        flushEvents();
        auto* map = window->findChild<MapWindow*>();
        if (!map)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(map));
        return map;
    }

    // Rooms with nothing above them on the map, so their top faces are what the eye sees.
    std::vector<int> roomsOnTop(const MapView& view) const {
        std::vector<int> found;
        const auto& rooms = view.layout().rooms;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            bool covered = false;
            for (const MapRoom& other : rooms)
                covered = covered ||
                          (other.place.x == rooms[i].place.x && other.place.y == rooms[i].place.y &&
                           other.place.z > rooms[i].place.z);
            if (!covered)
                found.push_back(static_cast<int>(i));
        }
        return found;
    }

    static QPoint pixelOf(const MapView& view, int room) {
        auto at = view.roomOnScreen(room);
        EXPECT_TRUE(at.has_value());
        return at ? at->toPoint() : QPoint();
    }

    // A lit face shows the sector colour scaled by its light: the same factor on every channel.
    void expectSectorColour(const QImage& frame, QPoint at, int room, qreal ratio) {
        const QColor pixel = frame.pixelColor(at * ratio);
        const MapColour colour = sectorColour(session.model.rooms[room].sector);
        const double light = (pixel.redF() + pixel.greenF() + pixel.blueF()) /
                             (colour.red + colour.green + colour.blue);
        EXPECT_GT(light, 0.3) << "room " << room;
        EXPECT_LT(light, 1.05) << "room " << room;
        EXPECT_NEAR(pixel.redF(), colour.red * light, 0.04) << "room " << room;
        EXPECT_NEAR(pixel.greenF(), colour.green * light, 0.04) << "room " << room;
        EXPECT_NEAR(pixel.blueF(), colour.blue * light, 0.04) << "room " << room;
    }
};

TEST_F(MapWindowGl, DrawsEveryVisibleRoomBoxInItsSectorColour) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr) << interaction.lastMessage().text.toStdString();
    EXPECT_EQ(map->windowTitle(), QStringLiteral("Area Map"));
    MapView* view = map->view();
    EXPECT_EQ(view->layout().rooms.size(), session.model.rooms.size());

    QTest::keyClick(view, Qt::Key_Y);
    EXPECT_FALSE(view->display().outsideExits);
    QTest::keyClick(view, Qt::Key_U);
    EXPECT_TRUE(view->display().outsideExits);
    QTest::keyClick(view, Qt::Key_R); // labels would cover the middle of the boxes
    EXPECT_FALSE(view->display().labels);
    const QImage frame = view->grabFramebuffer();
    const qreal ratio = view->devicePixelRatioF();
    const std::vector<int> visible = roomsOnTop(*view);
    ASSERT_FALSE(visible.empty());
    for (int room : visible)
        expectSectorColour(frame, pixelOf(*view, room), room, ratio);
    // Far from every room is the backdrop.
    EXPECT_LT(frame.pixelColor(1, 1).lightnessF(), 0.2);
}

TEST_F(MapWindowGl, EachRoomOnTopShowsItsVnumOverItsBox) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    ASSERT_TRUE(view->display().labels);
    const QImage withLabels = view->grabFramebuffer();
    QTest::keyClick(view, Qt::Key_R);
    const QImage without = view->grabFramebuffer();
    const qreal ratio = view->devicePixelRatioF();
    // Where a label stands, its white text shows over the box; elsewhere the frames agree.
    for (int room : roomsOnTop(*view)) {
        const QPoint at = pixelOf(*view, room) * ratio;
        int whiteText = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                whiteText += withLabels.pixelColor(p).lightnessF() > 0.9 &&
                             withLabels.pixelColor(p) != without.pixelColor(p);
            }
        EXPECT_GT(whiteText, 0) << "room " << room;
    }
    EXPECT_EQ(withLabels.pixelColor(1, 1), without.pixelColor(1, 1));
}

TEST_F(MapWindowGl, AClickedRoomIsNamedAndShownInTheRoomEditor) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    const int room = roomsOnTop(*view).back();
    const std::string vnum = session.model.rooms[room].vnum;

    QTest::mouseClick(view, Qt::LeftButton, {}, pixelOf(*view, room));
    flushEvents();
    auto* label = map->findChild<QLabel*>(QStringLiteral("mapRoomLabel"));
    EXPECT_EQ(label->text(), QString::fromStdString(vnum + ": " + session.model.rooms[room].name));
    ASSERT_GE(session.model.currentRoom, 0);
    EXPECT_EQ(session.model.rooms[session.model.currentRoom].vnum, vnum);
    EXPECT_NE(window->currentPanel(), nullptr);

    // A click on empty space changes nothing.
    const int before = session.model.currentRoom;
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
    flushEvents();
    EXPECT_EQ(session.model.currentRoom, before);
}

TEST_F(MapWindowGl, WheelAndRightDragMoveTheCameraAndEveryOpeningStartsAfresh) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    const QPointF middle(view->width() / 2.0, view->height() / 2.0);
    QWheelEvent notch(middle, view->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &notch);
    EXPECT_FLOAT_EQ(view->camera().z, 1);

    auto mouse = [view](QEvent::Type type, QPointF at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
        QMouseEvent event(type, at, view->mapToGlobal(at), button, held, {});
        QApplication::sendEvent(view, &event);
    };
    mouse(QEvent::MouseButtonPress, middle, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseMove, middle + QPointF(30, -10), Qt::NoButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, middle + QPointF(30, -10), Qt::RightButton, {});
    EXPECT_FLOAT_EQ(view->camera().rotY, 3);
    EXPECT_FLOAT_EQ(view->camera().rotX, kStartTilt - 1);

    // A held key moves the camera for as long as it is held, and stops when let go.
    const float before = view->camera().x;
    QTest::keyPress(view, Qt::Key_A);
    QTest::qWait(30);
    QTest::keyRelease(view, Qt::Key_A);
    const float moved = view->camera().x;
    EXPECT_GT(moved, before);
    QTest::qWait(30);
    EXPECT_FLOAT_EQ(view->camera().x, moved); // released: no further

    // The area changes; the next opening shows it, from the start position.
    Room added;
    added.vnum = "9999";
    added.exits[0].toRoom = session.model.rooms.front().vnum;
    session.model.rooms.push_back(added);
    MapWindow* again = openMap();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(window->findChildren<MapWindow*>().size(), 1);
    EXPECT_EQ(again->view()->layout().rooms.size(), session.model.rooms.size());
    EXPECT_FLOAT_EQ(again->view()->camera().z, 0);
    EXPECT_FLOAT_EQ(again->view()->camera().rotY, 0);

    QTest::keyClick(again->view(), Qt::Key_Escape);
    flushEvents();
    EXPECT_EQ(window->findChild<MapWindow*>(), nullptr);
}

TEST_F(MapWindowGl, SaveImageWritesTheViewAsAPng) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    QTest::keyClick(view, Qt::Key_R);
    const QString file = path(QStringLiteral("map.png"));
    interaction.saveNames.push_back(file);
    map->findChild<QPushButton*>(QStringLiteral("mapSaveImage"))->click();

    // The dialog is given the image's filter and suffix, and starts beside the area on a
    // picture named after it, never on the area file.
    ASSERT_FALSE(interaction.saveDialogs.empty());
    EXPECT_EQ(interaction.saveDialogs.back().filter,
              QStringLiteral("PNG Images (*.png);;All Files (*)"));
    EXPECT_EQ(interaction.saveDialogs.back().defaultSuffix, QStringLiteral("png"));
    EXPECT_EQ(interaction.saveDialogStarts.back(),
              QStringLiteral(AREABUILDER_SOURCE_DIR "/examples/sample.png"));

    QImage saved(file, "PNG");
    ASSERT_FALSE(saved.isNull());
    const qreal ratio = view->devicePixelRatioF();
    EXPECT_EQ(saved.size(), view->size() * ratio);
    const int room = roomsOnTop(*view).front();
    expectSectorColour(saved, pixelOf(*view, room), room, ratio);

    // A folder that does not exist: a message naming the file, nothing written.
    const QString nowhere = path(QStringLiteral("no-such-folder/map.png"));
    interaction.saveNames.push_back(nowhere);
    map->saveImage();
    EXPECT_TRUE(interaction.lastMessage().text.contains(nowhere));
    EXPECT_FALSE(QFile::exists(nowhere));
}

// A name typed over the area's own file in the dialog ("village.are", answered Yes to
// "Replace?") must not turn the area into a picture: only .png files are written, and the
// dialog opens beside the area.
TEST_F(MapWindowGl, SaveImageWritesOnlyPngFilesBesideTheArea) {
    const QString area = writeFile(QStringLiteral("village.are"), readFile(sampleArea()));
    makeWindow(registeredPanels(), area);
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    auto* save = map->findChild<QPushButton*>(QStringLiteral("mapSaveImage"));

    interaction.saveNames.push_back(area);
    save->click();
    EXPECT_EQ(interaction.saveDialogStarts.back(), path(QStringLiteral("village.png")));
    EXPECT_TRUE(interaction.lastMessage().text.contains(QStringLiteral("no PNG file name")))
        << interaction.lastMessage().text.toStdString();
    EXPECT_EQ(readFile(area), readFile(sampleArea()));

    // A name without a suffix gets one; a file of that name the dialog did not ask about is
    // replaced only after a question.
    interaction.saveNames.push_back(path(QStringLiteral("plan")));
    save->click();
    EXPECT_FALSE(QImage(path(QStringLiteral("plan.png")), "PNG").isNull());
    writeFile(QStringLiteral("plan.png"), "keep");
    interaction.saveNames.push_back(path(QStringLiteral("plan")));
    interaction.answers = {Interaction::Answer::No};
    save->click();
    EXPECT_EQ(readFile(path(QStringLiteral("plan.png"))), "keep");
    EXPECT_TRUE(interaction.answers.empty()) << "the question was asked";
}

TEST_F(MapWindowGl, TheStartViewIsTiltedSoRoomsOnDifferentLevelsStandApart) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    EXPECT_FLOAT_EQ(view->camera().rotX, kStartTilt);
    // The sample's column of rooms from 8106 up to 8107 stands in one cell of the plan.
    const auto& rooms = view->layout().rooms;
    int pairs = 0;
    for (std::size_t a = 0; a < rooms.size(); ++a)
        for (std::size_t b = a + 1; b < rooms.size(); ++b) {
            const GridPoint& p = rooms[a].place;
            const GridPoint& q = rooms[b].place;
            if (p.x != q.x || p.y != q.y)
                continue;
            ++pairs;
            EXPECT_FALSE(view->roomBoxOnScreen(int(a)).intersects(view->roomBoxOnScreen(int(b))))
                << session.model.rooms[a].vnum << " and " << session.model.rooms[b].vnum;
        }
    EXPECT_GE(pairs, 10);
}

TEST_F(MapWindowGl, PageUpAndDownShowOneLevelWithTheOthersFaint) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    auto* level = map->findChild<QLabel*>(QStringLiteral("mapLevelLabel"));
    const MapLayout& layout = view->layout();
    ASSERT_EQ(layout.low.z, -1);
    ASSERT_EQ(layout.high.z, 3);
    EXPECT_EQ(level->text(), QStringLiteral("All levels (-1 to 3)"));
    QTest::keyClick(view, Qt::Key_R);

    // The highest room, off the first room's level: bright, then faint.
    int upper = -1;
    for (int room : roomsOnTop(*view))
        if (upper < 0 || layout.rooms[room].place.z > layout.rooms[upper].place.z)
            upper = room;
    ASSERT_GE(upper, 0);
    const qreal ratio = view->devicePixelRatioF();
    const QPoint at = pixelOf(*view, upper);
    const QColor bright = view->grabFramebuffer().pixelColor(at * ratio);

    QTest::keyClick(view, Qt::Key_PageUp); // the first room's level
    EXPECT_EQ(view->display().level, 0);
    EXPECT_EQ(level->text(), QStringLiteral("Level 0 of -1 to 3"));
    const QImage frame = view->grabFramebuffer();
    EXPECT_LT(frame.pixelColor(at * ratio).valueF(), bright.valueF() * 0.5);
    for (int room : roomsOnTop(*view))
        if (layout.rooms[room].place.z == 0)
            expectSectorColour(frame, pixelOf(*view, room), room, ratio);
    // A faint room is not picked.
    EXPECT_NE(view->roomAt(at), upper);

    const std::vector<std::optional<int>> upwards = {1, 2, 3, std::nullopt, 0};
    for (const std::optional<int>& expected : upwards) {
        QTest::keyClick(view, Qt::Key_PageUp);
        EXPECT_EQ(view->display().level, expected);
    }
    EXPECT_NE(view->roomAt(at), upper);
    const std::vector<std::optional<int>> downwards = {-1, std::nullopt};
    for (const std::optional<int>& expected : downwards) {
        QTest::keyClick(view, Qt::Key_PageDown);
        EXPECT_EQ(view->display().level, expected);
    }
    EXPECT_EQ(level->text(), QStringLiteral("All levels (-1 to 3)"));
    EXPECT_EQ(view->roomAt(at), upper);
}

TEST_F(MapWindowGl, HomeFramesTheWholeAreaAndFTheSelectedRoom) {
    makeWindow(registeredPanels(), sampleArea());
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    auto* label = map->findChild<QLabel*>(QStringLiteral("mapRoomLabel"));
    const QVector3D middle = view->focus();
    const float whole = view->eyeDistance();

    QTest::keyClick(view, Qt::Key_F); // nothing selected yet
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Click a room first")))
        << label->text().toStdString();
    EXPECT_EQ(view->focus(), middle);

    const int room = roomsOnTop(*view).back();
    QTest::mouseClick(view, Qt::LeftButton, {}, pixelOf(*view, room));
    flushEvents();
    ASSERT_EQ(view->selectedRoom(), room);
    QTest::keyClick(view, Qt::Key_F);
    const GridPoint& p = view->layout().rooms[room].place;
    EXPECT_EQ(view->focus(), QVector3D(p.x, p.y, p.z));
    EXPECT_LT(view->eyeDistance(), whole);
    const QPointF centre(view->width() / 2.0, view->height() / 2.0);
    const QRectF box = view->roomBoxOnScreen(room);
    EXPECT_TRUE(box.contains(centre)) << box.x() << " " << box.y();
    EXPECT_GT(box.width(), 30); // close enough for the vnums to show

    // Flown away and turned, Home brings back the start view of the whole area.
    QTest::keyPress(view, Qt::Key_S);
    QTest::qWait(50);
    QTest::keyRelease(view, Qt::Key_S);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(view->focus(), middle);
    EXPECT_FLOAT_EQ(view->eyeDistance(), whole);
    EXPECT_FLOAT_EQ(view->camera().rotX, kStartTilt);
    EXPECT_FLOAT_EQ(view->camera().rotY, 0);
    const QRectF widget = view->rect();
    for (std::size_t i = 0; i < view->layout().rooms.size(); ++i)
        EXPECT_TRUE(widget.contains(view->roomBoxOnScreen(int(i)))) << session.model.rooms[i].vnum;
}

TEST_F(MapWindowGl, FlyingIsGentleOnASmallAreaAndFastOnALargeOne) {
    makeWindow(registeredPanels(), sampleArea());
    auto holdW = [](MapView* view) {
        const float before = view->camera().z;
        QElapsedTimer clock;
        clock.start();
        QTest::keyPress(view, Qt::Key_W);
        QTest::qWait(100);
        QTest::keyRelease(view, Qt::Key_W);
        return std::pair{view->camera().z - before, clock.elapsed() / 1000.0f};
    };

    MapWindow* small = openMap();
    ASSERT_NE(small, nullptr);
    ASSERT_LE(small->view()->eyeDistance(), kGentleDistance);
    const auto [near, nearSeconds] = holdW(small->view());
    // Frames come when the machine lets them, so only the upper bound is exact.
    EXPECT_GT(near, 0.0f);
    EXPECT_LE(near, kMoveSpeed * nearSeconds * 1.01f); // as gently as ever

    // A strip of 2,000 rooms, seen whole from far away.
    std::vector<Room> strip(2000);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        strip[i].vnum = std::to_string(10000 + i);
        if (i > 0)
            strip[i].exits[3].toRoom = strip[i - 1].vnum;
        if (i + 1 < strip.size())
            strip[i].exits[1].toRoom = std::to_string(10000 + i + 1);
    }
    session.model.rooms = strip;
    MapWindow* large = openMap();
    ASSERT_NE(large, nullptr);
    const float distance = large->view()->eyeDistance();
    ASSERT_GT(distance, 1000);
    const auto [far, farSeconds] = holdW(large->view());
    // The speed falls a little as the eye comes closer.
    EXPECT_GE(far, kMoveSpeed * flyScale(distance) * 0.1f * 0.8f);
    EXPECT_LE(far, kMoveSpeed * flyScale(distance) * farSeconds * 1.01f);
    // Crossing the strip from its middle to an end takes seconds.
    EXPECT_LT(1000 / (far / farSeconds), 5.0f);

    // The wheel too: a notch covers the same share of the distance.
    const float before = large->view()->camera().z;
    const QPointF middle(large->view()->width() / 2.0, large->view()->height() / 2.0);
    const float now = large->view()->eyeDistance();
    QWheelEvent notch(middle, large->view()->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(large->view(), &notch);
    EXPECT_FLOAT_EQ(large->view()->camera().z - before, zoomScale(now));
    EXPECT_GT(zoomScale(now), 40);
}

TEST_F(MapWindowGl, FromAfarALargeAreaIsDrawnAsPointsInTheRoomsColoursAndBoxesCloseBy) {
    makeWindow(registeredPanels(), sampleArea());
    // A grid of 100 by 100 rooms, every other row a field, the others inside.
    constexpr int kSide = 100;
    std::vector<Room> grid(kSide * kSide);
    auto vnumOf = [](int i) { return std::to_string(20000 + i); };
    for (int i = 0; i < kSide * kSide; ++i) {
        Room& room = grid[static_cast<std::size_t>(i)];
        room.vnum = vnumOf(i);
        room.sector = (i / kSide) % 2 ? "2" : "0";
        if (i >= kSide)
            room.exits[0].toRoom = vnumOf(i - kSide);
        if ((i + 1) % kSide)
            room.exits[1].toRoom = vnumOf(i + 1);
        if (i + kSide < kSide * kSide)
            room.exits[2].toRoom = vnumOf(i + kSide);
        if (i % kSide)
            room.exits[3].toRoom = vnumOf(i - 1);
    }
    session.model.rooms = grid;
    MapWindow* map = openMap();
    ASSERT_NE(map, nullptr);
    MapView* view = map->view();
    EXPECT_TRUE(view->roomsAsPoints());
    QTest::keyClick(view, Qt::Key_R);
    const QImage frame = view->grabFramebuffer();
    const qreal ratio = view->devicePixelRatioF();
    // A point may fall between pixels: its colour is looked for around the room's place.
    for (int room = 0; room < kSide * kSide; room += 997) {
        const QPoint at = pixelOf(*view, room);
        QPoint brightest = at;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (frame.pixelColor((at + QPoint(dx, dy)) * ratio).valueF() >
                    frame.pixelColor(brightest * ratio).valueF())
                    brightest = at + QPoint(dx, dy);
        expectSectorColour(frame, brightest, room, ratio);
    }

    // Close by, the boxes come back: only those of the blocks in view, each in its colour,
    // the selected one white.
    const int selected = kSide * kSide / 2 + kSide / 2;
    view->setSelectedRoom(selected);
    QTest::keyClick(view, Qt::Key_F);
    EXPECT_FALSE(view->roomsAsPoints());
    const QImage close = view->grabFramebuffer();
    EXPECT_GT(view->boxesDrawn(), 0);
    EXPECT_LT(view->boxesDrawn(), kSide * kSide / 4);
    EXPECT_GT(close.pixelColor(pixelOf(*view, selected) * ratio).lightnessF(), 0.8);
    for (int room : {selected - 1, selected + 1, selected - kSide, selected + kSide})
        expectSectorColour(close, pixelOf(*view, room), room, ratio);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_TRUE(view->roomsAsPoints());
}

using MapWindowNoGl = ShellFixture;

TEST_F(MapWindowNoGl, ADisplayWithoutOpenGlGetsAMessageAndTheProgramGoesOn) {
    if (qEnvironmentVariable("QT_XCB_GL_INTEGRATION") != QLatin1String("none"))
        GTEST_SKIP() << "run with QT_XCB_GL_INTEGRATION=none on xcb";
    makeWindow(registeredPanels(), sampleArea());
    action("actionMap")->trigger();
    flushEvents();
    EXPECT_EQ(window->findChild<MapWindow*>(), nullptr);
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Area Map"));
    EXPECT_TRUE(
        interaction.lastMessage().text.startsWith(QStringLiteral("The area map needs OpenGL")))
        << interaction.lastMessage().text.toStdString();
    action("actionMobiles")->trigger();
    flushEvents();
    EXPECT_NE(window->currentPanel(), nullptr);
}

} // namespace
} // namespace area::test
