/*
 * Tests the door dialog logic: storeDoor checks a DoorForm and writes the exit in the current
 * direction, and applyDoorResult then acts on the returned DoorDialogResult, creating the missing
 * destination room or mirroring the door in the opposite slot. The fixture rebuilds a two-room
 * model (3001 and 3002, standing in 3001) for each test, and its door helper repeats the panel's
 * order of calls: set the direction, store, and apply only a stored door. Further tests cover
 * refusals before any change, key and lock-state clean-up, removeExit, quickExit and
 * oppositeDirection.
 */
#include "core/editing/DoorEditing.h"

#include "core/editing/RoomEditing.h"

#include <gtest/gtest.h>

using namespace area;

namespace {
// Indices into Room::exits; OppositeDirections below shows north/south and east/west pair as 0/2
// and 1/3, with 4 and 5 pairing each other.
constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3;

// Holds the model and the editor state that storeDoor and applyDoorResult share; both are reset by
// SetUpFresh, so table-driven tests can start each case from the same two rooms.
struct DoorEditing : ::testing::Test {
    AreaModel model;
    RoomEditorState state;

    void SetUp() override { SetUpFresh(); }
    // Kept apart from SetUp so a loop can call it between cases; an ASSERT failure here ends only
    // this helper but is still recorded as fatal.
    void SetUpFresh() {
        model.clear();
        // State from an earlier case, such as the direction or a pending room vnum, would
        // otherwise carry into the next.
        state = RoomEditorState{};
        for (const char* vnum : {"3001", "3002"})
            ASSERT_TRUE(addRoom(model, vnum).ok());
        // currentRoom is an index into model.rooms, found by vnum so the tests do not depend on
        // the order addRoom keeps.
        model.currentRoom = findRoom(model, "3001");
    }
    // Looks the room up by vnum on each call because creating a room can shift indices; if
    // findRoom gives -1, at() throws instead of reading past the vector.
    Room& room(const char* vnum) { return model.rooms.at(findRoom(model, vnum)); }

    // A fully filled form: lockState 3 is stored as the text "3", and the non-empty keywords,
    // description and key let the mirror checks compare every door field.
    static DoorForm form(const char* destination) {
        DoorForm f;
        f.destination = destination;
        f.lockState = 3;
        f.keywords = "door oak";
        f.description = "An oak door.";
        f.keyVnum = "3050";
        return f;
    }
    // What the panel does: run the dialog's store, then act on its result.
    DoorStoreOutcome door(int direction, const DoorForm& f, DoorButton button) {
        // storeDoor reads the direction from state, not from the form, so it has to be set before
        // the store.
        state.currentDirection = direction;
        const DoorStoreOutcome stored = storeDoor(model, state, f, button);
        // A refused form changes nothing, so there is nothing for applyDoorResult to act on.
        if (stored.status == DoorStoreStatus::Stored)
            applyDoorResult(model, state, stored.result);
        return stored;
    }
};

// Compares the fields a mirrored door shares; toRoom differs by side and is checked separately.
void expectSameDoor(const Exit& a, const Exit& b) {
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.keywords, b.keywords);
    EXPECT_EQ(a.lockState, b.lockState);
    EXPECT_EQ(a.keyVnum, b.keyVnum);
}
} // namespace

TEST_F(DoorEditing, TwoWayDoorToAnExistingRoomMirrorsTheDoor) {
    const DoorStoreOutcome r = door(kNorth, form("3002"), DoorButton::TwoWay);
    // Reverse: the destination already exists, so only its opposite exit is written and no room is
    // added.
    EXPECT_EQ(r.result, DoorDialogResult::Reverse);
    const Exit& there = room("3001").exits[kNorth];
    const Exit& back = room("3002").exits[kSouth];
    EXPECT_EQ(there.toRoom, "3002");
    EXPECT_EQ(there.lockState, "3");
    EXPECT_EQ(back.toRoom, "3001");
    expectSameDoor(there, back);
    EXPECT_EQ(model.rooms.size(), 2u);
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "3001");
}

TEST_F(DoorEditing, OneWayDoorCreatesTheMissingRoomAndStaysOnTheFirst) {
    const DoorStoreOutcome r = door(kNorth, form("3099"), DoorButton::OneWay);
    // CreateRoom: 3099 is missing, so applyDoorResult adds it and records its vnum in
    // pendingRoomVnum while currentRoom keeps pointing at 3001.
    EXPECT_EQ(r.result, DoorDialogResult::CreateRoom);
    EXPECT_EQ(state.pendingRoomVnum, "3099");
    ASSERT_GE(findRoom(model, "3099"), 0);
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "3001");
    // A one-way door leaves every exit of the newly created room unused.
    for (const Exit& exit : room("3099").exits)
        EXPECT_FALSE(exit.inUse());
    EXPECT_EQ(room("3001").exits[kNorth].toRoom, "3099");
}

// Each case starts from the fresh two-room model; ExitingArea never creates the missing room, so
// the count stays 2 even for 3099, yet the exit itself is still written.
TEST_F(DoorEditing, ResultCodesForEachButton) {
    struct Case {
        const char* destination;
        DoorButton button;
        DoorDialogResult result;
        std::size_t roomsAfter;
    } cases[] = {
        {"3002", DoorButton::OneWay, DoorDialogResult::Refresh, 2},
        {"3002", DoorButton::TwoWay, DoorDialogResult::Reverse, 2},
        {"3002", DoorButton::ExitingArea, DoorDialogResult::Refresh, 2},
        {"3099", DoorButton::ExitingArea, DoorDialogResult::Refresh, 2},
        {"3099", DoorButton::OneWay, DoorDialogResult::CreateRoom, 3},
        {"3099", DoorButton::TwoWay, DoorDialogResult::CreateRoomAndReverse, 3},
    };
    for (const auto& c : cases) {
        SetUpFresh();
        EXPECT_EQ(door(kNorth, form(c.destination), c.button).result, c.result) << c.destination;
        EXPECT_EQ(model.rooms.size(), c.roomsAfter) << c.destination;
        EXPECT_EQ(room("3001").exits[kNorth].toRoom, c.destination);
    }
}

TEST_F(DoorEditing, TwoWayDoorToANewRoomGivesItTheWayBack) {
    door(kEast, form("3000"), DoorButton::TwoWay); // sorts before the current room
    // Adding 3000 ahead of 3001 must not leave currentRoom on the new room; the check reads the
    // vnum rather than a fixed index.
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "3001");
    // East and west are opposites, so the way back lands in the new room's west slot.
    EXPECT_EQ(room("3000").exits[kWest].toRoom, "3001");
    expectSameDoor(room("3000").exits[kWest], room("3001").exits[kEast]);
}

// Each refusal leaves no exit in use and no room added, so storeDoor checks the whole form before
// it writes anything.
TEST_F(DoorEditing, FormIsCheckedBeforeAnythingChanges) {
    struct Case {
        const char* destination;
        const char* key;
        DoorStoreStatus status;
    } cases[] = {
        {"", "0", DoorStoreStatus::NoDestination},
        {"  ", "0", DoorStoreStatus::NoDestination},
        {"north", "0", DoorStoreStatus::BadDestination},
        {"30 02", "0", DoorStoreStatus::BadDestination},
        {"3002", "a key", DoorStoreStatus::BadKey},
    };
    for (const auto& c : cases) {
        DoorForm f = form(c.destination);
        f.keyVnum = c.key;
        state.currentDirection = kNorth;
        // Called directly rather than through door(), since a refused form has no result to apply.
        EXPECT_EQ(storeDoor(model, state, f, DoorButton::TwoWay).status, c.status) << c.destination;
        EXPECT_FALSE(room("3001").exits[kNorth].inUse());
        EXPECT_EQ(model.rooms.size(), 2u);
    }
}

TEST_F(DoorEditing, KeyFieldWithoutAVnumMeansNoKey) {
    // Empty, blank or line-end-only key fields are all stored as "0"; a number such as -1 is kept
    // as typed, as the last check shows.
    for (const char* key : {"", " ", "\r", "\r\n"}) {
        DoorForm f = form("3002");
        f.keyVnum = key;
        door(kNorth, f, DoorButton::OneWay);
        // The brackets make an invisible key readable in a failure message.
        EXPECT_EQ(room("3001").exits[kNorth].keyVnum, "0") << '[' << key << ']';
    }
    DoorForm f = form("3002");
    f.keyVnum = "-1";
    door(kNorth, f, DoorButton::OneWay);
    EXPECT_EQ(room("3001").exits[kNorth].keyVnum, "-1");
}

TEST_F(DoorEditing, NoCheckedDoorTypeLeavesTheLockStateEmptyAndTildesAreDropped) {
    DoorForm f = form("3002");
    // lockState -1 means no door type was chosen and is stored as an empty string; every tilde is
    // removed, wherever it sits in the text.
    f.lockState = -1;
    f.keywords = "gate~";
    f.description = "~Iron~";
    door(kNorth, f, DoorButton::OneWay);
    const Exit& exit = room("3001").exits[kNorth];
    EXPECT_EQ(exit.lockState, "");
    EXPECT_EQ(exit.keywords, "gate");
    EXPECT_EQ(exit.description, "Iron");
}

TEST_F(DoorEditing, RemoveEmptiesOneSideOnly) {
    door(kNorth, form("3002"), DoorButton::TwoWay);
    // A negative direction is refused before anything changes.
    EXPECT_EQ(removeExit(model, state, -1), ExitCommandStatus::NoDirection);
    // Only 3001's north slot is emptied, fields and all; the mirrored exit in 3002 south still
    // points back.
    EXPECT_EQ(removeExit(model, state, kNorth), ExitCommandStatus::Done);
    EXPECT_FALSE(room("3001").exits[kNorth].inUse());
    EXPECT_TRUE(room("3001").exits[kNorth].description.empty());
    EXPECT_EQ(room("3002").exits[kSouth].toRoom, "3001");
}

TEST_F(DoorEditing, QuickExitToAMissingRoomCreatesItAndCopiesTheLastDoor) {
    door(kNorth, form("3002"), DoorButton::OneWay); // the last door stored in this run
    // Pre-fills a field of the east slot to show quickExit rewrites only its destination.
    room("3001").exits[kEast].keywords = "kept";
    // 3005 does not exist, so quickExit creates it with a west exit back and, unlike storeDoor,
    // makes the new room current.
    ASSERT_EQ(quickExit(model, state, kEast, "3005"), ExitCommandStatus::Done);
    const Exit& east = room("3001").exits[kEast];
    EXPECT_EQ(east.toRoom, "3005");
    EXPECT_EQ(east.keywords, "kept"); // only the destination of the slot changes
    const Exit& west = room("3005").exits[kWest];
    EXPECT_EQ(west.toRoom, "3001");
    // The way back copies the fields of the last stored door (the north one from the form), not
    // those of the east slot.
    expectSameDoor(west, room("3001").exits[kNorth]);
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "3005");
}

TEST_F(DoorEditing, QuickExitRefusals) {
    // A negative direction, an empty or non-numeric vnum and currentRoom -1 each get their own
    // status, and none uses the east slot or adds a room.
    EXPECT_EQ(quickExit(model, state, -1, "3002"), ExitCommandStatus::NoDirection);
    EXPECT_EQ(quickExit(model, state, kEast, ""), ExitCommandStatus::NoVnum);
    EXPECT_EQ(quickExit(model, state, kEast, "far"), ExitCommandStatus::NoVnum);
    EXPECT_FALSE(room("3001").exits[kEast].inUse());
    model.currentRoom = -1;
    EXPECT_EQ(quickExit(model, state, kEast, "3002"), ExitCommandStatus::NoRoom);
    EXPECT_EQ(model.rooms.size(), 2u);
}

TEST_F(DoorEditing, DoorsFromThePlaceholderRoomDoNotRenameIt) {
    // resetToNew leaves one placeholder room with vnum "xx", which the door to 3001 turns into a
    // two-room model.
    model.resetToNew();
    model.currentRoom = 0; // editing the "xx" room of a new area
    door(kNorth, form("3001"), DoorButton::TwoWay);
    ASSERT_EQ(model.rooms.size(), 2u);
    // Storing a door does not give the placeholder a real vnum, and both sides still name "xx".
    EXPECT_EQ(model.rooms[model.currentRoom].vnum, "xx");
    EXPECT_EQ(room("3001").exits[kSouth].toRoom, "xx");
    EXPECT_EQ(room("xx").exits[kNorth].toRoom, "3001");
}

TEST_F(DoorEditing, OppositeDirections) {
    // Any direction outside 0 to kDirectionCount-1 gives -1, as the two checks after the loop
    // show.
    const int expected[] = {2, 3, 0, 1, 5, 4};
    for (int d = 0; d < kDirectionCount; ++d)
        EXPECT_EQ(oppositeDirection(d), expected[d]);
    EXPECT_EQ(oppositeDirection(-1), -1);
    EXPECT_EQ(oppositeDirection(6), -1);
}
