/*
 * Exercises the area check window from the main window: brokenArea and fixableArea change the
 * clean check fixture by plain text replacement, makeWindow opens the result, and the check action
 * builds the findings. Every helper finds the check window's controls through findChild by object
 * name, so each one needs openCheck or the check action to have run first. Most assertions go
 * through shownRules, which reads the rule column of the rows the table shows, so filters,
 * searches, hiding and refreshes all appear there. Fixes are checked against the document's undo
 * stack, and hidden findings against the settings kept for each file.
 */
#include "gui/check/CheckWindow.h"

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/check/HiddenFindings.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"
#include "gui/base/TextConvert.h"
#include "gui/check/FindingsTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

namespace area::test {

namespace {

// The clean area of the check's tests with: the second room without a name, the second
// mobile's reset with a limit of 0, and the sword outside the area's vnums.
std::string brokenArea() {
    // The fixture is read from the source tree. EXPECT_TRUE is used here, not ASSERT_TRUE, because
    // gtest's ASSERT macros can only return from functions that return void.
    QFile file(QStringLiteral(AREABUILDER_SOURCE_DIR "/tests/fixtures/check/clean.are"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::string text = file.readAll().toStdString();
    // Only the first occurrence of `from` is replaced. The ASSERT_NE leaves only the lambda, so
    // the replacements after a missing one still run.
    auto replace = [&](std::string_view from, std::string_view to) {
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("The Vault~", "~");
    replace("M 0 3001 1", "M 0 3001 0");
    // The sword moves from 3000 to 9000, and the next line moves its E reset with it, so the equip
    // reset still names the sword.
    replace("#3000\nsword~", "#9000\nsword~");
    replace("E 0 3000 0 16", "E 0 9000 0 16");
    return text;
}

// Each helper needs the check window to exist: child dereferences window->checkWindow() without
// checking it for null.
class CheckWindowTest : public ShellFixture {
  protected:
    // Builds the window on the broken area with the registered panels, then opens the check the
    // way F7 does. EXPECT rather than ASSERT is used because the method returns a reference.
    CheckWindow& openCheck() {
        makeWindow(registeredPanels(), writeFile(QStringLiteral("broken.are"), brokenArea()));
        action("actionCheckArea")->trigger();
        flushEvents();
        CheckWindow* check = window->checkWindow();
        EXPECT_NE(check, nullptr);
        EXPECT_TRUE(check->isVisible());
        return *check;
    }

    // Records a failure and returns null when no child has that object name. Callers that click
    // ASSERT on the result themselves.
    template <class W> W* child(const char* name) const {
        auto* w = window->checkWindow()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTableView* table() const { return child<QTableView>("findingsTable"); }

    // The shown rules, top to bottom.
    QStringList shownRules() const {
        QStringList rules;
        // The view's model holds only the rows that pass the current filters, so the result
        // follows the severity box, the search text and the show-hidden box.
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            rules << table()->model()->index(row, FindingsTableModel::RuleColumn).data().toString();
        return rules;
    }

    // Clicks the first row of `rule`, as a user picks a finding.
    void clickRule(const QString& rule) const {
        // indexOf gives -1 when the rule is not shown, and the ASSERT then stops the test before
        // it clicks.
        const int row = static_cast<int>(shownRules().indexOf(rule));
        ASSERT_GE(row, 0) << rule.toStdString();
        const QModelIndex index = table()->model()->index(row, FindingsTableModel::MessageColumn);
        // The row is scrolled into view first, so that its visualRect lies inside the viewport and
        // the click lands on the cell.
        table()->scrollTo(index);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          table()->visualRect(index).center());
        flushEvents();
    }

    void click(const char* button) const {
        auto* b = child<QPushButton>(button);
        ASSERT_NE(b, nullptr);
        // A click on a disabled button does nothing, so this check makes a disabled button fail
        // here rather than at a later, less clear assertion.
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        flushEvents();
    }

    QString summary() const { return child<QLabel>("summaryLabel")->text(); }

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
    // The three warnings come from three of the edits in brokenArea; the unnamed room and the
    // zero-limit reset each give one, and the sword moved to 9000 gives vnum-out-of-range.
    EXPECT_EQ(shownRules(), (QStringList{"vnum-out-of-range", "reset-limit-zero", "empty-name"}));
    EXPECT_EQ(child<QLabel>("summaryLabel")->text(), "0 errors, 3 warnings, 0 notes");
}

TEST_F(CheckWindowTest, DoubleClickingARoomFindingSelectsTheRoom) {
    openCheck();
    // The unnamed room is the second room, so the model index and the list row are both 1.
    doubleClickRule("empty-name");
    Panel* panel = window->currentPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind(), PanelKind::Rooms);
    EXPECT_EQ(session.model.currentRoom, 1);
    EXPECT_EQ(test::currentRow(panel->findChild<QListView*>("roomList")), 1);
}

TEST_F(CheckWindowTest, DoubleClickingAResetFindingSelectsItsMobile) {
    openCheck();
    // The edited reset belongs to the second mobile, so the panel opens on mobile 1.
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
    // All three findings are warnings, so "Errors" alone shows none of them.
    severity->setCurrentIndex(severity->findText("Errors"));
    EXPECT_TRUE(shownRules().isEmpty());
    severity->setCurrentIndex(severity->findText("Errors and warnings"));
    EXPECT_EQ(shownRules().size(), 3);
    // The upper-case "LIMIT" still finds reset-limit-zero, so the search ignores case here.
    child<QLineEdit>("searchEdit")->setText(QStringLiteral("LIMIT"));
    EXPECT_EQ(shownRules(), QStringList{"reset-limit-zero"});
}

TEST_F(CheckWindowTest, RefreshesOnDemandAndAfterASave) {
    openCheck();
    // Naming room 1 removes empty-name once the refresh button is pressed, leaving 3 - 1 = 2 rows.
    session.model.rooms[1].name = "The Vault";
    QTest::mouseClick(child<QPushButton>("refreshButton"), Qt::LeftButton);
    EXPECT_EQ(shownRules().size(), 2);

    // After the limit is raised, no refresh is pressed; the Save As itself refreshes the check,
    // leaving only the sword's finding.
    session.model.mobResets[1].limit = "1";
    interaction.saveNames.push_back(path(QStringLiteral("saved.are")));
    ASSERT_TRUE(window->saveAs(LineEnds::Dos));
    EXPECT_EQ(shownRules(), QStringList{"vnum-out-of-range"});
}

// What the reader kept unread when the file was opened is listed until another area comes.
TEST_F(CheckWindowTest, ListsWhatTheOpenKeptUnread) {
    interaction.standingChoice = 1; // other games' files are read as they are
    std::string text = brokenArea();
    // A #SOCIALS section is put in before #RESETS. The 8 is the length of "#RESETS\n", which is
    // written back after the inserted text.
    text.replace(text.find("#RESETS\n"), 8, "#SOCIALS\nbow~\n#0\n#RESETS\n");
    makeWindow(registeredPanels(), writeFile(QStringLiteral("foreign.are"), text));
    // The open reports the unread section once, as a warning.
    ASSERT_EQ(interaction.ofKind(RecordingInteraction::Kind::Warning).size(), 1u);
    action("actionCheckArea")->trigger();
    flushEvents();
    const QStringList rules = shownRules();
    const qsizetype row = rules.indexOf(QStringLiteral("unread-line"));
    ASSERT_GE(row, 0) << rules.join(' ').toStdString();
    EXPECT_EQ(table()
                  ->model()
                  ->index(static_cast<int>(row), FindingsTableModel::MessageColumn)
                  .data()
                  .toString(),
              "section the game cannot read in #SOCIALS at line 86");
    // unread-line is an error, so it sorts above the three warnings, and the summary gains "1
    // error".
    EXPECT_EQ(row, 0); // errors first
    EXPECT_EQ(child<QLabel>("summaryLabel")->text(), "1 error, 3 warnings, 0 notes");

    // Opening a new area drops the findings that came from the earlier open.
    action("actionNew")->trigger();
    flushEvents();
    EXPECT_FALSE(shownRules().contains(QStringLiteral("unread-line")));
}

// The broken area with two mobiles that lack ACT_IS_NPC and a door reset in a state the game
// has not (an error).
std::string fixableArea() {
    std::string text = brokenArea();
    auto replace = [&](std::string_view from, std::string_view to) {
        std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    // The same pattern is replaced twice: the first call changes the first match, so the second
    // call finds the next one, and two mobiles are changed.
    replace("1 0 0 S", "0 0 0 S");
    replace("1 0 0 S", "0 0 0 S");
    // The door reset's state goes from 1 to 7, and the fix test below expects 7 to be clamped to
    // 2.
    replace("D 0 3000 0 1", "D 0 3000 0 7");
    return text;
}

TEST_F(CheckWindowTest, ErrorsComeFirstAndTheCountsFollowTheSearch) {
    makeWindow(registeredPanels(), writeFile(QStringLiteral("fixable.are"), fixableArea()));
    action("actionCheckArea")->trigger();
    flushEvents();
    const QStringList rules = shownRules();
    ASSERT_FALSE(rules.isEmpty());
    EXPECT_EQ(rules.front(), "value-out-of-bounds") << rules.join(' ').toStdString();
    // Five warnings: the three from brokenArea plus two mobile-not-npc. The single error is the
    // door state, which is listed first.
    EXPECT_EQ(summary(), "1 error, 5 warnings, 0 notes");
    child<QLineEdit>("searchEdit")->setText(QStringLiteral("npc"));
    EXPECT_EQ(shownRules(), (QStringList{"mobile-not-npc", "mobile-not-npc"}));
    // The summary counts only the rows that pass the search, so "npc" leaves 2 warnings and 0
    // errors.
    EXPECT_EQ(summary(), "0 errors, 2 warnings, 0 notes");
}

TEST_F(CheckWindowTest, FixChangesTheModelAsOneStepThatUndoRestores) {
    makeWindow(registeredPanels(), writeFile(QStringLiteral("fixable.are"), fixableArea()));
    action("actionCheckArea")->trigger();
    flushEvents();
    // A copy of the whole model is taken, so the undo can be compared with everything, not only
    // the door reset.
    const AreaModel before = session.model;
    clickRule(QStringLiteral("value-out-of-bounds"));
    EXPECT_EQ(child<QPushButton>("fixButton")->toolTip(), "Clamp the value into its bounds");
    click("fixButton");
    EXPECT_EQ(session.model.doorResets[0].state, "2");
    EXPECT_FALSE(shownRules().contains(QStringLiteral("value-out-of-bounds")));
    EXPECT_EQ(window->document().undoStack()->undoText(), "Clamp the value into its bounds");
    // A count of one on the undo stack shows the fix went in as a single step.
    EXPECT_EQ(window->document().undoStack()->count(), 1);
    window->document().undo();
    EXPECT_EQ(session.model, before);
}

TEST_F(CheckWindowTest, FixAllOfThisRuleIsOneStep) {
    makeWindow(registeredPanels(), writeFile(QStringLiteral("fixable.are"), fixableArea()));
    action("actionCheckArea")->trigger();
    flushEvents();
    clickRule(QStringLiteral("mobile-not-npc"));
    // Fix all applies to every finding of the selected row's rule, not only to the selected row.
    click("fixAllButton");
    EXPECT_EQ(session.model.mobiles[0].actFlags, "1");
    EXPECT_EQ(session.model.mobiles[1].actFlags, "1");
    EXPECT_FALSE(shownRules().contains(QStringLiteral("mobile-not-npc")));
    // value-out-of-bounds stays, which shows that fix all touches only the selected rule.
    EXPECT_TRUE(shownRules().contains(QStringLiteral("value-out-of-bounds")));
    EXPECT_EQ(window->document().undoStack()->count(), 1);
    EXPECT_EQ(window->document().undoStack()->undoText(), "Set ACT_IS_NPC");
    window->document().undo();
    // Undoing the single step puts both mobiles' act flags back to "0".
    EXPECT_EQ(session.model.mobiles[0].actFlags, "0");
    EXPECT_EQ(session.model.mobiles[1].actFlags, "0");
}

// A finding without a fix offers none.
TEST_F(CheckWindowTest, OnlyFindingsWithAFixOfferIt) {
    openCheck();
    clickRule(QStringLiteral("empty-name"));
    EXPECT_FALSE(child<QPushButton>("fixButton")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("fixAllButton")->isEnabled());
    // Hiding works for every finding, whether or not it has a fix.
    EXPECT_TRUE(child<QPushButton>("hideButton")->isEnabled());
}

TEST_F(CheckWindowTest, HiddenFindingsStayHiddenForTheFileUntilShownAgain) {
    openCheck();
    clickRule(QStringLiteral("reset-limit-zero"));
    click("hideButton");
    EXPECT_EQ(shownRules(), (QStringList{"vnum-out-of-range", "empty-name"}));
    // The hidden count is added to the summary and left out of the warning count, so three
    // warnings become two.
    EXPECT_EQ(summary(), "0 errors, 2 warnings, 0 notes (1 hidden)");

    // Kept in the settings: a later check of the same file hides it as well.
    QTest::mouseClick(child<QPushButton>("refreshButton"), Qt::LeftButton);
    EXPECT_EQ(shownRules().size(), 2);

    QTest::mouseClick(child<QCheckBox>("showHiddenBox"), Qt::LeftButton);
    // Show hidden brings the hidden row back, and the hide button on it turns into Unhide.
    EXPECT_EQ(shownRules().size(), 3);
    clickRule(QStringLiteral("reset-limit-zero"));
    EXPECT_EQ(child<QPushButton>("hideButton")->text(), "Unhide");
    click("hideButton");
    QTest::mouseClick(child<QCheckBox>("showHiddenBox"), Qt::LeftButton);
    // After unhiding, the hidden suffix is gone and three rows show even with show hidden off
    // again.
    EXPECT_EQ(shownRules().size(), 3);
    EXPECT_EQ(summary(), "0 errors, 3 warnings, 0 notes");
}

// Save As takes the hidden findings along to the new file; the old file keeps its own.
TEST_F(CheckWindowTest, HiddenFindingsFollowSaveAs) {
    openCheck();
    const QString before = window->currentFile();
    clickRule(QStringLiteral("reset-limit-zero"));
    click("hideButton");
    // The check window is closed before the save, so the check later has to be opened again on the
    // new file.
    window->checkWindow()->close();
    flushEvents();

    const QString saved = path(QStringLiteral("saved as.are"));
    interaction.saveNames.push_back(saved);
    action("actionSaveDos")->trigger();
    flushEvents();
    ASSERT_EQ(window->currentFile(), saved);

    action("actionCheckArea")->trigger();
    flushEvents();
    ASSERT_TRUE(window->checkWindow()->isVisible());
    EXPECT_EQ(shownRules(), (QStringList{"vnum-out-of-range", "empty-name"}));
    EXPECT_EQ(summary(), "0 errors, 2 warnings, 0 notes (1 hidden)");
    // The hidden findings are kept in the settings under the file's path in bytes, and the old
    // file's entry still holds one.
    EXPECT_EQ(hiddenFindings(session.settings, toBytes(before)).size(), 1u);
}

} // namespace area::test
