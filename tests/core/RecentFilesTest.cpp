#include "core/RecentFiles.h"

#include "core/MemorySettings.h"
#include "core/format/LineEndStyle.h"

#include <gtest/gtest.h>

using namespace area;

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostTen) {
    MemorySettings settings;
    for (int i = 0; i < 12; ++i)
        rememberRecentFile(settings, "/areas/" + std::to_string(i) + ".are");
    rememberRecentFile(settings, "/areas/5.are");
    const auto paths = recentFiles(settings);
    ASSERT_EQ(paths.size(), 10u);
    EXPECT_EQ(paths[0], "/areas/5.are");
    EXPECT_EQ(paths[1], "/areas/11.are");
    EXPECT_EQ(paths[9], "/areas/2.are");

    forgetRecentFile(settings, "/areas/11.are");
    EXPECT_EQ(recentFiles(settings)[1], "/areas/10.are");
    rememberRecentFile(settings, "/a\nb.are"); // would read back as two entries
    EXPECT_EQ(recentFiles(settings).size(), 9u);
}

TEST(LineEndStyle, TheFirstLineEndDecides) {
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
    EXPECT_EQ(lineEndsOfFile("/no/such/file.are"), LineEnds::Dos);
}
