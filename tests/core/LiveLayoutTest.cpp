// The map while an area is built: rooms keep their cells across edits, a new room takes the
// cell its exit points to, a room taken out frees its cell, and only "Tidy layout" (or an
// area no cell knows) lays everything out afresh.

#include "core/map/LiveLayout.h"

#include "core/editing/MapEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/map/MapLayoutStats.h"
#include "core/model/Directions.h"

#include <gtest/gtest.h>
#include <set>

using namespace area;

namespace {

// These indices must match the rooms' exit slots and directionStep, since the tests use them for
// both.
constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3, kUp = 4, kDown = 5;

// A street of `length` rooms running east from 1000.
AreaModel street(int length) {
    // Each room links west to the one before and east to the one after, so the rooms form a single
    // two-way line. The first room has no west exit and the last has no east exit.
    AreaModel model;
    for (int i = 0; i < length; ++i) {
        Room& room = model.rooms.emplace_back();
        room.vnum = std::to_string(1000 + i);
        if (i > 0)
            room.exits[kWest].toRoom = std::to_string(1000 + i - 1);
        if (i + 1 < length)
            room.exits[kEast].toRoom = std::to_string(1000 + i + 1);
    }
    return model;
}

// model.rooms[i] is paired with layout.rooms[i], so this relies on the layout keeping the model's
// room order.
std::map<std::string, GridPoint> cellsByVnum(const AreaModel& model, const MapLayout& layout) {
    std::map<std::string, GridPoint> cells;
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        cells[model.rooms[i].vnum] = layout.rooms[i].place;
    return cells;
}

// set::insert reports false on a repeat, so two rooms sharing a cell fail here.
void expectCellsOfTheirOwn(const MapLayout& layout) {
    std::set<std::tuple<int, int, int>> seen;
    for (const MapRoom& room : layout.rooms)
        EXPECT_TRUE(seen.insert({room.place.x, room.place.y, room.place.z}).second)
            << room.place.x << "," << room.place.y << "," << room.place.z;
}

TEST(LiveLayout, ADugRoomStandsInTheCellItWasDugIntoAndNothingElseMoves) {
    for (int direction : {kNorth, kEast, kSouth, kWest, kUp, kDown}) {
        AreaModel model = street(5);
        LiveLayout live;
        live.layOutAfresh(model);
        const auto before = cellsByVnum(model, live.layout());
        const int from = findRoom(model, "1002");
        // The target is the cell one step from 1002. roomAt gives a negative value when the cell
        // is empty. East and west of 1002 it finds 1003 and 1001.
        const GridPoint target = plus(live.layout().rooms[static_cast<std::size_t>(from)].place,
                                      directionStep(direction));
        const int occupant = live.roomAt(target);
        const DigOutcome dug = digRoom(model, {from, direction, occupant, {}, Exit{}});
        ASSERT_TRUE(dug.ok()) << direction;
        live.follow(model);
        // The count staying at 1 shows that follow placed the new room without laying the whole
        // area out again.
        EXPECT_EQ(live.fullLayouts(), 1u);
        const auto after = cellsByVnum(model, live.layout());
        for (const auto& [vnum, cell] : before)
            EXPECT_EQ(after.at(vnum), cell) << vnum;
        const std::string dugVnum = model.rooms[static_cast<std::size_t>(dug.room)].vnum;
        EXPECT_EQ(after.at(dugVnum), target) << direction;
        EXPECT_EQ(live.roomAt(target), dug.room);
        // East and west of 1002 stand its street's rooms, linked already.
        EXPECT_EQ(dug.status, occupant < 0 ? DigStatus::Dug : DigStatus::AlreadyLinked);
        expectCellsOfTheirOwn(live.layout());
        EXPECT_EQ(layoutStats(live.layout()).bentLines, 0u);
    }
}

TEST(LiveLayout, ARoomTakenOutFreesItsCellAndUndoingItBringsItBack) {
    AreaModel model = street(4);
    LiveLayout live;
    live.layOutAfresh(model);
    const auto before = cellsByVnum(model, live.layout());
    const AreaModel whole = model;
    // Index 3 is 1003, the last room. 1002's east exit to it is cleared as well, so nothing points
    // at a removed room.
    model.rooms.erase(model.rooms.begin() + 3);
    model.rooms[2].exits[kEast] = Exit{};
    live.follow(model);
    // -1 marks an empty cell.
    EXPECT_EQ(live.roomAt(before.at("1003")), -1);
    EXPECT_EQ(live.layout().rooms.size(), 3u);
    // Putting the whole model back restores every room's earlier cell with no new full layout.
    model = whole;
    live.follow(model);
    EXPECT_EQ(cellsByVnum(model, live.layout()), before);
    EXPECT_EQ(live.fullLayouts(), 1u);
}

TEST(LiveLayout, ANewRoomWhoseCellIsTakenStandsInTheNearestFreeOne) {
    AreaModel model = street(3);
    LiveLayout live;
    live.layOutAfresh(model);
    // 1003 comes in north of 1001, and 1004 east of 1003, a room itself new.
    Room& a = model.rooms.emplace_back();
    a.vnum = "1003";
    a.exits[kSouth].toRoom = "1001";
    model.rooms[1].exits[kNorth].toRoom = "1003";
    Room& b = model.rooms.emplace_back();
    b.vnum = "1004";
    b.exits[kWest].toRoom = "1003";
    live.follow(model);
    const auto cells = cellsByVnum(model, live.layout());
    EXPECT_EQ(cells.at("1003"), plus(cells.at("1001"), directionStep(kNorth)));
    EXPECT_EQ(cells.at("1004"), plus(cells.at("1003"), directionStep(kEast)));
    expectCellsOfTheirOwn(live.layout());

    // 1005 wants the cell east of 1001, where 1002 stands: the nearest free one instead.
    Room& c = model.rooms.emplace_back();
    c.vnum = "1005";
    c.exits[kWest].toRoom = "1001";
    live.follow(model);
    const auto now = cellsByVnum(model, live.layout());
    const GridPoint wished = plus(now.at("1001"), directionStep(kEast));
    const GridPoint gap = minus(now.at("1005"), wished);
    // The nearest free cell is one step away from the wished cell on the same level.
    EXPECT_EQ(std::abs(gap.x) + std::abs(gap.y), 1);
    EXPECT_EQ(gap.z, 0);
    expectCellsOfTheirOwn(live.layout());
    EXPECT_EQ(live.fullLayouts(), 1u);
}

TEST(LiveLayout, RoomsJoinedToNoPlacedRoomStandSouthOfTheArea) {
    AreaModel model = street(3);
    LiveLayout live;
    live.layOutAfresh(model);
    const int lowestY = live.layout().low.y;
    for (const char* vnum : {"2000", "2001"})
        model.rooms.emplace_back().vnum = vnum;
    // rooms.back() is 2001 and rooms[3] is 2000. The pair links only to each other, never to the
    // street, so it counts as a second part.
    model.rooms.back().exits[kNorth].toRoom = "2000";
    model.rooms[3].exits[kSouth].toRoom = "2001";
    live.follow(model);
    const auto cells = cellsByVnum(model, live.layout());
    EXPECT_LT(cells.at("2000").y, lowestY);
    EXPECT_EQ(cells.at("2001"), plus(cells.at("2000"), directionStep(kSouth)));
    EXPECT_EQ(live.layout().partCount, 2);
    expectCellsOfTheirOwn(live.layout());
}

TEST(LiveLayout, AnAreaNoCellKnowsIsLaidOutAfreshAndTidyingLaysOutAgain) {
    LiveLayout live;
    AreaModel model = street(3);
    // Counts of full layouts: the first follow lays out afresh (1), and an unchanged model adds
    // none. layOutAfresh always adds one (2), and forget makes the next follow lay out again (3).
    live.follow(model); // nothing known yet
    EXPECT_EQ(live.fullLayouts(), 1u);
    live.follow(model);
    EXPECT_EQ(live.fullLayouts(), 1u);
    live.layOutAfresh(model);
    EXPECT_EQ(live.fullLayouts(), 2u);
    live.forget();
    live.follow(model);
    EXPECT_EQ(live.fullLayouts(), 3u);
    // Every vnum new (a vnum shift): the area is laid out afresh, not room by room.
    for (Room& room : model.rooms)
        room.vnum = "9" + room.vnum;
    live.follow(model);
    EXPECT_EQ(live.fullLayouts(), 4u);
}

TEST(LiveLayout, DirectionsBetweenCells) {
    // A unit step is found only between cells one step apart, so {0,2,0} gives none.
    EXPECT_EQ(unitStepDirection({0, 0, 0}, {0, 1, 0}), kNorth);
    EXPECT_EQ(unitStepDirection({0, 0, 0}, {0, 0, -1}), kDown);
    EXPECT_EQ(unitStepDirection({0, 0, 0}, {0, 2, 0}), std::nullopt);
    EXPECT_EQ(nearestDirection({0, 0, 0}, {3, 1, 0}), kEast);
    // In the tie of {2,-2}, south is chosen over east. Equal points have no direction.
    EXPECT_EQ(nearestDirection({0, 0, 0}, {2, -2, 0}), kSouth);
    EXPECT_EQ(nearestDirection({0, 0, 0}, {-3, 1, 0}), kWest);
    EXPECT_EQ(nearestDirection({0, 0, 0}, {0, 0, 2}), kUp);
    EXPECT_EQ(nearestDirection({1, 1, 1}, {1, 1, 1}), std::nullopt);
}

} // namespace
