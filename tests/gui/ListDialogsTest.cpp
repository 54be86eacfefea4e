// The rules every list dialog shares (a key field with "Add", a list of entries, the form of the
// entry on show), driven with the keyboard over each of them.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/MemorySettings.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/ObjectEditing.h"
#include "gui/editors/area/HelpsDialog.h"
#include "gui/editors/area/ShopsDialog.h"
#include "gui/editors/area/SpecialsDialog.h"
#include "gui/editors/objects/ApplyFlagsDialog.h"
#include "gui/editors/resets/ContainerObjectResetsDialog.h"
#include "gui/editors/resets/DoorResetsDialog.h"
#include "gui/editors/resets/EquipResetsDialog.h"
#include "gui/editors/resets/GroundObjectResetsDialog.h"
#include "gui/editors/resets/MobResetsDialog.h"
#include "gui/editors/resets/RandomExitResetsDialog.h"
#include "gui/editors/rooms/ExtraDescriptionsDialog.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace area::test {
namespace {

// Sets only the vnum and name; every other room field keeps its default.
Room room(std::string vnum, std::string name) {
    Room r;
    r.vnum = std::move(vnum);
    r.name = std::move(name);
    return r;
}

// Two entries in every list.
AreaModel twoOfEach() {
    // Three rooms, objects and mobiles exist, but only two of each are listed. Arrow keys and
    // removal always have another entry to act on, and the drop-downs keyed on them still offer a
    // vnum that is not listed yet for the Return test to pick.
    AreaModel model;
    model.rooms = {room("3001", "Temple"), room("3002", "Hall"), room("3003", "Yard")};
    // Rooms 3001 and 3002 are joined by a door from each side, which gives the door resets dialog
    // something to list.
    model.rooms[0].exits[0] = Exit{"", "door", "1", "", "3002"};
    model.rooms[1].exits[2] = Exit{"", "door", "1", "", "3001"};
    model.rooms[0].extraDescriptions = {{"altar", "An altar."}, {"statue", "A statue."}};
    model.objects = {newObject("3010"), newObject("3011"), newObject("3012")};
    model.objects[0].shortDescription = "a sword";
    model.objects[0].applies = {{"1", "2"}, {"2", "3"}};
    model.objects[0].extraDescriptions = {{"blade", "A blade."}, {"hilt", "A hilt."}};
    model.mobiles = {newMobile("3020"), newMobile("3021"), newMobile("3022")};
    model.mobResets = {{"3020", "1", "3001", "first", {}}, {"3021", "1", "3002", "second", {}}};
    model.mobResets[0].equipment = {{"3010", "", "16"}, {"3011", "", "17"}};
    model.groundObjectResets = {{"3010", "3001", "", "first"}, {"3011", "3002", "", "second"}};
    model.containerResets = {{"3010", "3011", "", "first"}, {"3012", "3011", "", "second"}};
    model.randomExitResets = {{"3002", "6", ""}, {"3003", "4", ""}};
    model.helps = {{"1", 1, "ONE", "One."}, {"2", 2, "TWO", "Two."}};
    model.shops = {{"3021", {"5", "0", "0", "0", "0"}, "100", "100", "0", "23"},
                   {"3022", {"9", "0", "0", "0", "0"}, "100", "100", "0", "23"}};
    model.specials = {{"3021", "spec_fido"}, {"3022", "spec_janitor"}};
    return model;
}

// One list dialog and how a builder drives it.
struct ListDialog {
    const char* name;
    // Builds the dialog over the given model. The fixture owns the result through a unique_ptr.
    std::function<QDialog*(AreaModel&, Interaction&, SettingsStore&)> open;
    const char* list;
    const char* remove; // null where entries are not removed
    // When keyField is null (door resets), the Return test is skipped; entries is then never
    // called.
    const char* keyField;
    const char* typedKey;                                 // typed there; null: Down picks one
    std::function<std::size_t(const AreaModel&)> entries; // how many the list holds
};

// Each row is one parameter of ListDialogsTest. ListDialogRefusals also looks dialogs up here by
// name, and if two rows shared a name the last one would win.
const ListDialog kListDialogs[] = {
    {"mob resets",
     [](AreaModel& m, Interaction& i, SettingsStore& s) { return new MobResetsDialog(m, s, i); },
     "mobResetList", "removeButton", "mobCombo", nullptr,
     [](const AreaModel& m) { return m.mobResets.size(); }},
    {"equipment",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         // The 0 picks mobResets[0], which is the equipment list that the entries counter reads
         // back.
         return new EquipResetsDialog(m, 0, false, i);
     },
     "equipList", "removeButton", "objectCombo", nullptr,
     [](const AreaModel& m) { return m.mobResets[0].equipment.size(); }},
    {"objects on ground",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         return new GroundObjectResetsDialog(m, false, i);
     },
     "resetList", "removeButton", "objectCombo", nullptr,
     [](const AreaModel& m) { return m.groundObjectResets.size(); }},
    {"objects on ground, typed",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         // Same dialog as above, but with true, and the Return test types vnum 3012 instead of
         // picking it with Down.
         return new GroundObjectResetsDialog(m, true, i);
     },
     "resetList", "removeButton", "objectCombo", "3012",
     [](const AreaModel& m) { return m.groundObjectResets.size(); }},
    {"objects in containers",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         return new ContainerObjectResetsDialog(m, false, i);
     },
     "resetList", "removeButton", "objectCombo", nullptr,
     [](const AreaModel& m) { return m.containerResets.size(); }},
    {"randomized exits",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         return new RandomExitResetsDialog(m, false, i);
     },
     "resetList", "removeButton", "roomCombo", nullptr,
     [](const AreaModel& m) { return m.randomExitResets.size(); }},
    {"door resets",
     [](AreaModel& m, Interaction& i, SettingsStore&) { return new DoorResetsDialog(m, false, i); },
     "doorList", nullptr, nullptr, nullptr, nullptr},
    {"helps",
     [](AreaModel& m, Interaction& i, SettingsStore&) { return new HelpsDialog(m.helps, i); },
     "helpList", "removeButton", "helpLevelEdit", "7",
     [](const AreaModel& m) { return m.helps.size(); }},
    {"shops", [](AreaModel& m, Interaction& i, SettingsStore&) { return new ShopsDialog(m, i); },
     "shopList", "removeButton", "mobCombo", nullptr,
     [](const AreaModel& m) { return m.shops.size(); }},
    {"specials",
     [](AreaModel& m, Interaction& i, SettingsStore&) { return new SpecialsDialog(m, i); },
     "specialList", "removeButton", "mobCombo", nullptr,
     [](const AreaModel& m) { return m.specials.size(); }},
    {"room extra descriptions",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         // The dialog edits room 3001's vector directly, so entries reads the same vector back.
         return new ExtraDescriptionsDialog(m.rooms[0].extraDescriptions, i);
     },
     "extraList", "removeExtraDescription", "extraKeywords", "lamp",
     [](const AreaModel& m) { return m.rooms[0].extraDescriptions.size(); }},
    {"object extra descriptions",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         return new ExtraDescriptionsDialog(m.objects[0].extraDescriptions, i, nullptr,
                                            ExtraDescriptionsDialog::Variant::Object);
     },
     "extraList", "removeExtraDescription", "extraKeywords", "lamp",
     [](const AreaModel& m) { return m.objects[0].extraDescriptions.size(); }},
    {"applies",
     [](AreaModel& m, Interaction& i, SettingsStore&) {
         return new ApplyFlagsDialog(m.objects[0].applies, false, nullptr, &i);
     },
     "applyList", "removeApplyButton", "applyLocationCombo", nullptr,
     [](const AreaModel& m) { return m.objects[0].applies.size(); }},
};

class ListDialogsTest : public ::testing::TestWithParam<ListDialog> {
  protected:
    // The dialog is shown and events are flushed before the list is looked up by object name. A
    // missing list fails in SetUp, which stops the test body.
    void SetUp() override {
        dialog.reset(GetParam().open(model, interaction, settings));
        dialog->show();
        flushEvents();
        list = dialog->findChild<QListWidget*>(QString::fromLatin1(GetParam().list));
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        // The dialog is destroyed and pending events are run while the model and interaction it
        // refers to still exist.
        dialog.reset();
        flushEvents();
    }

    // The list's highlight is exactly its current row.
    void expectHighlightOnCurrentRow() const {
        // With no current row there must be no highlight. Otherwise exactly one item is
        // highlighted, and it is the current one.
        const QList<QListWidgetItem*> highlighted = list->selectedItems();
        if (list->currentRow() < 0) {
            EXPECT_TRUE(highlighted.isEmpty());
            return;
        }
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(list->row(highlighted.front()), list->currentRow());
    }

    // Each parameter gets a fresh model, so removing or adding in one test never carries over into
    // the next.
    AreaModel model = twoOfEach();
    RecordingInteraction interaction;
    MemorySettings settings;
    std::unique_ptr<QDialog> dialog;
    QListWidget* list = nullptr;
};

// The arrows, Home and End move the highlight and the entry on show together; a list entered
// by Tab shows, and highlights, the entry it makes current.
TEST_P(ListDialogsTest, KeysMoveTheHighlightWithTheEntryOnShow) {
    // Tab focus is the case where the list has to choose and highlight a current entry by itself.
    list->setFocus(Qt::TabFocusReason);
    flushEvents();
    expectHighlightOnCurrentRow();
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Up, Qt::Key_End}) {
        QTest::keyClick(list, key);
        expectHighlightOnCurrentRow();
    }
    // After End the current row is the last one, row count - 1.
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    // Remove acts on the entry on show, so the model's count drops by exactly one, for example
    // from 2 to 1.
    if (const char* remove = GetParam().remove) {
        auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(remove));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled());
        const std::size_t before = GetParam().entries(model);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(GetParam().entries(model), before - 1);
    }
    EXPECT_TRUE(interaction.shown.empty());
}

// Return in the key field adds an entry, as "Add" does, and the dialog stays open.
TEST_P(ListDialogsTest, ReturnInTheKeyFieldAddsAndKeepsTheDialogOpen) {
    const ListDialog& d = GetParam();
    if (!d.keyField)
        GTEST_SKIP() << "no entries are added here";
    auto* field = dialog->findChild<QWidget*>(QString::fromLatin1(d.keyField));
    ASSERT_NE(field, nullptr);
    field->setFocus(Qt::TabFocusReason);
    QWidget* typing = field;
    // An editable combo takes keys through its line edit; a plain combo or a line edit takes them
    // directly.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        typing = box->lineEdit();
    if (d.typedKey) {
        QTest::keyClicks(typing, QString::fromLatin1(d.typedKey));
    } else {
        // The first entry of the drop-down not listed yet.
        auto* box = qobject_cast<QComboBox*>(field);
        ASSERT_NE(box, nullptr);
        // Down moves the combo from no choice to its first item; a currentIndex of at least 0
        // confirms something was picked.
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_GE(box->currentIndex(), 0);
    }
    const std::size_t before = d.entries(model);
    // Return must add exactly one entry, for example helps going from 2 to 3. It must not accept
    // or hide the dialog, and it must show no message.
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(d.entries(model), before + 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(interaction.shown.empty()) << interaction.lastMessage().text.toStdString();
    // Return on the key field, now empty again, adds nothing and still does not close.
    QTest::keyClick(typing, Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
}

// gtest test names allow only letters, digits and underscores, so spaces and commas are dropped:
// "objects on ground, typed" becomes "objectsongroundtyped".
INSTANTIATE_TEST_SUITE_P(EveryListDialog, ListDialogsTest, ::testing::ValuesIn(kListDialogs),
                         [](const ::testing::TestParamInfo<ListDialog>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A dialog that refuses to leave the entry on show (its typing would not read back): a key
// that moves the list leaves the highlight on that entry, and "Remove" takes it.
TEST(ListDialogRefusals, ARefusedKeyLeavesTheHighlightOnTheEntryOnShow) {
    struct Case {
        const char* name;
        const char* dialog; // of kListDialogs
        const char* field;  // given text that is refused
        const char* typed;
        const char* caption;
        std::function<std::string(const AreaModel&)> firstLeft; // the first entry afterwards
        std::string firstLeftExpected;
    };
    // In each case the typed text is refused when the dialog tries to store it, and the refusal's
    // caption is checked. After Remove, the second entry's value ("second", "3003", "TWO") must be
    // the first one left.
    const Case cases[] = {
        {"mob resets", "mob resets", "limitEdit", "four", "Bad limit",
         [](const AreaModel& m) { return m.mobResets[0].comment; }, "second"},
        {"randomized exits", "randomized exits", "exitCountEdit", "four", "Bad number",
         [](const AreaModel& m) { return m.randomExitResets[0].roomVnum; }, "3003"},
        {"objects on ground", "objects on ground, typed", "placeCombo", "the temple", "Bad room",
         [](const AreaModel& m) { return m.groundObjectResets[0].comment; }, "second"},
        {"helps", "helps", "helpKeywordsEdit", "$LAMP", "Bad keywords",
         [](const AreaModel& m) { return m.helps[0].keywords; }, "TWO"},
    };
    for (const Case& c : cases) {
        // Each key would normally move off row 0. Every key gets its own fresh model and dialog,
        // so one refusal does not affect the next.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown}) {
            SCOPED_TRACE(std::string(c.name) + ", key " + std::to_string(key));
            const ListDialog* d = nullptr;
            // The "objects on ground" case uses the typed variant, whose placeCombo takes typed
            // text.
            for (const ListDialog& each : kListDialogs)
                if (std::string_view(each.name) == c.dialog)
                    d = &each;
            ASSERT_NE(d, nullptr);
            AreaModel model = twoOfEach();
            RecordingInteraction interaction;
            MemorySettings settings;
            const std::unique_ptr<QDialog> dialog(d->open(model, interaction, settings));
            dialog->show();
            flushEvents();
            auto* list = dialog->findChild<QListWidget*>(QString::fromLatin1(d->list));
            ASSERT_NE(list, nullptr);
            // clickRow puts row 0 on show through the view's own mouse handling, as a builder's
            // click would.
            clickRow(list, 0);

            auto* field = dialog->findChild<QWidget*>(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            QWidget* typing = field;
            if (auto* box = qobject_cast<QComboBox*>(field))
                typing = box->lineEdit();
            ASSERT_NE(typing, nullptr);
            typing->setFocus(Qt::TabFocusReason);
            // Ctrl+A selects the field's current text so the typed text replaces it instead of
            // adding to it.
            QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(typing, QString::fromLatin1(c.typed));

            list->setFocus(Qt::TabFocusReason);
            // Earlier messages are cleared so the caption checked belongs to the refusal this key
            // caused.
            interaction.clear();
            QTest::keyClick(list, key);
            EXPECT_EQ(interaction.lastMessage().caption, c.caption);
            EXPECT_EQ(list->currentRow(), 0);
            const QList<QListWidgetItem*> highlighted = list->selectedItems();
            ASSERT_EQ(highlighted.size(), 1);
            EXPECT_EQ(list->row(highlighted.front()), 0);
            // Queued work runs here, and row 0 must still be current and the only highlighted row
            // afterwards.
            flushEvents(); // nothing left to run moves it afterwards
            EXPECT_EQ(list->currentRow(), 0);
            ASSERT_EQ(list->selectedItems().size(), 1);
            EXPECT_EQ(list->row(list->selectedItems().front()), 0);

            // Remove takes row 0, the entry left on show. The former second entry becomes the
            // first, for example mob reset "second" or random exit room 3003.
            QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(d->remove)),
                              Qt::LeftButton);
            EXPECT_EQ(c.firstLeft(model), c.firstLeftExpected);
            // The dialog is closed before the unique_ptr destroys it at the end of the iteration.
            dialog->reject();
        }
    }
}

} // namespace
} // namespace area::test
