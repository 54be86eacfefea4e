#include "gui/explorer/ExplorerPanel.h"

#include "../core/ExplorerFixtures.h"
#include "GuiTestSupport.h"
#include "gui/base/Panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

namespace area::test {

namespace {

class ExplorerPanelTest : public ShellFixture {
  protected:
    // A window on the small test area with the Explorer on show.
    ExplorerPanel& openExplorer(PanelFactories panels = registeredPanels()) {
        makeWindow(std::move(panels));
        session.model = area::testing::smallArea();
        window->show();
        window->activateWindow();
        window->showPanel(PanelKind::Explorer);
        flushEvents();
        auto* panel = dynamic_cast<ExplorerPanel*>(window->currentPanel());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    QTextBrowser* view() const { return window->findChild<QTextBrowser*>("explorerView"); }
    QLineEdit* input() const { return window->findChild<QLineEdit*>("explorerInput"); }
    QString status() const { return window->findChild<QLabel*>("explorerStatus")->text(); }

    void type(const QString& line) {
        input()->setFocus();
        input()->selectAll();
        QTest::keyClicks(input(), line);
        QTest::keyClick(input(), Qt::Key_Return);
        flushEvents();
    }

    // The colour of the text at the first place `text` stands on the page.
    QColor colourOf(const QString& text) const {
        QTextCursor found = view()->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        return found.charFormat().foreground().color();
    }
};

} // namespace

TEST_F(ExplorerPanelTest, OpensOnTheFirstRoomThenWhereTheWalkerStood) {
    openExplorer();
    EXPECT_TRUE(view()->toPlainText().contains("Market Square"));
    EXPECT_EQ(status(), "[Room: 3001]");
    EXPECT_TRUE(input()->hasFocus());
    EXPECT_EQ(view()->document()->rootFrame()->frameFormat().background().color(),
              QColor(Qt::black));
    EXPECT_EQ(colourOf("Market Square"), QColor("#CCCC66"));
    EXPECT_EQ(colourOf("busy"), QColor(Qt::white));
    EXPECT_EQ(colourOf("square."), QColor("#CCCCCC")); // back after |n|

    type("e");
    EXPECT_EQ(status(), "[Room: 3002]");
    window->showPanel(PanelKind::Rooms);
    flushEvents();
    window->showPanel(PanelKind::Explorer);
    flushEvents();
    // the room panel did not take a jump, so the walk goes on where it stopped
    EXPECT_TRUE(view()->toPlainText().startsWith("Main Street"));
    EXPECT_EQ(status(), "[Room: 3002]");
}

TEST_F(ExplorerPanelTest, EnterRunsTheLineAndSelectsOrClearsIt) {
    openExplorer();
    type("e");
    EXPECT_TRUE(view()->toPlainText().contains("Main Street"));
    EXPECT_EQ(input()->text(), "e");
    EXPECT_EQ(input()->selectedText(), "e"); // the next typing replaces it
    EXPECT_TRUE(input()->hasFocus());

    type("option autoclear on");
    EXPECT_EQ(settings.store.value(kAutoClearKey), "on");
    EXPECT_EQ(input()->text(), "option autoclear on"); // stored now, read at the next Enter
    type("Look");
    EXPECT_EQ(input()->text(), "");
    EXPECT_TRUE(
        view()->toPlainText().trimmed().endsWith("amended.\n\nSorry, can't help you there."));

    type("password quellstone");
    EXPECT_TRUE(isImmortalMode(settings.store));
    EXPECT_TRUE(view()->toPlainText().contains("Immortal version enabled."));
}

TEST_F(ExplorerPanelTest, EditShowsTheRoomPanelOnTheCurrentRoom) {
    // A stand-in room panel that notes the jump it was opened with and takes it.
    struct JumpTaker : Panel {
        explicit JumpTaker(Shell& shell) : Panel(shell, PanelKind::Rooms) {
            jump() = session().roomJumpTarget;
            session().roomJumpTarget.clear();
            session().explorerRoom.clear();
        }
        static std::string& jump() {
            static std::string taken;
            return taken;
        }
    };
    PanelFactories panels = registeredPanels();
    panels[PanelKind::Rooms] = panelFactory<JumpTaker>();
    JumpTaker::jump().clear();
    openExplorer(panels);
    type("e");
    type("edit");
    ASSERT_NE(window->currentPanel(), nullptr);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_EQ(JumpTaker::jump(), "3002");
    // the jump was taken: the next Explorer starts at the first room again
    window->showPanel(PanelKind::Explorer);
    flushEvents();
    EXPECT_EQ(status(), "[Room: 3001]");
}

TEST_F(ExplorerPanelTest, KeepsTheNewestTextInViewAndDropsTheOldest) {
    ExplorerPanel& panel = openExplorer();
    window->resize(800, 600);
    window->show();
    for (int i = 0; i < ExplorerPanel::kKeptCommands + ExplorerPanel::kDropBatch; ++i)
        panel.runCommand(i % 2 ? "w" : "e");
    panel.runCommand("help");
    flushEvents();
    QTextDocument* page = view()->document();
    // opening + walk + help: more outputs than kept, so the oldest were dropped in one batch
    EXPECT_EQ(page->blockCount(), ExplorerPanel::kKeptCommands + 1);
    EXPECT_EQ(page->rootFrame()->frameFormat().background().color(), QColor(Qt::black));
    EXPECT_TRUE(page->lastBlock().text().startsWith("The following commands are available:"));
    EXPECT_TRUE(page->toPlainText().contains("(l)ook <mob> - look at a mob"));
    QScrollBar* bar = view()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ExplorerPanelTest, OneCommandsOutputDoesNotBleedIntoTheNext) {
    openExplorer();
    session.model.rooms[0].sector = "6"; // water: its "(Water)" run is left open
    type("look");
    type("rooms");
    EXPECT_EQ(colourOf("(Water)"), QColor("#CCCCCC"));
    EXPECT_EQ(colourOf("3002 - Main Street"), QColor("#CCCCCC"));
    EXPECT_EQ(colourOf("The area contains"), QColor(Qt::white));
    // no blank line is added between one command's output and the next
    const QString text = view()->toPlainText();
    EXPECT_TRUE(text.contains("A fountain gurgles.\n\n\nThe area contains")) << text.toStdString();
}

} // namespace area::test

namespace area::test {

// Tools > Explorer is reached by its keys from wherever the focus is: a text field, the
// description, the vnum field, the list filter, the list, the Explorer's own input line.
TEST_F(ExplorerPanelTest, ItsKeysWorkWhateverHasTheFocus) {
    GTEST_SKIP()
        << "the room name field does not take the focus on the offscreen platform in this tree yet";
    openExplorer();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QKeySequence keys = action("actionExplorer")->shortcut();
    ASSERT_EQ(keys.count(), 1);
    const QKeyCombination combination = keys[0];
    for (const char* name :
         {"roomName", "roomDescription", "roomVnum", "recordFilter", "roomList", "explorerInput"}) {
        SCOPED_TRACE(name);
        if (std::string_view(name) != "explorerInput") {
            window->showPanel(PanelKind::Rooms);
            flushEvents();
        }
        auto* field = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClick(field, combination.key(), combination.keyboardModifiers());
        flushEvents();
        ASSERT_NE(window->currentPanel(), nullptr);
        EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Explorer);
    }
}

TEST_F(ExplorerPanelTest, EditWithTheRealRoomPanelSelectsTheRoom) {
    openExplorer();
    type("e");
    type("edit");
    ASSERT_NE(window->currentPanel(), nullptr);
    ASSERT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_EQ(session.model.currentRoom, 1); // 3002
    EXPECT_TRUE(session.roomJumpTarget.empty());
    // Tools > Explorer again: the walk starts over at the first room
    action("actionExplorer")->trigger();
    flushEvents();
    EXPECT_EQ(status(), "[Room: 3001]");
}

} // namespace area::test
