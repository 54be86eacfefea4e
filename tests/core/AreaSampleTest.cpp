/*
 * Checks the bundled sample area. Opening it must fill every section with the expected record
 * counts and spot fields. Reading and rewriting it must be stable and give back the file's own
 * bytes. Opening a missing file must fail with the path and the system message, leaving the model
 * as it was.
 */
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>

using namespace area;

namespace {

// The path is built from the source directory, so the test finds the file whatever the working
// directory.
const std::string kSample = std::string(AREABUILDER_SOURCE_DIR) + "/examples/sample.are";

// Reads, sorts by vnum text and writes with CR LF ends, the form the sample must already be in.
std::string normalize(std::string_view text) {
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    model.sortByVnumText();
    return writeArea(model, LineEnds::Dos);
}

} // namespace

TEST(SampleArea, LoadsEverySectionAndRecordKind) {
    AreaModel model;
    LoadResult loaded = openAreaFile(kSample, model);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(model.header.levelRange, "5 15");
    EXPECT_EQ(model.header.creator, "Maren");
    EXPECT_EQ(model.header.name, "The Stormwatch Lighthouse");
    EXPECT_EQ(model.areaData.planeNumber, "2");
    EXPECT_EQ(model.areaData.deathRow, "");
    EXPECT_EQ(model.areaData.seekerText, "The great lamp stirs and begins to turn.");
    EXPECT_EQ(model.helps.size(), 2u);
    EXPECT_EQ(model.mobiles.size(), 4u);
    EXPECT_EQ(model.objects.size(), 6u);
    EXPECT_EQ(model.rooms.size(), 10u);
    EXPECT_EQ(model.mobResets.size(), 4u);
    EXPECT_EQ(model.groundObjectResets.size(), 2u);
    EXPECT_EQ(model.containerResets.size(), 1u);
    EXPECT_EQ(model.doorResets.size(), 2u);
    EXPECT_EQ(model.randomExitResets.size(), 1u);
    EXPECT_EQ(model.shops.size(), 1u);
    EXPECT_EQ(model.specials.size(), 2u);
    EXPECT_EQ(model.currentRoom, 0);

    const Mobile& keeper = model.mobiles[1];
    EXPECT_EQ(keeper.legendTeam, "2");
    EXPECT_EQ(keeper.spawnConditionIndex, 2);
    EXPECT_EQ(keeper.spawnTypeIndex, 10);
    EXPECT_EQ(keeper.race, 0);
    EXPECT_EQ(keeper.class_, 11);
    // The expected act bits are 1 + 2 + 1024 = 1027.
    EXPECT_EQ(keeper.actBits, 1 + 2 + 1024);

    const Room& top = model.rooms[7];
    EXPECT_EQ(top.vnum, "8107");
    EXPECT_EQ(top.alignmentRestriction, "1");
    EXPECT_EQ(top.classRestrictionBits, 20);
    EXPECT_EQ(top.exits[5].keyVnum, "8100");
    EXPECT_EQ(model.containerResets[0].anchorMobVnum, "8101");
    EXPECT_EQ(model.mobResets[2].equipment[0].limit, "2");
    EXPECT_TRUE(model.mobResets[2].equipment[0].given);
}

TEST(SampleArea, NormalizingTwiceGivesTheSameBytes) {
    LoadResult loaded = loadAreaText(kSample);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    std::string once = normalize(loaded.text);
    EXPECT_EQ(normalize(once), once);
    // The sample equals its own rewrite, so it is already sorted and laid out the way the writer
    // lays it out.
    EXPECT_EQ(once, loaded.text) << "the sample is written the way the writer writes";
}

TEST(AreaLoader, MissingFileIsAnErrorNamingTheFile) {
    AreaModel model;
    model.resetToNew();
    LoadResult loaded = openAreaFile("/nonexistent/dir/nothing.are", model);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("/nonexistent/dir/nothing.are"), std::string::npos);
    EXPECT_NE(loaded.error.find("No such file"), std::string::npos);
    // The model keeps the single "xx" room that resetToNew gave it.
    ASSERT_EQ(model.rooms.size(), 1u) << "a failed open leaves the model untouched";
    EXPECT_EQ(model.rooms[0].vnum, "xx");
}
