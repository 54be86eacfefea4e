// File > Save as onto a pipe or device: the save is refused and the builder told why.

#include "GuiTestSupport.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace area::test {
namespace {

class SaveRefusalTest : public ShellFixture {};

TEST_F(SaveRefusalTest, SaveAsOntoAPipeShowsWhyAndLeavesThePipe) {
    makeWindow(registeredPanels(), sampleArea());
    const QString pipe = path("pipe.are");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0644), 0);

    interaction.saveNames = {pipe};
    action("actionSaveDos")->trigger();

    const auto shown = interaction.lastMessage();
    EXPECT_TRUE(shown.text.contains(pipe)) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("named pipe (FIFO), not a regular file")))
        << shown.text.toStdString();
    EXPECT_EQ(shown.caption, QStringLiteral("Error!"));
    struct stat info;
    ASSERT_EQ(::lstat(pipe.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // The window still names the file it was opened on, not the refused one.
    EXPECT_EQ(QFileInfo(window->currentFile()).fileName(), QStringLiteral("sample.are"));
}

} // namespace
} // namespace area::test
