/*
 * Tests the editing of three kinds of reset in an area model: object resets placed on the ground
 * or in a container, door resets, and random exit resets. Each test builds a fresh two-room model
 * with areaWithDoors and calls the add, store, show and remove functions on it. It checks both the
 * returned status and what changed in the model's reset lists and current-selection indexes. Door
 * resets are edited through the lines doorResetLines builds, so a test rebuilds them after any
 * change that adds or drops an entry.
 */
#include "core/editing/DoorResetEditing.h"
#include "core/editing/ObjectResetEditing.h"

#include <gtest/gtest.h>

using namespace area;

namespace {

// Room 3001 has a door north and a plain exit east to 3002, and 3002 has a locked door south back.
// The east exit, given no lockState, is listed as having no door. One object and one mobile give
// resets something to name.
AreaModel areaWithDoors() {
    AreaModel model;
    for (const char* vnum : {"3001", "3002"}) {
        Room room;
        room.vnum = vnum;
        room.name = std::string("Room ") + vnum;
        model.rooms.push_back(room);
    }
    model.rooms[0].exits[0].toRoom = "3002"; // north, a door
    model.rooms[0].exits[0].lockState = "1";
    model.rooms[0].exits[1].toRoom = "3002"; // east, no door
    model.rooms[1].exits[2].toRoom = "3001"; // south, a locked door
    model.rooms[1].exits[2].lockState = "2";
    Object chest;
    chest.vnum = "3200";
    chest.shortDescription = "a chest";
    model.objects.push_back(chest);
    Mobile mob;
    mob.vnum = "3300";
    mob.shortDescription = "the keeper";
    model.mobiles.push_back(mob);
    return model;
}

// Reduces door lines to their shown text so a whole list compares in one expectation.
std::vector<std::string> texts(const std::vector<DoorResetLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines)
        out.push_back(line.text);
    return out;
}

} // namespace

// Runs once per kind, since ground and container resets share the add and list functions.
TEST(ObjectReset, TheSameObjectLoadsAnyNumberOfTimes) {
    for (ObjectResetKind kind : {ObjectResetKind::Ground, ObjectResetKind::Container}) {
        AreaModel model = areaWithDoors();
        // An empty vnum adds nothing, while a vnum with no object behind it is still added and
        // then listed as missing.
        EXPECT_EQ(addObjectReset(model, kind, "").status, ResetAddStatus::NothingChosen);
        // Each add appends, so repeating 3200 yields a new index rather than a refusal.
        EXPECT_EQ(addObjectReset(model, kind, "3200").index, 0);
        EXPECT_EQ(addObjectReset(model, kind, "3200").index, 1);
        EXPECT_EQ(addObjectReset(model, kind, "3299").index, 2);
        EXPECT_EQ(objectResetListTexts(model, kind),
                  (std::vector<std::string>{"3200  a chest", "3200  a chest", "3299 (missing)"}));
    }
}

TEST(ObjectReset, StoreAndShowPlaceLevelMobAndComment) {
    AreaModel model = areaWithDoors();
    addObjectReset(model, ObjectResetKind::Ground, "3200");
    addObjectReset(model, ObjectResetKind::Container, "3200");
    // The form holds place, level mob and comment in that order; for a ground reset the place is a
    // room vnum.
    EXPECT_TRUE(
        storeObjectReset(model, ObjectResetKind::Ground, 0, {"3002", "3300", "on the floor"})
            .changed);
    storeObjectReset(model, ObjectResetKind::Container, 0, {"3200", "", ""});
    const GroundObjectReset& ground = model.groundObjectResets[0];
    EXPECT_EQ(ground.targetVnum, "3002");
    EXPECT_EQ(ground.anchorMobVnum, "3300");
    EXPECT_EQ(ground.comment, "on the floor");

    ObjectResetView view = showObjectReset(model, ObjectResetKind::Ground, 0);
    EXPECT_EQ(view.objectDescription, "a chest");
    EXPECT_EQ(view.placeName, "Room 3002");
    EXPECT_EQ(view.levelMobDescription, "the keeper");
    // A container reset's place is an object, so its name comes from that object's short
    // description.
    EXPECT_EQ(showObjectReset(model, ObjectResetKind::Container, 0).placeName, "a chest");
    EXPECT_EQ(showObjectReset(model, ObjectResetKind::Container, 0).levelMobDescription, "");

    struct Case {
        ObjectResetForm form;
        ResetField field;
    };
    // Each refused form names the field at fault: a vnum with a blank inside, and a mob given by
    // words instead of a vnum.
    const Case refused[] = {{{"30 02", "", ""}, ResetField::Room},
                            {{"3002", "keeper", ""}, ResetField::LevelMob}};
    for (const Case& c : refused) {
        ResetStoreOutcome outcome = storeObjectReset(model, ObjectResetKind::Ground, 0, c.form);
        EXPECT_EQ(outcome.status, ResetStoreStatus::Invalid);
        EXPECT_EQ(outcome.field, c.field);
    }
    EXPECT_EQ(storeObjectReset(model, ObjectResetKind::Container, 0, {"x", "", ""}).field,
              ResetField::Container);
    // Refused stores leave the entry as it was.
    EXPECT_EQ(model.groundObjectResets[0].targetVnum, "3002");

    // Removing the selected entry clears the selection to -1 and touches only that kind's list.
    model.currentGroundObjectReset = 0;
    EXPECT_EQ(removeObjectReset(model, ObjectResetKind::Ground, 0), ResetRemoveStatus::Removed);
    EXPECT_TRUE(model.groundObjectResets.empty());
    EXPECT_EQ(model.containerResets.size(), 1u);
    EXPECT_EQ(model.currentGroundObjectReset, -1);
}

TEST(DoorReset, ListsEveryDoorThenEveryEntryNoDoorShows) {
    AreaModel model = areaWithDoors();
    model.doorResets = {
        {"3002", "2", "2", "", ""},  // the locked door
        {"03001", "0", "1", "", ""}, // the north door, named as the game reads it
        {"3001", "0", "0", "", ""},  // a second entry for it
        {"3001", "1", "1", "", ""},  // east has no door
        {"3050", "3", "1", "", ""},  // no such room
        {"3001", "9", "1", "", ""},  // no such direction
    };
    // Doors come first in room order, each carrying the index of its first matching entry; "03001"
    // matches room 3001 as a number, so index 1 wins and the later entry shows as a duplicate.
    // Entries no door shows follow in entry order.
    auto lines = doorResetLines(model);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"3001 north to 3002", "3002 south to 3001",
                                                      "3001 north to 3002 (duplicate)",
                                                      "3001 east to 3002 (no door)",
                                                      "3050 west (missing)", "3001 9 (missing)"}));
    EXPECT_EQ(lines[0].resetIndex, 1);
    EXPECT_EQ(lines[1].resetIndex, 0);
    // The south door's entry at index 0 holds state "2", read back as the number 2.
    EXPECT_EQ(showDoorReset(model, lines[1]).state, 2);
}

TEST(DoorReset, StatesAddChangeAndRemoveTheDoorsEntry) {
    AreaModel model = areaWithDoors();
    auto lines = doorResetLines(model);
    ASSERT_EQ(lines.size(), 2u);
    // With no entry a door shows kDoorDoesNotReset, and storing that value adds nothing, even with
    // a comment.
    EXPECT_EQ(showDoorReset(model, lines[0]).state, kDoorDoesNotReset);
    EXPECT_FALSE(storeDoorReset(model, lines[0], {kDoorDoesNotReset, "ignored"}).changed);
    EXPECT_TRUE(model.doorResets.empty());

    // Storing a real state for a door without an entry appends one built from the room vnum,
    // direction and state, and reports entriesChanged.
    auto added = storeDoorReset(model, lines[0], {2, "locked at night"});
    EXPECT_TRUE(added.entriesChanged);
    ASSERT_EQ(model.doorResets.size(), 1u);
    EXPECT_EQ(model.doorResets[0], (DoorReset{"3001", "0", "2", "locked at night", ""}));

    // Adding changed the entries, so the lines are rebuilt to pick up the new resetIndex.
    lines = doorResetLines(model);
    EXPECT_EQ(showDoorReset(model, lines[0]).state, 2);
    EXPECT_EQ(showDoorReset(model, lines[0]).comment, "locked at night");
    // Changing the state rewrites the existing entry in place.
    EXPECT_TRUE(storeDoorReset(model, lines[0], {0, "locked at night"}).changed);
    EXPECT_EQ(model.doorResets[0].state, "0");

    // Storing kDoorDoesNotReset for a door with an entry deletes that entry.
    auto removed = storeDoorReset(model, lines[0], {kDoorDoesNotReset, ""});
    EXPECT_TRUE(removed.entriesChanged);
    EXPECT_TRUE(model.doorResets.empty());
}

TEST(DoorReset, AnOtherStateShownUnchangedStaysAndAMissingDoorsEntryCanGo) {
    AreaModel model = areaWithDoors();
    // The first entry holds state 5, which its door shows as kDoorDoesNotReset, plus a fifth field
    // holding its line as read.
    model.doorResets = {{"3001", "0", "5", "odd", "D 0 3001 0 5 *odd"}, {"3050", "3", "1", "", ""}};
    const AreaModel before = model;
    // Storing back exactly what each line shows must leave the model equal, so a shown value that
    // was not edited does not remove the entry.
    for (const DoorResetLine& line : doorResetLines(model))
        storeDoorReset(model, line, showDoorReset(model, line));
    EXPECT_EQ(model, before);

    // The three lines are the two doors and the entry for room 3050.
    auto lines = doorResetLines(model);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(showDoorReset(model, lines[0]).state, kDoorDoesNotReset);
    // An entry with no door can still be removed through its line.
    storeDoorReset(model, lines[2], {kDoorDoesNotReset, ""});
    // Storing a state again through that line neither adds an entry back nor alters the one left.
    storeDoorReset(model, lines[2], {1, ""}); // stale line: the entry is gone
    EXPECT_EQ(model.doorResets.size(), 1u);
}

TEST(RandomExit, AddComparesRoomsAsNumbers) {
    AreaModel model = areaWithDoors();
    EXPECT_EQ(addRandomExitReset(model, "").status, ResetAddStatus::NothingChosen);
    // Text that is not a vnum gets its own status, apart from no choice at all.
    EXPECT_EQ(addRandomExitReset(model, "room").status, ResetAddStatus::NotAVnum);
    ASSERT_EQ(addRandomExitReset(model, "3001").status, ResetAddStatus::Added);
    // A new entry starts with an exit count of "6".
    EXPECT_EQ(model.randomExitResets[0].exitCount, "6");
    // The existing entry is found by number and its index is returned with the refusal.
    auto again = addRandomExitReset(model, "03001");
    EXPECT_EQ(again.status, ResetAddStatus::AlreadyExists);
    EXPECT_EQ(again.index, 0);
    // Messages are per kind: random exits have one for both statuses, while a ground reset has
    // none for NothingChosen.
    auto message = resetAddMessage(ResetKind::RandomExit, again.status);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Reset already exists");
    EXPECT_EQ(message->caption, "Reset exists");
    message = resetAddMessage(ResetKind::RandomExit, ResetAddStatus::NothingChosen);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "Please select a reset");
    EXPECT_EQ(message->caption, "No reset selected");
    EXPECT_FALSE(resetAddMessage(ResetKind::Ground, ResetAddStatus::NothingChosen));
    // A room that does not exist can still be added and is listed as missing.
    addRandomExitReset(model, "3999");
    EXPECT_EQ(randomExitListTexts(model),
              (std::vector<std::string>{"3001  Room 3001", "3999 (missing)"}));
    EXPECT_EQ(showRandomExitReset(model, 0).roomName, "Room 3001");
}

TEST(RandomExit, TheNumberIsHowManyExitsAreShuffled) {
    struct Case {
        const char* typed;
        ResetStoreStatus status;
        const char* stored;
    };
    // Counts 0 to 6 are accepted with surrounding blanks trimmed; out-of-range, negative, empty or
    // two-number text is refused and leaves the stored "5".
    const Case cases[] = {
        {"0", ResetStoreStatus::Stored, "0"},   {" 4 ", ResetStoreStatus::Stored, "4"},
        {"6", ResetStoreStatus::Stored, "6"},   {"7", ResetStoreStatus::Invalid, "5"},
        {"-1", ResetStoreStatus::Invalid, "5"}, {"", ResetStoreStatus::Invalid, "5"},
        {"4 2", ResetStoreStatus::Invalid, "5"}};
    for (const Case& c : cases) {
        AreaModel model = areaWithDoors();
        model.randomExitResets = {{"3001", "5", "", "R 0 3001   5"}};
        EXPECT_EQ(storeRandomExitReset(model, 0, c.typed).status, c.status) << c.typed;
        EXPECT_EQ(model.randomExitResets[0].exitCount, c.stored) << c.typed;
    }
    AreaModel model = areaWithDoors();
    model.randomExitResets = {{"3001", "9", "", ""}};
    // A stored count outside 0 to 6 survives a store of the same text and is reported unchanged.
    EXPECT_FALSE(storeRandomExitReset(model, 0, "9").changed) << "an odd stored number stays";
    model.currentRandomExitReset = 0;
    EXPECT_EQ(removeRandomExitReset(model, 0), ResetRemoveStatus::Removed);
    EXPECT_EQ(model.currentRandomExitReset, -1);
    // Removing from an emptied list reports NoEntry.
    EXPECT_EQ(removeRandomExitReset(model, 0), ResetRemoveStatus::NoEntry);
}
