// View > Map without an area to draw: a message, no window. (Drawing is tested under xvfb.)

#include "GuiTestSupport.h"
#include "gui/map/MapWindow.h"

namespace area::test {
namespace {

using MapMenu = ShellFixture;

TEST_F(MapMenu, ANewAreaHasNothingToMap) {
    makeWindow();
    action("actionMap")->trigger();
    flushEvents();
    EXPECT_EQ(window->findChild<MapWindow*>(), nullptr);
    EXPECT_EQ(interaction.lastMessage().text, QStringLiteral("No area to view"));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Area Map"));
}

} // namespace
} // namespace area::test
