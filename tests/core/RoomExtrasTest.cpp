/*
 * Tests the room restriction setters, which turn a list of checked box indexes into both a number
 * and a "|"-joined text, and the extra-description editor. The editor works on a vector it is
 * given, which the tests read directly, and it stores the text field into the selected entry when
 * the selection changes or finish is called.
 */
#include "AreaTextTesting.h"
#include "core/editing/ExtraDescriptionEditing.h"
#include "core/editing/RestrictionEditing.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>
#include <vector>

using namespace area;

TEST(RoomRestrictions, AlignmentBoxesGiveNumberAndText) {
    Room room;
    const std::vector<int> evilAndGood = {0, 2};
    // Box 0 gives 1 and box 2 gives 4, so the number is 5 and the text is "1|4"; an empty list
    // gives 0 and empty text.
    setAlignmentRestriction(room, evilAndGood);
    EXPECT_EQ(room.alignmentRestrictionBits, 5);
    EXPECT_EQ(room.alignmentRestriction, "1|4");
    setAlignmentRestriction(room, {});
    EXPECT_EQ(room.alignmentRestrictionBits, 0);
    EXPECT_EQ(room.alignmentRestriction, ""); // no restriction at all
}

TEST(RoomRestrictions, ClassBoxesGiveNumberAndText) {
    Room room;
    room.classRestrictionBits = 2; // rebuilt from zero
    const std::vector<int> mageAndDruid = {0, 17};
    // Box 17 is 1 << 17 = 131072, plus 1 for box 0, giving 131073; the earlier 2 is not kept.
    setClassRestriction(room, mageAndDruid);
    EXPECT_EQ(room.classRestrictionBits, 131073);
    EXPECT_EQ(room.classRestriction, "1|131072");
    const std::vector<int> lastBox = {24};
    // Box 24 gives 1 << 24 = 16777216.
    setClassRestriction(room, lastBox);
    EXPECT_EQ(room.classRestrictionBits, 16777216);
}

TEST(ExtraDescriptions, AddSelectsTheNewEntryEvenWithLikeKeywords) {
    std::vector<ExtraDescription> entries = {{"door handle", "A brass handle."}};
    ExtraDescriptionEditor editor(entries);
    // Blank keywords are refused and nothing is added.
    EXPECT_FALSE(editor.add("", ""));
    EXPECT_FALSE(editor.add("  ", ""));
    EXPECT_EQ(entries.size(), 1u);

    // The tilde is stripped; the new entry is added at the end and selected even though "door"
    // matches the first entry's keywords.
    ASSERT_TRUE(editor.add("door~", ""));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].keywords, "door");
    EXPECT_EQ(editor.selected(), 1);
    // finish stores into the selected entry only, then clears the selection.
    editor.finish("A plain door.");
    EXPECT_EQ(entries[0].description, "A brass handle.");
    EXPECT_EQ(entries[1].description, "A plain door.");
    EXPECT_EQ(editor.selected(), -1);
}

TEST(ExtraDescriptions, SelectionStoresTheFieldUnlessItIsEmpty) {
    std::vector<ExtraDescription> entries = {{"sign", "Old text."}, {"tree", "A tree."}};
    ExtraDescriptionEditor editor(entries);
    editor.select(0, "");
    // Selecting entry 1 first stores the text into entry 0, the entry that was selected before.
    editor.select(1, "New ~text.");
    EXPECT_EQ(entries[0].description, "New text.");
    editor.select(0, ""); // an emptied field does not wipe the entry
    EXPECT_EQ(entries[1].description, "A tree.");
    // An index past the end leaves nothing selected.
    editor.select(7, "");
    EXPECT_EQ(editor.selected(), -1);
}

TEST(ExtraDescriptions, RemoveAndRename) {
    std::vector<ExtraDescription> entries = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    ExtraDescriptionEditor editor(entries);
    // With nothing selected, remove and setKeywords return false; once an entry is selected, empty
    // keywords are accepted.
    EXPECT_FALSE(editor.remove());
    EXPECT_FALSE(editor.setKeywords("bee")); // nothing selected
    editor.select(1, "");
    EXPECT_TRUE(editor.setKeywords(""));
    EXPECT_EQ(entries[1].keywords, "");
    EXPECT_TRUE(editor.setKeywords("bee~"));
    EXPECT_EQ(entries[1].keywords, "bee");
    // Removing shifts the later entries down and clears the selection.
    EXPECT_TRUE(editor.remove());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].keywords, "c");
    EXPECT_EQ(editor.selected(), -1);
    editor.finish("ignored"); // nothing selected: nothing stored
    EXPECT_EQ(entries[0].description, "1");
    EXPECT_EQ(entries[1].description, "3");
}

// "Edit keyword" stores empty keywords as typed; the written entry reads back as it was.
TEST(ExtraDescriptions, EmptyKeywordsReadBack) {
    AreaModel model;
    Room room;
    room.vnum = "3001";
    room.name = "A room";
    room.extraDescriptions = {{"sign", "Old text."}, {"tree", "A tree."}};
    model.rooms.push_back(room);
    // The editor works directly on the room's vector inside the model, so the written area carries
    // the emptied keywords.
    ExtraDescriptionEditor editor(model.rooms[0].extraDescriptions);
    editor.select(0, "");
    ASSERT_TRUE(editor.setKeywords(""));
    const AreaModel back = area::testing::readText(writeArea(model, LineEnds::Unix));
    ASSERT_EQ(back.rooms.size(), 1u);
    EXPECT_EQ(back.rooms[0].extraDescriptions, model.rooms[0].extraDescriptions);
}
