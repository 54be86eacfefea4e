/*
 * formatDescription(text, spacing) joins lines within a paragraph with one blank, writes paragraph
 * breaks as CR LF pairs, puts one or two blanks after sentence ends by spacing, wraps at 71
 * characters with CR LF, and must change nothing on a second pass. lines() splits its output back
 * at CR LF. The last test runs the same checks over real .are files when a folder of them is found
 * and skips otherwise.
 */
#include "core/tools/DescriptionFormatter.h"

#include "../RealAreasFolder.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace area;

namespace {
// Splits only at CR LF, so a lone LF stays inside a piece; the last piece is always pushed, so ""
// gives one empty line and text ending in CR LF gives a trailing empty one.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return out;
        start = end + 2;
    }
}
} // namespace

TEST(DescriptionFormatter, SentenceSpacingFollowsTheChosenWidth) {
    const std::string text = "It is dark.  A wind howls! The door creaks.";
    // Spacing 1 shrinks the two blanks after "dark." to one; spacing 2 adds a second after
    // "howls!".
    EXPECT_EQ(formatDescription(text, 1), "It is dark. A wind howls! The door creaks.");
    EXPECT_EQ(formatDescription(text, 2), "It is dark.  A wind howls!  The door creaks.");
}

TEST(DescriptionFormatter, LineEndsAndParagraphs) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"first line\r\nsecond line", "first line second line"},
        {"first\nsecond", "first second"}, // LF-only text from an editor
        {"one.\r\n\r\ntwo.", "one.\r\n\r\ntwo."},
        {"one.\n\ntwo.", "one.\r\n\r\ntwo."},
        {"one.\r\n\r\n\r\ntwo.", "one.\r\n\r\ntwo."},
        {"one.\r\n\r\n\r\n\r\ntwo.", "one.\r\n\r\n\r\n\r\ntwo."},
        {"   indented   start", "   indented start"},
        {"a\r\n\r\n   b", "a\r\n\r\nb"},
        {"end of text   \r\n", "end of text"},
        {"last paragraph.\r\n\r\n\r\n", "last paragraph."},
        {"", ""},
    };
    // All cases run at spacing 1, so runs of blanks inside a line collapse to one; the text's own
    // leading indent survives, but one after a paragraph break does not.
    for (const auto& c : cases)
        EXPECT_EQ(formatDescription(c.in, 1), c.out) << c.in;
}

TEST(DescriptionFormatter, SentenceEndAcrossALineBreakGetsTwoBlanks) {
    EXPECT_EQ(formatDescription("It ends.\r\nNext one!\r\nLast", 2), "It ends.  Next one!  Last");
}

TEST(DescriptionFormatter, LettersOfTheCodePageStayLetters) {
    // 0xE9 is e-acute in Windows-1252; it must not turn into a paragraph break.
    const std::string cafe = "The caf\xE9 is closed.";
    EXPECT_EQ(formatDescription(cafe, 1), cafe);
}

TEST(DescriptionFormatter, LongWordIsCutAtTheLineWidth) {
    // A 100-character word with no blank is cut hard: 71 characters, then the remaining 29.
    const std::string word(100, 'x');
    const auto out = lines(formatDescription(word, 1));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], std::string(71, 'x'));
    EXPECT_EQ(out[1], std::string(29, 'x'));
}

TEST(DescriptionFormatter, WrapsAtTheLastBlankWithinTheWidthAndLosesNoWord) {
    std::ostringstream in;
    for (int i = 0; i < 60; ++i)
        in << "word" << i << (i % 7 == 6 ? ".  " : " ");
    for (int spacing : {1, 2}) {
        const std::string formatted = formatDescription(in.str(), spacing);
        const auto out = lines(formatted);
        EXPECT_GT(out.size(), 3u);
        std::string rejoined;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_LE(out[i].size(), 71u) << out[i];
            EXPECT_NE(out[i].front(), ' ');
            EXPECT_NE(out[i].back(), ' ');
            if (i + 1 < out.size()) { // the next word would not have fitted
                // Wrapping is greedy: the line, one blank and the next line's first word together
                // exceed 71.
                EXPECT_GT(out[i].size() + 1 + out[i + 1].find(' '), 71u) << out[i];
            }
            // Rejoining with single blanks and formatting again must give the same text, so no
            // word was lost or split; at spacing 2 a sentence end at a line break gets its second
            // blank back.
            rejoined += (i ? " " : "") + out[i];
        }
        EXPECT_EQ(formatDescription(rejoined, spacing), formatted);
    }
}

TEST(DescriptionFormatter, ExactWidthLineStaysWhole) {
    const std::string line = std::string(35, 'a') + " " + std::string(35, 'b'); // 71 characters
    // 35 + 1 + 35 = 71 fills a line exactly, so " c" wraps onto the next.
    EXPECT_EQ(formatDescription(line + " c", 1), line + "\r\nc");
    EXPECT_EQ(formatDescription(line, 1), line);
    const std::string seventy = line.substr(1); // room for the full stop, none for its blanks
    // The 70 characters plus the full stop make 71; the two blanks after it are trailing and are
    // dropped.
    EXPECT_EQ(formatDescription(seventy + ".  ", 2), seventy + ".");
}

TEST(DescriptionFormatter, FormattingTwiceChangesNothing) {
    const std::string text = "A long road.  It winds through hills and valleys, past the old mill "
                             "and the river! Travellers rest here.\r\n\r\nA sign points north.";
    for (int spacing : {1, 2}) {
        const std::string once = formatDescription(text, spacing);
        EXPECT_EQ(formatDescription(once, spacing), once);
    }
}

#include <filesystem>
#include <fstream>

namespace {
// Removes only blanks, CR and LF, so the comparison allows formatting to change nothing else.
std::string withoutWhitespace(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\r' && c != '\n')
            out += c;
    }
    return out;
}

} // namespace

// Every string of real area files, formatted both ways: no word is lost or changed, no line
// is wider than the width, and formatting again changes nothing.
TEST(DescriptionFormatter, RealDescriptionsKeepEveryWordAndFitTheWidth) {
    const auto root = area::testing::realAreasFolder();
    if (root.empty())
        GTEST_SKIP() << "no real area files";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".are")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), {});
        std::size_t start = 0;
        // Each run between tildes counts as one string; the file is read in binary so CR LF
        // survives.
        for (std::size_t end; (end = file.find('~', start)) != std::string::npos; start = end + 1) {
            const std::string_view text(file.data() + start, end - start);
            // Strings under 40 characters are skipped, which leaves out most names and keywords.
            if (text.size() < 40)
                continue;
            for (int spacing : {1, 2}) {
                const std::string out = formatDescription(text, spacing);
                ASSERT_EQ(withoutWhitespace(out), withoutWhitespace(text)) << entry.path();
                for (const auto& line : lines(out))
                    ASSERT_LE(line.size(), 71u) << entry.path() << "\n" << line;
                ASSERT_EQ(formatDescription(out, spacing), out) << entry.path() << "\n" << out;
            }
            ++checked;
        }
    }
    // More than 100 long strings must have been checked, so a nearly empty folder cannot pass
    // quietly.
    EXPECT_GT(checked, 100);
}
