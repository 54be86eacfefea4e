/*
 * Opens area files through the main window and checks the warning about parts that could not be
 * read. A file with an unreadable mobile and an unknown section gives one warning, with details
 * that name each part and its line. A file read whole gives no warning.
 */
#include "GuiTestSupport.h"

using namespace area;
using namespace area::test;

namespace {

// A mobile of another game (no constant dice line) and a section this program does not know.
const std::string kForeignParts =
    "#AREA {1 5} Anna    Test~\r\n"
    "#MOBILES\r\n#3000\r\nwizard~\r\nthe wizard~\r\nA wizard.\r\n~\r\n"
    "Old.\r\n~\r\nhuman~\r\nABV D 900 0\r\n#0\r\n"
    "#ROOMS\r\n#3001\r\nA room~\r\nQuiet.\r\n~\r\n0 0 0\r\nS\r\n#0\r\n"
    "#SOCIALS\r\nbow~\r\n#0\r\n"
    "#$\r\n";

class LoadReportWarningTest : public ShellFixture {};

} // namespace

TEST_F(LoadReportWarningTest, OpeningAFileWithUnreadPartsWarnsOnceWithDetails) {
    interaction.standingChoice = 1; // other games' files are read as they are
    QString file = writeFile("foreign.are", kForeignParts);
    makeWindow();
    interaction.openNames = {file};
    action("actionOpen")->trigger();
    flushEvents();
    // The room is still loaded; only the mobile and the #SOCIALS section are left unread.
    ASSERT_EQ(session.model.rooms.size(), 1u);
    auto warnings = interaction.ofKind(RecordingInteraction::Kind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, "1 mobile and 1 section could not be read; they are kept "
                                "unchanged and will be saved as they are.");
    EXPECT_EQ(warnings[0].caption, "Open");
    EXPECT_TRUE(warnings[0].details.contains("line 3: mobile #3000"))
        << warnings[0].details.toStdString();
    EXPECT_TRUE(warnings[0].details.contains("#SOCIALS (line 21)"))
        << warnings[0].details.toStdString();
}

TEST_F(LoadReportWarningTest, AFileReadWholeOpensWithoutWarning) {
    QString file = writeFile(
        "plain.are", "#ROOMS\r\n#3001\r\nA room~\r\nQuiet.\r\n~\r\n0 0 0\r\nS\r\n#0\r\n#$\r\n");
    // This form of makeWindow opens the file directly instead of going through the Open action.
    makeWindow(registeredPanels(), file);
    EXPECT_EQ(session.model.rooms.size(), 1u);
    EXPECT_TRUE(interaction.ofKind(RecordingInteraction::Kind::Warning).empty());
}
