#include "core/editing/ApplyEditing.h"

#include <gtest/gtest.h>

using namespace area;

TEST(ApplyEditor, OffersImmortalLocationsOnlyInImmortalMode) {
    std::vector<Apply> applies{{"45", "10"}, {"1", "2"}};
    ApplyEditor mortal(applies, false);
    ASSERT_EQ(mortal.locationChoices().size(), 43u);
    EXPECT_EQ(mortal.locationChoices().back(), "Detect alignment");
    // No name outside immortal mode: the stored location keeps the entry visible.
    EXPECT_EQ(mortal.listTexts(), (std::vector<std::string>{"45", "Strength"}));
    EXPECT_FALSE(mortal.add(43));
    EXPECT_FALSE(mortal.add(-1));

    ApplyEditor immortal(applies, true);
    ASSERT_EQ(immortal.locationChoices().size(), 50u);
    EXPECT_EQ(immortal.listTexts(), (std::vector<std::string>{"XP gain", "Strength"}));
    EXPECT_TRUE(immortal.add(49)); // "Immunity": location = position + 1
    ASSERT_EQ(applies.size(), 3u);
    EXPECT_EQ(applies[2].location, "50");
    EXPECT_EQ(applies[2].modifier, "0");
    EXPECT_EQ(immortal.selected(), -1);
}

TEST(ApplyEditor, TheValueFieldGoesIntoTheSelectedApply) {
    std::vector<Apply> applies{{"18", "2"}, {"19", "+03"}};
    ApplyEditor editor(applies, false);
    EXPECT_EQ(editor.select(0, "99"), "2"); // nothing selected before: the field goes nowhere
    EXPECT_EQ(editor.select(1, "5"), "+03");
    EXPECT_EQ(applies[0].modifier, "5");
    editor.storeField("+03"); // unchanged text stays as loaded
    EXPECT_EQ(applies[1].modifier, "+03");
    editor.storeField(" ");
    EXPECT_EQ(applies[1].modifier, "0"); // never an "A 19" line without its number

    EXPECT_TRUE(editor.remove());
    EXPECT_EQ(editor.selected(), -1);
    ASSERT_EQ(applies.size(), 1u);
    EXPECT_EQ(applies[0].location, "18");
    EXPECT_FALSE(editor.remove());
    editor.storeField("7"); // nothing selected: nothing changes
    EXPECT_EQ(applies[0].modifier, "5");
}
