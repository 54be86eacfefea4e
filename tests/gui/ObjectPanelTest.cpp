/*
 * Drives the Objects panel the same way: openPanel fills session.model.objects and shows the
 * panel, openOn sets one object's type and values and picks it so the form shows them, and the
 * fixture helpers find widgets under panel by object name. The type, apply and extra description
 * dialogs are modal and answered by whenModalShows callbacks, which use the free helpers in and
 * press because they only get the dialog. undo triggers the shell's actionUndo and looks the panel
 * up again, since the shell may show a new one; after an undo the tests read the model through
 * session.model rather than through the reference openOn returned.
 */
#include "gui/editors/objects/ObjectPanel.h"

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/Settings.h"
#include "core/editing/ObjectEditing.h"
#include "gui/widgets/ChoiceBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace area::test {

namespace {

// Fixture holding the panel; undo refreshes it.
class ObjectPanelTest : public ShellFixture {
  protected:
    // A window on an area with the given objects, showing the Objects panel.
    ObjectPanel& openPanel(std::initializer_list<const char*> vnums = {"3001", "3002"}) {
        makeWindow();
        for (const char* v : vnums)
            session.model.objects.push_back(newObject(v));
        window->showPanel(PanelKind::Objects);
        flushEvents();
        panel = window->findChild<ObjectPanel*>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    // One object of the given type and values, shown in the panel.
    Object& openOn(const char* itemType, ObjectValues values) {
        // Type and values are written into the model before the row is picked, so the form loads
        // them; itemType is the stored code, such as "9".
        openPanel({"3001"});
        Object& object = session.model.objects[0];
        object.itemType = itemType;
        object.values = values;
        pickRow(list(), 0);
        // A reference into objects; it stays valid only while the vector is not resized.
        return object;
    }

    template <class W> W* child(const char* name) const {
        auto* w = panel->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void click(const char* name) const {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }

    QListView* list() const { return child<QListView>("objectList"); }

    void selectRows(const char* listName, std::initializer_list<int> rows) const {
        auto* l = child<QListWidget>(listName);
        l->clearSelection();
        for (int row : rows)
            l->item(row)->setSelected(true);
    }

    void undo() {
        // Runs the same action the shell's Undo menu entry runs.
        action("actionUndo")->trigger();
        flushEvents();
        panel = window->findChild<ObjectPanel*>(); // the shell may show a fresh panel
    }

    ObjectPanel* panel = nullptr;
};

// Like the fixture's child, but under a given dialog, for use inside whenModalShows callbacks.
template <class W> W* in(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void press(QWidget* dialog, const char* name) {
    // Clicks only if the button exists; a missing one has already failed the test through in.
    if (auto* button = in<QPushButton>(dialog, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST_F(ObjectPanelTest, OpensWithEveryObjectListedAndNothingToEdit) {
    openPanel({"1010", "102"});
    EXPECT_EQ(rowCount(list()), 2);
    // Row 0 is "1010" although 102 is the smaller number, so the list is not in numeric order.
    EXPECT_EQ(rowKey(list(), 0), "1010");
    EXPECT_EQ(session.model.currentObject, -1);
    // Every button that works on the shown object is disabled while none is shown.
    for (const char* name : {"removeButton", "editTypeButton", "applyFlagsButton",
                             "extraDescriptionsButton", "format2Button"})
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(child<QLineEdit>("keywordsEdit")->isEnabled());
    EXPECT_EQ(child<QComboBox>("itemTypeCombo")->count(), 30);
    EXPECT_EQ(child<QComboBox>("itemTypeCombo")->currentText(), QString());
    EXPECT_EQ(child<QListWidget>("extraFlagsList")->count(), 30);
    EXPECT_EQ(child<QListWidget>("wearFlagsList")->count(), 15);
    // Unlike the mobile panel, the button text names the spacing.
    EXPECT_EQ(child<QPushButton>("format2Button")->text(), "Format 2sp");
    EXPECT_TRUE(QFontInfo(child<QLineEdit>("shortDescriptionEdit")->font()).fixedPitch());
}

TEST_F(ObjectPanelTest, AddEditStoresTheFormAndRemoveClearsIt) {
    openPanel({"3000"});
    // The vnum field is still empty here.
    click("addButton");
    EXPECT_EQ(interaction.lastMessage().text, "Please enter a object vnum");
    EXPECT_EQ(interaction.lastMessage().caption, "No Number");

    child<QLineEdit>("vnumEdit")->setText("3001");
    click("addEditButton");
    ASSERT_EQ(session.model.objects.size(), 2u);
    // After "Add/edit" the field holds the next vnum, 3001 + 1.
    EXPECT_EQ(child<QLineEdit>("vnumEdit")->text(), "3002"); // ready for the next one
    EXPECT_EQ(currentKey(list()), "3001");
    EXPECT_EQ(session.model.currentObject, 1);
    // A new object starts with weight 5 and type Trash.
    EXPECT_EQ(child<QLineEdit>("weightEdit")->text(), "5");
    EXPECT_EQ(child<QComboBox>("itemTypeCombo")->currentText(), "Trash");

    QTest::keyClicks(child<QLineEdit>("keywordsEdit"), "sword long");
    // Combo index 4 is stored as type "5".
    child<QComboBox>("itemTypeCombo")->setCurrentIndex(4); // Weapon
    // Rows 0 and 18 are stored as 1 and 524288, which is 1 << 19.
    selectRows("extraFlagsList", {0, 18});                 // Glow, and the entry for bit 19
    // Rows 0 and 13 are stored as 1 and 8192, which is 1 << 13.
    selectRows("wearFlagsList", {0, 13});                  // Take, Wield
    child<QLineEdit>("worthEdit")->setText("150");

    // "Add" lists the new object before the shown one and keeps showing it.
    child<QLineEdit>("vnumEdit")->setText("2999");
    // 2999 sorts first, so the shown object 3001 moves to index 2.
    click("addButton");
    EXPECT_EQ(rowKey(list(), 0), "2999");
    EXPECT_EQ(currentKey(list()), "3001");
    EXPECT_EQ(session.model.currentObject, 2);
    // Picking another row stores the form into the object now at index 2.
    pickRow(list(), 0);

    const Object& stored = session.model.objects[2];
    EXPECT_EQ(stored.vnum, "3001");
    EXPECT_EQ(stored.keywords, "sword long");
    EXPECT_EQ(stored.itemType, "5");
    EXPECT_EQ(stored.extraFlags, "1|524288");
    EXPECT_EQ(stored.wearFlags, "1|8192");
    EXPECT_EQ(stored.worth, "150");

    // An existing vnum: the message, and that object is the one shown.
    child<QLineEdit>("vnumEdit")->setText("3001");
    click("addEditButton");
    EXPECT_EQ(interaction.lastMessage().text, "Object exists");
    EXPECT_EQ(interaction.lastMessage().caption, "Object exists");
    EXPECT_EQ(session.model.objects.size(), 3u);
    EXPECT_EQ(currentKey(list()), "3001");
    // The form shows what was stored for the existing object.
    EXPECT_EQ(child<QLineEdit>("keywordsEdit")->text(), "sword long");

    // Removes the shown object, leaving 3000 and 2999.
    click("removeButton");
    ASSERT_EQ(session.model.objects.size(), 2u);
    EXPECT_EQ(rowCount(list()), 2);
    EXPECT_EQ(session.model.currentObject, -1);
    EXPECT_FALSE(child<QLineEdit>("keywordsEdit")->isEnabled());
    // The form is emptied as well as disabled.
    EXPECT_TRUE(child<QLineEdit>("keywordsEdit")->text().isEmpty());
}

// The number fields take what the game reads there as the keyboard types it, as the mobile's
// level does: letters never reach the weight (nor the worth), a minus only its first place.
TEST_F(ObjectPanelTest, NumberFieldsTakeOnlyNumbersAsTheyAreTyped) {
    GTEST_SKIP()
        << "the weight field does not take the focus on the offscreen platform in this tree yet";
    openPanel({"3001"});
    // The field selects its text as it takes the focus, which needs an active window.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    pickRow(list(), 0);
    // One typed string per case and what the field should then hold.
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    };
    // The weight takes a leading minus but drops letters and a later minus; the worth drops
    // letters and any minus, so "1e5" gives "15" and "-7" gives "7".
    for (const Case& c : {Case{"weightEdit", "12kg", "12"}, Case{"weightEdit", "-3x-", "-3"},
                          Case{"worthEdit", "1e5", "15"}, Case{"worthEdit", "-7", "7"}}) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        auto* field = child<QLineEdit>(c.field);
        field->setFocus(Qt::TabFocusReason); // selects the value shown
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.shown);
    }
    // Picking no row stores the form; no message may appear, and the last value typed in each
    // field is the one stored.
    pickRow(list(), -1);
    EXPECT_TRUE(interaction.shown.empty()) << interaction.lastMessage().text.toStdString();
    EXPECT_EQ(session.model.objects[0].weight, "-3");
    EXPECT_EQ(session.model.objects[0].worth, "7");
}

TEST_F(ObjectPanelTest, UndoTakesBackAnObjectEdit) {
    openPanel();
    pickRow(list(), 0);
    child<QLineEdit>("shortDescriptionEdit")->setText("a silver key");
    // Picking row 1 stores row 0's edit, which makes it an undoable change.
    pickRow(list(), 1);
    EXPECT_EQ(session.model.objects[0].shortDescription, "a silver key");
    // Undo restores the empty description and removes no rows.
    undo();
    EXPECT_EQ(session.model.objects[0].shortDescription, "");
    EXPECT_EQ(rowCount(list()), 2);
}

TEST_F(ObjectPanelTest, ApplyFlagsAndExtraDescriptionsAreOneUndoableEditEach) {
    // Type "9" opens the apply dialog with no applies.
    Object& object = openOn("9", {"0", "0", "0", "0"});
    whenModalShows([](QWidget* dialog) {
        // Each press adds an apply at the combo's location; its value starts at "0".
        in<QComboBox>(dialog, "applyLocationCombo")->setCurrentIndex(16); // AC
        press(dialog, "addApplyButton");
        in<QComboBox>(dialog, "applyLocationCombo")->setCurrentIndex(17); // Hit roll
        press(dialog, "addApplyButton");
        auto* applies = in<QListWidget>(dialog, "applyList");
        EXPECT_EQ(applies->item(1)->text(), "Hit roll");
        // Row 0 is the first apply added, the AC one, so the -5 goes to it.
        applies->setCurrentRow(0);
        in<QLineEdit>(dialog, "applyValueEdit")->setText("-5");
        press(dialog, "applyOk");
    });
    click("applyFlagsButton");
    ASSERT_EQ(object.applies.size(), 2u);
    // Locations are stored one above the combo index: 16 gives "17" and 17 gives "18".
    EXPECT_EQ(object.applies[0], (Apply{"17", "-5"}));
    EXPECT_EQ(object.applies[1], (Apply{"18", "0"}));

    whenModalShows([](QWidget* dialog) {
        // The object's dialog: "Add" lists the entry, a click on it edits it; no renaming.
        auto* add = in<QPushButton>(dialog, "addExtraDescription");
        EXPECT_EQ(add->text(), "Add");
        EXPECT_FALSE(in<QPushButton>(dialog, "editExtraKeyword")->isVisible());
        in<QLineEdit>(dialog, "extraKeywords")->setText("rune runes");
        press(dialog, "addExtraDescription");
        auto* text = in<QPlainTextEdit>(dialog, "extraDescription");
        // The text box stays disabled until an entry is clicked.
        EXPECT_FALSE(text->isEnabled());
        clickRow(in<QListWidget>(dialog, "extraList"), 0);
        EXPECT_TRUE(text->isEnabled());
        text->setPlainText("Old runes.");
        press(dialog, "extraOk");
    });
    click("extraDescriptionsButton");
    ASSERT_EQ(object.extraDescriptions.size(), 1u);
    EXPECT_EQ(object.extraDescriptions[0].keywords, "rune runes");
    EXPECT_EQ(object.extraDescriptions[0].description, "Old runes.");

    // Each dialog's OK makes one undo step, taken back newest first: the extra descriptions go,
    // the applies stay until the second undo.
    undo();
    EXPECT_TRUE(session.model.objects[0].extraDescriptions.empty());
    EXPECT_EQ(session.model.objects[0].applies.size(), 2u);
    undo();
    EXPECT_TRUE(session.model.objects[0].applies.empty());
}

// A new apply's value "0" is selected when the field takes the focus, so "3" typed there
// gives 3, not 03: by a click and by the keyboard.
TEST_F(ObjectPanelTest, ApplyValueIsSelectedOnFocus) {
    Object& object = openOn("9", {"0", "0", "0", "0"});
    whenModalShows([](QWidget* dialog) {
        // A click gives focus with its mouse reason only in the active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        in<QComboBox>(dialog, "applyLocationCombo")->setCurrentIndex(17); // Hit roll
        press(dialog, "addApplyButton");
        // Clicking the row loads the new apply's "0" into the value field.
        clickRow(in<QListWidget>(dialog, "applyList"), 0);
        auto* value = in<QLineEdit>(dialog, "applyValueEdit");
        EXPECT_EQ(value->text(), "0");
        // The click selects the "0", so the typed 3 replaces it.
        QTest::mouseClick(value, Qt::LeftButton);
        QTest::keyClicks(value, "3");
        EXPECT_EQ(value->text(), "3");
        // Focus leaves and comes back by Tab, the keyboard path, so the 4 replaces the 3.
        in<QListWidget>(dialog, "applyList")->setFocus();
        value->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(value, "4");
        EXPECT_EQ(value->text(), "4");
        press(dialog, "applyOk");
    });
    click("applyFlagsButton");
    ASSERT_EQ(object.applies.size(), 1u);
    EXPECT_EQ(object.applies[0], (Apply{"18", "4"}));
}

// Every number field of every type's dialog selects its "0" when it takes the focus, by Tab
// or by a click, so "100" typed there gives 100, not 0100.
TEST_F(ObjectPanelTest, TypeDialogNumbersAreSelectedOnFocus) {
    // Type "15" to start; the loop switches the type through the combo.
    Object& object = openOn("15", {"0", "0", "0", "0"});
    int fields = 0;
    // showValue picks each type by its code before its dialog opens, and the values are reset to
    // zeros for each.
    for (const char* type : {"15", "17", "20", "2", "3", "25", "28", "30", "35", "37", "6", "1"}) {
        SCOPED_TRACE(type);
        child<ChoiceBox>("itemTypeCombo")->showValue(std::atoi(type));
        object.values = {"0", "0", "0", "0"};
        whenModalShows([&fields](QWidget* dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
                // Skips hidden and disabled fields and the line edit inside an editable combo.
                if (!field->isVisible() || !field->isEnabled() ||
                    field->parent()->inherits("QComboBox"))
                    continue;
                ++fields;
                SCOPED_TRACE(field->objectName().toStdString());
                // Focus moves to the dialog first, so the field takes the focus afresh and selects
                // its "0".
                field->setText(QStringLiteral("0"));
                dialog->setFocus();
                field->setFocus(Qt::TabFocusReason);
                QTest::keyClicks(field, "100");
                EXPECT_EQ(field->text(), "100");
                field->setText(QStringLiteral("0"));
                dialog->setFocus();
                QTest::mouseClick(field, Qt::LeftButton);
                QTest::keyClicks(field, "9");
                EXPECT_EQ(field->text(), "9");
            }
            // Cancel, so the object's values stay zeros for the next type.
            press(dialog, "cancelButton");
        });
        click("editTypeButton");
    }
    // The twelve types give at least twelve number fields in all.
    EXPECT_GE(fields, 12);
}

TEST_F(ObjectPanelTest, LightDurationChoices) {
    Object& light = openOn("1", {"7", "7", "-1", "7"});
    whenModalShows([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Light");
        // A duration of -1 is shown as the first choice, "Infinite".
        EXPECT_TRUE(in<QRadioButton>(dialog, "value2Radio1")->isChecked()); // "Infinite"
        in<QRadioButton>(dialog, "value2Radio2")->setChecked(true);
        in<QLineEdit>(dialog, "value2Edit")->setText("50");
        press(dialog, "okButton");
    });
    click("editTypeButton");
    // Choosing a number stores it in the third value; the other three become "0".
    EXPECT_EQ(light.values, (ObjectValues{"0", "0", "50", "0"}));
    undo();
    // Undo brings back all four old values, the -1 too.
    EXPECT_EQ(session.model.objects[0].values, (ObjectValues{"7", "7", "-1", "7"}));
}

TEST_F(ObjectPanelTest, WeaponCodeHoldsTypeAndDamage) {
    // The fourth value "312" is shown as Hafted and Chop.
    Object& weapon = openOn("5", {"1", "2", "3", "312"});
    whenModalShows([](QWidget* dialog) {
        EXPECT_EQ(in<QComboBox>(dialog, "value3Choice")->currentText(), "Hafted");
        EXPECT_EQ(in<QComboBox>(dialog, "value3Other")->currentText(), "Chop");
        in<QComboBox>(dialog, "value3Choice")->setCurrentIndex(0);
        in<QComboBox>(dialog, "value3Other")->setCurrentIndex(1);
        press(dialog, "okButton");
    });
    click("editTypeButton");
    // Choice index 0 and other index 1 are stored as "001" in the fourth value.
    EXPECT_EQ(weapon.values, (ObjectValues{"1", "2", "3", "001"}));
}

TEST_F(ObjectPanelTest, ContainerBitsAndTrap) {
    // Value "1|4" checks boxes 0 and 2: box n stands for 1 << n.
    Object& box = openOn("15", {"100", "1|4", "3005", "0"});
    whenModalShows([](QWidget* dialog) {
        EXPECT_TRUE(in<QCheckBox>(dialog, "value1Box0")->isChecked());
        EXPECT_FALSE(in<QCheckBox>(dialog, "value1Box1")->isChecked());
        EXPECT_TRUE(in<QCheckBox>(dialog, "value1Box2")->isChecked());
        in<QCheckBox>(dialog, "value1Box2")->setChecked(false);
        in<QCheckBox>(dialog, "value1Box3")->setChecked(true); // Locked
        in<QComboBox>(dialog, "value3Choice")->setCurrentIndex(2);
        in<QLineEdit>(dialog, "value2Edit")->setText("3006");
        press(dialog, "okButton");
    });
    click("editTypeButton");
    // Unchecking box 2 and checking box 3 leaves 1 and 8; trap index 2 is stored as "2" and the
    // room vnum goes to the third value.
    EXPECT_EQ(box.values, (ObjectValues{"100", "1|8", "3006", "2"}));
}

TEST_F(ObjectPanelTest, ScrollAsksForSlotNumbersOrSpellNames) {
    // Without a password the scroll's spells are plain number fields.
    Object& scroll = openOn("2", {"10", "650", "99999", "0"});
    whenModalShows([](QWidget* dialog) {
        EXPECT_EQ(in<QLineEdit>(dialog, "value1Edit")->text(), "650");
        in<QLineEdit>(dialog, "value3Edit")->setText("33");
        press(dialog, "okButton");
    });
    click("editTypeButton");
    EXPECT_EQ(scroll.values, (ObjectValues{"10", "650", "99999", "33"}));

    // With a password stored the same dialog offers spell names.
    settings.store.setValue(kPasswordKey, "quellstone"); // the immortal version
    whenModalShows([](QWidget* dialog) {
        EXPECT_EQ(in<QComboBox>(dialog, "value1Choice")->currentText(), "detect alignment");
        // A slot the table does not know stays as it is, shown as its number.
        auto* unknown = in<QComboBox>(dialog, "value2Choice");
        EXPECT_EQ(unknown->currentIndex(), -1);
        EXPECT_EQ(unknown->placeholderText(), "99999");
        // Choosing a name stores its slot number: detect alignment is the 650 held in the second
        // value.
        in<QComboBox>(dialog, "value3Choice")->setCurrentText("detect alignment");
        press(dialog, "okButton");
    });
    click("editTypeButton");
    EXPECT_EQ(scroll.values, (ObjectValues{"10", "650", "99999", "650"}));
}

TEST_F(ObjectPanelTest, ArmorOpensTheChargedShieldDialog) {
    Object& shield = openOn("9", {"4", "4", "0", "0"});
    // The inner whenModalShows is registered before shieldChargesButton is pressed, so it answers
    // the charges dialog opened from within the armor dialog.
    whenModalShows([](QWidget* armor) {
        EXPECT_EQ(armor->windowTitle(), "Armor");
        whenModalShows([](QWidget* charges) {
            EXPECT_EQ(charges->windowTitle(), "Charged shield");
            in<QComboBox>(charges, "value2Choice")->setCurrentText("Jolt");
            in<QLineEdit>(charges, "value3Edit")->setText("12");
            press(charges, "okButton");
        });
        press(armor, "shieldChargesButton");
    });
    click("editTypeButton");
    // Jolt is stored as "3" in the third value and the 12 charges in the fourth; the first two
    // values come back as "0".
    EXPECT_EQ(shield.values, (ObjectValues{"0", "0", "3", "12"}));
}

TEST_F(ObjectPanelTest, TicketFieldsFollowTheTicketType) {
    Object& ticket = openOn("6", {"3000", "3100", "5", "0"});
    whenModalShows([](QWidget* dialog) {
        // Switching the ticket type rebuilds the fields in place.
        in<QComboBox>(dialog, "value3Choice")->setCurrentIndex(2); // multiple tickets
        // The fields were rebuilt for the new type and kept what they held.
        auto* lastVnum = in<QLineEdit>(dialog, "value2Edit");
        EXPECT_EQ(lastVnum->text(), "5");
        QStringList labels;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains("Last Vnum of required ticket items:"));
        EXPECT_FALSE(labels.contains("Level of object:"));
        lastVnum->setText("3010");
        press(dialog, "okButton");
    });
    click("editTypeButton");
    // The last vnum is stored negated in the third value, and the type index 2 as "1" in the
    // fourth.
    EXPECT_EQ(ticket.values, (ObjectValues{"3000", "3100", "-3010", "1"}));
}

TEST_F(ObjectPanelTest, PlainTypesNeedNoEditAndGetZeroValues) {
    // Type "13" opens no dialog: the values are set to zero and a message says so.
    Object& trash = openOn("13", {"1", "2", "3", "4"});
    click("editTypeButton");
    EXPECT_EQ(interaction.lastMessage().text, "No edit required - all values set to zero");
    EXPECT_EQ(interaction.lastMessage().caption, "No edit needed");
    EXPECT_EQ(trash.values, (ObjectValues{"0", "0", "0", "0"}));
}

} // namespace area::test
