/*
 * Checks how a mobile's spawn settings pass between a SpawnForm and the Mobile's spawn fields.
 * storeSpawn writes them, spawnForm reads them back for the dialog, and clearSpawn empties them.
 * The cases fix the encoding of the condition and the types, the defaults for a blank vnum and
 * room, and that a missing condition leaves the mobile as it was.
 */
#include "core/editing/MobileSpawn.h"

#include "core/editing/MobileEditing.h"

#include <gtest/gtest.h>

using namespace area;

// Per the table, the stored condition is the form's index plus one. Each type t from 1 up adds bit
// 1 << (t - 1), and type 0 adds nothing: {0, 1, 6} gives 1 + 32 = 33, written "1|32".
TEST(MobileSpawn, StoresConditionTypesAndTexts) {
    struct Case {
        int condition;
        std::vector<int> types;
        int value;
        const char* text;
    } cases[] = {
        {2, {2, 4}, 10, "2|8"}, // Genocide: Load object, Mobile hunt killer
        {0, {0}, 0, "0"},       // Death: Message only
        {3, {}, 0, "0"},
        {1, {0, 1, 6}, 33, "1|32"},
        {0, {1, 2, 3, 4, 5, 6}, 63, "1|2|4|8|16|32"},
    };
    for (const auto& c : cases) {
        Mobile m = newMobile("10");
        SpawnForm form{c.condition, c.types, "3001", "3054", "It rises!"};
        ASSERT_EQ(storeSpawn(m, form), SpawnStoreStatus::Stored);
        EXPECT_EQ(m.spawnConditionIndex, c.condition + 1) << c.text;
        EXPECT_EQ(m.spawnCondition, std::to_string(c.condition + 1));
        EXPECT_EQ(m.spawnTypeIndex, c.value) << c.text;
        EXPECT_EQ(m.spawnType, c.text);
        EXPECT_EQ(m.spawnVnum, "3001");
        EXPECT_EQ(m.spawnRoom, "3054");
        EXPECT_EQ(m.spawnMessage, "It rises!");
    }
}

TEST(MobileSpawn, EmptyFieldsGetTheirDefaults) {
    Mobile m = newMobile("10");
    // A blank vnum is stored as "0" and a blank room as "-1". The second store shows that both are
    // trimmed first.
    storeSpawn(m, SpawnForm{0, {1}, "", "", ""});
    EXPECT_EQ(m.spawnVnum, "0");
    EXPECT_EQ(m.spawnRoom, "-1");
    storeSpawn(m, SpawnForm{0, {1}, "  ", " 3001 ", "Hi"});
    EXPECT_EQ(m.spawnVnum, "0");
    EXPECT_EQ(m.spawnRoom, "3001");
}

TEST(MobileSpawn, NoConditionStoresNothing) {
    Mobile m = newMobile("10");
    storeSpawn(m, SpawnForm{1, {2}, "5", "6", "x"});
    // The copy is taken after a real store, so the refused store below is compared against fields
    // that were set, not against defaults.
    Mobile before = m;
    EXPECT_EQ(storeSpawn(m, SpawnForm{-1, {1}, "7", "8", "y"}), SpawnStoreStatus::NoCondition);
    EXPECT_EQ(m.spawnConditionIndex, before.spawnConditionIndex);
    EXPECT_EQ(m.spawnType, before.spawnType);
    EXPECT_EQ(m.spawnVnum, "5");
    EXPECT_EQ(m.spawnMessage, "x");
}

TEST(MobileSpawn, ReopeningShowsWhatWasStored) {
    Mobile m = newMobile("10");
    SpawnForm none = spawnForm(m);
    // With no spawn stored, the form shows no condition (-1) and no types; a stored type of "0"
    // comes back as the single type 0.
    EXPECT_EQ(none.condition, -1);
    EXPECT_TRUE(none.types.empty());

    storeSpawn(m, SpawnForm{2, {2}, "", "3001", "msg"});
    SpawnForm shown = spawnForm(m);
    EXPECT_EQ(shown.condition, 2);
    EXPECT_EQ(shown.types, std::vector<int>{2});
    EXPECT_EQ(shown.vnum, "0");
    EXPECT_EQ(shown.room, "3001");
    EXPECT_EQ(shown.message, "msg");

    storeSpawn(m, SpawnForm{0, {0}, "", "", ""});
    EXPECT_EQ(spawnForm(m).types, std::vector<int>{0});
}

TEST(MobileSpawn, ClearRemovesTheSpawn) {
    Mobile m = newMobile("10");
    storeSpawn(m, SpawnForm{3, {1, 5}, "1", "2", "bye"});
    clearSpawn(m);
    EXPECT_EQ(m.spawnConditionIndex, -1);
    EXPECT_EQ(m.spawnTypeIndex, -1);
    EXPECT_EQ(m.spawnCondition, "");
    EXPECT_EQ(m.spawnType, "");
    EXPECT_EQ(m.spawnVnum, "");
    EXPECT_EQ(m.spawnRoom, "");
    EXPECT_EQ(m.spawnMessage, "");
}
