#include "core/editing/ExtraDescriptionEditing.h"
#include "core/editing/RestrictionEditing.h"

#include <gtest/gtest.h>
#include <vector>

using namespace area;

TEST(RoomRestrictions, AlignmentBoxesGiveNumberAndText) {
    Room room;
    const std::vector<int> evilAndGood = {0, 2};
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
    setClassRestriction(room, mageAndDruid);
    EXPECT_EQ(room.classRestrictionBits, 131073);
    EXPECT_EQ(room.classRestriction, "1|131072");
    const std::vector<int> lastBox = {24};
    setClassRestriction(room, lastBox);
    EXPECT_EQ(room.classRestrictionBits, 16777216);
}

TEST(ExtraDescriptions, AddSelectsTheNewEntryEvenWithLikeKeywords) {
    std::vector<ExtraDescription> entries = {{"door handle", "A brass handle."}};
    ExtraDescriptionEditor editor(entries);
    EXPECT_FALSE(editor.add("", ""));
    EXPECT_FALSE(editor.add("  ", ""));
    EXPECT_EQ(entries.size(), 1u);

    ASSERT_TRUE(editor.add("door~", ""));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].keywords, "door");
    EXPECT_EQ(editor.selected(), 1);
    editor.finish("A plain door.");
    EXPECT_EQ(entries[0].description, "A brass handle.");
    EXPECT_EQ(entries[1].description, "A plain door.");
    EXPECT_EQ(editor.selected(), -1);
}

TEST(ExtraDescriptions, SelectionStoresTheFieldUnlessItIsEmpty) {
    std::vector<ExtraDescription> entries = {{"sign", "Old text."}, {"tree", "A tree."}};
    ExtraDescriptionEditor editor(entries);
    editor.select(0, "");
    editor.select(1, "New ~text.");
    EXPECT_EQ(entries[0].description, "New text.");
    editor.select(0, ""); // an emptied field does not wipe the entry
    EXPECT_EQ(entries[1].description, "A tree.");
    editor.select(7, "");
    EXPECT_EQ(editor.selected(), -1);
}

TEST(ExtraDescriptions, RemoveAndRename) {
    std::vector<ExtraDescription> entries = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    ExtraDescriptionEditor editor(entries);
    EXPECT_FALSE(editor.remove());
    editor.select(1, "");
    EXPECT_FALSE(editor.setKeywords(""));
    EXPECT_TRUE(editor.setKeywords("bee~"));
    EXPECT_EQ(entries[1].keywords, "bee");
    EXPECT_TRUE(editor.remove());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].keywords, "c");
    EXPECT_EQ(editor.selected(), -1);
    editor.finish("ignored"); // nothing selected: nothing stored
    EXPECT_EQ(entries[0].description, "1");
    EXPECT_EQ(entries[1].description, "3");
}
