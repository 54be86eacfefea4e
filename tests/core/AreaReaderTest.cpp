/*
 * Tests the area reader and its text loader. normalizeAreaText turns raw text into CR LF lines,
 * with tabs made blanks and trailing blanks dropped, and isNormalizedAreaText must agree with it.
 * normalizeFileText also reads past a leading UTF-8 byte-order mark and notes it in a LoadReport.
 * The other tests feed small section texts through the readText helper and check which fields each
 * kind of record lands in, defaults and empty values included. Many then save with writeArea, read
 * the result again and require the second save to give the same bytes, so nothing the reader keeps
 * grows or moves between saves.
 */
#include "core/format/AreaReader.h"

#include "AreaTextTesting.h"
#include "core/format/AreaWriter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

using namespace area;
using area::testing::readText;

namespace {

// One #MOBILES record that several tests use as a base, inserting or replacing lines in it. As the
// tests below trace, "1|2" reads as act bits 3 and "+0350" as alignment "350". With dice other
// than this all-zero line, the record is not read.
const char* kMobile = "#MOBILES\n"
                      "#3001\n"
                      "guard~\n"
                      "a guard~\n"
                      "A guard stands here.\n"
                      "~\n"
                      "He looks bored.\n"
                      "~\n"
                      "1|2 0 +0350 S\n"
                      "10 0 0\n"
                      "0d0+0 0d0+0 0 0\n"
                      "0 0 1\n"
                      "#0\n";

} // namespace

TEST(AreaLoader, NormalizesLineEndsTabsAndTrailingBlanks) {
    // Each case pairs raw text with its expected form. A last line without an end still gets CR
    // LF, and each tab becomes one blank before trailing blanks go ("a\tb\t\n" gives "a b\r\n").
    // Empty text stays empty rather than becoming one empty line.
    struct Case {
        const char* raw;
        const char* normalized;
    } cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\tb\t\n", "a b\r\n"},
        {"a   \r\n  \n", "a\r\n\r\n"},
        {"x\r\r\n", "x\r\n\r\n"}, // a CR alone ends a line, as in every text editor
        {"a\rb\r", "a\r\nb\r\n"},
    };
    // The raw text follows a failure, so the failure names the case that broke.
    for (const Case& c : cases)
        EXPECT_EQ(normalizeAreaText(c.raw), c.normalized) << c.raw;
}

// The loader reads a file as it stands when normalizing would not change it; the check looks
// at eight bytes at a time, so texts of every length around those steps are tried, with CRs,
// LFs, TABs and blanks at every place.
TEST(AreaLoader, NormalizedTextIsToldApartFromTextNormalizingWouldChange) {
    // CR and LF each appear twice, so about half the drawn bytes are line-end bytes, and CR LF
    // pairs, lone CRs and lone LFs all turn up often.
    const char alphabet[] = {'a', ' ', '\t', '\r', '\n', '\r', '\n', 'b'};
    // A fixed seed and a linear congruential step make every run try the same texts. Only the bits
    // from 16 up are used, since the low bits of such a step cycle with short periods.
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    int normalized = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Lengths 0 to 39 run across the eight-byte steps at 8, 16, 24 and 32.
        std::size_t length = next() % 40;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[next() % sizeof alphabet];
        // Most random texts are far from clean: half of them are made of clean lines.
        if (round % 2 == 0)
            text = normalizeAreaText(text);
        // The expected answer comes from the normalizer itself: a text counts as normalized
        // exactly when normalizing returns it unchanged.
        bool expected = normalizeAreaText(text) == text;
        normalized += expected;
        EXPECT_EQ(isNormalizedAreaText(text), expected) << ::testing::PrintToString(text);
    }
    // About 10000 even rounds are normalized. Fewer than 5000 clean texts would mean the check was
    // hardly tried on the case it must accept.
    EXPECT_GT(normalized, 5000);
    // These fixed texts put line ends at the eight-byte edge. In "abcdefg\r\n" the CR is byte 7
    // and the LF byte 8, "abcdefgh\r\n" moves both past the edge, and "abcdefg\r" and "abcdefg\n"
    // end on a lone CR or LF there.
    for (const char* text : {"", "\r\n", "abcdefg\r\n", "abcdefgh\r\n", "abcdef \r\n", "abcdefg\r",
                             "abcdefg\r\r\n", "\r\n\r\n\r\n\r\n\r", "abcdefg\n"})
        EXPECT_EQ(isNormalizedAreaText(text), normalizeAreaText(text) == text)
            << ::testing::PrintToString(std::string(text));
}

// A UTF-8 byte-order mark before the first line (some editors write one) is read past with a
// note, whatever the line ends; the file is the game's Windows-1252, so saving leaves it out.
// A mark anywhere else is text and stays.
TEST(AreaLoader, AByteOrderMarkAtTheStartIsReadPastSaidAndNotSaved) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::string area = "#AREA {1 50} Tester  Town~\n#ROOMS\n#1\nHall~\n~\n0 0 0\nS\n#0\n#$\n";
    for (const char* ends : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(ends));
        std::string raw = mark + area;
        // Searching again from at + 2 steps past the LF just written when ends is CR LF. With a
        // one-byte end it skips one more byte, which in this text is never an LF.
        for (std::size_t at = raw.find('\n'); at != std::string::npos; at = raw.find('\n', at + 2))
            raw.replace(at, 1, ends);
        LoadReport report;
        const std::string text = normalizeFileText(raw, report);
        // The expected text is the area without the mark, in CR LF lines, whichever ends the raw
        // file had.
        EXPECT_EQ(text, normalizeAreaText(area));
        ASSERT_FALSE(report.notes.empty());
        EXPECT_EQ(report.notes[0].line, 1u);
        EXPECT_NE(report.notes[0].what.find("byte-order mark"), std::string::npos);
        AreaModel model;
        readArea(text, model);
        EXPECT_EQ(model.header.name, "Town");
        // rfind with start 0 matches only at the front, so the saved text must begin with the
        // header, with no mark before it.
        EXPECT_EQ(writeArea(model, LineEnds::Dos).rfind("#AREA {1 50} Tester  Town~\r\n", 0), 0u);
    }
    LoadReport none;
    // The mark sits mid-line in text already in CR LF lines, so the output must equal the input
    // byte for byte, with no note.
    const std::string inside = "#AREA {1 50} Tester  " + mark + "Town~\r\n";
    EXPECT_EQ(normalizeFileText(inside, none), inside);
    EXPECT_TRUE(none.notes.empty());
}

TEST(AreaReader, LfAndCrLfFilesLoadTheSame) {
    std::string lf = std::string("#AREA {1 5} Bob     Town~\n") + kMobile +
                     "#ROOMS\n#10\nA room~\nIt is\nquiet.\n~\n0 0 1\nD0\n~\n~\n0 0 11\nS\n#0\n";
    // Builds the CR LF copy by turning each LF into CR LF.
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    AreaModel a = readText(lf), b = readText(crlf);
    ASSERT_EQ(a.rooms.size(), 1u);
    // A multi-line description keeps CR LF between its lines and drops the end of the last one.
    EXPECT_EQ(a.rooms[0].description, "It is\r\nquiet.");
    EXPECT_EQ(b.rooms[0].description, a.rooms[0].description);
    // Both models save to the same bytes, so the model keeps no trace of which line ends were
    // read.
    EXPECT_EQ(writeArea(a, LineEnds::Dos), writeArea(b, LineEnds::Dos));
}

TEST(AreaReader, MobileFieldsAndDefaults) {
    AreaModel model = readText(kMobile);
    ASSERT_EQ(model.mobiles.size(), 1u);
    const Mobile& mob = model.mobiles[0];
    EXPECT_EQ(mob.vnum, "3001");
    EXPECT_EQ(mob.longDescription, "A guard stands here.");
    EXPECT_EQ(mob.description, "He looks bored.");
    // The leading plus and zero of "+0350" are not kept.
    EXPECT_EQ(mob.alignment, "350");
    // The flags "1|2" are summed into bits: 1 + 2 = 3.
    EXPECT_EQ(mob.actBits, 3);
    EXPECT_EQ(mob.level, "10");
    EXPECT_EQ(mob.sex, "1");
    EXPECT_EQ(mob.race, 24) << "no R line";
    EXPECT_EQ(mob.class_, 3) << "no C line";
    // -1 marks a mobile without a K line.
    EXPECT_EQ(mob.spawnConditionIndex, -1);
}

TEST(AreaReader, MobileWithoutDiceLineIsNotRead) {
    std::string text = kMobile;
    // 15 is the length of "0d0+0 0d0+0 0 0". Real dice in its place make the reader skip the whole
    // record.
    text.replace(text.find("0d0+0 0d0+0 0 0"), 15, "1d8+10 2d4+1 0 0");
    EXPECT_TRUE(readText(text).mobiles.empty());
}

TEST(AreaReader, MobileOptionalLines) {
    std::string text = kMobile;
    // The optional lines go just before "#0", after the record they belong to. "L 02" reads as
    // "2". The K type "2|8" gives spawnTypeIndex 2 + 8 = 10, and its text loses the closing "~".
    text.insert(text.find("#0"), "R 13\nC 21\nL 02\nK 2 2|8 500 600 It wakes!~\n");
    const Mobile mob = readText(text).mobiles.at(0);
    EXPECT_EQ(mob.race, 13);
    EXPECT_EQ(mob.class_, 21);
    EXPECT_EQ(mob.legendTeam, "2");
    EXPECT_EQ(mob.spawnConditionIndex, 2);
    EXPECT_EQ(mob.spawnTypeIndex, 10);
    EXPECT_EQ(mob.spawnType, "2|8");
    EXPECT_EQ(mob.spawnVnum, "500");
    EXPECT_EQ(mob.spawnRoom, "600");
    EXPECT_EQ(mob.spawnMessage, "It wakes!");
}

TEST(AreaReader, TwoMobilesWithTheSameVnumBothLoadAndSave) {
    std::string one = std::string(kMobile).substr(9); // without "#MOBILES\n"
    one = one.substr(0, one.find("#0"));
    // Two copies of the same record: duplicates are neither merged nor dropped, on reading or
    // after a save.
    AreaModel model = readText("#MOBILES\n" + one + "\n" + one + "#0\n");
    ASSERT_EQ(model.mobiles.size(), 2u);
    std::string saved = writeArea(model, LineEnds::Dos);
    EXPECT_EQ(readText(saved).mobiles.size(), 2u);
}

TEST(AreaReader, ObjectExtrasAppliesAndQuality) {
    // The E block's text holds a line shaped like "A 18 2". Only the two A lines after the block's
    // closing "~" count as applies.
    AreaModel model =
        readText("#OBJECTS\n#100\nsword~\na sword~\nA sword lies here.~\n~\n"
                 "5 0 1|8192\n0 2 6 3\n9 60 0\n"
                 "E\nsword blade~\nA rune is etched here.\nA 18 2 is not an apply.\n~\n"
                 "A 18 2\nA 19 -1\nQ 75\n#0\n");
    ASSERT_EQ(model.objects.size(), 1u);
    const Object& o = model.objects[0];
    EXPECT_EQ(o.itemType, "5");
    EXPECT_EQ(o.wearFlags, "1|8192");
    EXPECT_EQ(o.values[3], "3");
    EXPECT_EQ(o.weight, "9");
    EXPECT_EQ(o.worth, "60");
    ASSERT_EQ(o.extraDescriptions.size(), 1u);
    EXPECT_EQ(o.extraDescriptions[0].description,
              "A rune is etched here.\r\nA 18 2 is not an apply.");
    ASSERT_EQ(o.applies.size(), 2u) << "a line inside an extra description is text";
    EXPECT_EQ(o.applies[1].modifier, "-1");
    EXPECT_EQ(o.quality, "75");
}

TEST(AreaReader, RoomExitsExtrasAndRestrictions) {
    // D1 gives description, keywords, then lock state, key vnum and destination, while D3 has an
    // empty description and keywords. "A 1|4~" is the alignment restriction and "C 0" the class
    // one.
    AreaModel model = readText("#ROOMS\n#10\nHall~\nA hall.\n~\n0 1|8 0\n"
                               "D1\nA door.\n~\ndoor~\n1 99 11\nD3\n~\n~\n0 0 3001\n"
                               "E\nrug~\nA red rug.\n~\nA 1|4~\nC 0\nS\n#0\n");
    ASSERT_EQ(model.rooms.size(), 1u);
    const Room& r = model.rooms[0];
    // Room flags "1|8" sum to 9.
    EXPECT_EQ(r.roomFlagBits, 9);
    EXPECT_EQ(r.exits[1].description, "A door.");
    EXPECT_EQ(r.exits[1].keywords, "door");
    EXPECT_EQ(r.exits[1].lockState, "1");
    EXPECT_EQ(r.exits[1].keyVnum, "99");
    EXPECT_EQ(r.exits[1].toRoom, "11");
    EXPECT_EQ(r.exits[3].toRoom, "3001") << "a destination outside the area stays";
    // There is no D0 line, so exit 0 stays unused.
    EXPECT_FALSE(r.exits[0].inUse());
    ASSERT_EQ(r.extraDescriptions.size(), 1u);
    EXPECT_EQ(r.alignmentRestriction, "1|4") << "a '~' ending the line is not part of it";
    // The restriction text "1|4" is also summed into bits: 1 + 4 = 5.
    EXPECT_EQ(r.alignmentRestrictionBits, 5);
    EXPECT_EQ(r.classRestriction, "") << "a zero restriction is no restriction";
}

TEST(AreaReader, ObjectResetAnchors) {
    // An O reset before any M has no anchor, and one after "M 0 3001" takes that mobile as its
    // anchor. E and G lines attach as equipment to the latest M.
    AreaModel model = readText("#RESETS\n"
                               "O 0 10 0 3001 *before any mobile\n"
                               "M 0 3001 1 3005 *guard\n"
                               "E 1 20 0 16\n"
                               "G 1 21 0\n"
                               "O 0 11 0 3005 *after the guard\n"
                               "P 0 12 0 11\n"
                               "S\n");
    ASSERT_EQ(model.groundObjectResets.size(), 2u);
    EXPECT_EQ(model.groundObjectResets[0].anchorMobVnum, "");
    EXPECT_EQ(model.groundObjectResets[0].comment, "before any mobile");
    EXPECT_EQ(model.groundObjectResets[1].anchorMobVnum, "3001");
    ASSERT_EQ(model.containerResets.size(), 1u);
    EXPECT_EQ(model.containerResets[0].targetVnum, "11");
    EXPECT_EQ(model.containerResets[0].comment, "");
    ASSERT_EQ(model.mobResets.size(), 1u);
    const auto& eq = model.mobResets[0].equipment;
    ASSERT_EQ(eq.size(), 2u) << "E 1 and G 1 read as E 0 and G 0";
    EXPECT_FALSE(eq[0].given);
    EXPECT_EQ(eq[0].wearLocation, "16");
    EXPECT_TRUE(eq[1].given);
    // A G line carries no wear location, so it reads as "-1".
    EXPECT_EQ(eq[1].wearLocation, "-1");
}

// The blank before '*' is the separator, not part of the value: kept, it would grow by one
// blank on every save.
TEST(AreaReader, ResetValuesDoNotKeepTheBlankBeforeTheComment) {
    const char* text = "#RESETS\nM 0 3001 1 3005 *m\nO 0 10 0 3001 *o\nP 0 12 0 10 *p\n"
                       "D 0 3001 2 1 *d\nR 0 3001 4 *r\nS\n";
    AreaModel model = readText(text);
    EXPECT_EQ(model.mobResets.at(0).roomVnum, "3005");
    EXPECT_EQ(model.groundObjectResets.at(0).targetVnum, "3001");
    EXPECT_EQ(model.containerResets.at(0).targetVnum, "10");
    EXPECT_EQ(model.doorResets.at(0).state, "1");
    EXPECT_EQ(model.randomExitResets.at(0).exitCount, "4");
    // The reloaded value is still "3001", and a second save matches the first byte for byte.
    std::string once = writeArea(model, LineEnds::Dos);
    AreaModel again = readText(once);
    EXPECT_EQ(again.groundObjectResets.at(0).targetVnum, "3001");
    EXPECT_EQ(writeArea(again, LineEnds::Dos), once);
}

TEST(AreaReader, ResetKindsAreRecognisedOnlyAtTheStartOfALine) {
    // The later reset letters sit in the comment after '*', so only the M line becomes a reset.
    AreaModel model = readText("#RESETS\nM 0 3001 1 3005 *see D 0 3001 1 1 and O 0 5 0 6\nS\n");
    EXPECT_EQ(model.mobResets.size(), 1u);
    EXPECT_TRUE(model.doorResets.empty());
    EXPECT_TRUE(model.groundObjectResets.empty());
}

TEST(AreaReader, EquipmentBeforeAnyMobileIsIgnored) {
    // E and G with no M before them produce no mob reset.
    AreaModel model = readText("#RESETS\nE 0 20 0 16\nG 0 21 0\nS\n");
    EXPECT_TRUE(model.mobResets.empty());
}

TEST(AreaReader, AreaHeaderCreatorAndName) {
    // The cases fit an eight-column creator field after the brace. "Bob" plus five blanks fills
    // it, so "Ann" plus seven leaves two blanks on the name, and "{}" plus nine blanks is one
    // separator and an empty field. A longer creator, or a single blank, also ends the field.
    // Blanks inside the braces stay, and without braces the first word is the creator.
    struct Case {
        const char* line;
        const char* levelRange;
        const char* creator;
        const char* name;
    } cases[] = {
        {"#AREA {1 50} Bob     Midgaard~", "1 50", "Bob", "Midgaard"},
        {"#AREA {1 50} Bob Midgaard~", "1 50", "Bob", "Midgaard"},
        {"#AREA {51  51} Longname The Keep~", "51  51", "Longname", "The Keep"},
        {"#AREA {x} Verylongcreator Tower~", "x", "Verylongcreator", "Tower"},
        {"#AREA {}         Nameless~", "", "", "Nameless"},
        {"#AREA {1 5} Ann       Indented~", "1 5", "Ann", "  Indented"},
        {"#AREA", "", "", ""},
        {"#AREA Midgaard~", "", "Midgaard", ""},
    };
    for (const Case& c : cases) {
        AreaModel model = readText(std::string(c.line) + "\n");
        EXPECT_EQ(model.header.levelRange, c.levelRange) << c.line;
        EXPECT_EQ(model.header.creator, c.creator) << c.line;
        EXPECT_EQ(model.header.name, c.name) << c.line;
    }
}

TEST(AreaReader, AreaDataLines) {
    // The O line holds dump room, jail room and, after the unchecked "102", executioner and
    // justice factor. The K line gives condition, command, mobile, room and a text closed by "~".
    AreaModel model = readText("#AREADATA\nP 3\nF 1|4\nO 100 -1 102 -1 5\n"
                               "K 2 pray 3001 -1 You feel watched.~\nS\n");
    const AreaData& d = model.areaData;
    EXPECT_EQ(d.planeNumber, "3");
    EXPECT_EQ(d.areaFlags, "1|4");
    EXPECT_EQ(d.dumpRoom, "100");
    EXPECT_EQ(d.jailRoom, "") << "-1 stands for an empty value";
    EXPECT_EQ(d.executioner, "");
    EXPECT_EQ(d.justiceFactor, "5");
    EXPECT_EQ(d.seekerCondition, "2");
    EXPECT_EQ(d.seekerCommand, "pray");
    EXPECT_EQ(d.seekerMob, "3001");
    EXPECT_EQ(d.seekerRoom, "");
    EXPECT_EQ(d.seekerText, "You feel watched.");
}

TEST(AreaReader, HelpsAndSpecials) {
    // A help is a level, keywords up to "~", then text up to a "~" line, and "0$~" ends the
    // section. In #SPECIALS a line starting with "*" is skipped, so only two specials load.
    AreaModel model =
        readText("#HELPS\n0 'CITY GATES' GATES~\nThe gates close at dusk.\nAsk "
                 "a guard.\n~\n-1 SECRET~\nShh.\n~\n0$~\n"
                 "#SPECIALS\nM 3001 SPEC_GUARD\n* a comment line\nM 3002 SPEC_FIDO\nS\n");
    ASSERT_EQ(model.helps.size(), 2u);
    EXPECT_EQ(model.helps[0].level, "0");
    EXPECT_EQ(model.helps[0].keywords, "'CITY GATES' GATES");
    EXPECT_EQ(model.helps[0].text, "The gates close at dusk.\r\nAsk a guard.");
    EXPECT_EQ(model.helps[1].levelValue, -1);
    ASSERT_EQ(model.specials.size(), 2u);
    EXPECT_EQ(model.specials[1].mobVnum, "3002");
    EXPECT_EQ(model.specials[1].specName, "SPEC_FIDO");
}

TEST(AreaReader, Shops) {
    // Each shop is a vnum line, five buy types, two profit values, then opening and closing hours.
    // An empty line may sit between shops, and a lone "0" ends the section.
    AreaModel model = readText("#SHOPS\n3001\n0 0 0 0 0\n150  50\n0 23\n\n3002\n5 9  0 0 0\n"
                               "120 60\n6 20\n0\n");
    ASSERT_EQ(model.shops.size(), 2u);
    // All-zero buy types read as empty values.
    for (const std::string& t : model.shops[0].buyTypes)
        EXPECT_EQ(t, "");
    EXPECT_EQ(model.shops[0].profitSell, "50") << "doubled blanks are one";
    EXPECT_EQ(model.shops[1].buyTypes[1], "9");
    EXPECT_EQ(model.shops[1].closeHour, "20");
}

// "0 $~" ends the helps of related games, but is also the first line of a help of level 0
// with the keyword "$": a help's text follows it, a section header follows the end.
TEST(AreaReader, AHelpWithTheKeywordDollarIsNoEndOfTheSection) {
    // Here "0 $~" is followed by help text, so it is a help with keyword "$", and "0$~" ends the
    // section. A Unix save must read back to the same helps.
    AreaModel own = readText("#HELPS\n0 $~\nMoney.\n~\n0$~\n#ROOMS\n#0\n");
    ASSERT_EQ(own.helps.size(), 1u);
    EXPECT_EQ(own.helps[0].keywords, "$");
    std::string saved = writeArea(own, LineEnds::Unix);
    EXPECT_EQ(readText(saved).helps, own.helps);
    // Here "0 $~" is followed by a blank line and a section header, so it ends the section and
    // leaves nothing over to keep unread.
    AreaModel related = readText("#HELPS\n1 A~\nx\n~\n0 $~\n\n#ROOMS\n#0\n#$\n");
    ASSERT_EQ(related.helps.size(), 1u);
    EXPECT_TRUE(related.keptSections.empty());
}

// Area data lines the writer would not write back from the fields (justice rooms all -1, a
// seeker without a condition) are kept as they stand, so a later line of their kind is not
// read in their place after a save.
TEST(AreaReader, AreaDataLinesThatWouldNotBeWrittenBackAreKept) {
    // Each first line is one the writer could not rebuild from fields. The O and K lines after it
    // carry the values that must be read.
    for (const char* first : {"O -1 -1 -1 -1 -1", "K  ring 8103 8107 x~"}) {
        SCOPED_TRACE(first);
        std::string text =
            std::string("#AREADATA\n") + first + "\nO 8100 -1 -1 -1 25\nK 1 ring 8103 8107 x~\nS\n";
        AreaModel model = readText(text);
        EXPECT_EQ(model.areaData.dumpRoom, "8100");
        EXPECT_EQ(model.areaData.seekerCondition, "1");
        std::string once = writeArea(model, LineEnds::Unix);
        // The odd line goes back out as it stood.
        EXPECT_NE(once.find(std::string("\n") + first + "\n"), std::string::npos) << once;
        AreaModel again = readText(once);
        EXPECT_EQ(writeArea(again, LineEnds::Unix), once);
    }
}

TEST(AreaReader, SectionOrderDoesNotMatterAndASecondCopyIsKeptUnread) {
    std::string rooms = "#ROOMS\n#10\nA~\n~\n0 0 0\nS\n#0\n";
    std::string specials = "#SPECIALS\nM 1 SPEC_FIDO\nS\n";
    std::string helps = "#HELPS\n0 A~\nx\n~\n0$~\n";
    AreaModel a = readText(rooms + specials + helps);
    AreaModel b = readText(helps + specials + rooms);
    // The order of sections in the input leaves no mark on the saved bytes.
    EXPECT_EQ(writeArea(a, LineEnds::Dos), writeArea(b, LineEnds::Dos));
    // A second #SPECIALS section is kept but not read into specials, so only "M 1 SPEC_FIDO"
    // loads.
    AreaModel twice = readText(helps + specials + rooms + "#SPECIALS\nM 2 SPEC_PUFF\nS\n");
    ASSERT_EQ(twice.specials.size(), 1u);
    std::string saved = writeArea(twice, LineEnds::Dos);
    // The copy goes back after the first, which must stay the one read when reopened.
    EXPECT_NE(saved.find("M 1 SPEC_FIDO\r\nS\r\n\r\n#SPECIALS\r\nM 2 SPEC_PUFF\r\nS\r\n"),
              std::string::npos)
        << saved;
}

// A section whose terminator is missing ends at the next section header.
TEST(AreaReader, ASectionWithoutTerminatorStopsAtTheNextSection) {
    // The room lacks its flags line and "S", #ROOMS lacks "#0", and the final object lacks
    // everything after its keywords; each still loads.
    AreaModel model = readText("#ROOMS\n#10\nA~\nA room.\n~\n#RESETS\nM 0 1 1 10 *m\nS\n"
                               "#OBJECTS\n#5\nthing~\n");
    ASSERT_EQ(model.rooms.size(), 1u);
    EXPECT_EQ(model.rooms[0].description, "A room.");
    EXPECT_EQ(model.mobResets.size(), 1u);
    ASSERT_EQ(model.objects.size(), 1u);
    EXPECT_EQ(model.objects[0].keywords, "thing");
}

TEST(AreaReader, ReplaceFromTextClearsAndSorts) {
    AreaModel model;
    // resetToNew leaves one room with vnum "xx", which replaceAreaFromText clears first.
    model.resetToNew();
    replaceAreaFromText("#ROOMS\n#999\nB~\n~\n0 0 0\nS\n#1000\nA~\n~\n0 0 0\nS\n#0\n", model);
    ASSERT_EQ(model.rooms.size(), 2u);
    // Rooms are sorted as text, so "1000" comes before "999".
    EXPECT_EQ(model.rooms[0].vnum, "1000");
    // Empty text also clears the model, leaving no room at all.
    replaceAreaFromText("", model);
    EXPECT_TRUE(model.rooms.empty());
}
