// The Miscellaneous panel and its five dialogs, driven through their buttons.

#include "gui/editors/area/MiscellaneousPanel.h"

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/editing/MobileEditing.h"
#include "gui/base/Document.h"
#include "gui/editors/mobiles/MobilePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace area::test {
namespace {

// Opens the main window with the registered panels, optionally with a file loaded, then shows the
// Miscellaneous panel and keeps a pointer to it. The tests press its buttons and work the dialogs
// those buttons open.
class MiscellaneousPanelTest : public ShellFixture {
  protected:
    void openPanel(const QString& file = {}) {
        makeWindow(registeredPanels(), file);
        window->showPanel(PanelKind::Miscellaneous);
        flushEvents();
        panel = window->findChild<MiscellaneousPanel*>();
        ASSERT_NE(panel, nullptr);
    }

    // Clicks the panel's button and runs `act` on the dialog it opens.
    void inDialog(const char* button, std::function<void(QWidget*)> act) {
        // The handler is registered before the click because the click opens the modal dialog and
        // act has to run while it is up. Each act ends by pressing OK or Cancel.
        whenModalShows(std::move(act));
        QTest::mouseClick(panel->findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }

    template <class W> static W* in(QWidget* dialog, const char* name) {
        auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget* dialog, const char* name) {
        QTest::mouseClick(in<QPushButton>(dialog, name), Qt::LeftButton);
    }

    // The undo stack of this document records each dialog visit as a step.
    Document& document() const { return window->document(); }

    MiscellaneousPanel* panel = nullptr;
};

TEST_F(MiscellaneousPanelTest, AreaSectionPresetsLimitsAndMessages) {
    openPanel();
    session.model.header = {"1 50", "Valmyr", "A name longer than twenty-one letters"};
    inDialog("areaSectionButton", [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "AREA section");
        auto* name = in<QLineEdit>(dialog, "areaNameEdit");
        EXPECT_EQ(name->text(), "A name longer than twenty-one letters"); // shown whole
        auto* creator = in<QLineEdit>(dialog, "creatorEdit");
        creator->clear();
        // Typing past the limit drops the "12".
        QTest::keyClicks(creator, "Builder12"); // seven letters at most
        EXPECT_EQ(creator->text(), "Builder");
        // Hero fills the level range with "51  51"; Lord then replaces it, and the range is stored
        // as " LORD ".
        click(dialog, "heroAreaButton");
        EXPECT_EQ(in<QLineEdit>(dialog, "levelRangeEdit")->text(), "51  51");
        click(dialog, "lordAreaButton");
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.header.levelRange, " LORD ");
    EXPECT_EQ(session.model.header.creator, "Builder");
    EXPECT_EQ(session.model.header.name, "A name longer than twenty-one letters");
    // The accepted visit is a single undo step named after the dialog.
    EXPECT_EQ(document().undoStack()->undoText(), "AREA section");

    inDialog("areaSectionButton", [this](QWidget* dialog) {
        // The refused creator keeps the dialog open; the Legend press and Cancel then leave the
        // stored header as it was.
        in<QLineEdit>(dialog, "creatorEdit")->setText("Jo Bo");
        click(dialog, "okButton");
        EXPECT_EQ(interaction.lastMessage().caption, "AREA section");
        EXPECT_TRUE(dialog->isVisible()); // refused: the builder can mend it
        click(dialog, "legendAreaButton");
        click(dialog, "cancelButton");
    });
    EXPECT_EQ(session.model.header.creator, "Builder");
    EXPECT_EQ(session.model.header.levelRange, " LORD ");
}

TEST_F(MiscellaneousPanelTest, AreaDataKeepsTheFlagsItDoesNotShow) {
    openPanel();
    // The list shows 4 flags, with row 0 selected for flag 1. Selecting Arena in row 2 adds 4,
    // giving "1|4|16", so flag 16, which is not shown, survives.
    session.model.areaData.areaFlags = "1|16";
    inDialog("areaDataButton", [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Area Data");
        auto* flags = in<QListWidget>(dialog, "areaFlagList");
        EXPECT_EQ(flags->count(), 4);
        EXPECT_TRUE(flags->item(0)->isSelected());
        flags->item(2)->setSelected(true); // Arena
        in<QLineEdit>(dialog, "jailRoomEdit")->setText("3005");
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.areaData.areaFlags, "1|4|16");
    EXPECT_EQ(session.model.areaData.jailRoom, "3005");

    // With the password setting present the list grows to 6 rows, and row 4 shows flag 16
    // selected. Deselecting it drops 16, leaving "1|4".
    settings.store.setValue(kPasswordKey, "quellstone");
    inDialog("areaDataButton", [this](QWidget* dialog) {
        auto* flags = in<QListWidget>(dialog, "areaFlagList");
        ASSERT_EQ(flags->count(), 6);
        EXPECT_EQ(flags->item(4)->text(), "Elite hero area");
        EXPECT_TRUE(flags->item(4)->isSelected());
        flags->item(4)->setSelected(false);
        // A seeker command on its own is refused with the message; once it is cleared, OK goes
        // through.
        in<QLineEdit>(dialog, "seekerCommandEdit")->setText("4");
        click(dialog, "okButton");
        EXPECT_EQ(interaction.lastMessage().text,
                  "A seeker conditional needs a condition, a command and a mob");
        in<QLineEdit>(dialog, "seekerCommandEdit")->clear();
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.areaData.areaFlags, "1|4");
}

TEST_F(MiscellaneousPanelTest, HelpsRefuseATakenLevelAndSortOnClose) {
    openPanel();
    session.model.helps = {{"5", 5, "FIVE", "Five."}};
    inDialog("helpsButton", [this](QWidget* dialog) {
        auto* level = in<QLineEdit>(dialog, "helpLevelEdit");
        // The keywords field stays disabled until Add/edit puts a help on show.
        EXPECT_FALSE(in<QLineEdit>(dialog, "helpKeywordsEdit")->isEnabled());
        level->setText("5");
        click(dialog, "addButton");
        EXPECT_EQ(interaction.lastMessage().text, "Help for that level already exists");
        EXPECT_EQ(interaction.lastMessage().caption, "Help exits");
        level->setText("10");
        click(dialog, "addButton");
        EXPECT_EQ(level->text(), "");
        level->setText("2");
        click(dialog, "addEditButton");
        auto* keywords = in<QLineEdit>(dialog, "helpKeywordsEdit");
        EXPECT_TRUE(keywords->isEnabled());
        keywords->setText("'TWO WORDS'");
        in<QPlainTextEdit>(dialog, "helpTextEdit")->setPlainText("Two.");
        // Row 0 is still level 5 because the list is not sorted until the dialog closes.
        in<QListWidget>(dialog, "helpList")->setCurrentRow(0); // stores level 2's fields
        EXPECT_EQ(keywords->text(), "FIVE");
        click(dialog, "okButton");
    });
    // On close the helps are sorted by level: 2, 5, 10.
    ASSERT_EQ(session.model.helps.size(), 3u);
    EXPECT_EQ(session.model.helps[0].level, "2");
    EXPECT_EQ(session.model.helps[0].keywords, "'TWO WORDS'");
    EXPECT_EQ(session.model.helps[0].text, "Two.");
    EXPECT_EQ(session.model.helps[1].level, "5");
    EXPECT_EQ(session.model.helps[2].level, "10");

    // The whole visit is one step.
    document().undo();
    // Undo brings back the single level-5 help.
    ASSERT_EQ(session.model.helps.size(), 1u);
}

// "Add" (without edit) keeps the typing on the shown help, as "Add/edit" and a pick do.
TEST_F(MiscellaneousPanelTest, HelpsAddKeepsTheTypingOnShow) {
    openPanel();
    session.model.helps = {{"5", 5, "FIVE", "Five."}};
    inDialog("helpsButton", [](QWidget* dialog) {
        clickRow(in<QListWidget>(dialog, "helpList"), 0);
        in<QLineEdit>(dialog, "helpKeywordsEdit")->setText("FUNF");
        in<QPlainTextEdit>(dialog, "helpTextEdit")->setPlainText("Funf.");
        in<QLineEdit>(dialog, "helpLevelEdit")->setText("7");
        click(dialog, "addButton");
        // Cancel does not take back the add or the typing: the model keeps both, with the edited
        // level-5 help first and level 7 after it.
        EXPECT_EQ(in<QLineEdit>(dialog, "helpKeywordsEdit")->text(), "FUNF");
        click(dialog, "cancelButton");
    });
    ASSERT_EQ(session.model.helps.size(), 2u);
    EXPECT_EQ(session.model.helps[0].keywords, "FUNF");
    EXPECT_EQ(session.model.helps[0].text, "Funf.");
    EXPECT_EQ(session.model.helps[1].level, "7");
}

// Keywords starting with `$` end the helps section in the game: refused with a message, the
// entry stays on show and highlighted, and "OK" keeps the dialog open.
TEST_F(MiscellaneousPanelTest, HelpsRefuseKeywordsStartingWithDollar) {
    openPanel();
    session.model.helps = {{"1", 1, "ONE", "One."}, {"2", 2, "TWO", "Two."}};
    // Whether the dialog stayed open is recorded inside act, because the dialog has closed by the
    // time inDialog returns.
    bool stayedOpen = false;
    inDialog("helpsButton", [this, &stayedOpen](QWidget* dialog) {
        auto* list = in<QListWidget>(dialog, "helpList");
        auto* keywords = in<QLineEdit>(dialog, "helpKeywordsEdit");
        clickRow(list, 0);
        keywords->setText("$LAMP");
        // Moving to row 1 is refused: "$LAMP" stays in the field and row 0 keeps the only
        // highlight.
        clickRow(list, 1);
        EXPECT_EQ(interaction.lastMessage().caption, "Bad keywords");
        EXPECT_EQ(keywords->text(), "$LAMP");
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->row(list->selectedItems().front()), 0);
        interaction.clear();
        click(dialog, "okButton");
        EXPECT_EQ(interaction.lastMessage().caption, "Bad keywords");
        stayedOpen = dialog->isVisible();
        keywords->setText("LAMP");
        // Once the keywords are mended, OK stores LAMP on the first help only.
        click(dialog, "okButton");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(session.model.helps[0].keywords, "LAMP");
    EXPECT_EQ(session.model.helps[1].keywords, "TWO");
}

TEST_F(MiscellaneousPanelTest, ShopsTradeTheSelectedTypes) {
    openPanel();
    session.model.mobiles = {newMobile("3001"), newMobile("3002")};
    session.model.shops = {Shop{"3001", {"16", "", "", "", ""}, "120", "80", "", ""}};
    inDialog("shopsButton", [this](QWidget* dialog) {
        // With no mob chosen, Add/edit refuses.
        click(dialog, "addEditButton");
        EXPECT_EQ(interaction.lastMessage().text, "Please select a mob");
        auto* mob = in<QComboBox>(dialog, "mobCombo");
        ASSERT_EQ(mob->count(), 2);
        mob->setCurrentIndex(0);
        click(dialog, "addEditButton");
        EXPECT_EQ(interaction.lastMessage().text, "Shop already exists");
        EXPECT_EQ(interaction.lastMessage().caption, "Shop exits");
        mob->setCurrentIndex(1);
        click(dialog, "addEditButton");
        // A successful add clears the mob choice.
        EXPECT_EQ(mob->currentIndex(), -1);
        EXPECT_EQ(in<QLabel>(dialog, "tradedTypesNote")->text(),
                  "Note: Only first 5 types selected will be traded.");
        auto* types = in<QListWidget>(dialog, "tradedTypesList");
        // Rows 18 and 19 are stored as "20" and "22", so a row number is not the type value.
        types->item(18)->setSelected(true); // Money
        types->item(19)->setSelected(true); // Boat
        in<QLineEdit>(dialog, "openHourEdit")->setText("6");
        in<QListWidget>(dialog, "shopList")->setCurrentRow(0);
        // Switching to shop 3001 stores the new shop's form and shows no selection for type 16.
        EXPECT_EQ(types->selectedItems().size(), 0); // type 16 has no entry
        click(dialog, "okButton");
    });
    ASSERT_EQ(session.model.shops.size(), 2u);
    // The existing shop keeps type 16 and profit 120 even though the form cannot show 16.
    EXPECT_EQ(session.model.shops[0].buyTypes[0], "16");
    EXPECT_EQ(session.model.shops[0].profitBuy, "120");
    EXPECT_EQ(session.model.shops[1].keeperVnum, "3002");
    EXPECT_EQ(session.model.shops[1].buyTypes,
              (std::array<std::string, 5>{"20", "22", "", "", ""}));
    EXPECT_EQ(session.model.shops[1].openHour, "6");
}

TEST_F(MiscellaneousPanelTest, SpecialsAgreeWithTheMobilePanel) {
    openPanel();
    session.model.mobiles = {newMobile("3001"), newMobile("3002")};
    session.model.mobiles[1].shortDescription = "a janitor";
    inDialog("specialsButton", [this](QWidget* dialog) {
        // Remove stays disabled until a special is on show.
        EXPECT_FALSE(in<QPushButton>(dialog, "removeButton")->isEnabled());
        click(dialog, "addEditButton");
        EXPECT_EQ(interaction.lastMessage().text, "Please select a mob");
        EXPECT_EQ(interaction.lastMessage().caption, "No mob selected");
        in<QComboBox>(dialog, "mobCombo")->setCurrentIndex(1);
        EXPECT_EQ(in<QLabel>(dialog, "mobDescriptionLabel")->text(), "a janitor");
        click(dialog, "addEditButton");
        // The label shows the chosen mob's short description until the add, which clears it and
        // enables Remove.
        EXPECT_EQ(in<QLabel>(dialog, "mobDescriptionLabel")->text(), "");
        EXPECT_TRUE(in<QPushButton>(dialog, "removeButton")->isEnabled());
        // Picking row 24 while the new special is current gives it SPEC_JANITOR, as the check
        // after close shows; adding the same mob again is refused as a duplicate.
        in<QListWidget>(dialog, "procedureList")->setCurrentRow(24); // SPEC_JANITOR
        in<QComboBox>(dialog, "mobCombo")->setCurrentIndex(1);
        click(dialog, "addEditButton");
        EXPECT_EQ(interaction.lastMessage().text, "Special already exists");
        EXPECT_EQ(interaction.lastMessage().caption, "Special exists");
        click(dialog, "okButton");
    });
    ASSERT_EQ(session.model.specials.size(), 1u);
    EXPECT_EQ(session.model.specials[0].specName, "SPEC_JANITOR");

    // The mobile panel shows it, changes it, and the dialog shows the change.
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    auto* mobiles = window->findChild<MobilePanel*>();
    ASSERT_NE(mobiles, nullptr);
    // Row 1 is mobile 3002, the one the special belongs to.
    pickRow(mobiles->findChild<QListView*>("mobileList"), 1);
    auto* special = mobiles->findChild<QComboBox*>("specialCombo");
    EXPECT_EQ(special->currentText(), "SPEC_JANITOR");
    // The change made in the mobile panel reaches the specials, and the reopened dialog shows
    // SPEC_FIDO; Cancel leaves it in place.
    special->setCurrentText("SPEC_FIDO");
    window->showPanel(PanelKind::Miscellaneous);
    flushEvents();
    // The panel is looked up again after switching back.
    panel = window->findChild<MiscellaneousPanel*>();
    inDialog("specialsButton", [](QWidget* dialog) {
        in<QListWidget>(dialog, "specialList")->setCurrentRow(0);
        auto* procedures = in<QListWidget>(dialog, "procedureList");
        ASSERT_NE(procedures->currentItem(), nullptr);
        EXPECT_EQ(procedures->currentItem()->text(), "SPEC_FIDO");
        click(dialog, "cancelButton");
    });
    EXPECT_EQ(session.model.specials[0].specName, "SPEC_FIDO");
}

// "Remove" clears the mobile choice with its label: "Add" then adds nothing behind the
// builder's back.
TEST_F(MiscellaneousPanelTest, SpecialsRemoveClearsTheMobileChoiceAndLabel) {
    openPanel();
    session.model.mobiles = {newMobile("3001"), newMobile("3002")};
    session.model.mobiles[1].shortDescription = "a janitor";
    session.model.specials = {{"3002", "SPEC_JANITOR"}};
    inDialog("specialsButton", [this](QWidget* dialog) {
        auto* mob = in<QComboBox>(dialog, "mobCombo");
        mob->setFocus();
        // The first Down picks index 0 and the second picks index 1, mobile 3002.
        QTest::keyClick(mob, Qt::Key_Down);
        QTest::keyClick(mob, Qt::Key_Down);
        EXPECT_EQ(mob->currentText(), "3002");
        clickRow(in<QListWidget>(dialog, "specialList"), 0);
        // Remove clears both the combo and the label, so Add/edit refuses instead of adding 3002
        // again.
        click(dialog, "removeButton");
        EXPECT_EQ(in<QLabel>(dialog, "mobDescriptionLabel")->text(), "");
        EXPECT_EQ(mob->currentIndex(), -1);
        EXPECT_EQ(mob->currentText(), "");
        EXPECT_FALSE(in<QPushButton>(dialog, "removeButton")->isEnabled());
        click(dialog, "addEditButton");
        EXPECT_EQ(interaction.lastMessage().caption, "No mob selected");
        click(dialog, "okButton");
    });
    EXPECT_TRUE(session.model.specials.empty());
}

TEST_F(MiscellaneousPanelTest, OkWithoutEditsChangesNothing) {
    const QString file = writeFile("area.are", readFile(sampleArea()));
    openPanel(file);
    // What the file holds beyond the forms: a plain-number flag text, a help level twice in
    // an order the sort would change, a traded type without a list entry.
    session.model.areaData.areaFlags = "3";
    session.model.helps.push_back({"0", 0, "AGAIN", "Again."});
    // The snapshot and step count are taken before the visits. Each dialog's first row is made
    // current and OK is pressed, and neither the model nor the undo stack may change.
    const AreaModel before = session.model;
    const int steps = document().undoStack()->count();
    for (const char* button :
         {"areaSectionButton", "areaDataButton", "helpsButton", "shopsButton", "specialsButton"}) {
        SCOPED_TRACE(button);
        inDialog(button, [](QWidget* dialog) {
            // Lists a dialog does not have, or that are empty, are skipped.
            for (const char* list : {"helpList", "shopList", "specialList"})
                if (auto* l = dialog->findChild<QListWidget*>(list); l && l->count() > 0)
                    l->setCurrentRow(0);
            click(dialog, "okButton");
        });
    }
    EXPECT_EQ(document().undoStack()->count(), steps);
    EXPECT_TRUE(session.model == before);
}

// Two lines pasted into a field that stands on one line in the file become one line: the
// field shows a blank where the line end was, and so does the stored text.
TEST_F(MiscellaneousPanelTest, PastedLineEndsBecomeBlanksInOneLineFields) {
    openPanel();
    session.model.helps = {{"5", 5, "FIVE", "Five."}};
    inDialog("areaSectionButton", [](QWidget* dialog) {
        auto* name = in<QLineEdit>(dialog, "areaNameEdit");
        name->clear();
        name->insert("The\nTown"); // as a paste does
        // The line end becomes a single blank in the field.
        EXPECT_EQ(name->text(), "The Town");
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.header.name, "The Town");
    inDialog("areaDataButton", [](QWidget* dialog) {
        // All three seeker fields are filled so OK is not refused for a seeker missing its
        // condition, command or mob.
        for (const char* field : {"seekerConditionEdit", "seekerCommandEdit", "seekerMobEdit"})
            in<QLineEdit>(dialog, field)->setText("1");
        auto* text = in<QLineEdit>(dialog, "seekerTextEdit");
        text->insert("Seek\r\nme");
        // "\r\n" counts as one line end and gives one blank, not two.
        EXPECT_EQ(text->text(), "Seek me");
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.areaData.seekerText, "Seek me");
    inDialog("helpsButton", [](QWidget* dialog) {
        // Clicks row 0 through the viewport so the help is on show before its keywords are edited.
        QTest::mouseClick(in<QListWidget>(dialog, "helpList")->viewport(), Qt::LeftButton, {},
                          in<QListWidget>(dialog, "helpList")
                              ->visualItemRect(in<QListWidget>(dialog, "helpList")->item(0))
                              .center());
        auto* keywords = in<QLineEdit>(dialog, "helpKeywordsEdit");
        keywords->clear();
        keywords->insert("ONE\nTWO");
        EXPECT_EQ(keywords->text(), "ONE TWO");
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.helps[0].keywords, "ONE TWO");
}

} // namespace
} // namespace area::test
