/*
 * Tests adding, removing and storing rooms on a Session's model, and rebuilding room flags from
 * boxes. The fixture members start in declaration order, so the settings exist before the Session
 * is built on them, and `model` refers to that session's model.
 */
#include "core/editing/RoomEditing.h"

#include "core/MemorySettings.h"
#include "core/Session.h"

#include <gtest/gtest.h>
#include <vector>

using namespace area;

namespace {
struct RoomEditing : ::testing::Test {
    MemorySettings settings;
    Session session{settings};
    AreaModel& model = session.model;

    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed add still lets
    // the test go on.
    void addRooms(std::initializer_list<const char*> vnums) {
        for (const char* vnum : vnums)
            ASSERT_TRUE(addRoom(model, vnum).ok()) << vnum;
    }
    std::vector<std::string> vnums() const {
        std::vector<std::string> out;
        for (const Room& room : model.rooms)
            out.push_back(room.vnum);
        return out;
    }
};
} // namespace

TEST_F(RoomEditing, AddAfterNewRenamesThePlaceholder) {
    // After resetToNew, the model holds a single placeholder room; the first add renames it
    // instead of adding a room, and its flags are cleared (8 becomes 0).
    model.resetToNew();
    model.rooms[0].roomFlagBits = 8;
    const RoomAddOutcome result = addRoom(model, "3001");
    EXPECT_EQ(result.status, RoomAddStatus::RenamedPlaceholder);
    EXPECT_EQ(vnums(), std::vector<std::string>{"3001"});
    EXPECT_EQ(model.rooms[0].roomFlagBits, 0);
    EXPECT_EQ(addRoom(model, "3002").status, RoomAddStatus::Added);
    EXPECT_EQ(vnums(), (std::vector<std::string>{"3001", "3002"}));
}

TEST_F(RoomEditing, RefusesEmptyDuplicateAndNonNumericVnums) {
    addRooms({"3001"});
    struct Case {
        const char* typed;
        RoomAddStatus status;
    } cases[] = {
        {"", RoomAddStatus::EmptyVnum},      {"   ", RoomAddStatus::EmptyVnum},
        {"30 01", RoomAddStatus::EmptyVnum}, {"abc", RoomAddStatus::EmptyVnum},
        {"3001", RoomAddStatus::Exists},     {" 3001 ", RoomAddStatus::Exists},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addRoom(model, c.typed).status, c.status) << c.typed;
    EXPECT_EQ(vnums(), std::vector<std::string>{"3001"});
}

TEST_F(RoomEditing, InsertsInVnumTextOrderAndKeepsTheCurrentRoom) {
    addRooms({"3001", "3005"});
    model.currentRoom = 1; // 3005
    // Inserting 3003 at index 1 pushes 3005 to 2, and the current room moves with it.
    const RoomAddOutcome result = addRoom(model, "3003");
    EXPECT_EQ(result.index, 1);
    EXPECT_EQ(model.currentRoom, 2);
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "3005");
    // The order compares text byte by byte, not numbers.
    addRooms({"999", "1000"}); // byte order: "1000" < "3001" < ... < "999"
    EXPECT_EQ(vnums(), (std::vector<std::string>{"1000", "3001", "3003", "3005", "999"}));
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "3005");
}

TEST_F(RoomEditing, RemoveClosesTheGapAndLeavesNoCurrentRoom) {
    addRooms({"1", "2", "3"});
    model.currentRoom = 2;
    // Removing a room other than the current one still clears the current room to -1 instead of
    // shifting it from 2 to 1.
    EXPECT_TRUE(removeRoom(model, 1));
    EXPECT_EQ(vnums(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(model.currentRoom, -1);
    // Indexes outside the list return false and change nothing.
    EXPECT_FALSE(removeRoom(model, 5));
    EXPECT_FALSE(removeRoom(model, -1));
}

TEST_F(RoomEditing, StoreWritesTheFormIntoTheCurrentRoomOnly) {
    addRooms({"1", "2"});
    storeCurrentRoom(model, {"Lost", "text", 3});
    EXPECT_TRUE(model.rooms[0].name.empty()); // no current room yet

    model.currentRoom = 1;
    // Tildes are stripped from name and description, "\r\n" is kept, and sector choice 5 is stored
    // as "5".
    storeCurrentRoom(model, {"The ~Hall~", "A hall.\r\nWith ~two lines.", 5});
    const Room& room = model.rooms[1];
    EXPECT_EQ(room.name, "The Hall");
    EXPECT_EQ(room.description, "A hall.\r\nWith two lines.");
    EXPECT_EQ(room.sector, "5");

    model.rooms[1].sector = "42"; // no entry in the drop-down: nothing shown, nothing lost
    // A choice of -1 leaves the sector text untouched.
    storeCurrentRoom(model, {"The Hall", "", -1});
    EXPECT_EQ(model.rooms[1].sector, "42");

    // Text of another game's file that reads as sector 0: showing it as "Inside" and storing
    // that unchanged keeps the text; a real choice replaces it.
    model.rooms[1].sector = "in the middle of a plaza";
    storeCurrentRoom(model, {"The Hall", "", 0});
    EXPECT_EQ(model.rooms[1].sector, "in the middle of a plaza");
    storeCurrentRoom(model, {"The Hall", "", 2});
    EXPECT_EQ(model.rooms[1].sector, "2");
}

TEST_F(RoomEditing, FlagBoxesRebuildTheNumberFromZero) {
    Room room;
    // Bits that have no box are dropped, and boxes 0 and 3 give 1 + 8 = 9.
    room.roomFlagBits = 16 + 256 + 524288 + 67108864 + 1073741824.0 + 2; // bits with no box
    const std::vector<int> darkAndIndoors = {0, 3};
    setRoomFlagsFromBoxes(room, darkAndIndoors);
    EXPECT_EQ(room.roomFlagBits, 9);
    setRoomFlagsFromBoxes(room, {});
    EXPECT_EQ(room.roomFlagBits, 0);
}
