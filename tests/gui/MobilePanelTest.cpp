/*
 * Drives the Mobiles panel of a shell window through its widgets, found by object name, and checks
 * both what the widgets show and what lands in session.model. Each test first calls openPanel,
 * which puts the mobiles into the model and then shows the panel, so the list is built from them;
 * it also sets the panel pointer that child, click, list and selectRows dereference, so those
 * helpers only work after it. Modal dialogs are answered by a callback passed to whenModalShows
 * before the button that opens them is clicked. The form's edits reach the model when another row
 * is picked or when storePendingEdits runs.
 */
#include "gui/editors/mobiles/MobilePanel.h"

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/editing/MobileEditing.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace area::test {

namespace {

// Fixture holding the panel found by openPanel; a test that shows the panel again has to look it
// up again, as LegendTeamOnlyInImmortalMode does.
class MobilePanelTest : public ShellFixture {
  protected:
    // A window on an area with the given mobiles, showing the Mobiles panel.
    MobilePanel& openPanel(std::initializer_list<const char*> vnums = {"3001", "3002"}) {
        // The window comes first so the mobiles pushed next go into the session it shows, and
        // showPanel comes after them so the list holds every one.
        makeWindow();
        for (const char* v : vnums)
            session.model.mobiles.push_back(newMobile(v));
        window->showPanel(PanelKind::Mobiles);
        flushEvents();
        panel = window->findChild<MobilePanel*>();
        // EXPECT_NE rather than ASSERT_NE, because gtest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    // Looks up a descendant of the panel by object name; a missing widget fails the test with its
    // name and yields null.
    template <class W> W* child(const char* name) const {
        auto* w = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* name) const {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }

    QListView* list() const { return child<QListView>("mobileList"); }

    // Clears first, so rows the form selected itself, such as act row 0 on a new mobile, don't
    // stay selected beside the given rows.
    void selectRows(const char* listName, std::initializer_list<int> rows) const {
        auto* l = child<QListWidget>(listName);
        l->clearSelection();
        for (int row : rows)
            l->item(row)->setSelected(true);
    }

    // Fills the modal dialog's line edit `field` and presses its OK button.
    static void typeAndOk(QWidget* dialog, const char* field, const QString& text) {
        // Static, so the whenModalShows lambdas can call it without capturing the fixture.
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
        // ASSERT_NE is allowed here because the function returns void; on failure it returns
        // before pressing OK.
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(text);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("okButton")),
                          Qt::LeftButton);
    }

    // Null until openPanel runs.
    MobilePanel* panel = nullptr;
};

} // namespace

TEST_F(MobilePanelTest, OpensWithEveryMobileListedAndNothingToEdit) {
    openPanel({"1000", "200"});
    EXPECT_EQ(rowCount(list()), 2);
    // Row 0 is "1000" although 200 is the smaller number, so the list is not in numeric order.
    EXPECT_EQ(rowKey(list(), 0), "1000");
    // -1 means no mobile is shown in the form.
    EXPECT_EQ(session.model.currentMobile, -1);
    EXPECT_FALSE(child<QLineEdit>("keywordsEdit")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("spawnButton")->isEnabled());
    // Disabled choices show nothing rather than a race or class nobody picked.
    for (const char* name : {"raceCombo", "classCombo", "sexCombo", "specialCombo"})
        EXPECT_EQ(child<QComboBox>(name)->currentText(), QString()) << name;
    // The fixed choice lists are filled even while the form is disabled.
    EXPECT_EQ(child<QListWidget>("actList")->count(), 20);
    EXPECT_EQ(child<QListWidget>("affectList")->count(), 30);
    EXPECT_EQ(child<QComboBox>("raceCombo")->count(), 60);
    EXPECT_EQ(child<QComboBox>("specialCombo")->count(), 49);
    EXPECT_EQ(child<QComboBox>("specialCombo")->itemText(0), "None");
    for (const char* choice : {"raceCombo", "classCombo", "sexCombo", "specialCombo"})
        EXPECT_TRUE(child<QComboBox>(choice)->currentText().isEmpty()) << choice; // disabled
    // Passes if the font asks for fixed pitch or if the font actually matched is fixed-pitch.
    EXPECT_TRUE(child<QLineEdit>("keywordsEdit")->font().fixedPitch() ||
                QFontInfo(child<QLineEdit>("keywordsEdit")->font()).fixedPitch());
}

TEST_F(MobilePanelTest, AddEditShowsTheNewMobileAndSelectionStoresTheForm) {
    // An empty area, so the added mobile is the only one.
    openPanel({});
    child<QLineEdit>("vnumEdit")->setText("3001");
    click("addEditButton");
    ASSERT_EQ(session.model.mobiles.size(), 1u);
    EXPECT_EQ(currentRow(list()), 0);
    EXPECT_EQ(session.model.currentMobile, 0);
    EXPECT_TRUE(child<QLineEdit>("keywordsEdit")->isEnabled());
    // A new mobile shows its race and class with a "(default)" suffix.
    EXPECT_EQ(child<QComboBox>("raceCombo")->currentText(), "Animal (default)");
    EXPECT_EQ(child<QComboBox>("classCombo")->currentText(), "Warrior (default)");
    EXPECT_EQ(child<QLineEdit>("levelEdit")->text(), "1");
    EXPECT_TRUE(child<QListWidget>("actList")->item(0)->isSelected());

    // The tilde typed here is missing from the stored keywords checked below.
    QTest::keyClicks(child<QLineEdit>("keywordsEdit"), "guard~ city");
    // Replaces the default selection of act row 0.
    selectRows("actList", {8, 12}); // ACT_TRAIN, ACT_IDENTIFY
    selectRows("affectList", {27}); // AFF_DEX
    child<QComboBox>("specialCombo")->setCurrentText("SPEC_GUARD");
    child<QComboBox>("sexCombo")->setCurrentIndex(2);

    // "Add" lists the new mobile but leaves the shown one; "Add/edit" moves to it.
    child<QLineEdit>("vnumEdit")->setText("3000");
    // 3000 sorts before 3001, so the shown mobile moves to row 1 and currentMobile follows it to
    // index 1.
    click("addButton");
    EXPECT_EQ(rowCount(list()), 2);
    EXPECT_EQ(rowKey(list(), 0), "3000");
    EXPECT_EQ(currentRow(list()), 1);
    EXPECT_EQ(session.model.currentMobile, 1);
    // Picking another row stores the form into the mobile it showed, now at index 1.
    pickRow(list(), 0);

    const Mobile& stored = session.model.mobiles[1];
    EXPECT_EQ(stored.vnum, "3001");
    EXPECT_EQ(stored.keywords, "guard city");
    // 33281 is 1 + 512 + 32768, the three flags in actFlags; the 1 is stored even though
    // selectRows cleared row 0.
    EXPECT_EQ(stored.actBits, 33281);
    EXPECT_EQ(stored.actFlags, "1|512|32768");
    // Affect row 27 gives 134217728, which is 1 << 27.
    EXPECT_EQ(stored.affectBits, 134217728);
    // sexCombo index 2 is stored as "2".
    EXPECT_EQ(stored.sex, "2");
    // Choosing a special adds an entry to model.specials keyed by the mobile's vnum, not a field
    // of the mobile.
    ASSERT_EQ(session.model.specials.size(), 1u);
    EXPECT_EQ(session.model.specials[0].mobVnum, "3001");
    EXPECT_EQ(session.model.specials[0].specName, "SPEC_GUARD");

    // Back on 3001 the form shows what was stored.
    pickRow(list(), 1);
    EXPECT_EQ(child<QLineEdit>("keywordsEdit")->text(), "guard city");
    EXPECT_EQ(child<QComboBox>("specialCombo")->currentText(), "SPEC_GUARD");
    EXPECT_TRUE(child<QListWidget>("actList")->item(12)->isSelected());
}

TEST_F(MobilePanelTest, RefusedAddsShowTheirMessages) {
    openPanel({"3001"});
    // The vnum field is still empty here.
    click("addButton");
    EXPECT_EQ(interaction.lastMessage().text, "Please enter a mob vnum");
    EXPECT_EQ(interaction.lastMessage().caption, "No Number");
    child<QLineEdit>("vnumEdit")->setText("3001");
    // 3001 is already in the area, so nothing is added.
    click("addEditButton");
    EXPECT_EQ(interaction.lastMessage().text, "Mob exists");
    EXPECT_EQ(interaction.lastMessage().caption, "Mob exists");
    EXPECT_EQ(session.model.mobiles.size(), 1u);
    EXPECT_EQ(rowCount(list()), 1);
    // As in the room panel, the existing mobile is the one to edit now.
    EXPECT_EQ(currentRow(list()), 0);
    EXPECT_EQ(session.model.currentMobile, 0);
    EXPECT_TRUE(child<QLineEdit>("keywordsEdit")->isEnabled());
}

TEST_F(MobilePanelTest, ReturnInTheVnumFieldAddsAndEdits) {
    openPanel({"3001"});
    auto* vnum = child<QLineEdit>("vnumEdit");
    // The field only accepts digits, so the letter and the space are dropped and "3005" remains.
    QTest::keyClicks(vnum, "3x0 05"); // only digits get in
    EXPECT_EQ(vnum->text(), "3005");
    // Return works like "Add/edit": it adds, selects the new mobile, enables the form and empties
    // the field.
    QTest::keyClick(vnum, Qt::Key_Return);
    ASSERT_EQ(rowCount(list()), 2);
    EXPECT_EQ(currentKey(list()), "3005");
    EXPECT_EQ(session.model.mobiles[1].vnum, "3005");
    EXPECT_TRUE(vnum->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("keywordsEdit")->isEnabled());
}

TEST_F(MobilePanelTest, ShellSwitchStoresTheShownMobile) {
    openPanel();
    pickRow(list(), 1);
    child<QPlainTextEdit>("descriptionEdit")->setPlainText("Line one.\nLine two.");
    child<QLineEdit>("alignmentEdit")->setText("-500");
    // storePendingEdits is the call the shell makes on switching, writing the shown form into the
    // model.
    window->storePendingEdits();
    // The line break typed as "\n" is stored as "\r\n".
    EXPECT_EQ(session.model.mobiles[1].description, "Line one.\r\nLine two.");
    EXPECT_EQ(session.model.mobiles[1].alignment, "-500");
}

TEST_F(MobilePanelTest, LegendTeamOnlyInImmortalMode) {
    // Starts with no mobiles, so openPanel's 3001 is the only one at index 0.
    session.model.mobiles.clear();
    openPanel({"3001"});
    // Set in the model directly; the form reads it only when row 0 is picked.
    session.model.mobiles[0].legendTeam = "2";
    // With no password stored the team choice is hidden.
    EXPECT_FALSE(child<QComboBox>("legendTeamCombo")->isVisibleTo(panel));
    pickRow(list(), 0);
    window->storePendingEdits();
    // Storing the form with the combo hidden keeps the team already in the model.
    EXPECT_EQ(session.model.mobiles[0].legendTeam, "2");

    // A password stored under kPasswordKey turns on immortal mode; the panel is shown again so it
    // is built with the combo visible.
    settings.store.setValue(kPasswordKey, "quellstone");
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    // The panel shown again may be a new object, so the pointer is looked up afresh.
    panel = window->findChild<MobilePanel*>();
    EXPECT_TRUE(child<QComboBox>("legendTeamCombo")->isVisibleTo(panel));
    pickRow(list(), 0);
    // Team "2" is shown as "Gold".
    EXPECT_EQ(child<QComboBox>("legendTeamCombo")->currentText(), "Gold");
    // Index 3 is stored as "3".
    child<QComboBox>("legendTeamCombo")->setCurrentIndex(3);
    window->storePendingEdits();
    EXPECT_EQ(session.model.mobiles[0].legendTeam, "3");
}

TEST_F(MobilePanelTest, CopyRefusesAnExistingVnumAndListsANewCopy) {
    openPanel({"3001", "3002"});
    pickRow(list(), 1);
    // Not stored yet; the copy below must pick it up.
    child<QLineEdit>("keywordsEdit")->setText("twin");

    // The copy dialog asks for the new vnum in its copyVnum field.
    whenModalShows([](QWidget* dialog) { typeAndOk(dialog, "copyVnum", "3001"); });
    click("copyButton");
    EXPECT_EQ(interaction.lastMessage().text, "Mob with that vnum already exits.");
    EXPECT_EQ(interaction.lastMessage().caption, "Mob copy failed!");
    EXPECT_EQ(session.model.mobiles.size(), 2u);

    // An empty vnum is refused with its own message.
    whenModalShows([](QWidget* dialog) { typeAndOk(dialog, "copyVnum", ""); });
    click("copyButton");
    EXPECT_EQ(interaction.lastMessage().text, "No vnum entered");

    // "10" sorts before 3001 and 3002, so the copy takes row 0.
    whenModalShows([](QWidget* dialog) { typeAndOk(dialog, "copyVnum", "10"); });
    click("copyButton");
    ASSERT_EQ(rowCount(list()), 3);
    EXPECT_EQ(rowKey(list(), 0), "10");
    // The shown form is stored before copying, so the copy carries the unsaved keywords.
    EXPECT_EQ(session.model.mobiles[0].keywords, "twin"); // edits before the copy go along
    // The panel still shows 3002.
    EXPECT_EQ(currentRow(list()), 2);
    EXPECT_EQ(session.model.currentMobile, 2);
    child<QLineEdit>("keywordsEdit")->setText("original");
    window->storePendingEdits();
    // Later edits go to 3002 only; the copy keeps its own keywords.
    EXPECT_EQ(session.model.mobiles[2].keywords, "original");
    EXPECT_EQ(session.model.mobiles[0].keywords, "twin");
}

TEST_F(MobilePanelTest, SpawnDialogStoresAndClears) {
    openPanel({"3001"});
    pickRow(list(), 0);

    whenModalShows([](QWidget* dialog) {
        // Genocide is stored below as condition index 3.
        dialog->findChild<QComboBox*>("spawnCondition")->setCurrentText("Genocide");
        auto* types = dialog->findChild<QListWidget*>("spawnTypes");
        types->item(2)->setSelected(true); // Load object
        types->item(4)->setSelected(true); // Mobile hunt killer
        // An empty spawn room is stored as "-1".
        typeAndOk(dialog, "spawnRoom", "");
    });
    click("spawnButton");
    const Mobile& m = session.model.mobiles[0];
    EXPECT_EQ(m.spawnConditionIndex, 3);
    EXPECT_EQ(m.spawnCondition, "3");
    // The type index is the sum of the selected types' bits: 2 + 8 = 10, stored as "2|8".
    EXPECT_EQ(m.spawnTypeIndex, 10);
    EXPECT_EQ(m.spawnType, "2|8");
    EXPECT_EQ(m.spawnVnum, "0");
    EXPECT_EQ(m.spawnRoom, "-1");

    // Reopened, the dialog shows the stored spawn; "Clear spawn" removes it.
    whenModalShows([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("spawnCondition")->currentText(), "Genocide");
        auto* types = dialog->findChild<QListWidget*>("spawnTypes");
        EXPECT_TRUE(types->item(2)->isSelected());
        // Only the stored types are selected when the dialog opens.
        EXPECT_FALSE(types->item(1)->isSelected());
        QTest::mouseClick(dialog->findChild<QPushButton*>("clearSpawnButton"), Qt::LeftButton);
    });
    click("spawnButton");
    // Clearing resets the condition index to -1 and empties the type string.
    EXPECT_EQ(m.spawnConditionIndex, -1);
    EXPECT_EQ(m.spawnType, "");
}

// The game shows the spawn message as one line and the file holds it up to its ~: a line
// end shown, typed or pasted becomes a blank, so the message is saved on one line.
TEST_F(MobilePanelTest, SpawnMessageStaysOnOneLine) {
    openPanel({"3001"});
    pickRow(list(), 0);
    // Set after picking the row; the dialog reads the model when it opens.
    session.model.mobiles[0].spawnMessage = "The ground\r\nshakes";

    whenModalShows([](QWidget* dialog) {
        auto* message = dialog->findChild<QLineEdit*>("spawnMessage");
        ASSERT_NE(message, nullptr);
        // The stored "\r\n" is shown as one blank.
        EXPECT_EQ(message->text(), "The ground shakes");
        dialog->findChild<QComboBox*>("spawnCondition")->setCurrentText("Genocide");
        // Moves the cursor to the end without selecting text, so insert appends.
        message->end(false);
        // The inserted "\n" becomes the blank after "!".
        message->insert("!\n");
        // A "\r\n" pair and a lone "\r" each become one blank when pasted.
        QApplication::clipboard()->setText("A wolf\r\nhowls.\rRun");
        message->paste();
        EXPECT_EQ(message->text(), "The ground shakes! A wolf howls. Run");
        // The cursor stays at the end after line breaks are replaced.
        EXPECT_EQ(message->cursorPosition(), message->text().size());
        QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    click("spawnButton");
    EXPECT_EQ(session.model.mobiles[0].spawnMessage, "The ground shakes! A wolf howls. Run");
}

TEST_F(MobilePanelTest, RemoveLeavesNothingSelectedAndKeepsSpecials) {
    openPanel({"3001", "3002"});
    // A special for 3001, so the combo shows it when that mobile is picked.
    session.model.specials.push_back(Special{"3001", "SPEC_FIDO"});
    pickRow(list(), 0);
    EXPECT_EQ(child<QComboBox>("specialCombo")->currentText(), "SPEC_FIDO");
    // Removing asks nothing: no message is shown.
    click("removeButton");
    EXPECT_TRUE(interaction.messages().empty());
    ASSERT_EQ(session.model.mobiles.size(), 1u);
    EXPECT_EQ(session.model.mobiles[0].vnum, "3002");
    EXPECT_EQ(rowCount(list()), 1);
    // After removal no row is selected and the form is disabled.
    EXPECT_EQ(currentRow(list()), -1);
    EXPECT_EQ(session.model.currentMobile, -1);
    EXPECT_FALSE(child<QLineEdit>("keywordsEdit")->isEnabled());
    // The special for the removed 3001 stays in model.specials.
    EXPECT_EQ(session.model.specials.size(), 1u);
    // With nothing shown, storing writes nothing into the remaining mobile.
    window->storePendingEdits();
    EXPECT_EQ(session.model.mobiles[0].keywords, "");
}

TEST_F(MobilePanelTest, FormatButtonsReflowTheFullDescription) {
    openPanel({"3001"});
    pickRow(list(), 0);
    auto* description = child<QPlainTextEdit>("descriptionEdit");
    // Three spaces after the full stop and a line break inside the sentence.
    description->setPlainText("A tall guard.   He\nwatches.");
    // Joins the lines and leaves two spaces after the full stop.
    click("format2Button");
    EXPECT_EQ(description->toPlainText(), "A tall guard.  He watches.");
    // The same text with one space after the full stop.
    click("format1Button");
    EXPECT_EQ(description->toPlainText(), "A tall guard. He watches.");
}

} // namespace area::test
