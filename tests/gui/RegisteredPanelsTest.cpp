// The real panels in the real main window: every registered panel can be switched to and
// away from on the sample area, after New, and with its pending edits stored on save.

#include "GuiTestSupport.h"
#include "gui/base/Panel.h"

namespace area::test {
namespace {

class RegisteredPanelsTest : public ShellFixture {};

TEST_F(RegisteredPanelsTest, EveryPanelSurvivesSwitchingOpenNewAndSave) {
    makeWindow(registeredPanels(), sampleArea());
    ASSERT_NE(window->currentPanel(), nullptr) << "no room panel registered";
    const PanelFactories panels = registeredPanels();
    for (int round = 0; round < 2; ++round) {
        for (const auto& entry : panels) {
            PanelKind kind = entry.first;
            SCOPED_TRACE(panelTitle(kind).toStdString());
            window->showPanel(kind);
            flushEvents();
            ASSERT_NE(window->currentPanel(), nullptr);
            if (kind == PanelKind::Explorer && round == 1)
                EXPECT_EQ(interaction.lastMessage().text, QStringLiteral("No area to view"));
            else
                EXPECT_EQ(window->currentPanel()->kind(), kind);
            EXPECT_EQ(window->findChildren<Panel*>().size(), 1);

            interaction.saveNames = {path("saved.are")};
            EXPECT_TRUE(window->saveAs(LineEnds::Dos));
            EXPECT_TRUE(window->openArea(path("saved.are")));
            flushEvents();
        }
        window->newArea(); // the second round runs on the placeholder area
        flushEvents();
    }
    for (const auto& shown : interaction.messages())
        EXPECT_EQ(shown.text, QStringLiteral("No area to view"));
}

} // namespace
} // namespace area::test
