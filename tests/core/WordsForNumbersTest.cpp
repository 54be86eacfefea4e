// A line of words where this format has numbers (another game's layout, or a record read out
// of step) is never read as those numbers: the record, or the reset, shop or special line, is
// kept as read, counted in the load report, and saved as it stood.

#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <gtest/gtest.h>
#include <string>

using namespace area;

namespace {

// Holds the model together with the report of the same read.
struct Read {
    AreaModel model;
    LoadReport report;
};

Read read(const std::string& text) {
    Read out;
    // The text is normalized before reading. The later searches for "S\r\n" show that normalized
    // text uses DOS line ends.
    out.report = readArea(normalizeAreaText(text), out.model);
    return out;
}

// Sums the records kept whole over every section of the report.
std::size_t recordsKept(const LoadReport& report) {
    std::size_t count = 0;
    for (const SectionReport& section : report.sections)
        count += section.recordsKept;
    return count;
}

std::size_t linesKept(const LoadReport& report) {
    std::size_t count = 0;
    for (const SectionReport& section : report.sections)
        count += section.linesKept;
    return count;
}

// `base` with its first `from` replaced by `to`.
std::string with(std::string base, const std::string& from, const std::string& to) {
    // Only the first match is replaced. A missing `from` fails the test and returns `base`
    // unchanged.
    const std::size_t at = base.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        base.replace(at, from.size(), to);
    return base;
}

// The room's number line is "0 1|8 0" and its exit's number line is "1 99 11". The cases below
// replace these to place words where numbers belong.
const std::string kRoom = "#ROOMS\n#10\nHall~\nA hall.\n~\n0 1|8 0\n"
                          "D1\n~\ndoor~\n1 99 11\nS\n#0\n";
const std::string kMobile = "#MOBILES\n#3001\nguard~\na guard~\nA guard stands here.\n~\n"
                            "He looks bored.\n~\n1|2 0 +0350 S\n10 0 0\n0d0+0 0d0+0 0 0\n0 0 1\n"
                            "R 13\nC 21\nL 2\nK 2 2|8 500 600 It wakes!~\n#0\n";
const std::string kObject = "#OBJECTS\n#100\nsword~\na sword~\nA sword lies here.~\n~\n"
                            "5 0 1|8192\n0 2 6 3\n9 60 0\nA 18 2\n#0\n";

struct RecordCase {
    const char* what;
    std::string text;
    bool read; // false: kept whole
};

} // namespace

TEST(WordsForNumbers, RecordsWithWordsInTheirNumberLinesAreKeptAsRead) {
    const RecordCase cases[] = {
        {"this game's room", kRoom, true},
        {"letter flags", with(kRoom, "0 1|8 0", "0 ACDe 1"), true},
        {"flags joined with letters", with(kRoom, "0 1|8 0", "0 A|8 1"), true},
        {"another game's owner line moves the text up",
         with(kRoom, "Hall~\nA hall.\n~\n", "Hall~\nSomeone~\nThe cavern is immense.\n~\n"), false},
        {"a sector by name", with(kRoom, "0 1|8 0", "0 0 inside"), false},
        {"room flags by name", with(kRoom, "0 1|8 0", "0 dark 0"), false},
        {"a lower-case letter beyond e", with(kRoom, "0 1|8 0", "0 f 0"), false},
        {"no sector", with(kRoom, "0 1|8 0", "0 1|8"), false},
        {"a word where the game reads nothing", with(kRoom, "0 1|8 0", "x 1|8 0"), true},
        {"one word among an exit's numbers is the check's to name",
         with(kRoom, "1 99 11", "1 brass 11"), true},
        {"an exit's numbers as words", with(kRoom, "1 99 11", "a brass door"), false},
        {"this game's mobile", kMobile, true},
        {"act flags and alignment by name", with(kMobile, "1|2 0 +0350 S", "sentinel sneak good S"),
         false},
        {"a level by name", with(kMobile, "10 0 0", "ten 0 0"), false},
        {"a sex line of words", with(kMobile, "0 0 1\n", "he is male\n"), false},
        {"a race by name", with(kMobile, "R 13", "R human"), false},
        {"a class by name", with(kMobile, "C 21", "C warrior"), false},
        {"a legend team by name", with(kMobile, "L 2", "L red"), false},
        {"a spawn line of words", with(kMobile, "K 2 2|8 500 600", "K at night it wakes"), false},
        {"this game's object", kObject, true},
        {"letter flags on an object", with(kObject, "5 0 1|8192", "5 AB A"), true},
        {"ROM's item type by name beside its flags", with(kObject, "5 0 1|8192", "light AB A"),
         true},
        {"a type line of words", with(kObject, "5 0 1|8192", "a shining light"), false},

        {"a weight line of words", with(kObject, "9 60 0", "very heavy indeed"), false},
        {"an apply of words", with(kObject, "A 18 2", "A hitroll plus"), false},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        Read r = read(c.text);
        const std::size_t readCount =
            r.model.rooms.size() + r.model.mobiles.size() + r.model.objects.size();
        const std::size_t keptCount =
            r.model.keptRooms.size() + r.model.keptMobiles.size() + r.model.keptObjects.size();
        // Every case must yield exactly one record, either read or kept whole, never both and
        // never none.
        EXPECT_EQ(readCount, c.read ? 1u : 0u);
        EXPECT_EQ(keptCount, c.read ? 0u : 1u);
        EXPECT_EQ(recordsKept(r.report), keptCount) << "the load report counts it";
        if (c.read)
            continue;
        // Kept as read: saved as it stood, and the same again after a second load.
        const std::string saved = writeArea(r.model, LineEnds::Dos);
        // The saved text must contain the record as written, from after the section header up to
        // "#0". The "#0" is cut off because the writer may end the section differently.
        const std::string record = normalizeAreaText(c.text.substr(c.text.find('\n') + 1));
        EXPECT_NE(saved.find(record.substr(0, record.rfind("#0"))), std::string::npos) << saved;
        AreaModel again;
        readArea(saved, again);
        // A second load and save must give the same bytes, so a kept record does not drift.
        EXPECT_EQ(writeArea(again, LineEnds::Dos), saved);
    }
}

// Reset, shop and special lines stand alone: the line is kept where it stood, and the
// equipment under a kept mobile reset stays with it rather than going to the mobile above.
TEST(WordsForNumbers, ResetShopAndSpecialLinesWithWordsAreKeptAsTheyStand) {
    struct Case {
        const char* what;
        const char* text;
        std::size_t mobResets; // read
        std::size_t equipment; // of the first mobile reset
        std::size_t linesKept;
    } cases[] = {
        {"this game's resets",
         "#RESETS\nM 0 3001 1 3001 *\nE 0 10 0 5\nO 0 11 0 3001 *\nD 0 3001 1 2 *\nS\n", 1, 1, 0},
        {"one word among a reset's numbers is the check's to name",
         "#RESETS\nM 0 3001 1 hall *\nS\n", 1, 0, 0},
        {"a mobile reset of words",
         "#RESETS\nM 0 3001 1 3001 *\nM 0 the guard stands *\nE 0 10 0 5\nG 0 12 0\nS\n", 1, 0, 3},
        {"a worn object of words", "#RESETS\nM 0 3001 1 3001 *\nE 0 sword on head\nS\n", 1, 0, 1},
        {"door and object resets of words",
         "#RESETS\nO 0 a sword here *\nP 0 in the bag *\nD 0 north door locked *\nR 0 all "
         "exits *\nS\n",
         0, 0, 4},
    };
    // The counts cover mobile resets read, equipment under the first of them, and lines kept
    // across sections.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Read r = read(c.text);
        ASSERT_EQ(r.model.mobResets.size(), c.mobResets);
        if (c.mobResets > 0) {
            EXPECT_EQ(r.model.mobResets[0].equipment.size(), c.equipment);
        }
        // When any reset line is kept, no ground object reset may be read from the words.
        EXPECT_TRUE(r.model.groundObjectResets.empty() || c.linesKept == 0);
        EXPECT_EQ(linesKept(r.report), c.linesKept);
        const std::string saved = writeArea(r.model, LineEnds::Dos);
        AreaModel again;
        readArea(saved, again);
        EXPECT_EQ(writeArea(again, LineEnds::Dos), saved);
        if (c.linesKept > 0) {
            // substr(8) skips the 8 characters of "#RESETS\n". The search then looks for the lines
            // between the first reset line and the final "S", which must appear unchanged in the
            // saved text.
            const std::string body = normalizeAreaText(std::string(c.text).substr(8));
            const std::string lastKept = body.substr(0, body.rfind("S\r\n"));
            EXPECT_NE(saved.find(lastKept.substr(lastKept.find("\r\n") + 2)), std::string::npos)
                << saved;
        }
    }

    // The first shop's buy types start with "light", so its four lines (3000 and the three below
    // it) are kept. Only the 3001 shop is read.
    Read shops = read("#SHOPS\n3000\nlight 0 0 0 0\n100 100\n0 23\n3001\n1 2 0 0 0\n120 80\n"
                      "6 20\n0\n");
    ASSERT_EQ(shops.model.shops.size(), 1u) << "buy types by name are no item type numbers";
    EXPECT_EQ(shops.model.shops[0].keeperVnum, "3001");
    EXPECT_EQ(linesKept(shops.report), 4u);

    // "M guard spec_thief" has a word where the mobile's vnum belongs, so that one line is kept
    // and only the 3001 special is read.
    Read specials = read("#SPECIALS\nM guard spec_thief\nM 3001 spec_cast_mage\nS\n");
    ASSERT_EQ(specials.model.specials.size(), 1u);
    EXPECT_EQ(specials.model.specials[0].mobVnum, "3001");
    EXPECT_EQ(linesKept(specials.report), 1u);
}
