// What a file holds beside its records: which sections it has and where its blank lines
// stand. Opened and saved, a file gets every section the game expects and keeps its blank
// lines between records; what the builder adds gets the writer's layout.

#include "AreaTextTesting.h"
#include "core/editing/MobileEditing.h"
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

// The game's loader needs every section and the closing "#$"; helps and shops are written
// only when there is one.
TEST(FileLayout, AFileWithoutSomeSectionsGetsEverySectionTheGameExpects) {
    const std::string whole = std::string("#AREADATA\nS\n#MOBILES\n#0\n#OBJECTS\n#0\n") + kRoom +
                              "#RESETS\nS\n\n#SPECIALS\nS\n\n#$\n";
    const std::string noHeader = "#AREA {}         ~\n";
    const struct {
        std::string text, saved;
    } cases[] = {
        {std::string("#AREA {1 5} Me      Town~\n#MOBILES\n#0\n#OBJECTS\n#0\n") + kRoom +
             "#RESETS\nS\n\n#SPECIALS\nS\n\n#$\n",
         "#AREA {1 5} Me      Town~\n" + whole},
        {std::string(kRoom) + "#$\n", noHeader + whole},
        {kRoom, noHeader + whole},
        {std::string("#HELPS\n0$~\n") + kRoom + "#SHOPS\n0\n#$\n", noHeader + whole},
        {std::string(kRoom) + "#RESETS\nS\n", noHeader + whole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(normalized(c.text), c.saved);
        EXPECT_EQ(normalized(c.saved), c.saved);
    }
}

TEST(FileLayout, ASectionTheBuilderFilledIsWrittenEvenWhenTheFileLackedIt) {
    AreaModel model = readText(std::string(kRoom) + "#$\n");
    model.specials.push_back({"100", "spec_fido"});
    model.areaData.planeNumber = "2";
    model.doorResets.push_back({"100", "0", "1", " door"});
    std::string text = writeArea(model, LineEnds::Unix);
    EXPECT_EQ(text,
              std::string("#AREA {}         ~\n#AREADATA\nP 2\nS\n#MOBILES\n#0\n#OBJECTS\n#0\n") +
                  kRoom +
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

// A record made by the editor, new or copied, gets the writer's spacing, whatever stood before
// the record it was copied from in the file (here nothing at all).
TEST(FileLayout, ANewOrCopiedRecordGetsTheWritersSpacing) {
    const std::string mobile =
        "~\nA gull.\n~\nA gull.\n~\n1 0 0 S\n3 0 0\n0d0+0 0d0+0 0 0\n0 0 0\nR 24\nC 3\n";
    const std::string mobiles =
        "#MOBILES\n#1\ngull~\na gull" + mobile + "#2\ncrow~\na crow" + mobile + "#0\n";
    AreaModel model = readText(mobiles);
    ASSERT_EQ(model.mobiles.size(), 2u);
    ASSERT_NE(writeArea(model, LineEnds::Unix).find("C 3\n#2\n"), std::string::npos);
    ASSERT_EQ(copyMobile(model, 0, "3").status, MobileCopyStatus::Copied);
    ASSERT_EQ(copyMobile(model, 1, "5").status, MobileCopyStatus::Copied);
    ASSERT_EQ(addMobile(model, "4").status, MobileAddStatus::Added);
    const std::string text = writeArea(model, LineEnds::Unix);
    for (const char* vnum : {"3", "4", "5"})
        EXPECT_NE(text.find(std::string("\n\n#") + vnum + "\n"), std::string::npos) << vnum << "\n"
                                                                                    << text;
    // The records read keep their layout: nothing between the first two.
    EXPECT_NE(text.find("C 3\n#2\n"), std::string::npos) << text;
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
