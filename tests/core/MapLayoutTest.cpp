// Grid layout of the map: rooms follow their exits, taken cells push later rooms aside, and
// separate parts never overlap.

#include "core/map/MapLayout.h"

#include "../RealAreasFolder.h"
#include "core/format/AreaReader.h"
#include "core/map/MapLayoutStats.h"
#include "core/map/MapPicking.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>

namespace area {
namespace {

enum Dir { N, E, S, W, U, D };

struct AreaBuilder {
    AreaModel model;
    AreaBuilder& room(const std::string& vnum,
                      std::initializer_list<std::pair<Dir, std::string>> exits = {}) {
        Room room;
        room.vnum = vnum;
        for (const auto& [direction, to] : exits)
            room.exits[direction].toRoom = to;
        model.rooms.push_back(std::move(room));
        return *this;
    }
};

GridPoint placeOf(const AreaModel& model, const MapLayout& layout, const std::string& vnum) {
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        if (model.rooms[i].vnum == vnum)
            return layout.rooms[i].place;
    ADD_FAILURE() << "no room " << vnum;
    return {};
}

const MapExit& exitOf(const AreaModel& model, const MapLayout& layout, const std::string& vnum,
                      Dir direction) {
    for (const MapExit& exit : layout.exits)
        if (model.rooms[exit.fromRoom].vnum == vnum && exit.direction == direction)
            return exit;
    throw std::runtime_error("no such exit");
}

void expectCellsDistinct(const MapLayout& layout) {
    std::set<std::tuple<int, int, int>> cells;
    for (const MapRoom& room : layout.rooms)
        EXPECT_TRUE(cells.insert({room.place.x, room.place.y, room.place.z}).second)
            << room.place.x << " " << room.place.y << " " << room.place.z;
}

TEST(MapLayout, ARingOfTwoWayExitsClosesOnTheGrid) {
    AreaBuilder a;
    a.room("1", {{N, "2"}, {E, "4"}})
        .room("2", {{S, "1"}, {E, "3"}})
        .room("3", {{W, "2"}, {S, "4"}})
        .room("4", {{N, "3"}, {W, "1"}});
    MapLayout layout = layoutArea(a.model);
    EXPECT_EQ(placeOf(a.model, layout, "1"), (GridPoint{0, 0, 0}));
    EXPECT_EQ(placeOf(a.model, layout, "2"), (GridPoint{0, 1, 0}));
    EXPECT_EQ(placeOf(a.model, layout, "3"), (GridPoint{1, 1, 0}));
    EXPECT_EQ(placeOf(a.model, layout, "4"), (GridPoint{1, 0, 0}));
    EXPECT_EQ(layout.partCount, 1);
    ASSERT_EQ(layout.exits.size(), 8u);
    for (const MapExit& exit : layout.exits) {
        EXPECT_EQ(exit.route, ExitRoute::Straight);
        EXPECT_FALSE(exit.oneWay);
        EXPECT_EQ(exitRoute(layout, exit).size(), 2u);
    }
    for (const MapRoom& room : layout.rooms)
        EXPECT_FALSE(room.displaced);
}

TEST(MapLayout, ARoomWhoseCellIsTakenStandsWhereMostOfItsExitsAreUnitSteps) {
    // 2 east to 4 and 3 north to 5 both point at (1, 1); 4 takes it (two-way exits first), and
    // 5, whose own exit leads south to 4, stands north of 4: 3's exit to it is a long line.
    AreaBuilder a;
    a.room("1", {{N, "2"}, {E, "3"}})
        .room("2", {{S, "1"}, {E, "4"}})
        .room("3", {{W, "1"}, {N, "5"}})
        .room("4", {{W, "2"}})
        .room("5", {{S, "4"}});
    MapLayout layout = layoutArea(a.model);
    EXPECT_EQ(placeOf(a.model, layout, "4"), (GridPoint{1, 1, 0}));
    EXPECT_EQ(placeOf(a.model, layout, "5"), (GridPoint{1, 2, 0}));
    expectCellsDistinct(layout);
    for (const MapRoom& room : layout.rooms)
        EXPECT_FALSE(room.displaced);

    const MapExit& toFive = exitOf(a.model, layout, "3", N);
    EXPECT_EQ(toFive.route, ExitRoute::Long);
    EXPECT_TRUE(toFive.oneWay); // 5 leads south to 4, not back to 3
    const MapExit& fiveBack = exitOf(a.model, layout, "5", S);
    EXPECT_EQ(fiveBack.route, ExitRoute::Straight);
    EXPECT_TRUE(fiveBack.oneWay);
    EXPECT_FALSE(exitOf(a.model, layout, "2", E).oneWay);

    // A bent exit leaves north, crosses and enters its target from the south side.
    layout.rooms[4].place = {2, 1, 0};
    MapExit bent = toFive;
    bent.route = ExitRoute::Bent;
    auto route = exitRoute(layout, bent);
    ASSERT_EQ(route.size(), 4u);
    EXPECT_FLOAT_EQ(route[1].y, 0.5f);
    EXPECT_FLOAT_EQ(route[2].x, 2.0f);
    EXPECT_FLOAT_EQ(route[2].y, 0.5f);
    EXPECT_FLOAT_EQ(route[3].x, 2.0f);
    EXPECT_FLOAT_EQ(route[3].y, 1.0f);
}

TEST(MapLayout, ARoomStandingWhereAStreetRunsMakesWayForIt) {
    // A shop north of 1 stands where the street 11-12 wants to run (11 leads south to 1 too):
    // the street's three exits there win over the shop's two, and the shop is drawn bent.
    AreaBuilder a;
    a.room("1", {{N, "shop"}, {E, "2"}})
        .room("2", {{W, "1"}, {N, "12"}})
        .room("11", {{E, "12"}, {S, "1"}})
        .room("12", {{W, "11"}, {S, "2"}})
        .room("shop", {{S, "1"}});
    MapLayout layout = layoutArea(a.model);
    expectCellsDistinct(layout);
    EXPECT_EQ(placeOf(a.model, layout, "11"), (GridPoint{0, 1, 0}));
    EXPECT_EQ(placeOf(a.model, layout, "12"), (GridPoint{1, 1, 0}));
    EXPECT_EQ(exitOf(a.model, layout, "shop", S).route, ExitRoute::Bent);
}

TEST(MapLayout, AShopStandingWhereASquaresRoomStandsBendsAndTheStreetsStayStraight) {
    // Main Street runs east, a square north of its middle room has a room on either side, and
    // a shop north of the street's west end wants the cell of the square's west room, which
    // leads on north to a gate. Bending the shop's exits or the square's costs two unit steps
    // either way; whatever room the walk starts from, the shop's are bent.
    for (const std::string first : {"west", "shopWest", "square", "east"}) {
        SCOPED_TRACE(first);
        std::vector<std::pair<std::string, std::vector<std::pair<Dir, std::string>>>> rooms = {
            {"west", {{E, "middle"}, {N, "shopWest"}}},
            {"middle", {{W, "west"}, {E, "east"}, {N, "square"}}},
            {"east", {{W, "middle"}}},
            {"square", {{S, "middle"}, {W, "squareWest"}, {E, "squareEast"}}},
            {"squareWest", {{E, "square"}, {N, "gate"}}},
            {"gate", {{S, "squareWest"}}},
            {"squareEast", {{W, "square"}}},
            {"shopWest", {{S, "west"}}},
        };
        std::stable_partition(rooms.begin(), rooms.end(),
                              [&](const auto& room) { return room.first == first; });
        AreaBuilder a;
        for (const auto& [vnum, exits] : rooms) {
            a.room(vnum);
            for (const auto& [direction, to] : exits)
                a.model.rooms.back().exits[direction].toRoom = to;
        }
        MapLayout layout = layoutArea(a.model);
        expectCellsDistinct(layout);
        for (const MapExit& exit : layout.exits) {
            const std::string& from = a.model.rooms[exit.fromRoom].vnum;
            const std::string& to = a.model.rooms[exit.toRoom].vnum;
            const bool shop = from.rfind("shop", 0) == 0 || to.rfind("shop", 0) == 0;
            EXPECT_EQ(exit.route == ExitRoute::Straight, !shop) << from << " to " << to;
        }
    }
}

TEST(MapLayout, DisconnectedPartsStandSideBySide) {
    AreaBuilder a;
    a.room("1", {{N, "2"}})
        .room("10", {{E, "11"}})
        .room("11", {{W, "10"}})
        .room("2", {{S, "1"}})
        .room("30", {{U, "1"}}); // one-way into the first part still joins it
    MapLayout layout = layoutArea(a.model);
    EXPECT_EQ(layout.partCount, 2);
    EXPECT_EQ(layout.rooms[0].part, 0);
    EXPECT_EQ(layout.rooms[3].part, 0);
    EXPECT_EQ(layout.rooms[4].part, 0);
    EXPECT_EQ(layout.rooms[1].part, 1);
    EXPECT_EQ(layout.rooms[2].part, 1);
    EXPECT_EQ(placeOf(a.model, layout, "30"), (GridPoint{0, 0, -1}));
    expectCellsDistinct(layout);
    // The parts' boxes do not overlap, and the second keeps its own shape.
    int firstEast =
        std::max({layout.rooms[0].place.x, layout.rooms[3].place.x, layout.rooms[4].place.x});
    EXPECT_GT(std::min(layout.rooms[1].place.x, layout.rooms[2].place.x), firstEast);
    EXPECT_EQ(layout.rooms[2].place.x - layout.rooms[1].place.x, 1);
    EXPECT_EQ(layout.rooms[2].place.y, layout.rooms[1].place.y);
}

TEST(MapLayout, UpAndDownAreTheThirdAxisAndExitsOutOfTheAreaAreStubs) {
    AreaBuilder a;
    a.room("1", {{U, "2"}, {D, "9999"}}).room("2", {{D, "1"}, {U, "3"}}).room("3", {{D, "2"}});
    MapLayout layout = layoutArea(a.model);
    EXPECT_EQ(placeOf(a.model, layout, "2"), (GridPoint{0, 0, 1}));
    EXPECT_EQ(placeOf(a.model, layout, "3"), (GridPoint{0, 0, 2}));
    EXPECT_EQ(layout.low, (GridPoint{0, 0, 0}));
    EXPECT_EQ(layout.high, (GridPoint{0, 0, 2}));
    const MapExit& out = exitOf(a.model, layout, "1", D);
    EXPECT_EQ(out.toRoom, -1);
    EXPECT_EQ(out.route, ExitRoute::OutOfArea);
    auto stub = exitRoute(layout, out);
    ASSERT_EQ(stub.size(), 2u);
    EXPECT_FLOAT_EQ(stub[1].z, -0.5f);
}

TEST(MapLayout, ACrowdOfRoomsWantingOneCellStillGetsACellEach) {
    AreaBuilder a;
    a.room("0");
    for (int i = 1; i <= 200; ++i)
        a.room(std::to_string(i), {{N, "0"}});
    MapLayout layout = layoutArea(a.model);
    EXPECT_EQ(layout.partCount, 1);
    expectCellsDistinct(layout);
}

TEST(MapLayout, EveryRoomOfTheSampleAreaHasACellOfItsOwn) {
    AreaModel model;
    ASSERT_TRUE(openAreaFile(AREABUILDER_SOURCE_DIR "/examples/sample.are", model).ok);
    model.sortByVnumText();
    MapLayout layout = layoutArea(model);
    ASSERT_EQ(layout.rooms.size(), model.rooms.size());
    expectCellsDistinct(layout);
}

// Over the real areas: every room has a cell of its own, and most exits are unit steps in
// their own direction, on average per file and on a town laid out as a grid. The floors are
// what the layout reaches today; a change that lowers them makes the maps harder to read.
TEST(MapLayout, EveryRoomOfEveryRealAreaHasACellOfItsOwnAndMostExitsAreUnitSteps) {
    namespace fs = std::filesystem;
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real areas";
    std::size_t exits = 0;
    std::size_t straight = 0;
    double shareSum = 0;
    int files = 0;
    std::optional<double> grid;
    for (const std::filesystem::path& path : areaFiles) {
        SCOPED_TRACE(path.string());
        AreaModel model;
        ASSERT_TRUE(openAreaFile(path.string(), model).ok);
        model.sortByVnumText();
        MapLayout layout = layoutArea(model);
        ASSERT_EQ(layout.rooms.size(), model.rooms.size());
        expectCellsDistinct(layout);
        const MapLayoutStats stats = layoutStats(layout);
        EXPECT_EQ(stats.sharedCells, 0u);
        EXPECT_EQ(stats.unitSteps + stats.longLines + stats.bentLines, stats.inAreaExits);
        exits += stats.inAreaExits;
        straight += stats.unitSteps;
        if (stats.inAreaExits > 0) {
            shareSum += stats.unitShare();
            ++files;
        }
        if (path.parent_path().filename() == "rom24" && path.filename() == "midgaard.are")
            grid = stats.unitShare();
    }
    ASSERT_GT(files, 0);
    EXPECT_GT(straight * 10, exits * 9) << straight << " of " << exits;
    // The SMAUG variant's rooms are kept unread: its files have no map to count.
    EXPECT_GE(shareSum / files, 0.9454) << "average over " << files << " files";
    if (grid) {
        EXPECT_GE(*grid, 0.90) << "rom24 midgaard";
    }
}

TEST(MapLayout, FiguresCountUnitStepsLongAndBentLinesAndSharedCells) {
    AreaBuilder a;
    a.room("1", {{E, "2"}, {N, "1"}, {W, "9999"}}).room("2", {{W, "1"}, {N, "3"}}).room("3");
    MapLayout layout = layoutArea(a.model);
    // Placed by hand: 2 two cells east of 1, 3 in the cell of 2.
    layout.rooms[0].place = {0, 0, 0};
    layout.rooms[1].place = {2, 0, 0};
    layout.rooms[2].place = {2, 0, 0};
    const MapLayoutStats stats = layoutStats(layout);
    EXPECT_EQ(stats.rooms, 3u);
    EXPECT_EQ(stats.inAreaExits, 4u); // the exit leaving the area is not counted
    EXPECT_EQ(stats.unitSteps, 0u);
    EXPECT_EQ(stats.longLines, 2u); // 1 east to 2 and back west
    EXPECT_EQ(stats.bentLines, 2u); // 2 north into its own cell, 1 to itself
    EXPECT_EQ(stats.sharedCells, 1u);
    EXPECT_DOUBLE_EQ(stats.unitShare(), 0.0);

    MapLayout fresh = layoutArea(a.model);
    const MapLayoutStats laid = layoutStats(fresh);
    EXPECT_EQ(laid.unitSteps, 3u); // all but the exit to itself
    EXPECT_EQ(laid.bentLines, 1u);
    EXPECT_EQ(laid.sharedCells, 0u);
    EXPECT_DOUBLE_EQ(MapLayoutStats{}.unitShare(), 1.0);
}

TEST(MapLayout, ALoopThatDoesNotCloseBendsOneExitNotTheStreet) {
    // A street of four rooms east, a parallel one of three above it, joined at both ends: one
    // end cannot be a unit step, everything else is.
    AreaBuilder a;
    a.room("1", {{E, "2"}, {N, "11"}})
        .room("2", {{W, "1"}, {E, "3"}})
        .room("3", {{W, "2"}, {E, "4"}})
        .room("4", {{W, "3"}, {N, "13"}})
        .room("11", {{S, "1"}, {E, "12"}})
        .room("12", {{W, "11"}, {E, "13"}})
        .room("13", {{W, "12"}, {S, "4"}});
    MapLayout layout = layoutArea(a.model);
    expectCellsDistinct(layout);
    const MapLayoutStats stats = layoutStats(layout);
    EXPECT_EQ(stats.inAreaExits, 14u);
    EXPECT_EQ(stats.unitSteps, 12u);
    for (const MapExit& exit : layout.exits)
        EXPECT_EQ(exitRoute(layout, exit).size(), exit.route == ExitRoute::Bent ? 4u : 2u);
}

TEST(MapLayout, ALongStraightLineRunsFromRoomToRoom) {
    AreaBuilder a;
    a.room("1", {{E, "2"}}).room("2");
    MapLayout layout = layoutArea(a.model);
    layout.rooms[1].place = {3, 0, 0};
    MapExit exit = layout.exits.front();
    exit.route = ExitRoute::Long;
    auto line = exitRoute(layout, exit);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_FLOAT_EQ(line[0].x, 0);
    EXPECT_FLOAT_EQ(line[1].x, 3);
}

TEST(MapLayout, AnEmptyAreaHasNoRooms) {
    MapLayout layout = layoutArea(AreaModel{});
    EXPECT_TRUE(layout.rooms.empty());
    EXPECT_EQ(layout.partCount, 0);
}

TEST(MapPicking, TheNearestBoxUnderTheRayIsPicked) {
    AreaBuilder a;
    a.room("1", {{U, "2"}}).room("2", {{D, "1"}});
    MapLayout layout = layoutArea(a.model);
    const struct {
        MapRay ray;
        int room;
    } cases[] = {
        {{{0, 0, 10}, {0, 0, -1}}, 1},     // from above: the upper room
        {{{0, 0, -10}, {0, 0, 1}}, 0},     // from below: the lower room
        {{{0.2f, 0, 10}, {0, 0, -2}}, 1},  // near the edge, a longer direction
        {{{0.3f, 0, 10}, {0, 0, -1}}, -1}, // just beside the boxes
        {{{0, 0, 10}, {0, 0, 1}}, -1},     // looking away
        {{{5, 5, 0}, {-1, -1, 0}}, 0},     // slanting in from the side
    };
    for (const auto& c : cases)
        EXPECT_EQ(pickRoom(layout, c.ray), c.room)
            << c.ray.origin.x << " " << c.ray.origin.y << " " << c.ray.origin.z;

    // With one level shown, the rooms of the others are passed through.
    const MapRay fromAbove{{0, 0, 10}, {0, 0, -1}};
    EXPECT_EQ(pickRoom(layout, fromAbove, 0), 0);
    EXPECT_EQ(pickRoom(layout, fromAbove, 1), 1);
    EXPECT_EQ(pickRoom(layout, fromAbove, 5), -1);
}

} // namespace
} // namespace area
