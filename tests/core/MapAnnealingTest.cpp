// Annealing a part's layout: blocks slide to straighten exits, rooms in the way are pushed
// into the cells left free, and the result never shares a cell or draws fewer unit steps.

#include "core/map/MapAnnealing.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <tuple>

namespace area {
namespace {

enum Dir { N, E, S, W, U, D };

std::set<std::tuple<int, int, int>> cellsOf(const std::vector<GridPoint>& places) {
    std::set<std::tuple<int, int, int>> cells;
    for (const GridPoint& p : places)
        cells.emplace(p.x, p.y, p.z);
    return cells;
}

TEST(MapAnnealing, NeverPutsTwoRoomsInOneCellNorDrawsFewerUnitSteps) {
    // Random parts crowded into a small box, with exits to their own room, twice between the
    // same rooms and in every direction: the walks that push rooms out of the way and the
    // cell table's removals are exercised hard.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const int rooms = 3 + static_cast<int>(random() % 60);
        int side = 2 + static_cast<int>(random() % 6);
        while (side * side * 3 < rooms)
            ++side;
        std::set<std::tuple<int, int, int>> taken;
        std::vector<GridPoint> places;
        while (static_cast<int>(places.size()) < rooms) {
            GridPoint p{static_cast<int>(random() % side), static_cast<int>(random() % side),
                        static_cast<int>(random() % 3)};
            if (taken.emplace(p.x, p.y, p.z).second)
                places.push_back(p);
        }
        std::vector<PartExit> exits;
        for (int i = 0; i < rooms * 2; ++i)
            exits.push_back({static_cast<int>(random() % rooms), static_cast<int>(random() % rooms),
                             static_cast<int>(random() % 6)});
        const std::size_t before = countUnitSteps(places, exits);
        std::size_t work = 5'000'000;
        const std::size_t found = annealPart(places, exits, 2, 3000, work);
        ASSERT_EQ(cellsOf(places).size(), places.size());
        EXPECT_EQ(found, countUnitSteps(places, exits));
        EXPECT_GE(found, before);
        EXPECT_LT(work, 5'000'000u);
    }
}

TEST(MapAnnealing, SlidesABlockSoAStreetOfExitsBecomesUnitSteps) {
    // Two streets of four rooms, each house of the south street with a door north into the
    // one across; the north street stands a column off and three rows up, so every door is
    // bent and no single room can move without breaking its street.
    std::vector<GridPoint> places;
    std::vector<PartExit> exits;
    for (int i = 0; i < 4; ++i)
        places.push_back({i, 0, 0});
    for (int i = 0; i < 4; ++i)
        places.push_back({i + 1, 3, 0});
    for (int i = 0; i < 3; ++i) {
        exits.push_back({i, i + 1, E});
        exits.push_back({i + 1, i, W});
        exits.push_back({4 + i, 5 + i, E});
        exits.push_back({5 + i, 4 + i, W});
    }
    for (int i = 0; i < 4; ++i) {
        exits.push_back({i, 4 + i, N});
        exits.push_back({4 + i, i, S});
    }
    ASSERT_EQ(countUnitSteps(places, exits), 12u);
    std::size_t work = 1'000'000;
    EXPECT_EQ(annealPart(places, exits, 1, 2000, work), exits.size());
    EXPECT_EQ(cellsOf(places).size(), places.size());
}

TEST(MapAnnealing, TheSamePartIsAlwaysLaidOutTheSameWayAndStopsWhenTheWorkIsSpent) {
    std::vector<GridPoint> start;
    std::vector<PartExit> exits;
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i)
        start.push_back({i, 0, 0});
    for (int i = 0; i < 120; ++i)
        exits.push_back({static_cast<int>(random() % 40), static_cast<int>(random() % 40),
                         static_cast<int>(random() % 4)});
    std::vector<GridPoint> first = start;
    std::vector<GridPoint> second = start;
    std::size_t work = 10'000'000;
    std::size_t again = 10'000'000;
    EXPECT_EQ(annealPart(first, exits, 3, 5000, work), annealPart(second, exits, 3, 5000, again));
    EXPECT_EQ(first, second);

    std::vector<GridPoint> short_ = start;
    std::size_t little = 50;
    annealPart(short_, exits, 3, 5000, little);
    EXPECT_EQ(little, 0u);
    EXPECT_EQ(cellsOf(short_).size(), short_.size());
}

TEST(MapAnnealing, CompactingTakesOutEmptyRowsColumnsAndLevelsAndKeepsUnitSteps) {
    std::vector<GridPoint> places = {{5, 5, 2}, {6, 5, 2}, {9, 5, 2}, {9, 8, 7}, {3, -4, 2}};
    const std::vector<PartExit> exits = {{0, 1, E}, {1, 0, W}, {2, 3, U}, {1, 2, E}};
    const std::size_t before = countUnitSteps(places, exits);
    compactPlaces(places);
    const std::vector<GridPoint> expected = {
        {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 1}, {-1, -1, 0}};
    EXPECT_EQ(places, expected);
    // The long line from 1 east to 2 became a unit step; none was lost.
    EXPECT_EQ(countUnitSteps(places, exits), before + 1);
}

} // namespace
} // namespace area
