/*
 * Checks that saving an area writes each record line in the writer's own form, unless that form
 * would lose something the line held, in which case the line is written as read. Every test reads
 * text, sorts records by vnum text and writes with Unix line ends, then looks for expected
 * substrings in the result. The helpers `mobile`, `object` and `resets` wrap a fragment in a whole
 * section and append `kRoom`. Other tests check that every expected section is always written,
 * that an edited kept line keeps its extra content, and that changing vnums and then restoring
 * them gives the plain save.
 */
#include "AreaTextTesting.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/powertoys/VnumShift.h"

#include <gtest/gtest.h>

using namespace area;
using area::testing::readText;

namespace {

// Sorting before writing means the output depends only on the records, not on the order they were
// read in. This lets a second pass over a saved text be compared byte for byte with the first.
std::string normalized(std::string_view text) {
    AreaModel model = readText(text);
    model.sortByVnumText();
    return writeArea(model, LineEnds::Unix);
}

// A minimal room, appended after each helper-built section so every test area also holds a room.
const char* const kRoom = "#ROOMS\n#1\nA room~\nText.\n~\n0 0 0\nS\n#0\n";

// Records of another game's layout: a room with a second text before its description (so
// its lines are unread), and an object with a line no field takes.
const char* const kOtherRoom =
    "#ROOMS\n#1\nThe #1 inn~\n~\nFirst line.\nStill first.\n\nSecond.\n~\n"
    "1 8 11\nD0\n~\n~\n0 -1 2\nS\n#2\nR~\n~\n0 0 0\nS\n#0\n";
// The `#1` in its short text tests hash removal in a record that also has an unread line. The last
// case expects `a 1 sword` while `X odd` is still written.
const char* const kOtherObject = "#OBJECTS\n#20\nsword~\na #1 sword~\nA sword.~\n~\n5 0 0\n"
                                 "0 0 0 0\n10 100 0\nX odd\n#0\n";

// `numbers` supplies the flags/alignment line and the level line. `after` supplies the race, class
// and legend lines, defaulting to `R 1` and `C 2`. Passing an empty `after` leaves them out, and
// the writer then adds `R 24` and `C 3`, as the third case expects.
std::string mobile(std::string_view numbers, std::string_view after = "R 1\nC 2\n") {
    return "#MOBILES\n#10\nguard~\nthe guard~\nA guard.\n~\nTall.\n~\n" + std::string(numbers) +
           "0d0+0 0d0+0 0 0\n0 0 1\n" + std::string(after) + "#0\n" + kRoom;
}

// `numbers` holds every number line of the object, through its weight line.
std::string object(std::string_view numbers) {
    return "#OBJECTS\n#20\nsword~\na sword~\nA sword.~\n~\n" + std::string(numbers) + "#0\n" +
           kRoom;
}

// Each reset line in `lines` is wrapped in a `#RESETS` section ended by `S`.
std::string resets(std::string_view lines) {
    return "#RESETS\n" + std::string(lines) + "S\n" + kRoom;
}

} // namespace

// Whatever form a line was read in, a save writes it in the writer's form, unless that
// form would lose something the line held: then the line is written as read.
TEST(WriterForm, EachLineIsWrittenInTheWritersFormUnlessThatLosesSomething) {
    // `written` is matched as a substring of the saved text. A leading newline anchors it to the
    // start of a line, so `"\n10 100 0\n"` cannot match the end of a longer line.
    struct Case {
        const char* name;
        std::string text;
        const char* written;        // stands in the saved text
        const char* gone = nullptr; // does not
    } cases[] = {
        {"numeric flags and a padded alignment", mobile("73 6 +0350 S\n5 0 0\n"),
         "\n1|8|64 2|4 350 S\n5 0 0\n"},
        {"letter flags", mobile("AD 0 0 S\n5 0 0\n"), "\n1|8 0 0 S\n"},
        {"missing race and class", mobile("0 0 0 S\n5 0 0\n", ""), "\n0 0 1\nR 24\nC 3\n#0\n"},
        {"a legend team that is none", mobile("0 0 0 S\n5 0 0\n", "R 1\nC 2\nL 5\n"),
         "\nR 1\nC 2\n#0\n", "L 5"},
        {"a legend team", mobile("0 0 0 S\n5 0 0\n", "R 1\nC 2\nL 02\n"), "\nC 2\nL 2\n#0\n"},
        {"hashes in a mobile's texts",
         "#MOBILES\n#10\ngu#ard~\nthe #guard~\nA #guard.\n~\nTall #one.\n~\n0 0 0 S\n5 0 0\n"
         "0d0+0 0d0+0 0 0\n0 0 1\nR 1\nC 2\n#0\n",
         "\n#10\nguard~\nthe guard~\nA guard.\n~\nTall one.\n~\n"},
        {"hashes in an object's texts",
         "#OBJECTS\n#20\nsw#ord~\na #sword~\nA #sword.~\nZap#!~\n5 0 0\n0 0 0 0\n1 0 0\n#0\n",
         "\n#20\nsword~\na sword~\nA sword.~\nZap!~\n"},
        {"hashes in a room's texts", "#ROOMS\n#1\nThe #1 inn~\nA #sign.\n~\n0 0 0\nS\n#0\n",
         "\n#1\nThe 1 inn~\nA sign.\n~\n"},
        {"room flags as a number", "#ROOMS\n#1\nR~\n~\n0 6 1\nS\n#0\n", "\n0 2|4 1\n"},
        {"aligned object numbers", object("5  0   8193\n0 2 5 3\n10  100 0\n"),
         "\n5 0 8193\n0 2 5 3\n10 100 0\n"},
        {"an M line without its star", resets("M 0 3000 1 3001\n"), "\nM 0 3000 1 3001 *\n"},
        {"aligned reset lines", resets("M 0 3000\t1  3001   * the wizard\nD 0 3005  2 1\n"),
         "\nM 0 3000 1 3001 * the wizard\nD 0 3005 2 1 *\n"},
        {"an O line placed after its mobile's equipment",
         resets("M 0 3000 1 3001\nO 0 3010 0 3001 * a fountain\nG 0 3011 0\n"),
         "\nM 0 3000 1 3001 *\nG 0 3011 0\nO 0 3010 0 3001 * a fountain\nS\n"},
        {"a help ending on its ~ line",
         "#HELPS\n-1 greeting~\nWelcome!\nBy what name do you wish to be known? ~\n0$~\n",
         "\nWelcome!\nBy what name do you wish to be known? ~\n0$~\n"},
        // Kept as read: the writer's line would lose what follows its fields.
        {"a comment on an E line", resets("M 0 3000 1 3001\nE 0 3020 0 5 a long sword\n"),
         "\nE 0 3020 0 5 a long sword\n"},
        {"a level line with values where the form writes 0", mobile("0 0 0 S\n10 5 3\n"),
         "\n10 5 3\n0d0+0"},
        {"a ROM G 1 line", resets("M 0 3000 1 3001\nG 1 6308 1\n"), "\nG 1 6308 1\n"},
        {"an M line with a fourth number", resets("M 0 3000 1 3001 4 * two\n"),
         "\nM 0 3000 1 3001 4 * two\n"},
        {"an object's third weight number", object("5 0 0\n0 0 0 0\n10 100 3\n"), "\n10 100 3\n"},
        {"an exit with a fourth number", "#ROOMS\n#1\nR~\n~\n0 0 0\nD0\n~\n~\n1 0 2 7\nS\n#0\n",
         "\n1 0 2 7\n"},
        {"flags no flag text keeps", mobile("-5 0 0 S\n5 0 0\n"), "\n-5 0 0 S\n"},
        {"a room of another layout, kept as read with its empty line", kOtherRoom,
         "\n#1\nThe #1 inn~\n~\nFirst line.\nStill first.\n\nSecond.\n~\n1 8 11\nD0\n~\n~\n0 "
         "-1 2\nS\n"},
        {"an exit's first field beginning with '#'",
         "#ROOMS\n#1\nR~\n~\n0 0 0\nD0\n~\n~\n #5 0 2\nS\n#0\n", "\n~\n #5 0 2\nS\n"},
        {"an object's values beginning with '#'", object("5 0 0\n #1 2 3 4\n #3 0 0\n"),
         "\n5 0 0\n #1 2 3 4\n #3 0 0\n#0\n"},
        {"a mobile's level beginning with '#'", mobile("0 0 0 S\n #5 0 0\n"), "\n #5 0 0\n"},
        {"a mobile whose sex line is words, kept as read with the blank before its first word",
         "#MOBILES\n#10\nguard~\nthe guard~\nA guard.\n~\nTall.\n~\n0 0 0 S\n5 0 0\n0d0+0 "
         "0d0+0 0 0\n K v\n#0\n",
         "\n0d0+0 0d0+0 0 0\n K v\n#0\n"},
        {"hashes in the texts of an object with an unread line", kOtherObject,
         "\na 1 sword~\nA sword.~\n~\n5 0 0\n0 0 0 0\n10 100 0\nX odd\n#0\n", "#1 sword"},
    };
    // Each case runs three checks: the expected text is present, the `gone` text (when set) is
    // absent, and normalizing the saved output again changes nothing. The third check shows a line
    // written in either form reads back to the same form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string once = normalized(c.text);
        // Streaming `once` prints the whole saved text when the match fails.
        EXPECT_NE(once.find(c.written), std::string::npos) << once;
        if (c.gone) {
            EXPECT_EQ(once.find(c.gone), std::string::npos) << once;
        }
        EXPECT_EQ(normalized(once), once) << "normalize is idempotent";
    }
}

// A file holding only some sections is saved with every section the game expects.
TEST(WriterForm, EverySectionAndTheEndLineAreAlwaysWritten) {
    // The input has only a `#HELPS` section. The loop then requires every other section, each
    // written empty with its end marker, plus the `#$` end line.
    std::string once = normalized("#HELPS\n0 summary~\nA help.\n~\n0$~\n");
    for (const char* section :
         {"#AREA {", "\n#AREADATA\n", "\n#HELPS\n", "\n#MOBILES\n#0\n", "\n#OBJECTS\n#0\n",
          "\n#ROOMS\n#0\n", "\n#RESETS\nS\n", "\n#SPECIALS\nS\n", "\n#$\n"})
        EXPECT_NE(once.find(section), std::string::npos) << section << " in " << once;
    // Unlike the other sections, `#SHOPS` is written only when the area holds a shop.
    EXPECT_EQ(once.find("#SHOPS"), std::string::npos) << "no shop, no section";
    EXPECT_EQ(normalized(once), once);
}

// Edited, a kept line is written with the fields' new values and keeps what it held.
TEST(WriterForm, AnEditedKeptLineKeepsWhatItHeld) {
    // Both lines are ones the writer keeps as read: the level line holds 5 and 3 where the form
    // writes 0, and the E line has text after its fields.
    AreaModel model =
        readText(mobile("0 0 0 S\n10 5 3\n") + resets("M 0 10 1 1\nE 0 3020 0 5 a long sword\n"));
    model.mobiles[0].level = "12";
    model.mobResets[0].equipment[0].wearLocation = "6";
    // The comment is stored without a leading blank, and the expected line shows it written right
    // after the star as `*the guard`.
    model.mobResets[0].comment = "the guard";
    std::string saved = writeArea(model, LineEnds::Unix);
    EXPECT_NE(saved.find("\n12 5 3\n"), std::string::npos) << saved;
    // The E line keeps its trailing `a long sword` while taking the new wear location 6 in place
    // of 5.
    EXPECT_NE(saved.find("\nM 0 10 1 1 *the guard\nE 0 3020 0 6 a long sword\n"), std::string::npos)
        << saved;
}

// The same area saves the same way whatever was edited: moving every vnum up and back down
// gives what a plain save gives.
TEST(WriterForm, AnEditedRecordIsWrittenAsAnUneditedOneWouldBe) {
    // The numeric, padded flags `73 6 +0350` are rewritten by the writer, and no race or class
    // line is given. The plain save therefore differs from the input in several lines that the
    // edit round trip must reproduce.
    std::string text =
        mobile("73 6 +0350 S\n10 5 3\n", "") + resets("M 0 10 1 1\nE 0 3020 0 5 a long sword\n");
    std::string plain = normalized(text);
    AreaModel model = readText(text);
    model.sortByVnumText();
    // Changing the vnum edits the mobile and, through it, the M reset that names 10. The text
    // written from this edit is read back, and the vnum restored, before comparing.
    model.mobiles[0].vnum = "11";
    AreaModel edited = readText(writeArea(model, LineEnds::Unix));
    edited.sortByVnumText();
    edited.mobiles[0].vnum = "10";
    EXPECT_EQ(writeArea(edited, LineEnds::Unix), plain);
}

// Records of another game's layout save the same way too: up and back down through two files
// gives the plain save.
TEST(WriterForm, RecordsOfAnotherLayoutShiftUpAndBackToThePlainSave) {
    // Both texts hold lines no field takes: the room's second text before its description, and the
    // object's `X odd`. The test shows those lines survive two writes and reads with changed
    // vnums.
    for (const char* text : {kOtherRoom, kOtherObject}) {
        SCOPED_TRACE(text);
        std::string plain = normalized(text);
        AreaModel model = readText(text);
        model.sortByVnumText();
        // ASSERT rather than EXPECT, since comparing saves after a refused shift would test
        // nothing.
        ASSERT_EQ(shiftVnums(model, 1000).status, VnumShiftStatus::Shifted);
        AreaModel back = readText(writeArea(model, LineEnds::Unix));
        back.sortByVnumText();
        ASSERT_EQ(shiftVnums(back, -1000).status, VnumShiftStatus::Shifted);
        EXPECT_EQ(writeArea(back, LineEnds::Unix), plain);
    }
}
