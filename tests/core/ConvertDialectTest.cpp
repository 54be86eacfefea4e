// Telling the dialects apart from a file's own signs.

#include "core/convert/Conversion.h"

#include <gtest/gtest.h>

namespace area {
namespace {

// One detection case: a label printed on failure, a minimal text carrying a single sign, and the
// dialect that sign must give.
struct SignCase {
    const char* name;
    const char* text;
    Dialect expected;
};

// Several pairs differ by one sign only. These are "0 $~" against "0$~" in helps, lower- against
// upper-case special names, shops on one line against four, and dice on a mobile's level line
// against a separate line. Texts with no sign give Undetermined.
const SignCase kSigns[] = {
    {"FUSS first word", "#FUSSAREA\n#AREADATA\nName x~\n#ENDAREADATA\n", Dialect::SmaugFuss},
    {"SMAUG header section", "#AREA Somewhere~\n#AUTHOR Me~\n#ROOMS\n#0\n", Dialect::Smaug},
    {"SMAUG area line of one string", "#AREA  Somewhere~\n#ROOMS\n#0\n", Dialect::Smaug},
    {"modified SMAUG header", "#AREA X~\n#VERSION 11\n#CLANNAME none~\n", Dialect::SmaugVariant},
    {"modified SMAUG helps", "#HELPS\n1 1122 A~\ntext\n~\n0 1570902116 $~\n#$\n",
     Dialect::SmaugVariant},
    {"ROM area alone, TAB after it", "#AREA\t\nx.are~\nX~\n{1 5} Me X~\n1 2\n", Dialect::Rom},
    {"ROM socials", "#SOCIALS\nsmile ~\n#0\n", Dialect::Rom},
    {"this game's area data", "#AREA {1 5} Me      X~\n#AREADATA\nS\n", Dialect::Native},
    {"Merc mobile dice on the level line",
     "#AREA {1 5} Me X~\n#MOBILES\n#1\na~\nb~\nc\n~\nd\n~\n1 0 0 S\n3 0 0 3D6+4 1d4+1\n0 0\n8 8 "
     "1\n#0\n",
     Dialect::Merc},
    {"this game's mobile", "#MOBILES\n#1\na~\nb~\nc\n~\nd\n~\n1 0 0 S\n3 0 0\n0d0+0 0d0+0 0 0\n",
     Dialect::Native},
    {"one-line shops", "#AREA {1 5} Me X~\n#SHOPS\n3000 1 2 3 4 5 120 90 0 23\n0\n", Dialect::Merc},
    {"four-line shops", "#SHOPS\n3000\n1 2 3 4 5\n120 90\n0 23\n0\n", Dialect::Native},
    {"lower-case specials", "#SPECIALS\nM 3000 spec_guard\nS\n", Dialect::Merc},
    {"upper-case specials", "#SPECIALS\nM 3000 SPEC_GUARD\nS\n", Dialect::Native},
    {"helps of ROM or Merc", "#HELPS\n0 A~\nx\n~\n0 $~\n#$\n", Dialect::RomOrMerc},
    {"Merc template helps", "#AREA {1 5} Me X~\n#HELPS\n0 $~\n#$\n", Dialect::Merc},
    {"this game's helps", "#HELPS\n0 A~\nx\n~\n0$~\n#$\n", Dialect::Native},
    {"rooms and resets only", "#ROOMS\n#1\nA~\nB\n~\n0 0 0\nS\n#0\n#RESETS\nS\n#$\n",
     Dialect::Undetermined},
    {"nothing at all", "", Dialect::Undetermined},
};

TEST(ConvertDialect, EachSignNamesItsDialect) {
    // Each failure carries the case's name, so the loop shows which sign went wrong.
    for (const SignCase& c : kSigns)
        EXPECT_EQ(detectDialect(c.text), c.expected) << c.name;
}

TEST(ConvertDialect, CrLfAndLfReadAlike) {
    // The same signs are found when lines end in CR LF.
    EXPECT_EQ(detectDialect("#AREA\r\nx.are~\r\n"), Dialect::Rom);
    EXPECT_EQ(detectDialect("#FUSSAREA\r\n"), Dialect::SmaugFuss);
}

TEST(ConvertDialect, TheUsersChoiceIsMadeExactByTheFile) {
    const std::string variant = "#AREA X~\n#VERSION 11\n#CLANNAME none~\n";
    // A choice of SMAUG is narrowed to the variant when the file shows the variant's signs, while
    // a choice of ROM stands even over those signs. A file already in this game's format is Native
    // whatever was chosen, and with no choice the file's own detection is used.
    EXPECT_EQ(dialectToConvert(variant, Dialect::Smaug), Dialect::SmaugVariant);
    EXPECT_EQ(dialectToConvert(variant, Dialect::Rom), Dialect::Rom);
    EXPECT_EQ(dialectToConvert("#AREA {1 5} Me X~\n#AREADATA\nS\n", Dialect::Rom), Dialect::Native);
    EXPECT_EQ(dialectToConvert("#HELPS\n0 A~\nx\n~\n0 $~\n", std::nullopt), Dialect::RomOrMerc);
}

TEST(ConvertDialect, OptionNamesGoBothWays) {
    // Each option word maps to a dialect and back to the same word; an unknown word gives an empty
    // optional.
    for (const char* word : {"rom", "merc", "smaug", "fuss"})
        EXPECT_EQ(dialectOptionName(*dialectFromOptionName(word)), word);
    EXPECT_FALSE(dialectFromOptionName("diku"));
    EXPECT_EQ(dialectName(Dialect::Rom), "ROM 2.4");
    EXPECT_EQ(dialectName(Dialect::Native), "this game's format");
}

TEST(ConvertDialect, ThisGamesFormatIsRefused) {
    // Native is refused with this exact message even when passed as the dialect.
    const ConversionResult r =
        convertArea("#AREA {1 5} Me      X~\n#AREADATA\nS\n#ROOMS\n#0\n", Dialect::Native);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "already in this game's format");
}

TEST(ConvertDialect, AFileWithNeitherRoomsNorHelpsIsRefusedInOneLine) {
    const ConversionResult r = convertArea("#SOCIALS\nsmile ~\n#0\n#$\n", Dialect::Rom);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "no rooms and no helps in it: nothing to convert");
    // The message has no line break, so the command line can print it after the file name on one
    // line.
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
}

TEST(ConvertDialect, AFileOfHelpsConvertsToItsHelps) {
    // "0 $~" closes the list and is not a help, so two helps remain. The level stays as text,
    // minus sign included.
    const ConversionResult r = convertArea(
        "#HELPS\n-1 GREETING~\nHello.\n~\n0 MOTD~\nNews.\n~\n0 $~\n#$\n", Dialect::RomOrMerc);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.model.helps.size(), 2u);
    EXPECT_EQ(r.model.helps[0].level, "-1");
    EXPECT_EQ(r.model.helps[0].keywords, "GREETING");
    EXPECT_EQ(r.model.helps[0].text, "Hello.");
    EXPECT_TRUE(r.model.rooms.empty());
}

} // namespace
} // namespace area

namespace area {
namespace {

TEST(ConvertDialect, AFileWithoutSignsIsReadAsThisGamesAndSaysSo) {
    const char* const text = "#ROOMS\n#1\nA room~\nPlain.\n~\n0 0 1\nS\n#0\n\n#RESETS\n"
                             "Q 0 1 2 3\nS\n\n#$\n";
    // No dialect sign is found, so the text is read as this game's format and the report says so.
    const ConversionResult r = convertArea(text, detectDialect(text));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.report.dialect, Dialect::Undetermined);
    ASSERT_EQ(r.model.rooms.size(), 1u);
    // The third number of the room's "0 0 1" line becomes the sector.
    EXPECT_EQ(r.model.rooms[0].sector, "1");
    // The reset line starting with Q is not kept as unread text; the report lists it as dropped
    // instead.
    EXPECT_TRUE(r.model.unreadResetLines.empty());
    bool noted = false, dropped = false;
    for (const ReportEntry& e : r.report.entries) {
        noted = noted || (e.action == ReportAction::Note && e.field == "dialect");
        dropped = dropped || e.action == ReportAction::Dropped;
    }
    EXPECT_TRUE(noted);
    EXPECT_TRUE(dropped); // the reset line no reader takes is named
}

} // namespace
} // namespace area
