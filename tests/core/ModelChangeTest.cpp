/*
 * Tests the undo record that EditRecorder builds around an edit of an AreaModel. Through the
 * recorder, an edit declares each record it will change or erase, each record it has inserted, and
 * each part or the whole model it touches, then changes the model. finish() turns this into a
 * ModelChange that can undo and redo the edit, report its byte size and summarise the rows it
 * affects. The tests check round trips to identical models, that no-op edits record nothing, that
 * memory does not grow with area size, and that an undeclared insertion is caught.
 */
#include "core/editing/ModelChange.h"

#include "AreaModelTesting.h"
#include "core/editing/DoorEditing.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/RoomEditing.h"

#include <functional>
#include <gtest/gtest.h>

using namespace area;
using area::testing::RandomArea;
using area::testing::sameModel;

namespace {

// Runs one edit between the recorder's construction and finish(), the order every test here needs
// for the change to be captured.
ModelChange record(AreaModel& model, const std::function<void(EditRecorder&)>& edit) {
    EditRecorder recorder(model);
    edit(recorder);
    return recorder.finish();
}

// Rooms get vnums from 100000 upward, each with a long name, a 300-character description and a
// first exit to the next vnum; the last room's exit leads to a vnum outside the area.
AreaModel areaOfRooms(int count) {
    AreaModel model;
    model.rooms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Room room;
        room.vnum = std::to_string(100000 + i);
        room.name = "A room with a name long enough to leave the string";
        room.description = std::string(300, 'd');
        room.exits[0].toRoom = std::to_string(100001 + i);
        model.rooms.push_back(std::move(room));
    }
    return model;
}

// One edit of each kind the panels and dialogs make.
const std::vector<std::pair<const char*, std::function<void(EditRecorder&)>>>& editsOfEveryKind() {
    static const std::vector<std::pair<const char*, std::function<void(EditRecorder&)>>> edits = {
        {"store a room",
         [](EditRecorder& r) {
             AreaModel& m = r.model();
             m.currentRoom = 1;
             // A declaration comes before the change it describes: touch before storing, erase
             // before removing. An insertion is declared once it has happened and its index is
             // known.
             r.touchRecord(ModelPart::Rooms, 1);
             storeCurrentRoom(m, {"Renamed", "New text.", 3});
         }},
        {"add a room",
         [](EditRecorder& r) {
             const RoomAddOutcome added = addRoom(r.model(), "5");
             r.insertedRecord(ModelPart::Rooms, added.index);
         }},
        {"remove a room",
         [](EditRecorder& r) {
             r.eraseRecord(ModelPart::Rooms, 0);
             removeRoom(r.model(), 0);
         }},
        {"two-way door to a new room",
         [](EditRecorder& r) {
             AreaModel& m = r.model();
             RoomEditorState state;
             state.currentDirection = 0;
             m.currentRoom = 2;
             r.touchRecord(ModelPart::Rooms, 2);
             DoorForm form;
             form.destination = "99999";
             const DoorStoreOutcome stored = storeDoor(m, state, form, DoorButton::TwoWay);
             const int created = applyDoorResult(m, state, stored.result);
             r.insertedRecord(ModelPart::Rooms, created);
         }},
        {"add a mobile and a special",
         [](EditRecorder& r) {
             r.touchPart(ModelPart::Specials);
             const MobileAddOutcome added = addMobile(r.model(), "77777");
             r.insertedRecord(ModelPart::Mobiles, added.index);
             r.model().specials.push_back({"77777", "spec_fido"});
         }},
        {"erase and insert in one edit",
         [](EditRecorder& r) {
             AreaModel& m = r.model();
             // Indices are taken as they stand when declared. Room 4 is renamed, the erase at 3
             // moves it to 3 and the insert at 0 moves it back to 4, while room 1 ends at 2.
             r.eraseRecord(ModelPart::Rooms, 3);
             r.touchRecord(ModelPart::Rooms, 4);
             r.touchRecord(ModelPart::Rooms, 1);
             m.rooms[4].name = "kept across";
             m.rooms[1].name = "before the gap";
             m.rooms.erase(m.rooms.begin() + 3);
             Room first;
             first.vnum = "0";
             m.rooms.insert(m.rooms.begin(), first);
             r.insertedRecord(ModelPart::Rooms, 0);
         }},
        {"header",
         [](EditRecorder& r) {
             r.touchPart(ModelPart::Header);
             r.model().header.name = "Another name";
         }},
        {"whole area",
         [](EditRecorder& r) {
             r.touchModel();
             r.model() = RandomArea(7).make();
         }},
    };
    return edits;
}

TEST(ModelChange, EditsOfEveryKindUndoAndRedoToIdenticalModels) {
    // An area with enough rooms for every edit below.
    AreaModel model;
    // Tries seeds from 3 upward until the random area has at least six rooms, since the edits
    // below index rooms up to 4.
    for (std::uint32_t seed = 3; model.rooms.size() < 6; ++seed)
        model = RandomArea(seed).make();
    // states[i] holds the model before change i and states[i + 1] the model after it, so undoing
    // in reverse and redoing in order can be compared step by step.
    std::vector<AreaModel> states{model};
    std::vector<ModelChange> changes;
    for (const auto& [name, edit] : editsOfEveryKind()) {
        changes.push_back(record(model, edit));
        EXPECT_FALSE(changes.back().empty()) << name;
        states.push_back(model);
    }
    for (std::size_t i = changes.size(); i-- > 0;) {
        changes[i].undo(model);
        EXPECT_TRUE(sameModel(model, states[i])) << editsOfEveryKind()[i].first;
        EXPECT_EQ(model, states[i]) << "selection after undoing " << editsOfEveryKind()[i].first;
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].redo(model);
        EXPECT_EQ(model, states[i + 1]) << editsOfEveryKind()[i].first;
    }
}

TEST(ModelChange, AnEditThatChangesNothingRecordsNothing) {
    AreaModel model = areaOfRooms(5);
    model.currentRoom = 2;
    const Room& room = model.rooms[2];
    const RoomFields same{room.name, room.description, -1};
    // These three edits leave the model as it was: storing a room's own text, moving only the
    // selection, and an add that is refused because vnum 100001 already exists.
    EXPECT_TRUE(record(model, [&](EditRecorder& r) {
                    r.touchRecord(ModelPart::Rooms, 2);
                    storeCurrentRoom(model, same);
                }).empty());
    EXPECT_TRUE(record(model, [&](EditRecorder& r) {
                    r.touchModel();
                    model.currentRoom = 4; // a selection alone is browsing
                }).empty());
    EXPECT_TRUE(record(model, [&](EditRecorder& r) {
                    r.touchRecord(ModelPart::Rooms, 0);
                    EXPECT_EQ(addRoom(model, "100001").status, RoomAddStatus::Exists);
                }).empty());
}

TEST(ModelChange, ReplacingTheAreaWithoutItsKeptTextIsAChangeUndoPutsBack) {
    AreaModel model = areaOfRooms(3);
    // Kept sections carry text through unread. Dropping them must count as a change, so that undo
    // restores them.
    model.keptSections.push_back({"ROOMS", "#MOBPROGS\nM 100000 greet\nS\n"});
    const AreaModel before = model;
    ModelChange change = record(model, [&](EditRecorder& r) {
        r.touchModel();
        model.keptSections.clear(); // an export that drops only what was kept unread
    });
    ASSERT_FALSE(change.empty());
    change.undo(model);
    EXPECT_EQ(model, before);
}

TEST(ModelChange, ARoomEditHoldsTheSameMemoryInAnyArea) {
    std::size_t bytes[2][2] = {};
    // Two area sizes, 100 and 20000 rooms. Equal byte sizes for both show that a change holds only
    // the records it names, not a copy of the area.
    const int sizes[2] = {100, 20000};
    for (int s = 0; s < 2; ++s) {
        AreaModel model = areaOfRooms(sizes[s]);
        model.currentRoom = 10;
        ModelChange store = record(model, [&](EditRecorder& r) {
            r.touchRecord(ModelPart::Rooms, 10);
            storeCurrentRoom(model, {"Changed", std::string(300, 'e'), 2});
        });
        ModelChange add = record(model, [&](EditRecorder& r) {
            r.insertedRecord(ModelPart::Rooms, addRoom(model, "5").index);
        });
        bytes[s][0] = store.byteSize();
        bytes[s][1] = add.byteSize();
    }
    // A stored room holds its two states, an added room one: a few hundred bytes each.
    EXPECT_EQ(bytes[0][0], bytes[1][0]);
    EXPECT_EQ(bytes[0][1], bytes[1][1]);
    // A store keeps the room's old and new state, so it stays under the size of three rooms; an
    // add keeps one state, so it stays under two.
    EXPECT_LT(bytes[1][0], 3 * byteSizeOf(areaOfRooms(1).rooms[0]));
    EXPECT_LT(bytes[1][1], 2 * byteSizeOf(areaOfRooms(1).rooms[0]));
}

TEST(ModelChange, SummaryNamesTheRowsBothWays) {
    AreaModel model = areaOfRooms(4);
    ModelChange change = record(model, [&](EditRecorder& r) {
        r.eraseRecord(ModelPart::Rooms, 1);
        r.touchRecord(ModelPart::Rooms, 3);
        model.rooms[3].name = "changed";
        model.rooms.erase(model.rooms.begin() + 1);
    });
    // Forward, erasing row 1 shifts the touched row 3 to row 2. Backward, row 1 comes back as an
    // insertion and the touched row is 3 again.
    const ChangeSummary forward = change.summary(true);
    ASSERT_EQ(forward.parts.size(), 1u);
    EXPECT_EQ(forward.parts[0].erased, std::vector<int>{1});
    EXPECT_EQ(forward.parts[0].replaced, std::vector<int>{2});
    const ChangeSummary backward = change.summary(false);
    EXPECT_EQ(backward.parts[0].inserted, std::vector<int>{1});
    EXPECT_EQ(backward.parts[0].replaced, std::vector<int>{3});
    EXPECT_TRUE(forward.touches(ModelPart::Rooms));
    EXPECT_FALSE(forward.touches(ModelPart::Mobiles));
}

TEST(ModelChange, AnUndeclaredInsertionIsCaught) {
    AreaModel model = areaOfRooms(2);
    EditRecorder recorder(model);
    recorder.touchRecord(ModelPart::Rooms, 0);
    // addRoom inserts a row that was only touched and never declared as inserted, so finish()
    // throws std::logic_error.
    addRoom(model, "1");
    EXPECT_THROW(recorder.finish(), std::logic_error);
}

} // namespace
