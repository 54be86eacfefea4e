#include "gui/check/CheckWindow.h"

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "gui/base/Panel.h"
#include "gui/check/FindingsTableModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace area::test {

namespace {

// The clean area of the check's tests with: the second room without a name, the second
// mobile's reset with a limit of 0, and the sword outside the area's vnums.
std::string brokenArea() {
    QFile file(QStringLiteral(AREABUILDER_SOURCE_DIR "/tests/fixtures/check/clean.are"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string text = file.readAll().toStdString();
    auto replace = [&](std::string_view from, std::string_view to) {
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("The Vault~", "~");
    replace("M 0 3001 1", "M 0 3001 0");
    replace("#3000\nsword~", "#9000\nsword~");
    replace("E 0 3000 0 16", "E 0 9000 0 16");
    return text;
}

class CheckWindowTest : public ShellFixture {
  protected:
    CheckWindow& openCheck() {
        makeWindow(registeredPanels(), writeFile(QStringLiteral("broken.are"), brokenArea()));
        action("actionCheckArea")->trigger();
        flushEvents();
        CheckWindow* check = window->checkWindow();
        EXPECT_NE(check, nullptr);
        EXPECT_TRUE(check->isVisible());
        return *check;
    }

    template <class W> W* child(const char* name) const {
        auto* w = window->checkWindow()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTableView* table() const { return child<QTableView>("findingsTable"); }

    // The shown rules, top to bottom.
    QStringList shownRules() const {
        QStringList rules;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            rules << table()->model()->index(row, FindingsTableModel::RuleColumn).data().toString();
        return rules;
    }

    void doubleClickRule(const QString& rule) const {
        const int row = static_cast<int>(shownRules().indexOf(rule));
        ASSERT_GE(row, 0) << rule.toStdString();
        const QModelIndex index = table()->model()->index(row, FindingsTableModel::MessageColumn);
        table()->scrollTo(index);
        const QPoint at = table()->visualRect(index).center();
        // A real double-click: the first click's press picks the row the second one opens.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        flushEvents();
    }
};

} // namespace

TEST_F(CheckWindowTest, F7OpensTheFindingsOfTheArea) {
    openCheck();
    EXPECT_EQ(action("actionCheckArea")->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_EQ(window->checkWindow()->windowTitle(), "Check area");
    EXPECT_EQ(shownRules(), (QStringList{"vnum-out-of-range", "reset-limit-zero", "empty-name"}));
    EXPECT_EQ(child<QLabel>("summaryLabel")->text(), "0 errors, 3 warnings, 0 notes");
}

TEST_F(CheckWindowTest, DoubleClickingARoomFindingSelectsTheRoom) {
    openCheck();
    doubleClickRule("empty-name");
    Panel* panel = window->currentPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind(), PanelKind::Rooms);
    EXPECT_EQ(session.model.currentRoom, 1);
    EXPECT_EQ(test::currentRow(panel->findChild<QListView*>("roomList")), 1);
}

TEST_F(CheckWindowTest, DoubleClickingAResetFindingSelectsItsMobile) {
    openCheck();
    doubleClickRule("reset-limit-zero");
    Panel* panel = window->currentPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind(), PanelKind::Mobiles);
    EXPECT_EQ(session.model.currentMobile, 1);
    EXPECT_EQ(test::currentRow(panel->findChild<QListView*>("mobileList")), 1);
}

TEST_F(CheckWindowTest, AnObjectFindingOpensTheObjectPanel) {
    openCheck();
    doubleClickRule("vnum-out-of-range");
    ASSERT_NE(window->currentPanel(), nullptr);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Objects);
}

TEST_F(CheckWindowTest, FiltersBySeverityAndSearchText) {
    openCheck();
    auto* severity = child<QComboBox>("severityFilter");
    severity->setCurrentIndex(severity->findText("Errors"));
    EXPECT_TRUE(shownRules().isEmpty());
    severity->setCurrentIndex(severity->findText("Errors and warnings"));
    EXPECT_EQ(shownRules().size(), 3);
    child<QLineEdit>("searchEdit")->setText(QStringLiteral("LIMIT"));
    EXPECT_EQ(shownRules(), QStringList{"reset-limit-zero"});
}

TEST_F(CheckWindowTest, RefreshesOnDemandAndAfterASave) {
    openCheck();
    session.model.rooms[1].name = "The Vault";
    QTest::mouseClick(child<QPushButton>("refreshButton"), Qt::LeftButton);
    EXPECT_EQ(shownRules().size(), 2);

    session.model.mobResets[1].limit = "1";
    interaction.saveNames.push_back(path(QStringLiteral("saved.are")));
    ASSERT_TRUE(window->saveAs(LineEnds::Dos));
    EXPECT_EQ(shownRules(), QStringList{"vnum-out-of-range"});
}

// What the reader kept unread when the file was opened is listed until another area comes.
TEST_F(CheckWindowTest, ListsWhatTheOpenKeptUnread) {
    std::string text = brokenArea();
    text.replace(text.find("#RESETS\n"), 8, "#SOCIALS\nbow~\n#0\n#RESETS\n");
    makeWindow(registeredPanels(), writeFile(QStringLiteral("foreign.are"), text));
    ASSERT_EQ(interaction.ofKind(RecordingInteraction::Kind::Warning).size(), 1u);
    action("actionCheckArea")->trigger();
    flushEvents();
    const QStringList rules = shownRules();
    const qsizetype row = rules.indexOf(QStringLiteral("kept-unread"));
    ASSERT_GE(row, 0) << rules.join(' ').toStdString();
    EXPECT_EQ(table()
                  ->model()
                  ->index(static_cast<int>(row), FindingsTableModel::MessageColumn)
                  .data()
                  .toString(),
              "section kept unread in #SOCIALS");
    EXPECT_EQ(child<QLabel>("summaryLabel")->text(), "0 errors, 4 warnings, 0 notes");

    action("actionNew")->trigger();
    flushEvents();
    EXPECT_FALSE(shownRules().contains(QStringLiteral("kept-unread")));
}

} // namespace area::test
