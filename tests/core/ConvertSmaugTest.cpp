// SMAUG's line layout (stock and modified) and SmaugFUSS's keywords, field by field.

#include "ConvertTesting.h"

#include <gtest/gtest.h>

namespace area {
namespace {

using testing::byVnum;
using testing::converted;
using testing::hasEntry;
using A = ReportAction;
using K = ConvertedKind;

// Stock SMAUG area text: #AUTHOR and #RANGES headers, a #FLAGS section with no place in the model,
// a complex ("C") mobile with its extra number lines and a greet program, a simple ("S") one, two
// objects, two rooms, an equip reset and a shop.
const char* const kStock = R"(#AREA Stock Zone~
#AUTHOR Smaugger~
#RANGES
1 20 0 60
$
#FLAGS
0 15

#MOBILES
#500
vampire~
a vampire~
A vampire.
~
~
1|64 128 -900 C
20 0 0 5d10+100 2d6+4
0 1000
12 12 1
13 13 13 13 13 13 13
0 0 0 0 0
5 4 0 0 0 0 0
0 0 0 0 0 0 0 0
> greet_prog 100~
say hi~
|
#501
commoner~
a commoner~
A commoner.
~
~
1 0 0 S
1 0 0 1d1+1 1d1+1
0 0
12 12 0
#0

#OBJECTS
#600
helm~
a helm~
A helm.~
~
9 8|16 1|16
0 0 0 0 0 0
10 50 0
A
20 2
A
25 1
#601
crossbow~
a crossbow~
A crossbow.~
~
56 0 1
0 0 0 0 0 0
10 50 0
#0

#ROOMS
#500
Cave~
Dark.
~
0 1|16777216 13
D6
~
~
0 0 501
D0
~
~
33 0 501
S
#501
Tunnel~
Dark.
~
0 0 0
S
#0

#RESETS
M 0 500 1 500
E 0 600 0 19
S

#SHOPS
500 9 11 0 0 0 90 95 0 23
0

#$
)";

TEST(ConvertSmaug, StockLineLayout) {
    const ConversionResult r = converted(kStock, Dialect::Smaug);
    EXPECT_EQ(r.model.header.name, "Stock Zone");
    EXPECT_EQ(r.model.header.creator, "Smaugger");
    // #RANGES "1 20 0 60" gives the soft range 1 20 as the level range, and the hard range 0 60 is
    // dropped.
    EXPECT_EQ(r.model.header.levelRange, "1 20");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Area, "", "hard level range", "0 60"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Area, "", "section #FLAGS"));

    const Mobile* vampire = byVnum(r.model.mobiles, "500");
    ASSERT_NE(vampire, nullptr);
    // SMAUG's undead are a race: ACT_UNDEAD (bit 12) is set for them here.
    EXPECT_EQ(vampire->actFlags, "1|64|4096");
    // Race and class are both guesses, each reported with the value vampire; the program after ">"
    // is dropped under its trigger name.
    EXPECT_EQ(vampire->race, 22);
    EXPECT_EQ(vampire->class_, 3);
    EXPECT_EQ(vampire->sex, "1");
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Mobile, "500", "race", "vampire"));
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Mobile, "500", "class", "vampire"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "500", "program", "greet_prog"));
    const Mobile* commoner = byVnum(r.model.mobiles, "501");
    EXPECT_EQ(commoner->race, 0); // SMAUG's own default for a simple mobile
    EXPECT_TRUE(hasEntry(r.report, A::Defaulted, K::Mobile, "501", "race"));

    const Object* helm = byVnum(r.model.objects, "600");
    EXPECT_EQ(helm->extraFlags, "16"); // 8 is SMAUG's LOYAL, not this game's Lock
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "600", "extra flag", "loyal"));
    ASSERT_EQ(helm->applies.size(), 1u);
    // Of the two applies, location 20 keeps its modifier 2 but is reported Guessed as
    // SAVING_POISON, and location 25 is dropped as CHA with its 1.
    EXPECT_EQ(helm->applies[0], (Apply{"20", "2"}));
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Object, "600", "apply", "SAVING_POISON"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "600", "apply CHA", "1"));
    EXPECT_EQ(byVnum(r.model.objects, "601")->itemType, "31"); // missile weapon: Bow

    const Room* cave = byVnum(r.model.rooms, "500");
    // Room flags 1|16777216 keep only 1.
    EXPECT_EQ(cave->roomFlags, "1");
    EXPECT_EQ(cave->sector, "0"); // underground, never Rogue guild (13)
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Room, "500", "sector"));
    // Direction 6 is northeast, which has no exit slot here, so the exit is reported dropped with
    // its target.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "500", "exit northeast", "to 501"));
    // The north exit's state 33 sets the values 1 and 32.
    EXPECT_EQ(cave->exits[0].lockState, "2"); // a door that cannot be picked

    ASSERT_EQ(r.model.mobResets.size(), 1u);
    ASSERT_EQ(r.model.mobResets[0].equipment.size(), 1u);
    EXPECT_TRUE(r.model.mobResets[0].equipment[0].given); // worn on the ears: carried
    // The guess behind carrying the helm is wear location 19, logged under the object's vnum 600.
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Reset, "600", "wear location", "19"));

    ASSERT_EQ(r.model.shops.size(), 1u);
    // The shop's second trade type 11 becomes 9.
    EXPECT_EQ(r.model.shops[0].buyTypes[1], "9"); // worn, as armor
    // From "90 95", buying at 90 is raised to 95 + 5 = 100, and selling stays 95.
    EXPECT_EQ(r.model.shops[0].profitBuy, "100"); // SMAUG buys at least 5 over selling
    EXPECT_EQ(r.model.shops[0].profitSell, "95");
}

// Modified SMAUG text: #VERSION and #CLANNAME headers, a #HELPS section whose entries carry a time
// number, a mobile with extra lines before its act flags, an object whose extra flag is written as
// two words "0&32", a room with an owner line, and R reset lines inside the room.
const char* const kVariant = R"(#AREA Variant Zone~
#VERSION 11
#AUTHOR Vari~
#RANGES
5 15 0 60
$
#CLANNAME none~

#HELPS
5 1122239142 SAIL~
How to sail.
~
0 1570902116 $~

#MOBILES
#700
sailor~
a sailor~
A sailor.
~
~
0
Clanname none~
0
0
1|2147483648 0 0 C
5 0 0 1d1+1 1d1+1
0 0 0 0 0
13
115 115 1
13 13 13 13 13 13 13
0 0 0 0 0
0 3 0 0 0 0 0
0 0 0 0 0 0 0 0
#0

#OBJECTS
#800
ring~
a ring~
A ring.~
~
8 0&32 3
0 0 0 0 0 0 0
1 10 0
1
0
0 0 0 0
S 0 0
#0

#ROOMS
#700
Deck~
Captain Hook~
The deck.
~
0 0 19
D0
~
~
64 -1 701
R M 0 700 1 700
  R E 0 800 0 1
R M 700 1 700 1
R M 2364 -1 0 0
  R E 2364 -1 0 0
S
#701
Hold~
~
Below deck.
~
0 0 11
S
#0
#$
)";

TEST(ConvertSmaug, ModifiedLineLayout) {
    const ConversionResult r = converted(kVariant, Dialect::SmaugVariant);
    ASSERT_EQ(r.model.helps.size(), 1u); // the terminator with its time is no help
    // Help "5 1122239142 SAIL~": level 5 and keywords are kept, and the middle time number is
    // dropped under the help's keywords.
    EXPECT_EQ(r.model.helps[0].level, "5");
    EXPECT_EQ(r.model.helps[0].keywords, "SAIL");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Help, "SAIL", "modified time", "1122239142"));

    const Mobile* sailor = byVnum(r.model.mobiles, "700");
    ASSERT_NE(sailor, nullptr);
    EXPECT_EQ(sailor->actFlags, "1|2048"); // bit 31 is the modified game's HEALER
    EXPECT_EQ(sailor->sex, "1");
    EXPECT_EQ(sailor->class_, 3);
    // The color and clan lines are reported together as one dropped entry.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "700", "color, clan"));

    const Object* ring = byVnum(r.model.objects, "800");
    EXPECT_EQ(ring->extraFlags, "0"); // 0&32 is bit 37 (OVERRIDE), never 0 read as a number
    // The second word's 32 is its bit 5, so the flag counts as bit 32 + 5 = 37, which is reported
    // dropped.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "800", "extra flag", "bit 37"));
    // Wear value 3 splits into its bits 1|2.
    EXPECT_EQ(ring->wearFlags, "1|2");

    // The owner line between name and description shifts nothing.
    const Room* deck = byVnum(r.model.rooms, "700");
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->name, "Deck");
    EXPECT_EQ(deck->description, "The deck.");
    // The owner line's text is reported dropped under the room.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "700", "owner", "Captain Hook"));
    EXPECT_EQ(deck->sector, "7");                         // ocean
    EXPECT_EQ(deck->exits[0].lockState, "0");             // FLY alone is no door
    EXPECT_EQ(byVnum(r.model.rooms, "701")->sector, "2"); // area entrance, never Underwater
    // Room 701's owner line is empty yet still takes its own line, so the description is the text
    // after it.
    EXPECT_EQ(byVnum(r.model.rooms, "701")->description, "Below deck.");

    // In-room resets: one as written, one missing its first number, one naming no room.
    ASSERT_EQ(r.model.mobResets.size(), 2u);
    // The first R M line gives room 700; its indented R E adds one equipment item with wear
    // location 1.
    EXPECT_EQ(r.model.mobResets[0].roomVnum, "700");
    ASSERT_EQ(r.model.mobResets[0].equipment.size(), 1u);
    EXPECT_EQ(r.model.mobResets[0].equipment[0].wearLocation, "1");
    // "R M 700 1 700 1" lacks its leading 0; it is read as mob 700 and reported Guessed.
    EXPECT_EQ(r.model.mobResets[1].mobVnum, "700");
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Reset, "700", "M reset"));
    // "R M 2364 -1 0 0" names room -1, so it and the E reset under it are dropped with their text,
    // under vnum -1.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Reset, "-1", "M reset", "2364 -1 0 0"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Reset, "-1", "E reset", "2364 -1 0 0"));
}

// SmaugFUSS keyword text: an #AREADATA block, one mobile with race, class, gender, flag words,
// Specfun, ShopData and a #MUDPROG, one potion with Spells and Affect lines, and two rooms whose
// exits and resets sit inside the #ROOM blocks.
const char* const kFuss = R"(#FUSSAREA
#AREADATA
Version      1
Name         Fuss Zone~
Author       Fusser~
Ranges       1 5 0 60
Flags        nopkill~
#ENDAREADATA

#MOBILE
Vnum       900
Keywords   guard~
Short      the guard~
Long       The guard stands here.
~
Desc       A guard.
~
Race       Pixie~
Class      Paladin~
Position   standing~
DefPos     standing~
Specfun    spec_guard~
Gender     female~
Actflags   npc sentinel pet~
Affected   detect_invis floating~
Stats1     -100 10 15 0 0 0
ShopData   9 5 11 0 0 120 90 0 23
#MUDPROG
Progtype  greet_prog~
Arglist   100~
Comlist   say hi
~
#ENDPROG

#ENDMOBILE

#OBJECT
Vnum     901
Keywords potion~
Type     potion~
Short    a potion~
Long     A potion.~
Flags    glow loyal nolocate~
WFlags   take hold~
Values   20 -1 -1 -1 0 0
Stats    1 100 0 5 0
Spells   'heal' 'armor' 'kindred strength'
Affect       -1 -1 2 18 0
Affect       -1 -1 3 25 0
#ENDOBJECT

#ROOM
Vnum     900
Name     Hall~
Sector   underground~
Flags    dark nosummon~
Desc     A hall.
~
#EXIT
Direction north~
ToRoom    901
Flags     isdoor closed pickproof~
#ENDEXIT

#EXIT
Direction northeast~
ToRoom    901
#ENDEXIT

Reset M 0 900 1 900
  Reset G 1 901 1
Reset D 0 900 0 1
#ENDROOM

#ROOM
Vnum     901
Name     Yard~
Sector   field~
#ENDROOM

#ENDAREA
)";

TEST(ConvertFuss, KeywordLayout) {
    const ConversionResult r = converted(kFuss, Dialect::SmaugFuss);
    EXPECT_EQ(r.model.header.name, "Fuss Zone");
    EXPECT_EQ(r.model.header.creator, "Fusser");
    EXPECT_EQ(r.model.header.levelRange, "1 5");
    EXPECT_EQ(r.model.areaData, AreaData{}); // FUSS's #AREADATA is not this game's
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Area, "", "Flags", "nopkill"));

    const Mobile* guard = byVnum(r.model.mobiles, "900");
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->longDescription, "The guard stands here.");
    // Flag words map by name: npc and sentinel give 1|2, detect_invis gives 8, pet and floating
    // are dropped; Stats1 "-100 10 ..." supplies alignment -100 and level 10.
    EXPECT_EQ(guard->actFlags, "1|2");
    EXPECT_EQ(guard->affectFlags, "8");
    EXPECT_EQ(guard->alignment, "-100");
    EXPECT_EQ(guard->level, "10");
    EXPECT_EQ(guard->race, 11); // a pixie, as a Sprite
    // Paladin becomes class 4 and female sex 2, neither checked here for a report entry.
    EXPECT_EQ(guard->class_, 4);
    EXPECT_EQ(guard->sex, "2");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "900", "act flag", "pet"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "900", "affect flag", "floating"));
    EXPECT_TRUE(hasEntry(r.report, A::Guessed, K::Mobile, "900", "race", "Pixie"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Mobile, "900", "program", "greet_prog"));
    // Specfun and ShopData inside the mobile become a separate special and shop whose keeper is
    // the mobile's own vnum 900; ShopData "9 5 11 ..." maps its types to 9, 5 and 9.
    ASSERT_EQ(r.model.specials.size(), 1u);
    EXPECT_EQ(r.model.specials[0].specName, "SPEC_GUARD");
    ASSERT_EQ(r.model.shops.size(), 1u);
    EXPECT_EQ(r.model.shops[0].keeperVnum, "900");
    EXPECT_EQ(r.model.shops[0].buyTypes, (std::array<std::string, 5>{"9", "5", "9", "", ""}));

    const Object* potion = byVnum(r.model.objects, "901");
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->itemType, "10");
    EXPECT_EQ(potion->extraFlags, "1|131072"); // glow, no locate; loyal is no Lock
    EXPECT_EQ(potion->wearFlags, "1|16384");
    // Values "20 -1 -1 -1" are filled from the Spells line: level 20, heal 28, armor 1, and
    // kindred strength, having no counterpart, leaves 0.
    EXPECT_EQ(potion->values, (std::array<std::string, 4>{"20", "28", "1", "0"}));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "901", "spell", "kindred strength"));
    // The modifier stands before the location.
    ASSERT_EQ(potion->applies.size(), 1u);
    EXPECT_EQ(potion->applies[0], (Apply{"18", "2"}));
    // The second Affect, modifier 3 at location 25, is dropped as CHA.
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Object, "901", "apply CHA", "3"));
    // Stats "1 100 0 5 0" gives weight 1 and worth 100.
    EXPECT_EQ(potion->weight, "1");
    EXPECT_EQ(potion->worth, "100");

    const Room* hall = byVnum(r.model.rooms, "900");
    ASSERT_NE(hall, nullptr);
    // underground maps to sector 0 as the stock cave did, dark to flag 1, and nosummon is dropped.
    EXPECT_EQ(hall->sector, "0");
    EXPECT_EQ(hall->roomFlags, "1");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "900", "room flag", "nosummon"));
    // isdoor with pickproof gives lock state 2 and key 0; closed is dropped as an exit flag of
    // direction 0.
    EXPECT_EQ(hall->exits[0].lockState, "2");
    EXPECT_EQ(hall->exits[0].keyVnum, "0");
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "900", "exit 0 flag", "closed"));
    EXPECT_TRUE(hasEntry(r.report, A::Dropped, K::Room, "900", "exit northeast"));
    ASSERT_EQ(r.model.mobResets.size(), 1u);
    EXPECT_EQ(r.model.mobResets[0].equipment.size(), 1u);
    ASSERT_EQ(r.model.doorResets.size(), 1u);
    EXPECT_EQ(r.model.doorResets[0].door, "0");
    EXPECT_EQ(r.report.count(K::Room).read, 2u);
    // Resets inside #ROOM count as three converted: the M, the G under it and the D.
    EXPECT_EQ(r.report.count(K::Reset).converted, 3u);
}

TEST(ConvertReport, JsonAndSummaryNameEveryEntry) {
    const ConversionResult r = converted(kFuss, Dialect::SmaugFuss);
    // reportToJson writes the dialect, per-kind read and converted counts and each entry's fields;
    // reportSummary with 3 starts with the counts, singular or plural ("1 mobile", "2 rooms"), and
    // with more entries than 3 ends by pointing to --report.
    const std::string json = reportToJson(r.report, "fuss.are");
    EXPECT_NE(json.find("\"dialect\": \"SmaugFUSS\""), std::string::npos);
    EXPECT_NE(json.find("\"rooms\": {\"read\": 2, \"converted\": 2}"), std::string::npos);
    EXPECT_NE(json.find("\"action\": \"dropped\", \"kind\": \"mobile\", \"vnum\": \"900\", "
                        "\"field\": \"act flag\", \"value\": \"pet\""),
              std::string::npos);
    const std::string summary = reportSummary(r.report, 3);
    // rfind with position 0 returning 0 means the summary starts with that text.
    EXPECT_EQ(summary.rfind("converted from SmaugFUSS: 1 mobile, 1 object, 2 rooms", 0), 0u)
        << summary;
    EXPECT_NE(summary.find("more (--report writes them all)"), std::string::npos);
    // One entry renders as kind and vnum, field, value, then the action with its reason in
    // parentheses.
    EXPECT_EQ(reportEntryText({A::Dropped, K::Mobile, "900", "act flag", "pet", "no counterpart"}),
              "mobile #900: act flag pet: dropped (no counterpart)");
}

TEST(ConvertReport, JsonEscapesAndTurnsTheCodePageIntoUtf8) {
    ConversionReport report;
    // The field holds a quote and a backslash, the value a Windows-1252 byte 0xE9 plus CR LF, and
    // the last member 3 is the line number.
    report.entries.push_back({A::Dropped, K::Room, "1", "a \"b\"\\", "caf\xe9\r\n", "x", 3});
    const std::string json = reportToJson(report);
    EXPECT_NE(json.find(R"("field": "a \"b\"\\")"), std::string::npos) << json;
    // Quotes and backslashes are escaped, CR LF is written as \r\n, 0xE9 becomes the UTF-8 pair C3
    // A9, and the line is a bare number.
    EXPECT_NE(json.find("\"value\": \"caf\xc3\xa9\\r\\n\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"line\": 3"), std::string::npos);
}

} // namespace
} // namespace area
