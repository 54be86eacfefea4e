// The map's edits: which vnum a dig takes, the exit pair it makes from the door template, the
// refusals that name the room in the way, links, unlinks and renames.

#include "core/editing/MapEditing.h"

#include "core/editing/RoomEditing.h"
#include "core/model/Directions.h"

#include <gtest/gtest.h>

using namespace area;

namespace {

constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3, kUp = 4, kDown = 5;

// Indexes into a room's exits array; the tests expect oppositeDirection to pair north with south,
// east with west and up with down.
struct MapEditing : ::testing::Test {
    AreaModel model;
    Exit door;

    // Rooms go in through insertRoomInOrder, so they sit sorted by vnum text, and every exit a dig
    // or link makes is expected to copy the door template's keywords, lock state, description and
    // key.
    void SetUp() override {
        for (const char* vnum : {"3001", "3002", "3042"})
            insertRoomInOrder(model, vnum);
        door.keywords = "gate";
        door.lockState = "1";
        door.description = "A gate.";
        door.keyVnum = "3050";
    }
    // Indexes shift whenever a dug room sorts in before others, so helpers look rooms up by vnum
    // each time rather than keeping indexes; room() uses at() so a missing vnum throws instead of
    // reading past the end.
    int at(const char* vnum) const { return findRoom(model, vnum); }
    Room& room(const char* vnum) { return model.rooms.at(static_cast<std::size_t>(at(vnum))); }
    // An occupant of -1 means the target cell is empty, and an empty vnum leaves the choice to
    // digRoom.
    DigOutcome dig(const char* from, int direction, int occupant = -1, std::string vnum = {},
                   const VnumTakenElsewhere& elsewhere = {}) {
        return digRoom(model, {at(from), direction, occupant, std::move(vnum), door}, elsewhere);
    }
};

void expectFromTemplate(const Exit& exit, const Exit& door, const std::string& to) {
    EXPECT_EQ(exit.toRoom, to);
    EXPECT_EQ(exit.keywords, door.keywords);
    EXPECT_EQ(exit.lockState, door.lockState);
    EXPECT_EQ(exit.description, door.description);
    EXPECT_EQ(exit.keyVnum, door.keyVnum);
}

// The search stays inside the hundred of the numerically highest vnum and only looks above it:
// with 3001 and 3097 and 3098 and 3099 taken elsewhere, the result is nothing even though 3002 is
// free.
TEST(NextDigVnum, TakesTheNextFreeVnumWithinTheHighestRoomsHundred) {
    struct Case {
        std::vector<const char*> rooms;
        std::vector<long long> elsewhere;
        std::optional<long long> expected;
    };
    const std::vector<Case> cases = {
        {{"3001", "3042"}, {}, 3043},
        {{"3042", "3001"}, {}, 3043},           // the highest by number, not by place
        {{"999", "1000"}, {}, 1001},            // by number, not by text
        {{"3001", "3098"}, {}, 3099},           // the hundred's last vnum
        {{"3001", "3099"}, {}, std::nullopt},   // none left: the builder is asked
        {{"3001", "3042"}, {3043, 3044}, 3045}, // a world's other areas hold some
        {{"3001", "3097"}, {3098, 3099}, std::nullopt},
        {{"xx"}, {}, std::nullopt}, // no room with a number
        {{}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        AreaModel model;
        // Rooms are appended in the listed order rather than sorted, which is what lets the second
        // case check that place does not matter.
        for (const char* vnum : c.rooms)
            model.rooms.emplace_back().vnum = vnum;
        const VnumTakenElsewhere elsewhere = [&](long long vnum) {
            return std::find(c.elsewhere.begin(), c.elsewhere.end(), vnum) != c.elsewhere.end();
        };
        // The last vnum is streamed so a failing case can be told apart.
        EXPECT_EQ(nextDigVnum(model, elsewhere), c.expected)
            << (c.rooms.empty() ? "" : c.rooms.back());
    }
}

TEST_F(MapEditing, ADigInEveryDirectionMakesARoomAndAnExitPairFromTheTemplate) {
    // The model is rebuilt for each direction so earlier digs cannot block later ones.
    for (int direction : {kNorth, kEast, kSouth, kWest, kUp, kDown}) {
        model = AreaModel{};
        insertRoomInOrder(model, "3001");
        insertRoomInOrder(model, "3042");
        model.currentRoom = 0;
        const DigOutcome dug = dig("3001", direction);
        ASSERT_EQ(dug.status, DigStatus::Dug) << direction;
        EXPECT_EQ(model.rooms.at(static_cast<std::size_t>(dug.room)).vnum, "3043");
        expectFromTemplate(room("3001").exits[direction], door, "3043");
        expectFromTemplate(room("3043").exits[oppositeDirection(direction)], door, "3001");
        // The new room 3043 sorts after 3042, and the current room is checked by vnum so it must
        // still point at 3001.
        EXPECT_EQ(model.currentRoom, at("3001")) << "the current room stays the same room";
    }
}

TEST_F(MapEditing, ARoomDugInBeforeTheRoomItWasDugFromKeepsTheExitsRight) {
    // "3010" sorts before "3042" by vnum text: the room dug out of moves down one place.
    const DigOutcome dug = dig("3042", kEast, -1, "3010");
    ASSERT_EQ(dug.status, DigStatus::Dug);
    EXPECT_EQ(dug.room, at("3010"));
    EXPECT_EQ(room("3042").exits[kEast].toRoom, "3010");
    EXPECT_EQ(room("3010").exits[kWest].toRoom, "3042");
}

TEST_F(MapEditing, ADigIntoAnOccupiedCellLinksToItsRoom) {
    // With an occupant given, no room is added: the count stays at three and the pair is linked
    // instead.
    const DigOutcome linked = dig("3001", kNorth, at("3002"));
    EXPECT_EQ(linked.status, DigStatus::Linked);
    EXPECT_EQ(model.rooms.size(), 3u);
    expectFromTemplate(room("3001").exits[kNorth], door, "3002");
    expectFromTemplate(room("3002").exits[kSouth], door, "3001");
    EXPECT_EQ(dig("3001", kNorth, at("3002")).status, DigStatus::AlreadyLinked);

    // One side already there is kept as it is; the other is made.
    room("3042").exits[kUp].toRoom = "3001";
    const AreaModel before = model;
    EXPECT_EQ(dig("3042", kUp, at("3001")).status, DigStatus::Linked);
    EXPECT_EQ(room("3042").exits[kUp], before.rooms[at("3042")].exits[kUp]);
    expectFromTemplate(room("3001").exits[kDown], door, "3042");
}

TEST_F(MapEditing, DigsAndLinksThatWouldLoseAnExitAreRefusedNamingItsRoom) {
    // 3001's north exit already leads out of the area, and 3002's west exit leads to 3042, so each
    // case below would overwrite an exit and must be refused.
    room("3001").exits[kNorth].toRoom = "3099"; // out of the area
    room("3002").exits[kWest].toRoom = "3042";
    const AreaModel before = model;
    struct Case {
        const char* from;
        int direction;
        const char* occupant;
        DigStatus status;
        const char* blocking;
    };
    const Case cases[] = {
        {"3001", kNorth, nullptr, DigStatus::ExitElsewhere, "3099"},
        {"3001", kNorth, "3002", DigStatus::ExitElsewhere, "3099"},
        {"3001", kEast, "3002", DigStatus::WayBackElsewhere, "3042"},
    };
    for (const Case& c : cases) {
        const DigOutcome refused = dig(c.from, c.direction, c.occupant ? at(c.occupant) : -1);
        EXPECT_EQ(refused.status, c.status) << c.from << " " << c.direction;
        EXPECT_EQ(refused.blocking, c.blocking);
        EXPECT_FALSE(refused.ok());
        // A refusal changes nothing, checked against the copy taken before.
        EXPECT_EQ(model, before);
    }
    EXPECT_EQ(linkRooms(model, at("3001"), at("3001"), kEast, door).status, LinkStatus::SameRoom);
    // Index 7 is past the three rooms.
    EXPECT_EQ(linkRooms(model, at("3001"), 7, kEast, door).status, LinkStatus::NoRoom);
    EXPECT_EQ(model, before);
}

TEST_F(MapEditing, AVnumGivenForADigMustBeANewRoomVnumHereAndElsewhere) {
    const VnumTakenElsewhere elsewhere = [](long long vnum) { return vnum == 5000; };
    const AreaModel before = model;
    // Text and zero are rejected as vnums, and 03002 counts as taken because it matches 3002 by
    // number.
    EXPECT_EQ(dig("3001", kNorth, -1, "abc", elsewhere).status, DigStatus::BadVnum);
    EXPECT_EQ(dig("3001", kNorth, -1, "0", elsewhere).status, DigStatus::BadVnum);
    EXPECT_EQ(dig("3001", kNorth, -1, "3002", elsewhere).status, DigStatus::VnumTaken);
    EXPECT_EQ(dig("3001", kNorth, -1, "03002", elsewhere).status, DigStatus::VnumTaken);
    EXPECT_EQ(dig("3001", kNorth, -1, "5000", elsewhere).status, DigStatus::VnumTaken);
    EXPECT_EQ(model, before);
    // Surrounding spaces are dropped: the exit records 5001.
    EXPECT_EQ(dig("3001", kNorth, -1, " 5001 ", elsewhere).status, DigStatus::Dug);
    EXPECT_EQ(room("3001").exits[kNorth].toRoom, "5001");

    // The hundred is full: the dig asks for a vnum instead of taking one of another hundred.
    AreaModel full;
    insertRoomInOrder(full, "3001");
    insertRoomInOrder(full, "3099");
    // With 3099 the highest vnum, the hundred has nothing left above it, so no room is added.
    EXPECT_EQ(digRoom(full, {0, kNorth, -1, {}, door}).status, DigStatus::NoFreeVnum);
    EXPECT_EQ(full.rooms.size(), 2u);
}

TEST_F(MapEditing, DiggingOutOfANewAreasPlaceholderKeepsIt) {
    AreaModel fresh;
    fresh.rooms.emplace_back().vnum = kPlaceholderRoomVnum;
    fresh.currentRoom = -1;
    // The new area holds only its placeholder room and has no current room, yet the dig adds a
    // second room rather than replacing the first.
    const DigOutcome dug = digRoom(fresh, {0, kNorth, -1, "100", door});
    ASSERT_EQ(dug.status, DigStatus::Dug);
    ASSERT_EQ(fresh.rooms.size(), 2u);
    // The placeholder room, looked up after the dig, holds the north exit to the new room.
    EXPECT_EQ(fresh.rooms[static_cast<std::size_t>(findRoom(fresh, "xx"))].exits[kNorth].toRoom,
              "100");
}

TEST_F(MapEditing, UnlinkTakesOneWayOrBothAndLeavesOtherExitsAlone) {
    ASSERT_TRUE(linkRooms(model, at("3001"), at("3002"), kEast, door).ok());
    room("3002").exits[kNorth].toRoom = "3001"; // a second exit between them, one-way
    // The way back exists only when the target's opposite exit leads home; 3001 has no south exit
    // leading to 3002, so the one-way north exit gives -1.
    EXPECT_EQ(wayBackRoom(model, at("3001"), kEast), at("3002"));
    EXPECT_EQ(wayBackRoom(model, at("3002"), kNorth), -1);

    // False removes only this side, and 3002's west exit stays.
    EXPECT_EQ(unlinkExit(model, at("3001"), kEast, false), UnlinkStatus::Removed);
    EXPECT_FALSE(room("3001").exits[kEast].inUse());
    EXPECT_TRUE(room("3002").exits[kWest].inUse());

    ASSERT_TRUE(linkRooms(model, at("3001"), at("3002"), kEast, door).ok());
    EXPECT_EQ(unlinkExit(model, at("3001"), kEast, true), UnlinkStatus::Removed);
    EXPECT_FALSE(room("3001").exits[kEast].inUse());
    EXPECT_FALSE(room("3002").exits[kWest].inUse());
    // Removing both sides of the east pair leaves the separate one-way exit alone.
    EXPECT_EQ(room("3002").exits[kNorth].toRoom, "3001");
    // Unlinking again finds no exit.
    EXPECT_EQ(unlinkExit(model, at("3001"), kEast, true), UnlinkStatus::NoExit);
}

TEST_F(MapEditing, ARenameKeepsTheNameOnOneLineWithoutTildes) {
    // The tilde is dropped and the line break becomes one space.
    EXPECT_EQ(renameRoom(model, at("3001"), "The ~Gate\r\nHouse"), RoomRenameStatus::Renamed);
    EXPECT_EQ(room("3001").name, "The Gate House");
    // A name equal to the current one reports Unchanged.
    EXPECT_EQ(renameRoom(model, at("3001"), "The Gate House"), RoomRenameStatus::Unchanged);
    EXPECT_EQ(renameRoom(model, 9, "x"), RoomRenameStatus::NoRoom);
}

} // namespace
