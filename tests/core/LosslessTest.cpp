#include "AreaModelTesting.h"
#include "AreaTextTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>

using namespace area;
using area::testing::readText;

namespace {

std::string normalized(std::string_view text) {
    AreaModel model = readText(text);
    model.sortByVnumText();
    return writeArea(model, LineEnds::Dos);
}

std::string crlf(std::string_view lf) {
    return normalizeAreaText(lf);
}

AreaModel reloaded(AreaModel& model) {
    AreaModel back = readText(writeArea(model, LineEnds::Dos));
    back.sortByVnumText();
    return back;
}

const char* const kHashLines[] = {"#1 no spitting", "#0", "#ROOMS", "#$", "#AREA {1 2} x~"};

} // namespace

// Lines a builder types that look like record or section headers stay text: every string
// runs to its '~', as the game reads it.
TEST(Lossless, HashLinesInEveryTypedTextSurviveSaveAndReopen) {
    for (const char* hashLine : kHashLines) {
        SCOPED_TRACE(hashLine);
        // '~' cannot be typed; the header test line holds one, so it is left out there.
        std::string typed = std::string("first line\r\n") + hashLine + "\r\nlast line";
        if (typed.find('~') != std::string::npos)
            continue;
        std::string oneLine = hashLine;
        AreaModel model;
        model.rooms.resize(3);
        for (int i = 0; i < 3; ++i)
            model.rooms[i].vnum = std::to_string(8100 + i);
        Room& room = model.rooms[0];
        room.exits[0] = {typed, oneLine, "1", "0", "8101"};
        room.exits[2] = {std::string(hashLine), oneLine, "0", "0", "8102"};
        room.extraDescriptions.push_back({oneLine, typed});
        Object& object = model.objects.emplace_back();
        object.vnum = "8100";
        object.extraDescriptions.push_back({oneLine, typed});
        object.extraDescriptions.push_back({"sign", std::string(hashLine)});
        Mobile& mobile = model.mobiles.emplace_back();
        mobile.vnum = "8100";
        mobile.spawnConditionIndex = mobile.spawnTypeIndex = 1;
        mobile.spawnCondition = mobile.spawnType = "1";
        mobile.spawnMessage = oneLine;
        AreaModel back = reloaded(model);
        ASSERT_EQ(back.rooms.size(), 3u);
        EXPECT_EQ(back.rooms[0].exits[0], room.exits[0]);
        EXPECT_EQ(back.rooms[0].exits[2], room.exits[2]);
        EXPECT_EQ(back.rooms[0].extraDescriptions, room.extraDescriptions);
        ASSERT_EQ(back.objects.size(), 1u);
        EXPECT_EQ(back.objects[0].extraDescriptions, object.extraDescriptions);
        ASSERT_EQ(back.mobiles.size(), 1u);
        EXPECT_EQ(back.mobiles[0].spawnMessage, oneLine);
    }
}

// Reset and special lines are read by fields between runs of blanks (TABs are blanks after
// loading) and written in the writer's form; a line that form would lose something of (a
// number or comment beyond the letter's fields, `G 1`) keeps its words.
TEST(Lossless, AlignedAndTabSeparatedResetAndSpecialLines) {
    struct Case {
        const char* line;
        const char* fields;  // what the record reads as, joined by '|'
        const char* written; // the line as saved
    } cases[] = {
        {"M 0 3000  1 3001", "M|3000|1|3001|", "M 0 3000 1 3001 *"},
        {"M 0 3000\t1\t3001   * the wizard", "M|3000|1|3001| the wizard",
         "M 0 3000 1 3001 * the wizard"},
        {"M 0 3000 1 3001 1", "M|3000|1|3001|1", "M 0 3000 1 3001 1"},
        {"G 1 6308   1     *  coins", "G|6308|1|-1", "G 1 6308 1 *  coins"},
        {"G\t0\t6308\t0", "G|6308|0|-1", "G 0 6308 0"},
        {"E 1 3020  1   16", "E|3020|1|16", "E 1 3020 1 16"},
        {"O 0 3010\t0\t3005\t* a fountain", "O|3010|3005| a fountain",
         "O 0 3010 0 3005 * a fountain"},
        {"P 0 3011  0  3010", "P|3011|3010|", "P 0 3011 0 3010 *"},
        {"D 0 3005   2  1 *  the gate", "D|3005|2|1|  the gate", "D 0 3005 2 1 *  the gate"},
        {"R 0 3020\t4", "R|3020|4|", "R 0 3020 4 *"},
        {"M   3000   spec_cast_mage   * casts", "S|3000|spec_cast_mage",
         "M 3000 spec_cast_mage * casts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        bool special = std::string_view(c.line).find("spec_") != std::string_view::npos;
        std::string text = special ? std::string("#SPECIALS\n") + c.line + "\nS\n"
                                   : std::string("#RESETS\nM 0 1 1 2\n") + c.line + "\nS\n";
        AreaModel model = readText(text);
        std::string read;
        if (special) {
            ASSERT_EQ(model.specials.size(), 1u);
            read = "S|" + model.specials[0].mobVnum + "|" + model.specials[0].specName;
        } else if (c.line[0] == 'M') {
            ASSERT_EQ(model.mobResets.size(), 2u);
            const MobReset& r = model.mobResets[1];
            read = "M|" + r.mobVnum + "|" + r.limit + "|" + r.roomVnum + "|" + r.comment;
        } else if (c.line[0] == 'E' || c.line[0] == 'G') {
            ASSERT_EQ(model.mobResets[0].equipment.size(), 1u);
            const EquipReset& e = model.mobResets[0].equipment[0];
            read = std::string(e.given ? "G" : "E") + "|" + e.objVnum + "|" + e.limit + "|" +
                   e.wearLocation;
        } else if (c.line[0] == 'O' || c.line[0] == 'P') {
            const auto& list = c.line[0] == 'O' ? model.groundObjectResets : model.containerResets;
            ASSERT_EQ(list.size(), 1u);
            read = std::string(1, c.line[0]) + "|" + list[0].objVnum + "|" + list[0].targetVnum +
                   "|" + list[0].comment;
        } else if (c.line[0] == 'D') {
            ASSERT_EQ(model.doorResets.size(), 1u);
            const DoorReset& d = model.doorResets[0];
            read = "D|" + d.roomVnum + "|" + d.door + "|" + d.state + "|" + d.comment;
        } else {
            ASSERT_EQ(model.randomExitResets.size(), 1u);
            const RandomExitReset& r = model.randomExitResets[0];
            read = "R|" + r.roomVnum + "|" + r.exitCount + "|" + r.comment;
        }
        EXPECT_EQ(read, c.fields);
        std::string saved = writeArea(model, LineEnds::Dos);
        EXPECT_NE(saved.find("\r\n" + std::string(c.written) + "\r\n"), std::string::npos) << saved;
    }
}

TEST(Lossless, AnEditedResetLineIsWrittenInTheWritersForm) {
    AreaModel model = readText("#RESETS\nM 0 3000   1   3001  * wizard\nD 0 3005\t2\t1\nS\n");
    model.mobResets[0].roomVnum = "3002";
    std::string saved = writeArea(model, LineEnds::Dos);
    EXPECT_NE(saved.find("\r\nM 0 3000 1 3002 * wizard\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\nD 0 3005 2 1 *\r\n"), std::string::npos) << "unedited, the same";
}

// One file per kind of content the reader does not take: normalize keeps it in place.
TEST(Lossless, UnreadContentNormalizesInPlace) {
    struct Case {
        const char* name;
        const char* text;
        const char* kept; // must stand in the normalized text as it is
    } cases[] = {
        {"unknown section",
         "#AREA {1 5} Anna    Test~\n#SOCIALS\nbow~\nYou bow.~\n#0\n#ROOMS\n#1\nR~\n~\n0 0 0\nS\n"
         "#0\n#$\n",
         "#AREA {1 5} Anna    Test~\r\n#SOCIALS\r\nbow~\r\nYou bow.~\r\n#0\r\n#AREADATA\r\n"},
        {"unreadable mobile",
         "#MOBILES\n#3000\nwizard~\nthe wizard~\nA wizard.\n~\nOld.\n~\nhuman~\nABV D 900 0\n"
         "23 0 1d1+999 1d1+999 1d8+32 magic\n#0\n",
         "#MOBILES\r\n#3000\r\nwizard~\r\nthe wizard~\r\nA wizard.\r\n~\r\nOld.\r\n~\r\nhuman~\r\n"
         "ABV D 900 0\r\n23 0 1d1+999 1d1+999 1d8+32 magic\r\n#0\r\n"},
        {"unknown line in a room",
         "#ROOMS\n#1\nR~\nA room.\n~\n0 0 0\nD0\n~\n~\n0 0 2\nH 150\nO "
         "owner~\nE\nsign~\nWords.\n~\nS\n#0\n",
         "0 0 2\r\nH 150\r\nO owner~\r\nE\r\n"},
        {"two-line apply in an object",
         "#OBJECTS\n#5\nsword~\na sword~\nA sword.~\n~\n5 0 8193\n0 2 5 3\n10 100 0\nA\n18 2\n"
         "#0\n",
         "10 100 0\r\nA\r\n18 2\r\n#0\r\n"},
        {"P 1 reset",
         "#RESETS\nM 0 3000 1 3001\nP 1 3010 1 3011 1\n* the next one\nM 0 3002 1 3003\nS\n",
         "M 0 3000 1 3001 *\r\nP 1 3010 1 3011 1\r\n* the next one\r\nM 0 3002 1 3003 *\r\n"},
        {"shops one per line", "#SHOPS\n3000 2 3 4 10 0 105 15 0 23 ; the wizard\n0\n",
         "#SHOPS\r\n3000 2 3 4 10 0 105 15 0 23 ; the wizard\r\n0\r\n"},
        {"second exit in one direction",
         "#ROOMS\n#1\nR~\n~\n0 0 0\nD0\n~\n~\n0 0 2\nD1\n~\n~\n0 0 3\nD0\nNorth again.\n~\n~\n"
         "0 0 4\nS\n#0\n",
         "D0\r\n~\r\n~\r\n0 0 2\r\nD1\r\n~\r\n~\r\n0 0 3\r\nD0\r\nNorth again.\r\n~\r\n~\r\n0 0 "
         "4\r\nS\r\n"},
        {"exit keywords over two lines",
         "#ROOMS\n#1\nR~\n~\n0 0 0\nD1\nA door.\n~\ndoor\ngate~\n1 0 2\nS\n#0\n",
         "D1\r\nA door.\r\n~\r\ndoor\r\ngate~\r\n1 0 2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string once = normalized(c.text);
        EXPECT_NE(once.find(c.kept), std::string::npos) << once;
        EXPECT_EQ(normalized(once), once) << "saving again changes nothing";
        LoadReport report = readArea(normalizeAreaText(c.text), *std::make_unique<AreaModel>());
        bool twoLineKeywords = std::string_view(c.name).starts_with("exit");
        EXPECT_EQ(report.hasUnreadContent(), !twoLineKeywords) << report.details();
    }
}

// A record that was read and then edited keeps the lines no field takes.
TEST(Lossless, AnEditedRecordKeepsItsUnreadLines) {
    AreaModel model = readText("#ROOMS\n#1\nR~\nA room.\n~\n0 0 0\nH 150\nS\n#0\n");
    model.rooms[0].name = "Renamed";
    std::string saved = writeArea(model, LineEnds::Dos);
    EXPECT_NE(saved.find("Renamed~\r\nA room.\r\n~\r\n0 0 0\r\nH 150\r\nS\r\n"), std::string::npos)
        << saved;
}

// A second exit in a direction already taken stays after the exits read before it, edited
// room or not: the game takes the last one, so the order on disk is what the game sees.
TEST(Lossless, ASecondExitInOneDirectionStaysAfterAnEdit) {
    AreaModel model = readText("#ROOMS\n#1\nR~\n~\n0 0 0\nD0\n~\n~\n0 0 2\nD0\n~\n~\n0 0 4\n"
                               "S\n#0\n");
    ASSERT_EQ(model.rooms[0].exits[0].toRoom, "2");
    model.rooms[0].name = "Renamed";
    std::string saved = writeArea(model, LineEnds::Dos);
    EXPECT_NE(saved.find("0 0 0\r\nD0\r\n~\r\n~\r\n0 0 2\r\nD0\r\n~\r\n~\r\n0 0 4\r\nS\r\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(normalized(saved), saved) << "saving again changes nothing";
}

// Lines kept among a mobile's numbers stay before its dice line, and lines kept after it stay
// after: on the other side they would read as race, class or spawn lines on the next load.
TEST(Lossless, KeptMobileLinesStayOnTheirSideOfTheDiceLine) {
    AreaModel model = readText("#MOBILES\n#10\nmob~\na mob~\nA mob.\n~\nIt looks.\n~\n"
                               "0 0 0 S\n5 0 0\nK 2 15 0 0\n0d0+0 0d0+0 0 0\n0 0 1\nY 2\n"
                               "R 3\nC 4\n#0\n");
    model.mobiles[0].level = "6";
    std::string saved = writeArea(model, LineEnds::Dos);
    EXPECT_NE(saved.find("6 0 0\r\nK 2 15 0 0\r\n0d0+0 0d0+0 0 0\r\n0 0 1\r\nY 2\r\nR 3\r\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(normalized(saved), saved) << "saving again changes nothing";
}

TEST(Lossless, LoadReportCountsWithLineNumbers) {
    AreaModel model;
    LoadReport report =
        readArea(normalizeAreaText("#MOBILES\n#3000\nw~\ns~\nl\n~\nd\n~\nhuman~\n#0\n"
                                   "#ROOMS\n#1\nR~\n~\n0 0 0\nH 150\nS\n#0\n"
                                   "#AUTHOR Anna~\n#$\n"),
                 model);
    EXPECT_EQ(report.summary(), "1 mobile, 1 line and 1 section could not be read; they are kept "
                                "unchanged and will be saved as they are");
    ASSERT_EQ(report.sections.size(), 3u);
    EXPECT_EQ(report.sections[0].recordsKept, 1u);
    EXPECT_EQ(report.sections[0].kept[0].line, 2u);
    EXPECT_EQ(report.sections[1].recordsRead, 1u);
    EXPECT_EQ(report.sections[1].kept[0].line, 16u);
    EXPECT_TRUE(report.sections[2].keptWhole);
    EXPECT_NE(report.details().find("line 16: 1 line in room #1"), std::string::npos)
        << report.details();
}

// A record reports its kept lines when it ends, after a note about a later line of it: the
// line numbers count back from there.
TEST(Lossless, KeptLinesBeforeANoteOfTheSameRecordHaveTheirLineNumbers) {
    const std::string huge(309, '9');
    AreaModel model;
    LoadReport report = readArea(normalizeAreaText("#ROOMS\n#1\nR~\n~\n0 0 0\nH 150\nA " + huge +
                                                   "\nS\n#2\nR~\n~\n0 0 0\nH 150\nS\n#0\n"),
                                 model);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_EQ(report.notes[0].line, 7u);
    ASSERT_EQ(report.sections.size(), 1u);
    ASSERT_EQ(report.sections[0].kept.size(), 2u);
    EXPECT_EQ(report.sections[0].kept[0].line, 6u);
    EXPECT_EQ(report.sections[0].kept[1].line, 13u);
}

TEST(Lossless, FilesThatAreNotAreasSayWhy) {
    AreaModel model;
    EXPECT_TRUE(readArea("", model).noSectionHeader);
    EXPECT_TRUE(readArea(normalizeAreaText("just some text\nmore\n"), model).noSectionHeader);
    // CR alone ends lines: such a file reads whole instead of as nothing.
    AreaModel cr = readText("#ROOMS\r#1\rR~\r~\r0 0 0\rS\r#0\r#$\r");
    EXPECT_EQ(cr.rooms.size(), 1u);
    EXPECT_TRUE(isEmptyArea(readText("")));
    EXPECT_FALSE(isEmptyArea(readText("#SOCIALS\nbow~\n#0\n")));
}

TEST(Lossless, OverlongFlagNumbersReadAsZeroWithANote) {
    std::string huge(309, '9');
    AreaModel model;
    LoadReport report = readArea(
        normalizeAreaText("#ROOMS\n#1\nR~\n~\n0 " + huge + " 0\nA " + huge + "\nS\n#0\n"), model);
    ASSERT_EQ(model.rooms.size(), 1u);
    EXPECT_EQ(model.rooms[0].roomFlagBits, 0);
    EXPECT_EQ(model.rooms[0].alignmentRestrictionBits, 0);
    EXPECT_EQ(report.notes.size(), 2u);
    EXPECT_EQ(report.notes[0].line, 5u);
    EXPECT_NE(report.summary().find("read in a safer way"), std::string::npos);
}

// Of a section that stands twice the first is read and the second kept; saved and reopened,
// the first must still be the one read, even when the sections stood out of the writer's
// order or the first was empty (and so would not be written).
TEST(Lossless, TheFirstOfTwoCopiesOfASectionStaysTheOneRead) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"specials before shops, then specials again",
         "#SPECIALS\nM 1 spec_first\nS\n#SHOPS\n0\n#SPECIALS\nM 2 spec_second\nS\n"},
        {"empty helps, then helps again", "#HELPS\n0$~\n#HELPS\n1 kept~\nKept.\n~\n0$~\n"},
        {"empty shops, then shops again", "#SHOPS\n0\n#SHOPS\n3000\n1 2 3 4 5\n150 50\n0 23\n0\n"},
        {"empty header, then a header again", "#AREA {} ~\n#AREA {1 5} Anna    Test~\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaModel read = readText(c.text);
        std::string once = normalized(c.text);
        EXPECT_EQ(normalized(once), once) << once;
        AreaModel reopened = readText(once);
        EXPECT_EQ(reopened.header, read.header);
        EXPECT_EQ(reopened.helps, read.helps);
        EXPECT_EQ(reopened.shops, read.shops);
        EXPECT_EQ(reopened.specials, read.specials);
    }
}

// Another game's mobiles, none of which this program reads, stand one after the other in the
// file; saving keeps them so, without a blank line between them.
TEST(Lossless, AdjacentUnreadRecordsGainNoBlankLines) {
    const std::string mobiles = crlf("#MOBILES\n"
                                     "#7700\n"
                                     "nightmare~\nA nightmare~\nIt kicks.\n~\nDark.\n~\n"
                                     "human~\nEFNU 0 0 0\n"
                                     "#7701\n"
                                     "wraith~\nA wraith~\nIt floats.\n~\nPale.\n~\n"
                                     "human~\nEFNU 0 0 0\n"
                                     "#0\n");
    const std::string saved = normalized(mobiles + crlf("#ROOMS\n#7700\nRoom~\nText.\n~\n"
                                                        "0 0 0\nS\n#0\n\n#$\n"));
    EXPECT_NE(saved.find("EFNU 0 0 0\r\n#7701\r\n"), std::string::npos) << saved;
}
