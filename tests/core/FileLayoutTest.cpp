// What a file holds beside its records: which sections it has and where its blank lines
// stand. Opened and saved, a file keeps both; what the builder adds gets the writer's layout.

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
    return writeArea(model, LineEnds::Unix);
}

const char* const kRoom = "#ROOMS\n#100\nA room~\nQuiet.\n~\n0 0 0\nS\n#0\n";

} // namespace

TEST(FileLayout, AFileWithoutSomeSectionsComesBackAsItWas) {
    const std::string cases[] = {
        // No #AREADATA (the writer once added an empty one with its S).
        std::string("#AREA {1 5} Me      Town~\n#MOBILES\n#0\n#OBJECTS\n#0\n") + kRoom +
            "#RESETS\nS\n\n#SPECIALS\nS\n\n#$\n",
        // Rooms alone, with and without the end line.
        std::string(kRoom) + "#$\n",
        kRoom,
        // Empty sections the file had stay, even those written only when they hold something.
        std::string("#HELPS\n0$~\n") + kRoom + "#SHOPS\n0\n#$\n",
        std::string(kRoom) + "#RESETS\nS\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(normalized(text), text);
    }
}

TEST(FileLayout, ASectionTheBuilderFilledIsWrittenEvenWhenTheFileLackedIt) {
    AreaModel model = readText(std::string(kRoom) + "#$\n");
    model.specials.push_back({"100", "spec_fido"});
    model.areaData.planeNumber = "2";
    model.doorResets.push_back({"100", "0", "1", " door"});
    std::string text = writeArea(model, LineEnds::Unix);
    EXPECT_EQ(text, std::string("#AREADATA\nP 2\nS\n") + kRoom +
                        "#RESETS\nD 0 100 0 1 * door\nS\n\n#SPECIALS\nM 100 spec_fido\nS\n\n#$\n");
    EXPECT_EQ(normalized(text), text);
}

TEST(FileLayout, ANewAreaGetsEverySectionTheGameExpects) {
    AreaModel model;
    model.resetToNew();
    std::string text = writeArea(model, LineEnds::Unix);
    for (const char* header : {"#AREA ", "\n#AREADATA\n", "\n#MOBILES\n", "\n#OBJECTS\n",
                               "\n#ROOMS\n", "\n#RESETS\n", "\n#SPECIALS\n", "\n#$\n"})
        EXPECT_NE(text.find(header), std::string::npos) << header;
}

// Blank lines between records, before the first and before the section's end stay where
// they stood, each with the record it came before, also when sorting moves the record.
TEST(FileLayout, BlankLinesBetweenRecordsStayWithTheirRecord) {
    const std::string objects = "#OBJECTS\n"
                                "\n"
                                "#2\nbell~\na bell~\nA bell.~\n~\n0 0 0\n0 0 0 0\n1 0 0\n"
                                "#1\nkey~\na key~\nA key.~\n~\n0 0 0\n0 0 0 0\n1 0 0\n"
                                "\n\n"
                                "#0\n";
    std::string text = normalized(objects);
    EXPECT_NE(text.find("#OBJECTS\n"
                        "#1\nkey~\na key~\nA key.~\n~\n0 0 0\n0 0 0 0\n1 0 0\n"
                        "\n"
                        "#2\nbell~\na bell~\nA bell.~\n~\n0 0 0\n0 0 0 0\n1 0 0\n"
                        "\n\n"
                        "#0\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(normalized(text), text);
}

TEST(FileLayout, ARecordTheBuilderAddsGetsTheWritersSpacing) {
    AreaModel model =
        readText("#MOBILES\n#0\n#OBJECTS\n#1\nkey~\na key~\nA key.~\n~\n0 0 0\n0 0 0 0\n"
                 "1 0 0\n#0\n");
    Object bell = model.objects[0];
    bell.vnum = "2";
    bell.blankLinesBefore = -1;
    bell.source.clear();
    model.objects.push_back(bell);
    std::string text = writeArea(model, LineEnds::Unix);
    EXPECT_NE(text.find("\n1 0 0\n\n#2\n"), std::string::npos) << text;
    EXPECT_EQ(normalized(text), text);
}

// Unread records (another game's mobiles) keep the blank lines that stood between them.
TEST(FileLayout, BlankLinesBetweenUnreadRecordsStay) {
    const std::string mobiles = "#MOBILES\n#1\nguard~\na guard~\nA guard.\n~\n~\nA 0 0 S\n"
                                "1 0 0 0d0+0 0d0+0\n0 0\n0 0 1\n"
                                "\n\n"
                                "#2\ncat~\na cat~\nA cat.\n~\n~\nA 0 0 S\n"
                                "1 0 0 0d0+0 0d0+0\n0 0\n0 0 1\n"
                                "#0\n";
    AreaModel model = readText(mobiles);
    ASSERT_EQ(model.keptMobiles.size(), 2u);
    std::string text = normalized(mobiles);
    EXPECT_NE(text.find("0 0 1\n\n\n#2\ncat~"), std::string::npos) << text;
    EXPECT_EQ(normalized(text), text);
}
