/*
 * Checks the recent-files list kept in settings and the line-end detection used when saving.
 * Remembering a path puts it first, drops any earlier copy and keeps ten entries; paths are stored
 * absolute and normalized; and a file's line ends are taken from its first line end, with DOS when
 * there is none or the file can't be read.
 */
#include "core/RecentFiles.h"

#include "core/MemorySettings.h"
#include "core/format/LineEndStyle.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace area;

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostTen) {
    MemorySettings settings;
    // Twelve paths leave 11 down to 2 in the list, since 0 and 1 fall off the end; remembering 5
    // again moves it to the front, so 2 is still tenth.
    for (int i = 0; i < 12; ++i)
        rememberRecentFile(settings, "/areas/" + std::to_string(i) + ".are");
    rememberRecentFile(settings, "/areas/5.are");
    const auto paths = recentFiles(settings);
    ASSERT_EQ(paths.size(), 10u);
    EXPECT_EQ(paths[0], "/areas/5.are");
    EXPECT_EQ(paths[1], "/areas/11.are");
    EXPECT_EQ(paths[9], "/areas/2.are");

    // With 11 forgotten, the list is 5, 10, 9 and so on, nine entries.
    forgetRecentFile(settings, "/areas/11.are");
    EXPECT_EQ(recentFiles(settings)[1], "/areas/10.are");
    rememberRecentFile(settings, "/a\nb.are"); // would read back as two entries
    // The count staying at 9 shows that a path containing a newline is not stored at all.
    EXPECT_EQ(recentFiles(settings).size(), 9u);
}

// A path typed relative to the folder the program started in names the same file from any
// other folder only when it is kept whole.
TEST(RecentFiles, KeepsAbsolutePaths) {
    MemorySettings settings;
    // A relative path is resolved against the current folder, so the expected values are built
    // from it.
    const std::string here = std::filesystem::current_path().string();
    const std::pair<std::string, std::string> cases[] = {
        {"town.are", here + "/town.are"},
        {"./areas/../town.are", here + "/town.are"},
        {"/areas/./x.are", "/areas/x.are"},
    };
    for (const auto& [typed, kept] : cases) {
        rememberRecentFile(settings, typed);
        EXPECT_EQ(recentFiles(settings).front(), kept) << typed;
    }
    // The first two typed paths both normalize to here/town.are, so three remembers leave two
    // entries.
    EXPECT_EQ(recentFiles(settings).size(), 2u) << "town.are twice is one entry";
    // Forgetting takes the relative spelling too, normalized the same way before matching.
    forgetRecentFile(settings, "town.are");
    EXPECT_EQ(recentFiles(settings), std::vector<std::string>{"/areas/x.are"});
}

TEST(LineEndStyle, TheFirstLineEndDecides) {
    // Only the first line end counts, so a "\n" followed by a "\r\n" still gives Unix; text with
    // no line end, including empty text, gives Dos.
    const std::pair<const char*, LineEnds> cases[] = {
        {"#AREA x~\r\n#$\r\n", LineEnds::Dos},
        {"#AREA x~\n#$\n", LineEnds::Unix},
        {"#AREA x~\n#$\r\n", LineEnds::Unix},
        {"no line end", LineEnds::Dos},
        {"", LineEnds::Dos},
        {"\n", LineEnds::Unix},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(lineEndsOf(text), expected) << text;
    // A file that can't be opened falls back to Dos.
    EXPECT_EQ(lineEndsOfFile("/no/such/file.are"), LineEnds::Dos);
}
