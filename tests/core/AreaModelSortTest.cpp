/*
 * Tests AreaModel::sortByVnumText on rooms. Rooms must be ordered by the bytes of their vnum text,
 * not by number. Rooms with equal vnums must keep the order they were added in, as
 * std::stable_sort would keep them, and each room must move whole.
 */
#include "core/model/AreaModel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace area;

namespace {

// Pairs of vnum and name, so a comparison shows both the order and which room ended up where.
std::vector<std::pair<std::string, std::string>> vnumsAndNames(const std::vector<Room>& rooms) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Room& r : rooms)
        out.emplace_back(r.vnum, r.name);
    return out;
}

} // namespace

// Text order puts "" first, then "10", then "1000" before "999", and the byte 0xE9 after every
// digit. "a" before "c" and "b" before "e" show that equal vnums keep their order.
TEST(AreaModelSort, ByteOrderOfVnumTextAndEqualVnumsKeepFileOrder) {
    AreaModel model;
    for (auto [vnum, name] : {std::pair{"999", "a"},
                              {"1000", "b"},
                              {"999", "c"},
                              {"10", "d"},
                              {"1000", "e"},
                              {"\xE9", "f"},
                              {"", "g"}}) {
        Room room;
        room.vnum = vnum;
        room.name = name;
        model.rooms.push_back(room);
    }
    model.sortByVnumText();
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(vnumsAndNames(model.rooms), (std::vector<P>{{"", "g"},
                                                          {"10", "d"},
                                                          {"1000", "b"},
                                                          {"1000", "e"},
                                                          {"999", "a"},
                                                          {"999", "c"},
                                                          {"\xE9", "f"}}));
}

TEST(AreaModelSort, RandomSequencesSortLikeAStableSort) {
    // The fixed seed makes every round repeatable, and the round number streamed below names a
    // failing one.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        AreaModel model;
        std::size_t count = random() % 200;
        for (std::size_t i = 0; i < count; ++i) {
            Room room;
            // Vnums 0 to 39 among up to 199 rooms give many duplicates, so most rounds exercise
            // stability.
            room.vnum = std::to_string(random() % 40);
            room.name = std::to_string(i);
            room.exits[1].toRoom = room.name; // the whole record travels, not only its key
            model.rooms.push_back(room);
        }
        std::vector<Room> expected = model.rooms;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Room& a, const Room& b) { return a.vnum < b.vnum; });
        model.sortByVnumText();
        ASSERT_EQ(vnumsAndNames(model.rooms), vnumsAndNames(expected)) << round;
        for (const Room& r : model.rooms)
            EXPECT_EQ(r.exits[1].toRoom, r.name);
    }
}
