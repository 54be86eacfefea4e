/*
 * Checks that Room::exits acts like a fixed array of six Exit values: unused slots read empty,
 * copying, assigning and moving a Room carry every exit, changes to a copy leave the original
 * alone, and at() past the last slot throws. Setting toRoom is enough for a slot to count as in
 * use, as the count of two after filling slots 1 and 4 shows.
 */
#include "core/model/AreaModel.h"

#include <gtest/gtest.h>
#include <utility>

using namespace area;

TEST(ExitSlots, BehaveLikeSixExitsWithDeepCopies) {
    Room room;
    const Room& view = room;
    EXPECT_FALSE(view.exits[3].inUse());
    EXPECT_TRUE(view.exits[3].toRoom.empty());

    room.exits[1].toRoom = "3001";
    room.exits[1].keywords = "gate";
    Room copy = room;
    copy.exits[1].toRoom = "3002";
    copy.exits[4].toRoom = "3003";
    EXPECT_EQ(room.exits[1].toRoom, "3001");
    EXPECT_FALSE(view.exits[4].inUse());
    EXPECT_EQ(copy.exits[1].keywords, "gate");

    int used = 0;
    for (const Exit& exit : std::as_const(copy).exits)
        used += exit.inUse();
    EXPECT_EQ(used, 2);
    EXPECT_THROW(view.exits.at(6), std::out_of_range);

    copy = room;
    EXPECT_FALSE(std::as_const(copy).exits[4].inUse());
    Room moved = std::move(copy);
    EXPECT_EQ(moved.exits[1].toRoom, "3001");
}
