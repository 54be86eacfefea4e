// The resets panel and its "Mob and object resets" and "Object resets" dialogs, driven
// through their buttons on the sample area (mob resets 8100 to 8103; 8101 wears 8104 on the
// arms and carries 8100, 8102 carries 8105 reboot only).

#include "gui/editors/resets/ResetsPanel.h"

#include "../RealAreasFolder.h"
#include "GuiTestSupport.h"
#include "core/Settings.h"
#include "gui/base/Document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <filesystem>

namespace area::test {
namespace {

// Fixture that opens a window on an area file with the resets panel showing, plus helpers that act
// on a running dialog by finding its child widgets by object name.
class ResetsPanelTest : public ShellFixture {
  protected:
    // The events are flushed before the lookup so that the panel is created and shown before
    // findChild searches for it. A fatal assertion here ends only this helper.
    void openPanel(const QString& file = sampleArea()) {
        makeWindow(registeredPanels(), file);
        window->showPanel(PanelKind::Resets);
        flushEvents();
        panel = window->findChild<ResetsPanel*>();
        ASSERT_NE(panel, nullptr);
    }

    // Clicks the panel's "Mob and object resets (M/G/E)" and runs `act` on its dialog.
    void inMobResets(std::function<void(QWidget*)> act) {
        // The handler is armed before the click because the dialog is modal: the click returns
        // only after the dialog has been closed, so `act` must close it.
        whenModalShows(std::move(act));
        QTest::mouseClick(panel->findChild<QPushButton*>("mobResetsButton"), Qt::LeftButton);
    }

    // From the mob resets dialog: "Add/edit objects" of the selected entry.
    static void inObjects(QWidget* mobDialog, std::function<void(QWidget*)> act) {
        whenModalShows(std::move(act));
        click(mobDialog, "editObjectsButton");
    }

    // Finds a child widget by object name. When none is found it records a non-fatal failure that
    // names the widget and returns null, so the test goes on and reports any further mismatches.
    template <class W> static W* in(QWidget* dialog, const char* name) {
        auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget* dialog, const char* name) {
        QTest::mouseClick(in<QPushButton>(dialog, name), Qt::LeftButton);
    }
    // Collects every row's text in order, for example "8100  a grey seagull", with two spaces
    // between the vnum and the description.
    static QStringList lines(QWidget* dialog, const char* list) {
        QStringList out;
        auto* widget = in<QListWidget>(dialog, list);
        for (int row = 0; row < widget->count(); ++row)
            out << widget->item(row)->text();
        return out;
    }
    // Selecting a row is what stores the entry shown before it and loads the new one, so a test
    // often picks a row just to commit its typing.
    static void pick(QWidget* dialog, const char* list, int row) {
        in<QListWidget>(dialog, list)->setCurrentRow(row);
    }
    // Selects the item whose text matches exactly. If no item matches, findText gives -1 and the
    // helper stops with the text in the message.
    static void chooseText(QWidget* dialog, const char* combo, const QString& text) {
        auto* box = in<QComboBox>(dialog, combo);
        const int position = box->findText(text);
        ASSERT_GE(position, 0) << text.toStdString();
        box->setCurrentIndex(position);
    }
    // Only editable combos take typing. The tests find these in unsafe mode only. The field is
    // cleared and then typed key by key so that the dialog sees the same edits a user would make.
    static void type(QWidget* dialog, const char* combo, const QString& text) {
        auto* box = in<QComboBox>(dialog, combo);
        ASSERT_TRUE(box->isEditable());
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), text);
    }

    Document& document() const { return window->document(); }
    // The undo stack's size. Each dialog visit that changes the model adds exactly one step.
    int steps() const { return document().undoStack()->count(); }

    ResetsPanel* panel = nullptr;
};

// Checks the five buttons' labels with any '&' mnemonic marks stripped. It then opens the mob
// resets dialog with no entry selected, where the entry fields stay disabled until a row is
// picked.
TEST_F(ResetsPanelTest, FiveButtonsTheFirstOpeningMobResets) {
    openPanel();
    const std::pair<const char*, const char*> buttons[] = {
        {"mobResetsButton", "Mob and object resets (M/G/E)"},
        {"groundResetsButton", "Resets for objects loading on ground (O)"},
        {"containerResetsButton", "Resets for objects loading in containers (P)"},
        {"doorResetsButton", "Door resets (D)"},
        {"randomExitsButton", "Randomized exits (R)"},
    };
    for (const auto& [name, text] : buttons) {
        auto* button = panel->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text().remove('&'), text);
    }
    // Taken before the visit so that closing with OK and no edits can be shown to leave the undo
    // stack unchanged.
    const int before = steps();
    inMobResets([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Mob and object resets");
        EXPECT_EQ(lines(dialog, "mobResetList"),
                  (QStringList{"8100  a grey seagull", "8101  Maren the lighthouse keeper",
                               "8102  a drowned sailor", "8103  a thin smuggler"}));
        EXPECT_EQ(in<QComboBox>(dialog, "mobCombo")->count(), 4);
        for (const char* name :
             {"roomCombo", "limitEdit", "commentEdit", "removeButton", "editObjectsButton"})
            EXPECT_FALSE(in<QWidget>(dialog, name)->isEnabled()) << name;
        click(dialog, "okButton");
    });
    EXPECT_EQ(steps(), before); // a visit without edits is no step
}

// Each of the other four buttons opens its own titled dialog, and cancelling leaves no step. After
// that, one real edit (a randomized exit for room 8100) adds one named step that undo takes back.
TEST_F(ResetsPanelTest, EveryButtonOpensItsDialogAndAnEditIsOneStep) {
    openPanel();
    const std::pair<const char*, const char*> dialogs[] = {
        {"groundResetsButton", "Objects loading on ground"},
        {"containerResetsButton", "Objects loading in containers"},
        {"doorResetsButton", "Door resets"},
        {"randomExitsButton", "Randomized exits"},
    };
    const int before = steps();
    for (const auto& [button, title] : dialogs) {
        // Filled in by the handler while the modal dialog runs and compared after the click
        // returns.
        QString shown;
        whenModalShows([&shown](QWidget* dialog) {
            shown = dialog->windowTitle();
            click(dialog, "cancelButton");
        });
        QTest::mouseClick(panel->findChild<QPushButton*>(button), Qt::LeftButton);
        EXPECT_EQ(shown, title) << button;
    }
    EXPECT_EQ(steps(), before);

    // Counted before the edit so that both the addition (+1) and the undo (back to this count) can
    // be checked.
    const std::size_t randomExits = session.model.randomExitResets.size();
    whenModalShows([](QWidget* dialog) {
        chooseText(dialog, "roomCombo", "8100");
        click(dialog, "addButton");
        click(dialog, "okButton");
    });
    QTest::mouseClick(panel->findChild<QPushButton*>("randomExitsButton"), Qt::LeftButton);
    EXPECT_EQ(session.model.randomExitResets.size(), randomExits + 1);
    ASSERT_EQ(steps(), before + 1);
    EXPECT_EQ(document().undoStack()->undoText(), "Randomized exits");
    document().undoStack()->undo();
    EXPECT_EQ(session.model.randomExitResets.size(), randomExits);
}

// Adding needs a chosen mobile, and after each addition the choice and its label are cleared. The
// same vnum may be added twice, so the list grows from 4 to 5 to 6 entries. Edits to the selected
// entry are stored when another row is picked or when the dialog is closed with OK.
TEST_F(ResetsPanelTest, MobResetsAddEditAndStoreOnSwitchAndOk) {
    openPanel();
    inMobResets([](QWidget* dialog) {
        auto* mob = in<QComboBox>(dialog, "mobCombo");
        auto* mobLabel = in<QLabel>(dialog, "mobDescriptionLabel");
        click(dialog, "addButton"); // nothing chosen: nothing happens
        EXPECT_EQ(lines(dialog, "mobResetList").size(), 4);
        chooseText(dialog, "mobCombo", "8101");
        EXPECT_EQ(mobLabel->text(), "Maren the lighthouse keeper");
        click(dialog, "addButton");
        EXPECT_EQ(mob->currentIndex(), -1);
        EXPECT_EQ(mobLabel->text(), "");
        chooseText(dialog, "mobCombo", "8101");
        click(dialog, "addButton"); // the same mobile again: an entry of its own
        EXPECT_EQ(lines(dialog, "mobResetList").last(), "8101  Maren the lighthouse keeper");
        EXPECT_EQ(lines(dialog, "mobResetList").size(), 6);

        // Entry 4 is the first added 8101. Picking it enables the fields and shows the mobile's
        // description again.
        pick(dialog, "mobResetList", 4);
        EXPECT_TRUE(in<QWidget>(dialog, "roomCombo")->isEnabled());
        EXPECT_EQ(mobLabel->text(), "Maren the lighthouse keeper");
        chooseText(dialog, "roomCombo", "8102");
        EXPECT_EQ(in<QLabel>(dialog, "roomNameLabel")->text(), "The Lamp Keeper's Hall");
        in<QLineEdit>(dialog, "limitEdit")->setText("2");
        in<QLineEdit>(dialog, "commentEdit")->setText("the second keeper");
        pick(dialog, "mobResetList", 1); // stores entry 4
        // Entry 1 is the sample's own 8101 entry, which shows its stored limit "1" and room 8104.
        // This proves the fields were reloaded and not carried over from entry 4.
        EXPECT_EQ(in<QLineEdit>(dialog, "limitEdit")->text(), "1");
        EXPECT_EQ(in<QComboBox>(dialog, "roomCombo")->currentText(), "8104");

        pick(dialog, "mobResetList", 5);
        chooseText(dialog, "roomCombo", "8100");
        in<QLineEdit>(dialog, "limitEdit")->setText("3");
        click(dialog, "cancelButton"); // entry 5's typing is dropped, the additions stay
    });
    // After a cancel, the model holds the additions and the stored edits of entry 4. Entry 5 never
    // had a room stored, and no entry is left current.
    ASSERT_EQ(session.model.mobResets.size(), 6u);
    EXPECT_EQ(session.model.mobResets[4].roomVnum, "8102");
    EXPECT_EQ(session.model.mobResets[4].limit, "2");
    EXPECT_EQ(session.model.mobResets[4].comment, "the second keeper");
    EXPECT_EQ(session.model.mobResets[5].mobVnum, "8101");
    EXPECT_EQ(session.model.mobResets[5].roomVnum, "");
    EXPECT_EQ(session.model.currentMobReset, -1);
    EXPECT_EQ(document().undoStack()->undoText(), "Mob and object resets");

    // On the second visit, OK stores the shown entry directly without a switch to another row.
    inMobResets([](QWidget* dialog) {
        pick(dialog, "mobResetList", 5);
        chooseText(dialog, "roomCombo", "8100");
        in<QLineEdit>(dialog, "limitEdit")->setText("3");
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.mobResets[5].roomVnum, "8100");
    EXPECT_EQ(session.model.mobResets[5].limit, "3");
}

// Unsafe mode makes the room combo editable, so a non-numeric room can be typed. Every refusal
// shows a message and keeps both the selection and the typing, and a cancel afterwards leaves the
// model equal to its copy from before the visit.
TEST_F(ResetsPanelTest, ARefusedStoreKeepsTheEntryOnShowAndStoresNothing) {
    openPanel();
    // Set before the dialog opens, because the setting is read when the dialog opens.
    settings.store.setValue(kUnsafeKey, "on");
    const AreaModel before = session.model;
    inMobResets([this](QWidget* dialog) {
        pick(dialog, "mobResetList", 0);
        auto* limit = in<QLineEdit>(dialog, "limitEdit");
        limit->clear(); // a room needs a limit
        pick(dialog, "mobResetList", 1);
        EXPECT_EQ(interaction.lastMessage().text,
                  "Please enter the mob population limit as a number");
        EXPECT_EQ(interaction.lastMessage().caption, "Bad limit");
        EXPECT_EQ(in<QListWidget>(dialog, "mobResetList")->currentRow(), 0);
        EXPECT_EQ(limit->text(), ""); // the typing is still there to mend

        limit->setText("4");
        type(dialog, "roomCombo", "the cliff");
        click(dialog, "okButton");
        EXPECT_EQ(interaction.lastMessage().text, "Please enter the room as a vnum (a number)");
        EXPECT_EQ(interaction.lastMessage().caption, "Bad room");
        EXPECT_TRUE(dialog->isVisible());
        // Cleared so that the caption checked after the objects button comes from that click
        // alone.
        interaction.clear();
        // Refused too: the objects dialog must not open (and if it does, it is closed).
        QTimer::singleShot(2000, dialog, [dialog] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != dialog) {
                ADD_FAILURE() << "the objects dialog opened";
                modal->close();
            }
        });
        click(dialog, "editObjectsButton");
        EXPECT_EQ(interaction.lastMessage().caption, "Bad room");
        click(dialog, "cancelButton");
    });
    EXPECT_TRUE(session.model == before);
}

// Entry 0 is pointed at a mobile and a room the area lacks. In pick-only mode they are shown with
// "(missing)" and stored back unchanged. In unsafe mode the combos are editable and take typed
// vnums, which are checked only for being numbers.
TEST_F(ResetsPanelTest, PickOnlyKeepsMissingVnumsAndUnsafeModeTakesTypedOnes) {
    openPanel();
    session.model.mobResets[0].mobVnum = "7777";
    session.model.mobResets[0].roomVnum = "9999";
    // The copy includes the two missing vnums. The first visit must keep them exactly.
    const AreaModel before = session.model;
    inMobResets([](QWidget* dialog) {
        EXPECT_EQ(lines(dialog, "mobResetList").first(), "7777 (missing)");
        EXPECT_FALSE(in<QComboBox>(dialog, "roomCombo")->isEditable());
        pick(dialog, "mobResetList", 0);
        EXPECT_EQ(in<QLabel>(dialog, "mobDescriptionLabel")->text(), "(missing)");
        EXPECT_EQ(in<QComboBox>(dialog, "roomCombo")->currentText(), "9999 (missing)");
        EXPECT_EQ(in<QLabel>(dialog, "roomNameLabel")->text(), "(missing)");
        pick(dialog, "mobResetList", 1); // stores entry 0 as it stands
        inObjects(dialog, [](QWidget* objects) {
            EXPECT_FALSE(in<QComboBox>(objects, "objectCombo")->isEditable());
            click(objects, "okButton");
        });
        click(dialog, "okButton");
    });
    EXPECT_TRUE(session.model == before);

    settings.store.setValue(kUnsafeKey, "on"); // read again at the next opening
    inMobResets([this](QWidget* dialog) {
        pick(dialog, "mobResetList", 0);
        // In unsafe mode the missing room shows as its bare vnum, not with the "(missing)" suffix.
        EXPECT_EQ(in<QComboBox>(dialog, "roomCombo")->currentText(), "9999");
        type(dialog, "roomCombo", "12345");
        EXPECT_EQ(in<QLabel>(dialog, "roomNameLabel")->text(), "(missing)");
        pick(dialog, "mobResetList", 1);
        inObjects(dialog, [this](QWidget* objects) {
            type(objects, "objectCombo", "5555");
            click(objects, "addButton");
            EXPECT_EQ(lines(objects, "equipList").last(), "5555 (missing)");
            // "55x" is refused with a message, so entry 1 keeps three objects: its two own and
            // 5555 at index 2.
            type(objects, "objectCombo", "55x");
            click(objects, "addButton");
            EXPECT_EQ(interaction.lastMessage().text, "Please enter an object vnum (a number)");
            EXPECT_EQ(interaction.lastMessage().caption, "No Number");
            click(objects, "okButton");
        });
        click(dialog, "okButton");
    });
    EXPECT_EQ(session.model.mobResets[0].roomVnum, "12345");
    ASSERT_EQ(session.model.mobResets[1].equipment.size(), 3u);
    EXPECT_EQ(session.model.mobResets[1].equipment[2].objVnum, "5555");
}

// Covers the objects dialog of entry 1 (8101, which wears 8104 and carries 8100). With no row
// picked, the wear, reboot-only and remove controls stay disabled. Changes are stored on a row
// switch or with OK, and two object visits inside one mob visit still make a single undo step.
TEST_F(ResetsPanelTest, ObjectResetsWearPositionRebootOnlyAndRemove) {
    openPanel();
    const AreaModel before = session.model;
    const int stepsBefore = steps();
    inMobResets([](QWidget* dialog) {
        pick(dialog, "mobResetList", 1);
        inObjects(dialog, [](QWidget* objects) {
            EXPECT_EQ(objects->windowTitle(), "Object resets");
            EXPECT_EQ(lines(objects, "equipList"),
                      (QStringList{"8104  an oilskin coat", "8100  a brass lighthouse key"}));
            for (const char* name :
                 {"wearCombo", "rebootOnlyCheck", "rebootOnlyNote", "removeButton"})
                EXPECT_FALSE(in<QWidget>(objects, name)->isEnabled()) << name;
            EXPECT_EQ(in<QLabel>(objects, "rebootOnlyNote")->text(),
                      "(Wear position ignored if reboot only - item will load in inventory)");
            chooseText(objects, "objectCombo", "8105");
            EXPECT_EQ(in<QLabel>(objects, "objectDescriptionLabel")->text(),
                      "a shard of the great lens");
            click(objects, "addButton");
            EXPECT_EQ(in<QLabel>(objects, "objectDescriptionLabel")->text(), "");
            EXPECT_EQ(lines(objects, "equipList").size(), 3);

            // These two controls show the picked object's stored wear position and reboot-only
            // flag.
            auto* wear = in<QComboBox>(objects, "wearCombo");
            auto* reboot = in<QCheckBox>(objects, "rebootOnlyCheck");
            pick(objects, "equipList", 2);
            EXPECT_EQ(wear->currentText(), "None");
            wear->setCurrentIndex(wear->findText("Float"));
            pick(objects, "equipList", 0); // stores the shard worn afloat
            EXPECT_EQ(wear->currentText(), "Arms");
            EXPECT_FALSE(reboot->isChecked());
            reboot->setChecked(true);
            // Switching away and back proves that the checked box was stored and not just left
            // showing.
            pick(objects, "equipList", 1);
            pick(objects, "equipList", 0);
            EXPECT_TRUE(reboot->isChecked());
            click(objects, "okButton");
        });
        inObjects(dialog, [](QWidget* objects) {
            auto* reboot = in<QCheckBox>(objects, "rebootOnlyCheck");
            pick(objects, "equipList", 0);
            reboot->setChecked(false); // takes the stored 2 away
            pick(objects, "equipList", 1);
            // Removing the picked row clears the selection, so the wear and reboot-only controls
            // are disabled and reset.
            click(objects, "removeButton");
            EXPECT_EQ(lines(objects, "equipList"),
                      (QStringList{"8104  an oilskin coat", "8105  a shard of the great lens"}));
            EXPECT_FALSE(in<QWidget>(objects, "wearCombo")->isEnabled());
            EXPECT_FALSE(reboot->isChecked());
            pick(objects, "equipList", 1);
            in<QComboBox>(objects, "wearCombo")->setCurrentIndex(0);
            click(objects, "cancelButton"); // the typing goes, the removal stays
        });
        click(dialog, "okButton");
    });
    // wearLocation holds the stored codes and not the names the combo shows. The limit of 8104
    // ends up as "0" once reboot-only is unchecked.
    const auto& equipment = session.model.mobResets[1].equipment;
    ASSERT_EQ(equipment.size(), 2u);
    EXPECT_EQ(equipment[0].objVnum, "8104");
    EXPECT_EQ(equipment[0].limit, "0");
    EXPECT_EQ(equipment[0].wearLocation, "10");
    EXPECT_EQ(equipment[1].objVnum, "8105");
    EXPECT_EQ(equipment[1].wearLocation, "19");
    EXPECT_FALSE(equipment[1].given);

    // The whole visit, both object visits included, is one step.
    EXPECT_EQ(steps(), stepsBefore + 1);
    // One undo takes back the whole visit, including both object visits, and restores the model
    // exactly.
    document().undo();
    EXPECT_TRUE(session.model == before);
}

// Removing an entry also removes its objects. The selection is cleared and the fields are emptied
// and disabled, a cancel keeps the removal, and undo restores entry 1 with both of its objects.
TEST_F(ResetsPanelTest, RemovingAnEntryTakesItsObjects) {
    openPanel();
    inMobResets([](QWidget* dialog) {
        pick(dialog, "mobResetList", 1);
        click(dialog, "removeButton");
        QStringList vnums;
        for (const QString& line : lines(dialog, "mobResetList"))
            vnums << line.section(' ', 0, 0); // each line is the vnum and the short description
        EXPECT_EQ(vnums, (QStringList{"8100", "8102", "8103"}));
        EXPECT_EQ(in<QListWidget>(dialog, "mobResetList")->currentRow(), -1);
        EXPECT_FALSE(in<QWidget>(dialog, "limitEdit")->isEnabled());
        EXPECT_EQ(in<QLineEdit>(dialog, "limitEdit")->text(), "");
        click(dialog, "cancelButton");
    });
    ASSERT_EQ(session.model.mobResets.size(), 3u);
    for (const MobReset& reset : session.model.mobResets)
        EXPECT_NE(reset.mobVnum, "8101");
    document().undo();
    ASSERT_EQ(session.model.mobResets.size(), 4u);
    EXPECT_EQ(session.model.mobResets[1].equipment.size(), 2u);
}

// Every entry and every object shown and stored as the builder walks through them: the
// saved file must not change by a byte, in either mode.
TEST_F(ResetsPanelTest, WalkingTheDialogsWithoutEditsSavesTheSameBytes) {
    interaction.standingChoice = 1; // other games' files are read as they are
    std::vector<QString> files{sampleArea()};
    // An empty folder means no real areas are present, and only the sample file is checked.
    if (const auto folder = area::testing::realAreasFolder(); !folder.empty())
        files.push_back(QString::fromStdString((folder / "merc21" / "grove.are").string()));
    for (const QString& file : files) {
        for (const bool unsafe : {false, true}) {
            // Labels any failure with the file and the mode, since one test body runs up to four
            // passes.
            SCOPED_TRACE(file.toStdString() + (unsafe ? " unsafe" : " pick-only"));
            // An empty value turns unsafe mode off.
            settings.store.setValue(kUnsafeKey, unsafe ? "on" : "");
            openPanel(file);
            if (file == sampleArea()) {
                // What the forms cannot show as it stands: a listed room written another way,
                // a wear location without a name, a mobile and a room the area lacks.
                session.model.mobResets[0].roomVnum = "08108";
                // The objects dialog only lists objects, so its rows are picked only for entries
                // that have equipment.
                session.model.mobResets[1].equipment[0].wearLocation = "25";
                session.model.mobResets[2].mobVnum = "7777";
                session.model.mobResets[3].roomVnum = "9999";
            }
            // Both copies are saved with DOS line ends, so any difference in the compared bytes
            // comes from the walk and not from how the file is written.
            interaction.saveNames = {path("before.are")};
            ASSERT_TRUE(window->saveAs(LineEnds::Dos));
            const int stepsBefore = steps();
            inMobResets([this](QWidget* dialog) {
                // Counted once before the loop, because walking the entries must not add or remove
                // any.
                const int entries = static_cast<int>(session.model.mobResets.size());
                for (int entry = 0; entry < entries; ++entry) {
                    pick(dialog, "mobResetList", entry);
                    // The objects dialog is opened only for entries that have objects to walk
                    // through.
                    if (session.model.mobResets[static_cast<std::size_t>(entry)].equipment.empty())
                        continue;
                    inObjects(dialog, [](QWidget* objects) {
                        // The row count is read again on each pass, so a row added or lost during
                        // the walk would show up in the comparison.
                        for (int row = 0; row < in<QListWidget>(objects, "equipList")->count();
                             ++row)
                            pick(objects, "equipList", row);
                        click(objects, "okButton");
                    });
                }
                click(dialog, "okButton");
            });
            // A walk that changes nothing adds no undo step, in either mode.
            EXPECT_EQ(steps(), stepsBefore);
            interaction.saveNames = {path("after.are")};
            ASSERT_TRUE(window->saveAs(LineEnds::Dos));
            EXPECT_EQ(readFile(path("after.are")), readFile(path("before.are")));
            // No refusal or warning may appear while unchanged values are stored back, including
            // the missing vnums and the unnamed wear location.
            EXPECT_TRUE(interaction.messages().empty());
        }
    }
}

} // namespace
} // namespace area::test
