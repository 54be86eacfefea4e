// ROM 2.4 and Merc 2.1 records converted field by field: translated, lost, defaulted.

#include "ConvertTesting.h"

#include <gtest/gtest.h>

namespace area {
namespace {

using testing::byVnum;
using testing::converted;
using testing::hasEntry;
using A = ReportAction;
using K = ConvertedKind;

// ROM area text shared by every ConvertRom test, each of which converts it again through
// converted(), which also expects success: two mobiles, six objects of different item types, two
// rooms, one reset of each kind, a shop and two specials. Flags are ROM letter strings where A is
// bit 0, so "BCDS" names bits 1, 2, 3 and 18.
const char* const kRom = R"(#AREA
test.are~
Test~
{ 1 10} Tester  The Test Zone~
100 199

#MOBILES
#100
warrior guard~
the guard~
A guard stands here.
~
He guards.
~
human~
ABT GK 500 0
10 0 2d8+100 1d1+99 1d8+2 beating
-5 -5 -5 0
AF 0 0 0
stand stand male 100
AHMV ABCDEFGHIJK medium 0
F aff K
#101
snake~
a snake~
A snake.
~
~
snake~
AIa 0 0 0
1 0 1d1+1 1d1+1 1d2+0 bite
0 0 0 0
0 0 0 0
stand stand either 0
0 0 small 0
#0

#OBJECTS
#200
sword~
a sword~
A sword lies here.~
steel~
weapon AO AN
sword 2 5 slash F
5 10 100 P
A
18 2
A
25 3
#201
potion~
a potion~
A potion.~
glass~
potion 0 AO
10 'cure light' 'refresh' 'haste' ''
1 1 1 P
#202
bag~
a bag~
A bag.~
cloth~
container 0 A
20 AC 0 5 100
1 1 1 P
#203
flask~
a flask~
A flask.~
glass~
drink 0 A
10 10 'red wine' 0 0
1 1 1 P
#204
coins~
some coins~
Coins.~
gold~
money 0 A
250 3 0 0 0
0 1 0 P
#205
shirt~
a shirt~
A shirt.~
cloth~
clothing 0 AD
0 0 0 0 0
1 1 1 P
#0

#ROOMS
#100
The Hall~
A hall.
~
0 BCDS 0
D0
North.
~
door~
1 -1 101
D1
~
~
3 0 101
D2
A wall.
~
~
0 0 -1
E
plaque~
A plaque.
~
H 100
S
#101
The Yard~
A yard.
~
0 0 2
S
#0

#RESETS
M 0 100 1 100 1  * the guard
E 1 200 1 16
O 0 201 0 100
P 1 203 1 202 1
D 0 100 0 1
S

#SHOPS
100 5 10 11 28 0 120 80 6 20 ; a shop
0

#SPECIALS
M 100 spec_guard
M 101 spec_cast_judge
S

#$
)";

// The credits line "{ 1 10} Tester  The Test Zone" is split three ways: the braces give the level
// range with its leading blank kept, then the creator, then the name after the run of blanks. The
// file name, short name and vnum range have no field in the model, so each must appear as a
// Dropped entry carrying its text.
TEST(ConvertRom, HeaderTakesItsPartsFromTheCredits) {
    const ConversionResult r = converted(kRom, Dialect::Rom);
    EXPECT_EQ(r.model.header.levelRange, " 1 10");
    EXPECT_EQ(r.model.header.creator, "Tester");
    EXPECT_EQ(r.model.header.name, "The Test Zone");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Area, "", "file name", "test.are"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Area, "", "short name", "Test"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Area, "", "vnum range", "100 199"));
}

TEST(ConvertRom, MobilesMapMeaningsNotBits) {
    const ConversionResult r = converted(kRom, Dialect::Rom);
    const Mobile* guard = byVnum(r.model.mobiles, "100");
    ASSERT_NE(guard, nullptr);
    // T (bit 19) is ROM's warrior: the class here, never bit 19 (ACT_CAPTURE).
    EXPECT_EQ(guard->actFlags, "1|2");
    EXPECT_EQ(guard->class_, 3);
    EXPECT_EQ(guard->race, 0);
    EXPECT_EQ(guard->sex, "1");
    EXPECT_EQ(guard->alignment, "500");
    EXPECT_EQ(guard->level, "10");
    // G (6) is DETECT_GOOD, not this game's BLESS; the F line took K away first.
    EXPECT_EQ(guard->affectFlags, "0");
    // hasEntry matches field and value by substring, so the negative check rules out any dropped
    // affect entry whose value even contains K.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "100", "affect flag", "DETECT_GOOD"));
    EXPECT_FALSE(hasEntry(r.report, A::Dropped, K::Mobile, "100", "affect flag", "K"));
    // Dice and damage noun have no counterpart: the hit dice "2d8+100" and "beating" are reported
    // dropped exactly as written.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "100", "hit dice", "2d8+100"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "100", "damage type", "beating"));

    const Mobile* snake = byVnum(r.model.mobiles, "101");
    ASSERT_NE(snake, nullptr);
    // A lone lower-case a is bit 26, ROM's IS_HEALER; I (8) is PET, which has no counterpart.
    EXPECT_EQ(snake->actFlags, "1|2048");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "101", "act flag", "PET"));
    // The race is guessed from the race word "snake" and reported as Guessed; sex "either"
    // likewise becomes "0", and with no T letter the class is Defaulted. hasEntry's empty value
    // matches any value, so the Defaulted check ignores what was recorded.
    EXPECT_EQ(snake->race, 24);
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Mobile, "101", "race", "snake"));
    EXPECT_EQ(snake->sex, "0");
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Mobile, "101", "sex", "either"));
    EXPECT_TRUE(hasEntry(r.report, A::Defaulted, K::Mobile, "101", "class"));
}

// Each row pins the item type and four values of one object, e.g. the bag's "20 AC 0 5 100" keeps
// 20, turns A|C (1 + 4) into 5, and its fifth value 100 is reported dropped.
TEST(ConvertRom, ObjectsByTheirItemTypesMeaning) {
    const ConversionResult r = converted(kRom, Dialect::Rom);
    struct Case {
        const char* vnum;
        const char* type;
        std::array<const char*, 4> values;
    };
    const Case cases[] = {
        {"200", "5", {"0", "0", "0", "103"}},   // two-handed (F), slash
        {"201", "10", {"10", "16", "81", "0"}}, // spells by name; haste has none
        {"202", "15", {"20", "5", "0", "0"}},   // closeable and closed
        {"203", "17", {"10", "10", "2", "0"}},  // red wine is wine
        {"204", "20", {"5", "0", "0", "0"}},    // 3 gold and 250 silver
        {"205", "9", {"0", "0", "0", "0"}},     // clothing worn as armor
    };
    for (const Case& c : cases) {
        const Object* o = byVnum(r.model.objects, c.vnum);
        // ASSERT leaves the whole test on a missing object, so later rows go unchecked; streaming
        // the vnum names the failing record.
        ASSERT_NE(o, nullptr) << c.vnum;
        EXPECT_EQ(o->itemType, c.type) << c.vnum;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(o->values[i], c.values[i]) << c.vnum << " v" << i;
    }
    const Object* sword = byVnum(r.model.objects, "200");
    // Extra letters "AO" keep only A as 1 and report O as NOPURGE; wear letters "AN" become
    // 1|8192.
    EXPECT_EQ(sword->extraFlags, "1");
    EXPECT_EQ(sword->wearFlags, "1|8192");
    ASSERT_EQ(sword->applies.size(), 1u); // applies written over two lines are read
    EXPECT_EQ(sword->applies[0], (Apply{"18", "2"}));
    // No line of a ROM object record fills the action description, so it stays empty.
    EXPECT_EQ(sword->actionDescription, "");
    // Of the two A blocks, location 25 is reported as SPELL_AFFECT with its modifier 3, which is
    // why only one apply remains.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "200", "apply SPELL_AFFECT", "3"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "200", "extra flag", "NOPURGE"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "200", "material", "steel"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "200", "weapon class", "sword"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "201", "spell", "haste"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "202", "value 4", "100"));
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Object, "204", "silver", "250"));
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Object, "205", "item type", "clothing"));
}

TEST(ConvertRom, RoomsExitsAndTheirDoors) {
    const ConversionResult r = converted(kRom, Dialect::Rom);
    const Room* hall = byVnum(r.model.rooms, "100");
    ASSERT_NE(hall, nullptr);
    // B (Diku's DEATH) is not this game's House; S (LAW) has no counterpart.
    EXPECT_EQ(hall->roomFlags, "4|8");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "100", "room flag", "LAW"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "100", "room flag", "B (bit 1)"));
    EXPECT_EQ(hall->sector, "0");
    // D0 "1 -1 101": lock state 1 and key -1 are copied as written, along with the keyword and
    // description lines.
    EXPECT_EQ(hall->exits[0].lockState, "1");
    EXPECT_EQ(hall->exits[0].keyVnum, "-1");
    EXPECT_EQ(hall->exits[0].keywords, "door");
    EXPECT_EQ(hall->exits[0].description, "North.");
    EXPECT_EQ(hall->exits[1].lockState, "4"); // ROM's door that cannot be passed
    EXPECT_FALSE(hall->exits[2].inUse());     // leads to no room
    // The south exit's target -1 leaves it unused, and the report keeps the text "to -1".
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "100", "exit south", "to -1"));
    ASSERT_EQ(hall->extraDescriptions.size(), 1u);
    // The "H 100" line after the extra description is reported as the heal rate and dropped.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "100", "heal rate", "100"));
}

TEST(ConvertRom, ResetsShopsAndSpecials) {
    const ConversionResult r = converted(kRom, Dialect::Rom);
    ASSERT_EQ(r.model.mobResets.size(), 1u);
    // Text after the asterisk on the M reset line becomes the reset's comment.
    EXPECT_EQ(r.model.mobResets[0].comment, "the guard");
    ASSERT_EQ(r.model.mobResets[0].equipment.size(), 1u);
    const EquipReset& wield = r.model.mobResets[0].equipment[0];
    EXPECT_EQ(wield.limit, "0"); // never copied: 2 would mean "reboot only" here
    EXPECT_EQ(wield.wearLocation, "16");
    // given stays false because the line is an E reset, unlike the G reset in the Merc data.
    EXPECT_FALSE(wield.given);
    ASSERT_EQ(r.model.groundObjectResets.size(), 1u);
    // The expected anchor 100 matches both the guard's vnum and the room on the O line.
    EXPECT_EQ(r.model.groundObjectResets[0].anchorMobVnum, "100");
    ASSERT_EQ(r.model.containerResets.size(), 1u);
    // "P 1 203 1 202 1" puts the flask into the bag, so the target is 202.
    EXPECT_EQ(r.model.containerResets[0].targetVnum, "202");
    ASSERT_EQ(r.model.doorResets.size(), 1u);
    EXPECT_EQ(r.model.doorResets[0].state, "1");

    ASSERT_EQ(r.model.shops.size(), 1u);
    const Shop& shop = r.model.shops[0];
    // "100 5 10 11 28 0 120 80 6 20": keeper 100, five trade types, then profits 120 and 80. Types
    // 5 and 10 stay, the clothing type is guessed as 9 like object 205, map is dropped, and the
    // last two slots stay empty.
    EXPECT_EQ(shop.buyTypes, (std::array<std::string, 5>{"5", "10", "9", "", ""}));
    EXPECT_EQ(shop.profitBuy, "120");
    EXPECT_EQ(shop.profitSell, "80");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Shop, "100", "trade type", "map"));
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Shop, "100", "trade type", "clothing"));

    ASSERT_EQ(r.model.specials.size(), 1u);
    // Special names come out upper-cased; spec_cast_judge has no counterpart, so read counts both
    // specials and converted only one.
    EXPECT_EQ(r.model.specials[0].specName, "SPEC_GUARD");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Special, "101", "special", "spec_cast_judge"));
    EXPECT_EQ(r.report.count(K::Special).read, 2u);
    EXPECT_EQ(r.report.count(K::Special).converted, 1u);
}

// Merc area text: numeric flags joined with |, the credits on the #AREA line itself, one simple
// mobile, three objects, two rooms and a mobile reset with a given item.
const char* const kMerc = R"(#AREA { 5 10} Merc    Merc Zone~

#MOBILES
#300
cleric~
the cleric~
A cleric.
~
~
1|2|256 8|64 -100 S
12 0 0 3d8+10 1d4+1
0 0
8 8 2
#0

#OBJECTS
#400
staff~
a staff~
A staff.~
~
4 1|16384 1|16384
10 5 5 501
5 100 0
#401
mace~
a mace~
A mace.~
~
5 0 8193
0 0 0 9
5 100 0
#402
flask~
a flask~
A flask.~
~
17 0 1
10 10 15 1
1 1 0
#0

#ROOMS
#300
Room~
Desc.
~
0 2|8|128 1
D0
~
~
2 0 301
S
#301
Other~
Desc.
~
0 0 1
S
#0

#RESETS
M 0 300 1 300
G 1 401 1
S

#$
)";

TEST(ConvertMerc, RecordsFieldByField) {
    const ConversionResult r = converted(kMerc, Dialect::Merc);
    EXPECT_EQ(r.model.header.levelRange, " 5 10");
    EXPECT_EQ(r.model.header.creator, "Merc");
    EXPECT_EQ(r.model.header.name, "Merc Zone");

    const Mobile* cleric = byVnum(r.model.mobiles, "300");
    ASSERT_NE(cleric, nullptr);
    // Act value 256 is reported as PET and dropped, leaving 1|2; the last stats line "8 8 2"
    // supplies sex 2. Merc mobiles carry no race, so race is Defaulted and pinned at 24.
    EXPECT_EQ(cleric->actFlags, "1|2");
    EXPECT_EQ(cleric->affectFlags, "8"); // 64 is Merc's HOLD, not this game's BLESS
    EXPECT_EQ(cleric->sex, "2");
    EXPECT_EQ(cleric->race, 24);
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "300", "act flag", "PET"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "300", "affect flag", "hold"));
    EXPECT_TRUE(hasEntry(r.report, A::Defaulted, K::Mobile, "300", "race"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "300", "hit dice", "3d8+10"));

    const Object* staff = byVnum(r.model.objects, "400");
    EXPECT_EQ(staff->values[3], "205"); // Merc's general purpose (501) is 205 here
    // The staff's extra value 1|16384 keeps only 1, while the same number as wear flags keeps both
    // bits.
    EXPECT_EQ(staff->extraFlags, "1");
    EXPECT_EQ(staff->wearFlags, "1|16384");
    // Damage types come out as three-digit text: "003" here, "205" for the staff.
    const Object* mace = byVnum(r.model.objects, "401");
    EXPECT_EQ(mace->values[3], "003"); // grep (9) is no Puncture: taken as Slash
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Object, "401", "weapon damage", "grep"));
    const Object* flask = byVnum(r.model.objects, "402");
    // The drink container's values are copied unchanged, unlike ROM's, whose liquid name had to be
    // mapped.
    EXPECT_EQ(flask->values, (std::array<std::string, 4>{"10", "10", "15", "1"}));

    const Room* room = byVnum(r.model.rooms, "300");
    EXPECT_EQ(room->roomFlags, "8"); // bits 1 and 7 are Diku leftovers here
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "300", "room flag", "bit 1"));
    EXPECT_EQ(room->sector, "1");
    // Merc's door state 2 is copied as is, whereas ROM's 3 became 4.
    EXPECT_EQ(room->exits[0].lockState, "2");
    ASSERT_EQ(r.model.mobResets.size(), 1u);
    ASSERT_EQ(r.model.mobResets[0].equipment.size(), 1u);
    // The G reset hands the mace to the mobile, so the equipment is marked given.
    EXPECT_TRUE(r.model.mobResets[0].equipment[0].given);
}

} // namespace
} // namespace area
