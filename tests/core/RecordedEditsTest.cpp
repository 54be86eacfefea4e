// Every edit the panels, dialogs and tools make, run over the sample area under a recorder:
// undo must give back the whole model (an edit that touched a part it did not declare would
// leave that change behind) and redo the edited one.

#include "core/editing/RecordedEdits.h"

#include "core/editing/RecordedMapEdits.h"
#include "core/format/AreaReader.h"
#include "core/powertoys/RecordedPowerToys.h"
#include "core/powertoys/RoomTextReplace.h"
#include "core/powertoys/VnumShift.h"

#include <functional>
#include <gtest/gtest.h>

using namespace area;

namespace {

// Joins the compile-time source folder with the sample's relative path by adjacent string
// literals.
const char* const kSample = AREABUILDER_SOURCE_DIR "/examples/sample.are";

using Edit = std::function<void(EditRecorder&)>;

// Only the direction is set; every other field keeps its default.
RoomEditorState stateFacing(int direction) {
    RoomEditorState state;
    state.currentDirection = direction;
    return state;
}

// A room whose exit slot `direction` is free (and, for the second, not `other`).
int roomWithFreeSlot(const AreaModel& model, int direction, int other) {
    // Skipping index `other` keeps the two rooms distinct when a caller needs a destination apart
    // from its start; with -1, no index is skipped.
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        if (static_cast<int>(i) != other &&
            !model.rooms[i].exits[static_cast<std::size_t>(direction)].inUse())
            return static_cast<int>(i);
    // ADD_FAILURE marks the test failed but lets it continue, so the caller still gets -1 back.
    ADD_FAILURE() << "no room with a free slot " << direction;
    return -1;
}
// Passing -1 as `other` lets any room match.
int freeSlotRoom(const AreaModel& model, int direction) {
    return roomWithFreeSlot(model, direction, -1);
}
// A room and direction whose exit has its way back.
std::pair<int, int> twoWayExit(const AreaModel& model) {
    // Rooms are scanned in order and directions from 0, and the first exit for which wayBackRoom
    // finds a room (a result of 0 or more) is returned.
    for (std::size_t i = 0; i < model.rooms.size(); ++i)
        for (int d = 0; d < kDirectionCount; ++d)
            if (wayBackRoom(model, static_cast<int>(i), d) >= 0)
                return {static_cast<int>(i), d};
    ADD_FAILURE() << "no two-way exit";
    return {-1, -1};
}

// One entry per recorded operation (and each visited part), each changing something.
const std::vector<std::pair<const char*, Edit>>& everyRecordedEdit() {
    // Built once as a static. Each lambda reads the model through r.model(), so it acts on
    // whatever copy the recorder was given, and every entry must change the model or the test
    // reports that it changed nothing.
    static const std::vector<std::pair<const char*, Edit>> edits = {
        {"store the current room",
         [](EditRecorder& r) {
             // The form holds name, description and sector choice, the same fields RoomEditingTest
             // stores.
             recorded::storeCurrentRoom(r, {"Renamed", "Other text.\n", 4});
         }},
        {"add a room", [](EditRecorder& r) { EXPECT_TRUE(recorded::addRoom(r, "8150").ok()); }},
        {"remove a room", [](EditRecorder& r) { EXPECT_TRUE(recorded::removeRoom(r, 2)); }},
        {"room flags",
         [](EditRecorder& r) {
             // These are box indexes, not bit values.
             const int bits[] = {2, 3, 10};
             recorded::setCurrentRoomFlags(r, bits);
         }},
        {"two-way door to a new room",
         [](EditRecorder& r) {
             // As the entry's name says, 8160 is meant to be a room the area lacks, so storing the
             // two-way door creates it along with both exits.
             RoomEditorState state = stateFacing(4);
             DoorForm form;
             form.destination = "8160";
             form.lockState = 1;
             form.keywords = "hatch";
             recorded::storeDoor(r, state, form, DoorButton::TwoWay);
         }},
        {"two-way door to a room of the area",
         [](EditRecorder& r) {
             RoomEditorState state = stateFacing(5);
             DoorForm form;
             // The last room's vnum makes this door lead to a room already in the area.
             form.destination = r.model().rooms.back().vnum;
             recorded::storeDoor(r, state, form, DoorButton::TwoWay);
         }},
        {"remove an exit",
         [](EditRecorder& r) {
             RoomEditorState state;
             const Room& room = r.model().rooms[static_cast<std::size_t>(r.model().currentRoom)];
             // Finds the first direction with a destination; the current room set by the test
             // (room 1) must have at least one exit for this loop to stop.
             int direction = 0;
             while (room.exits[static_cast<std::size_t>(direction)].toRoom.empty())
                 ++direction;
             EXPECT_EQ(recorded::removeExit(r, state, direction), ExitCommandStatus::Done);
         }},
        {"quick exit to a new room",
         [](EditRecorder& r) {
             RoomEditorState state;
             EXPECT_EQ(recorded::quickExit(r, state, 4, "8170"), ExitCommandStatus::Done);
         }},
        {"room extra descriptions",
         [](EditRecorder& r) {
             recorded::visitRoom(r, 1, [](Room& room) {
                 room.extraDescriptions.push_back({"plaque", "It reads: welcome."});
             });
         }},
        {"dig a room from the map",
         [](EditRecorder& r) {
             Exit door;
             door.keywords = "gate";
             // The room chosen must have slot 0 free so the dig can use it.
             const int from = freeSlotRoom(r.model(), 0);
             EXPECT_EQ(recorded::digRoom(r, {from, 0, -1, {}, door}).status, DigStatus::Dug);
         }},
        {"link two rooms on the map",
         [](EditRecorder& r) {
             const int from = freeSlotRoom(r.model(), 4);
             // The destination must have slot 5 free and must differ from the start room.
             const int to = roomWithFreeSlot(r.model(), 5, from);
             EXPECT_TRUE(recorded::linkRooms(r, from, to, 4, Exit{}).ok());
         }},
        {"unlink both ways on the map",
         [](EditRecorder& r) {
             // Passing true removes the exit and its way back together.
             const auto [from, direction] = twoWayExit(r.model());
             EXPECT_EQ(recorded::unlinkExit(r, from, direction, true), UnlinkStatus::Removed);
         }},
        {"rename a room on the map",
         [](EditRecorder& r) {
             EXPECT_EQ(recorded::renameRoom(r, 3, "A new name"), RoomRenameStatus::Renamed);
         }},
        {"add a mobile", [](EditRecorder& r) { recorded::addMobile(r, "8190"); }},
        {"store a mobile and its special",
         [](EditRecorder& r) {
             MobileForm form = mobileForm(r.model(), 0);
             form.shortDescription = "a renamed dog";
             form.special = 0; // "None": its special goes
             EXPECT_EQ(recorded::storeMobile(r, 0, form), MobileStoreStatus::Stored);
         }},
        {"remove a mobile",
         [](EditRecorder& r) {
             EXPECT_EQ(recorded::removeMobile(r, 1), MobileRemoveStatus::Removed);
         }},
        {"copy a mobile",
         [](EditRecorder& r) {
             EXPECT_EQ(recorded::copyMobile(r, 0, "8199").status, MobileCopyStatus::Copied);
         }},
        {"spawn settings",
         [](EditRecorder& r) { recorded::visitMobile(r, 0, [](Mobile& m) { m.level = "33"; }); }},
        {"add an object", [](EditRecorder& r) { recorded::addObject(r, "8180"); }},
        {"store an object",
         [](EditRecorder& r) {
             ObjectForm form = objectForm(r.model(), 0);
             form.weight = "12";
             EXPECT_EQ(recorded::storeObject(r, 0, form), ObjectStoreStatus::Stored);
         }},
        {"store an object's values",
         [](EditRecorder& r) {
             // The slot kinds come from the layout; the first slot marked Number gets "7". If
             // object 0 had no Number slot, nothing would change and the test would report it.
             const int index = 0;
             ValueLayout layout = objectValueLayout(r.model(), index, false);
             ObjectValues values = r.model().objects[index].values;
             ValueStates states = openValues(layout, values);
             for (std::size_t slot = 0; slot < 4; ++slot)
                 if (layout.valueSlots[slot].kind == SlotKind::Number) {
                     states[slot].text = "7";
                     break;
                 }
             recorded::storeObjectValues(r, index, layout, states);
         }},
        {"remove an object",
         [](EditRecorder& r) {
             EXPECT_EQ(recorded::removeObject(r, 1), ObjectRemoveStatus::Removed);
         }},
        {"object applies",
         [](EditRecorder& r) {
             recorded::visitObject(r, 0, [](Object& o) { o.applies.push_back({"18", "2"}); });
         }},
        {"area header",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::AreaHeader,
                                 [](AreaModel& m) { m.header.name = "Elsewhere"; });
         }},
        {"area data",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::AreaData,
                                 [](AreaModel& m) { m.areaData.dumpRoom = "8101"; });
         }},
        {"helps",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::Helps,
                                 [](AreaModel& m) { m.helps.emplace_back().keywords = "NEW"; });
         }},
        {"shops",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::Shops,
                                 [](AreaModel& m) { m.shops.emplace_back().keeperVnum = "8100"; });
         }},
        {"specials",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::Specials,
                                 [](AreaModel& m) { m.specials.clear(); });
         }},
        {"mob resets",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::MobResets,
                                 [](AreaModel& m) { m.mobResets.clear(); });
         }},
        {"ground object resets",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::GroundObjectResets,
                                 [](AreaModel& m) { m.groundObjectResets.emplace_back(); });
         }},
        {"container object resets",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::ContainerObjectResets,
                                 [](AreaModel& m) { m.containerResets.emplace_back(); });
         }},
        {"door resets",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::DoorResets,
                                 [](AreaModel& m) { m.doorResets.emplace_back(); });
         }},
        {"randomized exits",
         [](EditRecorder& r) {
             recorded::visitPart(r, recorded::Visited::RandomExitResets,
                                 [](AreaModel& m) { m.randomExitResets.emplace_back(); });
         }},
        {"vnum shift",
         [](EditRecorder& r) {
             // The shift touches every part of the area, so it is recorded as a whole-area visit.
             recorded::visitWholeArea(r, [](AreaModel& m) { shiftVnums(m, 1000); });
         }},
        {"mass flag added",
         [](EditRecorder& r) {
             // Each mass tool is given a list of entries to change; at least one of them must
             // actually change for the edit to count.
             recorded::addMassFlag(r, MassFlagField::RoomFlags, 3, {0, 1, 2});
         }},
        {"mass flag removed",
         [](EditRecorder& r) {
             recorded::removeMassFlag(r, MassFlagField::MobileAct, 0, {0, 1});
         }},
        {"mass sector",
         [](EditRecorder& r) {
             recorded::setMassSector(r, 5, {1, 2});
         }},
        {"room text replaced",
         [](EditRecorder& r) {
             RoomTextReplaceOptions options;
             options.find = "the";
             options.replaceWith = "THE";
             const TextPlan plan = planRoomTextReplace(r.model(), options);
             // The sample's room text must contain "the", or the plan is empty and nothing is
             // applied.
             EXPECT_FALSE(plan.changes.empty());
             recorded::applyTextChanges(r, plan.changes);
         }},
    };
    return edits;
}

TEST(RecordedEdits, UndoOfEveryEditRestoresTheWholeModelAndRedoRepeatsIt) {
    AreaModel sample;
    ASSERT_TRUE(openAreaFile(kSample, sample).ok);
    // The room, mobile and object entries act on the current ones, so these must point at real
    // entries of the sample.
    sample.currentRoom = 1;
    sample.currentMobile = 0;
    sample.currentObject = 0;
    for (const auto& [name, edit] : everyRecordedEdit()) {
        // Every edit starts from a fresh copy of the sample, so no edit depends on an earlier one.
        AreaModel model = sample;
        EditRecorder recorder(model);
        edit(recorder);
        // finish ends the recording and returns the change the recorder collected.
        const ModelChange change = recorder.finish();
        EXPECT_FALSE(change.empty()) << name << " changed nothing";
        // The edited state is copied before undo so redo can be compared with it.
        const AreaModel edited = model;
        change.undo(model);
        // The comparison uses the model's equality, so a difference in any part fails it.
        EXPECT_EQ(model, sample) << "undo of " << name;
        change.redo(model);
        EXPECT_EQ(model, edited) << "redo of " << name;
    }
}

} // namespace
