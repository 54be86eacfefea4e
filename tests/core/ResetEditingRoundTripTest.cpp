/*
 * Checks that storing each reset dialog's form back unchanged leaves the written text as it was,
 * that real edits rewrite only their own lines, and where lines without a level mob end up. A
 * small area with two rooms and one of each reset kind is read, written, walked through the
 * dialogs and written again; the same walk is run over real area files when any are found.
 */
#include "../RealAreasFolder.h"
#include "core/editing/DoorResetEditing.h"
#include "core/editing/MobResetEditing.h"
#include "core/editing/ObjectResetEditing.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace area;

namespace {

// Cuts from "#RESETS\n" up to and including the closing "\nS\n"; the + 3 keeps those three
// characters. For example, with "#RESETS\n" at 10 and "\nS\n" at 40, substr(10, 33) ends right
// after "S\n".
std::string resetsOf(const std::string& text) {
    std::size_t from = text.find("#RESETS\n");
    return text.substr(from, text.find("\nS\n", from) + 3 - from);
}

// Every reset dialog shown and stored unchanged, entry by entry, as a builder walking
// through them without editing would leave the area.
void walkEveryResetDialog(AreaModel& model) {
    // Each mob reset is stored before its equipment, and the sizes are read again on each pass.
    for (int m = 0; m < static_cast<int>(model.mobResets.size()); ++m) {
        storeMobReset(model, m, showMobReset(model, m).form);
        for (int e = 0; e < static_cast<int>(model.mobResets[m].equipment.size()); ++e)
            storeEquipReset(model, m, e, showEquipReset(model, m, e).form);
    }
    for (ObjectResetKind kind : {ObjectResetKind::Ground, ObjectResetKind::Container}) {
        // Ground and container resets are counted through their list texts, one entry per listed
        // line.
        const int count = static_cast<int>(objectResetListTexts(model, kind).size());
        for (int i = 0; i < count; ++i)
            storeObjectReset(model, kind, i, showObjectReset(model, kind, i).form);
    }
    for (const DoorResetLine& line : doorResetLines(model))
        storeDoorReset(model, line, showDoorReset(model, line));
    for (int i = 0; i < static_cast<int>(model.randomExitResets.size()); ++i)
        storeRandomExitReset(model, i, showRandomExitReset(model, i).exitCount);
}

// Some lines carry extra spaces and different comment forms; in the edited output below, the
// guard's M and E lines come out single-spaced.
constexpr const char* kArea = "#ROOMS\n"
                              "#3001\nHall~\n~\n0 0 0\nD0\n~\n~\n1 0 3002\nS\n"
                              "#3002\nYard~\n~\n0 0 0\nD2\n~\n~\n1 0 3001\nS\n"
                              "#0\n"
                              "#RESETS\n"
                              "* the guards\n"
                              "M 0 3001   1 3001   * guard\n"
                              "E 0 3200 0   16\n"
                              "G 0 3201 2\n"
                              "O 0 3202 0 3001 *bread\n"
                              "M 0 3002 1 3002 *cook\n"
                              "G 0 3203 0\n"
                              "P 0 3204 0 3205 *in the box\n"
                              "D 0 3001 0 1 *hall door\n"
                              "R 0 3002 4 *yard\n"
                              "S\n"
                              "#$\n";

} // namespace

TEST(ResetEditingRoundTrip, WalkingTheDialogsWithoutEditsKeepsTheText) {
    AreaModel model;
    readArea(normalizeAreaText(kArea), model);
    // The text to compare against is written from a copy, so the walk starts from the model
    // exactly as read.
    AreaModel saved = model;
    const std::string before = writeArea(saved, LineEnds::Unix);
    walkEveryResetDialog(model);
    EXPECT_EQ(writeArea(model, LineEnds::Unix), before);
}

TEST(ResetEditingRoundTrip, EditsChangeOnlyTheirLines) {
    AreaModel model;
    readArea(normalizeAreaText(kArea), model);
    // The guard's second equipment line, "G 0 3201 2", is written as "G 0 3201 0".
    storeEquipReset(model, 0, 1, {0, false}); // the reboot-only item: no longer
    // The form's 6 is written as 5, and the cook's G line becomes an E line.
    storeEquipReset(model, 1, 0, {6, false}); // the cook's item: worn on the body
    addEquipReset(model, 1, "3206");
    // The cook's M line takes room 3001 and count 2.
    storeMobReset(model, 1, {"3001", "2", "cook"});
    addObjectReset(model, ObjectResetKind::Ground, "3202");
    // The new ground reset gets room 3002 and the cook as level mob, so it is written inside the
    // cook's block.
    storeObjectReset(model, ObjectResetKind::Ground, 1, {"3002", "3002", "more bread"});
    // The door lines are taken once: entry 0 is the hall's door and entry 1 is the yard's, which
    // has no D line yet. Marking the hall's door as not resetting drops its line.
    auto doors = doorResetLines(model);
    storeDoorReset(model, doors[1], {2, "yard door"}); // the yard's door gets an entry
    storeDoorReset(model, doors[0], {kDoorDoesNotReset, ""});
    // The added random-exit line for 3001 follows the yard's; index 0 is the yard's line, whose 4
    // becomes 6.
    addRandomExitReset(model, "3001");
    storeRandomExitReset(model, 0, "6");

    EXPECT_EQ(resetsOf(writeArea(model, LineEnds::Unix)), "#RESETS\n"
                                                          "* the guards\n"
                                                          "M 0 3001 1 3001 * guard\n"
                                                          "E 0 3200 0 16\n"
                                                          "G 0 3201 0\n"
                                                          "O 0 3202 0 3001 *bread\n"
                                                          "M 0 3002 2 3001 *cook\n"
                                                          "E 0 3203 0 5\n"
                                                          "G 0 3206 0\n"
                                                          "O 0 3202 0 3002 *more bread\n"
                                                          "P 0 3204 0 3205 *in the box\n"
                                                          "D 0 3002 2 2 *yard door\n"
                                                          "R 0 3002 6 *yard\n"
                                                          "R 0 3001 6 *\n"
                                                          "S\n");
}

// A line the builder leaves without a level mob goes after every mobile's block: a container
// line added there follows its container's O line, so the game has it to put things in.
// Only a line read before the first M line keeps its place there.
TEST(ResetEditingRoundTrip, LinesWithoutALevelMobGoAtTheEnd) {
    // "first" comes before any M line; box and bench sit in the guard's block.
    constexpr const char* text = "#RESETS\n"
                                 "O 0 3210 0 3001 *first\n"
                                 "M 0 3001 1 3001 *guard\n"
                                 "O 0 3205 0 3001 *box\n"
                                 "O 0 3211 0 3001 *bench\n"
                                 "M 0 3002 1 3002 *cook\n"
                                 "S\n"
                                 "#$\n";
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    // The outcome gives the index of the new container line for the store that follows.
    const ResetAddOutcome added = addObjectReset(model, ObjectResetKind::Container, "3204");
    ASSERT_EQ(added.status, ResetAddStatus::Added);
    // The container line has no level mob, so it goes after every mobile's block.
    storeObjectReset(model, ObjectResetKind::Container, added.index, {"3205", "", "in the box"});
    ObjectResetForm bench = showObjectReset(model, ObjectResetKind::Ground, 2).form;
    bench.levelMob.clear(); // the level mob taken away
    // With its level mob cleared, the bench moves from the guard's block to the end, ahead of the
    // container line.
    storeObjectReset(model, ObjectResetKind::Ground, 2, bench);
    storeObjectReset(model, ObjectResetKind::Ground, 0,
                     showObjectReset(model, ObjectResetKind::Ground, 0).form); // as read

    const std::string written = writeArea(model, LineEnds::Unix);
    EXPECT_EQ(resetsOf(written), "#RESETS\n"
                                 "O 0 3210 0 3001 *first\n"
                                 "M 0 3001 1 3001 *guard\n"
                                 "O 0 3205 0 3001 *box\n"
                                 "M 0 3002 1 3002 *cook\n"
                                 "O 0 3211 0 3001 *bench\n"
                                 "P 0 3204 0 3205 *in the box\n"
                                 "S\n");
    // On reading back, a container line's anchor comes from the last M line above it, here the
    // cook's rather than the guard's.
    AreaModel back;
    readArea(normalizeAreaText(written), back);
    ASSERT_EQ(back.containerResets.size(), 1u);
    EXPECT_EQ(back.containerResets[0].anchorMobVnum, "3002"); // the last mob loaded
}

// The dialogs store the shown entry on every selection change, so walking through the
// resets of real areas must leave their saved text byte for byte as it was.
TEST(ResetEditingRoundTrip, WalkingTheDialogsKeepsRealAreas) {
    // The files come from the real-areas folder helper, and the test is skipped when that list is
    // empty.
    const std::vector<std::filesystem::path> areaFiles = area::testing::realAreaFiles();
    if (areaFiles.empty())
        GTEST_SKIP() << "no real area files";
    int files = 0;
    for (const std::filesystem::path& path : areaFiles) {
        AreaModel model;
        // Files that fail to open are skipped and not counted, but at least one must open.
        if (!openAreaFile(path.string(), model).ok)
            continue;
        ++files;
        AreaModel opened = model;
        // Real areas are compared with DOS line ends.
        const std::string before = writeArea(opened, LineEnds::Dos);
        walkEveryResetDialog(model);
        EXPECT_EQ(writeArea(model, LineEnds::Dos), before) << path;
    }
    EXPECT_GT(files, 0);
}
