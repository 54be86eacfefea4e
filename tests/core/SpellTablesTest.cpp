/*
 * Tests the two fixed spell tables and SpellMap, which holds one of them at a time. The raw tables
 * are checked for row counts, distinct numbers and shared names. The map is then filled from one
 * table or the other, and each fill replaces what was there before. Lookups go both ways, by exact
 * name and by number.
 */
#include "core/model/SpellTables.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace area;

TEST(SpellTables, RowCountsAndNumberRanges) {
    EXPECT_EQ(slotTable().size(), 338u);
    EXPECT_EQ(skillNumberTable().size(), 555u);

    std::set<int> skillNumbers;
    for (const SpellRow& row : skillNumberTable())
        skillNumbers.insert(row.number);
    // The set is as large as the table only if no number repeats. The test also requires two gaps,
    // 456 and 528, and 556 as the highest number.
    EXPECT_EQ(skillNumbers.size(), 555u); // every number once
    EXPECT_FALSE(skillNumbers.count(456));
    EXPECT_FALSE(skillNumbers.count(528));
    EXPECT_EQ(*skillNumbers.rbegin(), 556);

    // Every slot name is also a skill name.
    std::set<std::string_view> skillNames;
    for (const SpellRow& row : skillNumberTable())
        skillNames.insert(row.name);
    for (const SpellRow& row : slotTable())
        EXPECT_TRUE(skillNames.count(row.name)) << row.name;
}

TEST(SpellTables, FillingReplacesTheOtherTable) {
    SpellMap map;
    EXPECT_TRUE(map.empty());
    map.fillSkillNumberTable();
    EXPECT_EQ(map.size(), 555u);
    EXPECT_EQ(map.number("wail"), 529);
    // Filling from the slot table drops the skill-table entries. Neither "wail" nor "1000 palms"
    // resolves afterwards, and both come back after the next skill fill.
    map.fillSlotTable();
    EXPECT_EQ(map.size(), 338u);
    EXPECT_FALSE(map.number("wail"));
    EXPECT_FALSE(map.number("1000 palms"));
    map.fillSkillNumberTable();
    EXPECT_EQ(map.size(), 555u);
    EXPECT_EQ(map.number("1000 palms"), 130);
}

// Several slot names share a number. name(n) returns the last of them in byte order, so name(650)
// is "detect alignment", yet number() still resolves "aura sight" to 650 as well.
TEST(SpellTables, SharedSlotNumbersNameTheLastInNameOrder) {
    SpellMap map;
    map.fillSlotTable();
    struct Case {
        int number;
        const char* name;
    } cases[] = {{650, "detect alignment"}, {674, "levitation"}, {718, "mass comfort"},
                 {835, "psychotia"},        {836, "pyrovirus"},  {837, "purity"},
                 {0, "0 - reserved"},       {1, "armor"},        {875, "pardon"}};
    for (const auto& c : cases)
        EXPECT_EQ(map.name(c.number), c.name) << c.number;
    EXPECT_EQ(map.number("aura sight"), 650);
    EXPECT_EQ(map.number("detect alignment"), 650);
    for (int missing : {9, 45, 52, 84, 99, 876, -1})
        EXPECT_FALSE(map.name(missing)) << missing;
    EXPECT_FALSE(map.number("Armor")); // exact match only

    map.fillSkillNumberTable();
    EXPECT_EQ(map.name(650), std::nullopt);
    EXPECT_EQ(map.name(207), "detect alignment");
    EXPECT_EQ(map.name(0), "0 - reserved");
}

TEST(SpellTables, NamesIterateInByteOrder) {
    SpellMap map;
    map.fillSlotTable();
    std::vector<std::string> names = map.names();
    ASSERT_EQ(names.size(), 338u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.front(), "0 - reserved");
    EXPECT_EQ(map.entries().begin()->second, 0);
}
