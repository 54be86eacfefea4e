/*
 * Tests the tables of named flags, enumerations and item types, and the converters between list
 * positions and stored bit values. The editor lists and the mass-tool lists are checked separately
 * because their positions map to bits differently: the mass lists follow bit order, while the
 * editor lists skip bits that have no entry. Table sizes, pinned names, bit offsets, the dropping
 * of bits without an entry and item-type neighbours are each traced with worked numbers.
 */
#include "core/model/Vocabulary.h"

#include "core/model/FlagCodec.h"

#include <gtest/gtest.h>

using namespace area;

namespace {

// Returns the index of the first entry with exactly that name, or -1 when there is none.
int positionOfName(std::span<const FlagEntry> list, std::string_view name) {
    for (std::size_t p = 0; p < list.size(); ++p)
        if (list[p].name == name)
            return static_cast<int>(p);
    return -1;
}

} // namespace

TEST(Vocabulary, TableSizesAndMassToolsUseBitOrder) {
    EXPECT_EQ(roomEditorFlags().size(), 25u);
    EXPECT_EQ(massRoomFlags().size(), 29u);
    EXPECT_EQ(roomEditorSectors().size(), 14u);
    EXPECT_EQ(massRoomSectors().size(), 14u);
    EXPECT_EQ(mobileEditorActFlags().size(), 20u);
    EXPECT_EQ(massActFlags().size(), 23u);
    EXPECT_EQ(mobileEditorAffectFlags().size(), 30u);
    EXPECT_EQ(massAffectFlags().size(), 31u);
    EXPECT_EQ(sexes().size(), 3u);
    EXPECT_EQ(races().size(), 60u);
    EXPECT_EQ(classes().size(), 24u);
    EXPECT_EQ(legendTeams().size(), 14u);
    EXPECT_EQ(itemTypes().size(), 30u);
    EXPECT_EQ(objectEditorExtraFlags().size(), 30u);
    EXPECT_EQ(massExtraFlags().size(), 31u);
    EXPECT_EQ(objectEditorWearFlags().size(), 15u);
    EXPECT_EQ(massWearFlags().size(), 16u);
    EXPECT_EQ(doorStates().size(), 9u);
    EXPECT_EQ(alignmentRestrictionFlags().size(), 3u);
    EXPECT_EQ(classRestrictionFlags().size(), 25u);

    // In the mass lists and the restriction flags, the bit equals the list position. The editor
    // flag lists are left out of this loop because their bits skip.
    for (auto list : {massRoomFlags(), massActFlags(), massAffectFlags(), massExtraFlags(),
                      massWearFlags(), classRestrictionFlags(), alignmentRestrictionFlags()})
        for (std::size_t p = 0; p < list.size(); ++p)
            EXPECT_EQ(list[p].bit, static_cast<int>(p)) << list[p].name;
    // In the enumeration tables, the stored value equals the list position.
    for (auto list : {roomEditorSectors(), massRoomSectors(), sexes(), races(), classes(),
                      legendTeams(), doorStates()})
        for (std::size_t p = 0; p < list.size(); ++p)
            EXPECT_EQ(list[p].value, static_cast<int>(p)) << list[p].name;
}

TEST(Vocabulary, TellingNames) {
    EXPECT_EQ(races()[0].name, "Human");
    EXPECT_EQ(races()[13].name, "Dragon");
    EXPECT_EQ(races()[22].name, "Mobile");
    EXPECT_EQ(races()[kDefaultRace].name, "Animal (default)");
    EXPECT_EQ(races()[49].name, "Firedrake 1");
    EXPECT_EQ(races()[57].name, "Firedrake 9");
    EXPECT_EQ(races()[59].name, "Tuataur");
    EXPECT_EQ(classes()[kDefaultClass].name, "Warrior (default)");
    EXPECT_EQ(classes()[23].name, "Bladedancer");
    EXPECT_EQ(classRestrictionFlags()[24].name, "Unused cle prc");
    // value() is 2 raised to the bit, returned as a double: 2^24 = 16777216.
    EXPECT_EQ(classRestrictionFlags()[24].value(), 16777216.0);
    EXPECT_EQ(legendTeams()[13].name, "Red Fire");
    EXPECT_EQ(sexes()[0].name, "Neuter (default)");
    EXPECT_EQ(roomEditorSectors()[6].name, "Water_swim");
    EXPECT_EQ(massRoomSectors()[6].name, "Water swim");
    EXPECT_EQ(doorStates()[8].name, "Pickproof, bashproof, passproof");
    EXPECT_EQ(massRoomFlags()[19].name, "Value 524,288 - unused");
    EXPECT_EQ(massExtraFlags()[18].name, "Haggled");
    EXPECT_EQ(massWearFlags()[15].name, "Float");
    EXPECT_EQ(objectEditorWearFlags()[10].name, "About body");
    EXPECT_EQ(massWearFlags()[10].name, "About");
}

TEST(Vocabulary, RoomEditorAndMassToolNameBitsOneAndTwoTheOtherWayRound) {
    // The two tools give bits 1 and 2 opposite names. In the room editor "House" is 2 and "No Mob"
    // is 4; in the mass tool "No Mob" is 2.
    EXPECT_EQ(roomEditorFlags()[positionOfName(roomEditorFlags(), "House")].value(), 2.0);
    EXPECT_EQ(massRoomFlags()[positionOfName(massRoomFlags(), "No Mob")].value(), 2.0);
    EXPECT_EQ(roomEditorFlags()[positionOfName(roomEditorFlags(), "No Mob")].value(), 4.0);
    EXPECT_EQ(massRoomFlags()[positionOfName(massRoomFlags(), "House - unused")].value(), 4.0);
}

TEST(Vocabulary, RoomCheckBoxesDropBitsWithoutABox) {
    // Bits 4 (16), 8, 19, 26 and 29+ have no box: a round trip through the boxes clears them.
    double loaded = 1 + 16 + 256 + 524288 + 67108864 + 268435456 + 536870912.0;
    std::vector<bool> boxes = roomBitsToCheckBoxes(loaded);
    ASSERT_EQ(boxes.size(), roomEditorFlags().size());
    EXPECT_TRUE(boxes[0]);
    EXPECT_TRUE(boxes.back()); // "No hog", bit 28
    EXPECT_EQ(roomCheckBoxesToBits(boxes), 1 + 268435456.0);
    // An empty box vector stores 0.
    EXPECT_EQ(roomCheckBoxesToBits({}), 0.0);
    // The mass tool's "Value 16 - unused" entry can set bit 4 again.
    EXPECT_EQ(massRoomFlags()[4].name, "Value 16 - unused");
    EXPECT_EQ(massRoomFlags()[4].value(), 16.0);
}

TEST(Vocabulary, ActListAlwaysStoresNpcBit) {
    int train = positionOfName(mobileEditorActFlags(), "ACT_TRAIN");
    int identify = positionOfName(mobileEditorActFlags(), "ACT_IDENTIFY");
    EXPECT_EQ(train, 8);
    EXPECT_EQ(identify, 12);
    // Every stored act value includes bit 0, so even no selection gives 1.
    EXPECT_EQ(actListToBits({}), 1.0);
    EXPECT_EQ(actListToBits({0}), 1.0);
    // Position 8 maps to bit 9 (512) and position 12 to bit 15 (32768), so the total is 1 + 512 +
    // 32768 = 33281.
    EXPECT_EQ(actListToBits({train, identify}), 33281.0);
    EXPECT_EQ(flagText(actListToBits({train, identify})), "1|512|32768");
    EXPECT_EQ(actListToBits({19}), 1 + 4194304.0); // ACT_DRIFT, bit 22
    EXPECT_EQ(actListToBits({-1, 20, 99}), 1.0);   // off-list positions are ignored

    for (int p = 0; p < 20; ++p) {
        // Positions 0–7 keep their bit, 8–11 sit one higher and 12–19 three higher. Bits 8, 13 and
        // 14 therefore have no entry, and position 19 reaches bit 22.
        int bit = p <= 7 ? p : p <= 11 ? p + 1 : p + 3;
        EXPECT_EQ(mobileEditorActFlags()[p].bit, bit) << p;
    }
    // Bit 0 always maps back to position 0, and bit 1 (value 2) maps to position 1.
    EXPECT_EQ(actBitsToListPositions(33281), (std::vector<int>{0, 8, 12}));
    EXPECT_EQ(actBitsToListPositions(2), (std::vector<int>{1}));
    // Bits without an entry (256, 8192, 16384) select nothing.
    EXPECT_TRUE(actBitsToListPositions(256 + 8192 + 16384).empty());
}

TEST(Vocabulary, AffectsFromDexOnSitOneBitHigherInTheMassTool) {
    int editorDex = positionOfName(mobileEditorAffectFlags(), "AFF_DEX");
    int massDex = positionOfName(massAffectFlags(), "AFF_DEX");
    // In the editor AFF_DEX is bit 27 (134217728). In the mass tool it is bit 28, because position
    // 27 there is an unused placeholder.
    EXPECT_EQ(affectListToBits({editorDex}), 134217728.0);
    EXPECT_EQ(massAffectFlags()[massDex].value(), 268435456.0);
    EXPECT_EQ(massAffectFlags()[27].name, "Unused - value 134,217,728");
    EXPECT_EQ(affectListToBits({0}), 1.0);
    EXPECT_EQ(affectListToBits({29}), 536870912.0); // AFF_CALM
    // Bit 30 and above cannot be shown: storing from the list drops them.
    EXPECT_EQ(affectBitsToListPositions(1073741824.0 + 1), (std::vector<int>{0}));
}

TEST(Vocabulary, ExtraListSkipsBit18AndWearListIsBitOrder) {
    // Positions up to 17 keep their bit; from 18 on the bit is one higher. Position 29 therefore
    // stores bit 30, and bit 18 (262144) maps back to nothing.
    EXPECT_EQ(extraListToBits({17}), 131072.0);
    EXPECT_EQ(extraListToBits({18}), 524288.0); // "Sharp", bit 19
    EXPECT_EQ(extraListToBits({29}), 1073741824.0);
    EXPECT_EQ(extraBitsToListPositions(262144 + 524288), (std::vector<int>{18}));
    EXPECT_EQ(wearListToBits({0, 14}), 1 + 16384.0);
    // Value 8 is bit 3, which maps to position 3, while bit 15 (32768) is dropped.
    EXPECT_EQ(wearBitsToListPositions(32768 + 8), (std::vector<int>{3})); // Float has no entry
    EXPECT_EQ(objectEditorExtraFlags()[5].name, "Invisible");
    EXPECT_EQ(massExtraFlags()[5].name, "Invis");
}

TEST(Vocabulary, ItemTypeListPositionsAndStoredTypes) {
    struct Case {
        int position;
        int type;
    } cases[] = {{-1, 0},  {0, 1},   {14, 15}, {15, 17}, {18, 20}, {19, 22}, {20, 25},
                 {21, 26}, {22, 28}, {27, 33}, {28, 35}, {29, 37}, {30, 0},  {-5, 0}};
    // Positions outside 0–29, such as -1, -5 and 30, give type 0.
    for (const auto& c : cases)
        EXPECT_EQ(itemTypeFromListPosition(c.position), c.type) << c.position;
    // The list skips the types the game does not use.
    for (int p = 0; p < 30; ++p) {
        int t = p + 1;
        // The list skips types: for example position 15 gives t = 16, which maps to 17, and
        // position 19 gives t = 20, which maps to 22.
        t = t >= 16 && t <= 19   ? t + 1
            : t == 20            ? 22
            : t == 21            ? 25
            : t == 22            ? 26
            : t >= 23 && t <= 28 ? t + 5
            : t == 29            ? 35
            : t == 30            ? 37
                                 : t;
        EXPECT_EQ(itemTypeFromListPosition(p), t) << p;
    }
    // Every entry round-trips.
    for (int p = 0; p < 30; ++p)
        EXPECT_EQ(listPositionFromItemType(itemTypeFromListPosition(p)), p) << p;
    EXPECT_EQ(itemTypes()[listPositionFromItemType(16)].name, "Container");
    // Type 16 has no entry of its own, so it maps to Container's position, which stores type 15.
    // itemTypeName(16) is therefore empty.
    EXPECT_EQ(itemTypeFromListPosition(listPositionFromItemType(16)), 15);
    EXPECT_EQ(itemTypeName(16), "");
    EXPECT_EQ(itemTypeName(37), "Spellbook");
}

// The list's rule: 16 and 21 show Container and Boat, 23, 24 and 27 Portal, Nexus and
// Arrows; 34 and 36, whose rule points past the list, the type just below.
TEST(Vocabulary, ItemTypesWithoutAnEntrySelectANeighbour) {
    struct Case {
        int type;
        int shownType; // 0: nothing selected
    } cases[] = {{0, 0},   {-3, 0},  {16, 15}, {21, 22}, {23, 28}, {24, 29},
                 {27, 32}, {34, 33}, {36, 35}, {38, 0},  {1000, 0}};
    for (const auto& c : cases) {
        int p = listPositionFromItemType(c.type);
        // A negative position means nothing is selected, which the cases record as 0.
        EXPECT_EQ(p < 0 ? 0 : itemTypes()[p].value, c.shownType) << c.type;
    }
}

TEST(Vocabulary, FlagTextOfFractionalAndZeroValues) {
    EXPECT_EQ(flagText(0), "0");
    // The fraction is dropped: 5.7 is read as 5, which is bits 0 and 2, written as "1|4".
    EXPECT_EQ(flagText(5.7), "1|4");
    EXPECT_TRUE(hasBit(5.7, 2));
    EXPECT_EQ(bitsToListPositions(massWearFlags(), 5.7), (std::vector<int>{0, 2}));
}

TEST(Vocabulary, EnumLookups) {
    EXPECT_EQ(positionOfValue(legendTeams(), 3), 3);
    // An unknown value gives position -1 and an empty name.
    EXPECT_EQ(positionOfValue(legendTeams(), 14), -1);
    EXPECT_EQ(nameOfValue(races(), kDefaultRace), "Animal (default)");
    EXPECT_EQ(nameOfValue(races(), -1), "");
    EXPECT_EQ(nameOfValue(itemTypes(), 9), "Armor");
}
