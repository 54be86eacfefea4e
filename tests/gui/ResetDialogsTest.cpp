// The ground, container, door and randomized-exit reset dialogs, driven on a small area.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/MemorySettings.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/ObjectEditing.h"
#include "gui/editors/resets/ContainerObjectResetsDialog.h"
#include "gui/editors/resets/DoorResetsDialog.h"
#include "gui/editors/resets/GroundObjectResetsDialog.h"
#include "gui/editors/resets/MobResetsDialog.h"
#include "gui/editors/resets/RandomExitResetsDialog.h"
#include "gui/widgets/VnumChoiceBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace area::test {
namespace {

// Drives the reset dialogs directly on smallArea, a model built in code to reach each case:
// entries naming vnums the area lacks, a room vnum spelled with a leading zero, a door with no
// reset and an exit with no door. Each dialog is built on the fixture's model and its
// RecordingInteraction, with a flag that makes the vnum choice boxes editable when true. The
// helpers find children by object name, click buttons, read labels and list rows, pick rows and
// choose listed vnums. The tests hold the dialogs to one pattern: the entry on show is stored when
// another is picked or OK is pressed and refused while invalid, while Add and Remove change the
// model at once.
Room room(std::string vnum, std::string name) {
    Room r;
    r.vnum = std::move(vnum);
    r.name = std::move(name);
    return r;
}

// Three rooms with two doors (3001 north, 3002 south) and a plain exit (3001 east); a sword,
// a chest and a guard; and resets naming things the area lacks, or naming its vnums in
// another spelling ("03001").
AreaModel smallArea() {
    // The door list's texts show exits[0] as north, exits[1] as east and exits[2] as south; the
    // east exit has an empty second field and is left out of the door list.
    AreaModel model;
    model.rooms = {room("3001", "Temple"), room("3002", "Hall"), room("3003", "Yard")};
    model.rooms[0].exits[0] = Exit{"", "door", "1", "", "3002"};
    model.rooms[0].exits[1] = Exit{"", "", "0", "", "3003"};
    model.rooms[1].exits[2] = Exit{"", "door", "2", "3010", "3001"};
    model.objects = {newObject("3010"), newObject("3011")};
    model.objects[0].shortDescription = "a sword";
    model.objects[1].shortDescription = "a chest";
    model.mobiles = {newMobile("3020")};
    model.mobiles[0].shortDescription = "the guard";
    // Each entry is object, room, level mob and comment: the first names things the area has, the
    // second only things it lacks, and the third spells room 3001 as "03001".
    model.groundObjectResets = {{"3010", "3001", "3020", "by the altar"},
                                {"9999", "9998", "7777", "lost"},
                                {"3010", "03001", "", ""}};
    // The second container entry names container 8888, which the area lacks.
    model.containerResets = {{"3010", "3011", "", ""}, {"3010", "8888", "", ""}};
    // Room, direction and state: direction 0 is north and 2 south, state 1 shows as Closed; the
    // second entry belongs to room 4000, which the area lacks.
    model.doorResets = {{"3001", "0", "1", "north door"}, {"4000", "2", "2", ""}};
    // Room 3003 shuffles 6 exits; room 5000 does not exist in the area.
    model.randomExitResets = {{"3003", "6", ""}, {"5000", "4", ""}};
    return model;
}

// EXPECT instead of ASSERT because gtest's fatal assertions need a void function; the caller still
// gets the pointer, null if the widget is missing.
template <class W> W* in(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void click(QWidget* dialog, const char* name) {
    QTest::mouseClick(in<QPushButton>(dialog, name), Qt::LeftButton);
}

QString text(QWidget* dialog, const char* labelName) {
    return in<QLabel>(dialog, labelName)->text();
}

QStringList listTexts(QWidget* dialog, const char* listName) {
    QStringList texts;
    auto* list = in<QListWidget>(dialog, listName);
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

void pick(QWidget* dialog, const char* listName, int row) {
    in<QListWidget>(dialog, listName)->setCurrentRow(row);
}

// Chooses a listed vnum, as picking it from the drop-down does.
void choose(QWidget* dialog, const char* boxName, const QString& vnum) {
    auto* box = in<VnumChoiceBox>(dialog, boxName);
    // findData searches the items' data for the vnum; the ASSERT returns from this helper when the
    // vnum is not listed, so the choice is left untouched.
    const int position = box->findData(vnum);
    ASSERT_GE(position, 0) << vnum.toStdString();
    box->setCurrentIndex(position);
}

class ResetDialogsTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so every test starts from a fresh smallArea.
    AreaModel model = smallArea();
    RecordingInteraction interaction;
};

TEST_F(ResetDialogsTest, GroundObjectsAddSelectStoreAndRemove) {
    // false keeps the choice boxes pick-only.
    GroundObjectResetsDialog dialog(model, false, interaction);
    EXPECT_EQ(dialog.windowTitle(), "Objects loading on ground");
    // Both 3010 entries show the sword, even though the third names its room in another spelling;
    // the 9999 entry is marked missing.
    EXPECT_EQ(listTexts(&dialog, "resetList"),
              (QStringList{"3010  a sword", "9999 (missing)", "3010  a sword"}));
    EXPECT_EQ(text(&dialog, "levelMobNote"),
              "Note: If this is left blank the object level will be based on that of the last "
              "mob loaded in area. (If no mobs are loaded the level will default to 1.)");
    auto* place = in<VnumChoiceBox>(&dialog, "placeCombo");
    EXPECT_EQ(place->label()->text(), "&Room to load in:");
    // The place choice and Remove are off until an entry is selected.
    EXPECT_FALSE(place->isEnabled());
    EXPECT_FALSE(in<QPushButton>(&dialog, "removeButton")->isEnabled());

    // "Add" without a choice does nothing; the same object may be added again.
    click(&dialog, "addButton");
    EXPECT_EQ(model.groundObjectResets.size(), 3u);
    choose(&dialog, "objectCombo", "3010");
    EXPECT_EQ(text(&dialog, "objectDescriptionLabel"), "a sword");
    click(&dialog, "addButton");
    ASSERT_EQ(model.groundObjectResets.size(), 4u);
    // The new entry holds only the object; the remaining fields are left empty, "" and true.
    EXPECT_EQ(model.groundObjectResets[3], (GroundObjectReset{"3010", "", "", "", "", true}));
    // After an add, the object choice and its label are cleared for the next one.
    EXPECT_EQ(in<VnumChoiceBox>(&dialog, "objectCombo")->vnum(), "");
    EXPECT_EQ(text(&dialog, "objectDescriptionLabel"), "");
    EXPECT_TRUE(interaction.shown.empty());

    // Selecting shows the entry and its labels; picking another stores it.
    pick(&dialog, "resetList", 3);
    EXPECT_TRUE(place->isEnabled());
    choose(&dialog, "placeCombo", "3003");
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "Yard");
    choose(&dialog, "levelMobCombo", "3020");
    EXPECT_EQ(text(&dialog, "levelMobDescriptionLabel"), "the guard");
    in<QLineEdit>(&dialog, "commentEdit")->setText("in the yard");
    // Picking row 0 stores room 3003, mob 3020 and the comment into entry 3 before showing entry
    // 0.
    pick(&dialog, "resetList", 0);
    EXPECT_EQ(model.groundObjectResets[3],
              (GroundObjectReset{"3010", "3003", "3020", "in the yard", "", true}));
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "Temple");
    EXPECT_EQ(in<QLineEdit>(&dialog, "commentEdit")->text(), "by the altar");

    // An entry naming what the area lacks shows it marked and keeps it.
    pick(&dialog, "resetList", 1);
    // Vnums the area lacks stay selected in the boxes with a "(missing)" suffix instead of being
    // dropped.
    EXPECT_EQ(place->currentText(), "9998 (missing)");
    EXPECT_EQ(in<VnumChoiceBox>(&dialog, "levelMobCombo")->currentText(), "7777 (missing)");
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "(missing)");
    EXPECT_EQ(text(&dialog, "objectDescriptionLabel"), "(missing)");

    // The level mob may be set back to nothing.
    pick(&dialog, "resetList", 3);
    // The empty choice is a listed item, so a level mob can be cleared by picking.
    choose(&dialog, "levelMobCombo", "");
    EXPECT_EQ(text(&dialog, "levelMobDescriptionLabel"), "");

    // Remove takes entry 3, the one on show, and leaves nothing selected.
    click(&dialog, "removeButton");
    EXPECT_EQ(model.groundObjectResets.size(), 3u);
    EXPECT_EQ(listTexts(&dialog, "resetList").size(), 3);
    EXPECT_FALSE(place->isEnabled());
    EXPECT_EQ(model.currentGroundObjectReset, -1);
    click(&dialog, "okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ResetDialogsTest, ContainerObjectsLoadIntoObjectsAndOkStores) {
    ContainerObjectResetsDialog dialog(model, false, interaction);
    EXPECT_EQ(dialog.windowTitle(), "Objects loading in containers");
    auto* place = in<VnumChoiceBox>(&dialog, "placeCombo");
    EXPECT_EQ(place->label()->text(), "C&ontainer to load in:");
    // In this dialog the place is a container, so the choices are the two objects.
    EXPECT_EQ(place->count(), 2); // the objects
    pick(&dialog, "resetList", 0);
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "a chest");
    choose(&dialog, "placeCombo", "3010");
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "a sword");
    in<QLineEdit>(&dialog, "commentEdit")->setText("sword in sword");
    click(&dialog, "okButton");
    // OK stores the entry on show, here with the sword as its own container.
    EXPECT_EQ(model.containerResets[0], (GroundObjectReset{"3010", "3010", "", "sword in sword"}));
    EXPECT_EQ(model.currentContainerReset, -1);
}

TEST_F(ResetDialogsTest, CancelDropsTheFieldsOnShowButKeepsAddsAndRemoves) {
    GroundObjectResetsDialog dialog(model, false, interaction);
    choose(&dialog, "objectCombo", "3011");
    click(&dialog, "addButton");
    pick(&dialog, "resetList", 1);
    click(&dialog, "removeButton");
    pick(&dialog, "resetList", 0);
    in<QLineEdit>(&dialog, "commentEdit")->setText("typed, then cancelled");
    choose(&dialog, "placeCombo", "3002");
    click(&dialog, "cancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The add of 3011 and the removal of the 9999 entry stand, leaving the original first entry,
    // the "03001" entry and 3011 last; the edits typed on entry 0 are dropped.
    ASSERT_EQ(model.groundObjectResets.size(), 3u);
    EXPECT_EQ(model.groundObjectResets[0], smallArea().groundObjectResets[0]);
    EXPECT_EQ(model.groundObjectResets[2].objVnum, "3011");
    EXPECT_EQ(model.currentGroundObjectReset, -1);
}

TEST_F(ResetDialogsTest, UnsafeModeTakesTypedVnumsAndRefusesOthers) {
    // true makes all three choice boxes accept typed text.
    GroundObjectResetsDialog dialog(model, true, interaction);
    auto* object = in<VnumChoiceBox>(&dialog, "objectCombo");
    auto* place = in<VnumChoiceBox>(&dialog, "placeCombo");
    EXPECT_TRUE(object->isEditable());
    EXPECT_TRUE(place->isEditable());
    EXPECT_TRUE(in<VnumChoiceBox>(&dialog, "levelMobCombo")->isEditable());

    // A word is refused as an object vnum and nothing is added.
    object->setEditText("sword");
    click(&dialog, "addButton");
    EXPECT_EQ(interaction.lastMessage().text, "Please enter an object vnum (a number)");
    EXPECT_EQ(interaction.lastMessage().caption, "No Number");
    EXPECT_EQ(model.groundObjectResets.size(), 3u);
    // Surrounding spaces are trimmed, so "5000" is stored and listed as missing.
    object->setEditText(" 5000 ");
    click(&dialog, "addButton");
    ASSERT_EQ(model.groundObjectResets.size(), 4u);
    EXPECT_EQ(model.groundObjectResets[3].objVnum, "5000");
    EXPECT_EQ(listTexts(&dialog, "resetList").last(), "5000 (missing)");
    // Return in the typed choice adds, rather than closing the dialog.
    object->setEditText("3011");
    QTest::keyClick(object, Qt::Key_Return);
    ASSERT_EQ(model.groundObjectResets.size(), 5u);
    EXPECT_EQ(model.groundObjectResets[4].objVnum, "3011");
    // Return added the entry without accepting the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The 3011 entry is removed again, so entry 3 is still the 5000 one.
    pick(&dialog, "resetList", 4);
    click(&dialog, "removeButton");

    // A typed place must be a vnum: the message shows and the entry stays selected.
    pick(&dialog, "resetList", 3);
    // A typed vnum the area lacks is taken and its label shows "(missing)".
    place->setEditText("6000");
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "(missing)");
    place->setEditText("the temple");
    // Leaving entry 3 with a room that is not a number is refused, so the selection and the typed
    // text stay.
    pick(&dialog, "resetList", 0);
    EXPECT_EQ(interaction.lastMessage().text, "Please enter the room as a vnum (a number)");
    EXPECT_EQ(interaction.lastMessage().caption, "Bad room");
    EXPECT_EQ(in<QListWidget>(&dialog, "resetList")->currentRow(), 3);
    EXPECT_EQ(place->currentText(), "the temple");

    in<VnumChoiceBox>(&dialog, "levelMobCombo")->setEditText("guard");
    place->setEditText("6000");
    // OK is refused while the level mob is a word; clearing it lets OK store entry 3 with room
    // 6000.
    click(&dialog, "okButton");
    EXPECT_EQ(interaction.lastMessage().caption, "Bad mob");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    in<VnumChoiceBox>(&dialog, "levelMobCombo")->setEditText("");
    click(&dialog, "okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(model.groundObjectResets[3], (GroundObjectReset{"5000", "6000", "", "", "", true}));
}

// A click on another entry while the one on show is refused: the highlight goes back to the
// entry on show, and "Remove" takes that entry, not the clicked one.
TEST_F(ResetDialogsTest, ARefusedClickLeavesTheHighlightOnTheEntryOnShow) {
    // Two mob resets so the refused click in the first case has a second entry to aim at.
    model.mobResets.resize(2);
    model.mobResets[0] = {"3020", "1", "3001", "first", {}};
    model.mobResets[1] = {"3020", "1", "3002", "second", {}};
    MemorySettings settings;
    struct Case {
        const char* name;
        std::function<QDialog*()> open;
        // nullptr means the refused text is typed into placeCombo instead of a line edit.
        const char* field; // the line edit given text that is refused
        const char* caption;
        std::function<std::string()> firstLeft; // what the first entry holds afterwards
        std::string firstLeftExpected;
    };
    // After Remove the first entry must be what was second: "second" for mob resets, 5000 for
    // randomized exits, the 9999 entry for objects on ground.
    const Case cases[] = {
        {"mob resets", [&] { return new MobResetsDialog(model, settings, interaction); },
         "limitEdit", "Bad limit", [&] { return model.mobResets[0].comment; }, "second"},
        {"randomized exits", [&] { return new RandomExitResetsDialog(model, false, interaction); },
         "exitCountEdit", "Bad number", [&] { return model.randomExitResets[0].roomVnum; }, "5000"},
        {"objects on ground",
         [&] { return new GroundObjectResetsDialog(model, true, interaction); }, nullptr,
         "Bad room", [&] { return model.groundObjectResets[0].objVnum; }, "9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unique_ptr owns each dialog and deletes it at the end of its case; showing it lets
        // clickRow act as a real click.
        const std::unique_ptr<QDialog> dialog(c.open());
        dialog->show();
        flushEvents();
        // findChild takes the first list widget found, the dialog's reset list.
        auto* list = dialog->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        clickRow(list, 0);
        if (c.field)
            in<QLineEdit>(dialog.get(), c.field)->setText("four");
        else
            in<VnumChoiceBox>(dialog.get(), "placeCombo")->setEditText("the temple");
        // Cleared so lastMessage can only be the refusal from the next click.
        interaction.clear();
        // Row 0 holds the refused text, so the click on row 1 is refused and both the current row
        // and the selection must stay on row 0.
        clickRow(list, 1);
        EXPECT_EQ(interaction.lastMessage().caption, c.caption);
        EXPECT_EQ(list->currentRow(), 0);
        const QList<QListWidgetItem*> highlighted = list->selectedItems();
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(list->row(highlighted.front()), 0);

        // Remove acts on entry 0, the one still on show, leaving what was second at index 0.
        click(dialog.get(), "removeButton");
        EXPECT_EQ(c.firstLeft(), c.firstLeftExpected);
        dialog->reject();
    }
}

// A stored vnum in another spelling than the list's is shown as stored, not as the listed
// entry, and storing the entry keeps it.
TEST_F(ResetDialogsTest, PickOnlyChoicesShowAStoredSpellingAsItIs) {
    GroundObjectResetsDialog dialog(model, false, interaction);
    auto* place = in<VnumChoiceBox>(&dialog, "placeCombo");
    // Entry 2 shows "03001" as stored, while its label still finds the Temple, so the lookup
    // compares vnums as numbers.
    pick(&dialog, "resetList", 2);
    EXPECT_EQ(place->currentText(), "03001");
    EXPECT_EQ(text(&dialog, "placeNameLabel"), "Temple");
    pick(&dialog, "resetList", 0);
    EXPECT_EQ(place->currentText(), "3001");
    // When another entry is picked, the extra "03001" item leaves the box.
    EXPECT_EQ(place->findText("03001"), -1); // the extra entry went with its record
    click(&dialog, "okButton");
    // OK left the stored spelling of entry 2 as it was.
    EXPECT_EQ(model.groundObjectResets[2].targetVnum, "03001");
}

TEST_F(ResetDialogsTest, PickOnlyChoicesTakeNoTyping) {
    // false makes every choice box pick-only in both dialogs.
    RandomExitResetsDialog randomExits(model, false, interaction);
    EXPECT_FALSE(in<VnumChoiceBox>(&randomExits, "roomCombo")->isEditable());
    ContainerObjectResetsDialog containers(model, false, interaction);
    for (const char* name : {"objectCombo", "placeCombo", "levelMobCombo"})
        EXPECT_FALSE(in<VnumChoiceBox>(&containers, name)->isEditable()) << name;
}

TEST_F(ResetDialogsTest, DoorResetsListEveryDoorAndStoreTheirStates) {
    DoorResetsDialog dialog(model, false, interaction);
    EXPECT_EQ(dialog.windowTitle(), "Door resets");
    // One row per door exit in the area plus one per reset for a room the area lacks; the east
    // exit, which has no door, is not listed.
    EXPECT_EQ(listTexts(&dialog, "doorList"),
              (QStringList{"3001 north to 3002", "3002 south to 3001", "4000 south (missing)"}));
    // The state radios stay off until a door is picked.
    EXPECT_FALSE(in<QRadioButton>(&dialog, "doorOpenRadio")->isEnabled());

    pick(&dialog, "doorList", 0);
    // State 1 of the north door's reset shows as Closed, with its comment.
    EXPECT_TRUE(in<QRadioButton>(&dialog, "doorClosedRadio")->isChecked());
    EXPECT_EQ(in<QLineEdit>(&dialog, "commentEdit")->text(), "north door");

    // A door without an entry shows "Door does not reset"; a state gives it one.
    pick(&dialog, "doorList", 1);
    // 3002 south has no reset entry, so No reset is checked and the comment is off.
    EXPECT_TRUE(in<QRadioButton>(&dialog, "doorNoResetRadio")->isChecked());
    EXPECT_FALSE(in<QLineEdit>(&dialog, "commentEdit")->isEnabled());
    // Choosing a state enables the comment; picking row 0 then appends a new entry with state 2
    // for Locked.
    in<QRadioButton>(&dialog, "doorLockedRadio")->click();
    EXPECT_TRUE(in<QLineEdit>(&dialog, "commentEdit")->isEnabled());
    in<QLineEdit>(&dialog, "commentEdit")->setText("locked behind");
    pick(&dialog, "doorList", 0);
    ASSERT_EQ(model.doorResets.size(), 3u);
    EXPECT_EQ(model.doorResets[2], (DoorReset{"3002", "2", "2", "locked behind"}));

    // "Door does not reset" lets the entry go; the line picked next stays picked, though the
    // entries behind the one let go moved up.
    in<QRadioButton>(&dialog, "doorNoResetRadio")->click();
    pick(&dialog, "doorList", 2);
    ASSERT_EQ(model.doorResets.size(), 2u);
    EXPECT_EQ(model.doorResets[0].roomVnum, "4000");
    auto* list = in<QListWidget>(&dialog, "doorList");
    EXPECT_EQ(list->currentItem()->text(), "4000 south (missing)");
    // The 4000 entry's state 2 shows as Locked.
    EXPECT_TRUE(in<QRadioButton>(&dialog, "doorLockedRadio")->isChecked());
    pick(&dialog, "doorList", 1);
    EXPECT_EQ(list->currentItem()->text(), "3002 south to 3001");
    EXPECT_EQ(in<QLineEdit>(&dialog, "commentEdit")->text(), "locked behind");

    // OK stores the door on show; the entry of a room the area lacks is kept until let go.
    in<QRadioButton>(&dialog, "doorOpenRadio")->click();
    click(&dialog, "okButton");
    // Open is stored as state 0, and OK stores it together with the comment that was already
    // there.
    EXPECT_EQ(model.doorResets[1], (DoorReset{"3002", "2", "0", "locked behind"}));
    // The 4000 entry is kept unchanged because it was never let go.
    EXPECT_EQ(model.doorResets[0], smallArea().doorResets[1]);
}

TEST_F(ResetDialogsTest, DoorResetsCancelStoresNothingOnShow) {
    DoorResetsDialog dialog(model, false, interaction);
    pick(&dialog, "doorList", 0);
    in<QRadioButton>(&dialog, "doorOpenRadio")->click();
    in<QLineEdit>(&dialog, "commentEdit")->setText("changed");
    click(&dialog, "cancelButton");
    // Cancel stores nothing, so the whole model equals a fresh smallArea.
    EXPECT_EQ(model, smallArea());
}

TEST_F(ResetDialogsTest, RandomExitsAddWithItsMessagesAndCheckTheNumber) {
    RandomExitResetsDialog dialog(model, false, interaction);
    EXPECT_EQ(dialog.windowTitle(), "Randomized exits");
    EXPECT_EQ(listTexts(&dialog, "resetList"), (QStringList{"3003  Yard", "5000 (missing)"}));
    EXPECT_FALSE(in<QLineEdit>(&dialog, "exitCountEdit")->isEnabled());

    // Add with no room chosen shows a message and adds nothing.
    click(&dialog, "addButton");
    EXPECT_EQ(interaction.lastMessage().text, "Please select a reset");
    EXPECT_EQ(interaction.lastMessage().caption, "No reset selected");
    choose(&dialog, "roomCombo", "3003");
    click(&dialog, "addButton");
    // Room 3003 already has an entry, so the add is refused and the list moves to that entry.
    EXPECT_EQ(interaction.lastMessage().text, "Reset already exists");
    EXPECT_EQ(interaction.lastMessage().caption, "Reset exists");
    EXPECT_EQ(model.randomExitResets.size(), 2u);
    EXPECT_EQ(in<QListWidget>(&dialog, "resetList")->currentRow(), 0); // taken to it

    interaction.clear();
    choose(&dialog, "roomCombo", "3001");
    EXPECT_EQ(text(&dialog, "roomNameLabel"), "Temple");
    click(&dialog, "addButton");
    // A new room adds quietly, and the choice is cleared afterwards.
    EXPECT_TRUE(interaction.shown.empty());
    ASSERT_EQ(model.randomExitResets.size(), 3u);
    EXPECT_EQ(model.randomExitResets[2].roomVnum, "3001");
    EXPECT_EQ(in<VnumChoiceBox>(&dialog, "roomCombo")->vnum(), "");

    auto* count = in<QLineEdit>(&dialog, "exitCountEdit");
    pick(&dialog, "resetList", 2);
    // The new entry's exit count shows as 6.
    EXPECT_EQ(count->text(), "6");
    // Numbers outside 0 to 6 are refused and stay on show.
    for (const char* refused : {"7", "-1", "x", ""}) {
        count->setText(refused);
        pick(&dialog, "resetList", 0);
        EXPECT_EQ(interaction.lastMessage().text,
                  "Please enter the number of exits to shuffle, 0 to 6")
            << refused;
        EXPECT_EQ(interaction.lastMessage().caption, "Bad number");
        EXPECT_EQ(in<QListWidget>(&dialog, "resetList")->currentRow(), 2);
        EXPECT_EQ(count->text(), refused);
    }
    count->setText("3");
    pick(&dialog, "resetList", 0);
    // "3" lies within 0 to 6 and is stored when row 0 is picked.
    EXPECT_EQ(model.randomExitResets[2].exitCount, "3");

    // Removing entry 2 leaves the count empty and disabled.
    click(&dialog, "removeButton");
    EXPECT_EQ(model.randomExitResets.size(), 2u);
    EXPECT_FALSE(count->isEnabled());
    EXPECT_EQ(count->text(), "");

    pick(&dialog, "resetList", 0);
    count->setText("9");
    click(&dialog, "okButton");
    // OK is refused while the count is 9; after "2" it accepts, stores the count and clears the
    // current entry.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    count->setText("2");
    click(&dialog, "okButton");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(model.randomExitResets[0].exitCount, "2");
    EXPECT_EQ(model.currentRandomExitReset, -1);
}

TEST_F(ResetDialogsTest, RandomExitsInUnsafeModeCompareTypedRoomsAsNumbers) {
    RandomExitResetsDialog dialog(model, true, interaction);
    auto* room = in<VnumChoiceBox>(&dialog, "roomCombo");
    // "03003" is refused as a duplicate, which means typed rooms are compared with the stored 3003
    // as numbers.
    room->setEditText("03003");
    click(&dialog, "addButton");
    EXPECT_EQ(interaction.lastMessage().text, "Reset already exists");
    room->setEditText("yard");
    click(&dialog, "addButton");
    EXPECT_EQ(interaction.lastMessage().text, "Please enter a room vnum (a number)");
    room->setEditText("6000");
    click(&dialog, "addButton");
    ASSERT_EQ(model.randomExitResets.size(), 3u);
    // A typed room the area lacks is added and listed as missing.
    EXPECT_EQ(listTexts(&dialog, "resetList").last(), "6000 (missing)");
}

// Walks through every entry of a dialog and presses OK, or Cancel.
void walkThrough(QDialog& dialog, const char* listName, const char* closeButton) {
    auto* list = in<QListWidget>(&dialog, listName);
    // Every row is visited so each entry is shown and then stored when the next is picked.
    for (int row = 0; row < list->count(); ++row)
        list->setCurrentRow(row);
    // Returning to row 0 stores the last entry before the dialog is closed.
    list->setCurrentRow(0);
    click(&dialog, closeButton);
}

TEST_F(ResetDialogsTest, WalkingThroughWithoutEditsChangesNothing) {
    const AreaModel before = smallArea();
    // Both choice modes with both close buttons: four walks per dialog.
    for (bool unsafeMode : {false, true}) {
        for (const char* close : {"okButton", "cancelButton"}) {
            SCOPED_TRACE(std::string(close) + (unsafeMode ? " unsafe" : " pick-only"));
            // Each factory builds a dialog on the shared model; the unique_ptr deletes it when run
            // returns, before the next dialog is made.
            const auto run = [&](auto makeDialog, const char* listName) {
                auto dialog = makeDialog();
                walkThrough(*dialog, listName, close);
                EXPECT_TRUE(model == before) << dialog->windowTitle().toStdString();
            };
            run(
                [&] {
                    return std::make_unique<GroundObjectResetsDialog>(model, unsafeMode,
                                                                      interaction);
                },
                "resetList");
            run(
                [&] {
                    return std::make_unique<ContainerObjectResetsDialog>(model, unsafeMode,
                                                                         interaction);
                },
                "resetList");
            run([&] { return std::make_unique<DoorResetsDialog>(model, unsafeMode, interaction); },
                "doorList");
            run(
                [&] {
                    return std::make_unique<RandomExitResetsDialog>(model, unsafeMode, interaction);
                },
                "resetList");
        }
    }
    // No walk raised a message, so every entry as stored, including the missing and "03001" ones,
    // passes the dialogs' checks.
    EXPECT_TRUE(interaction.shown.empty());
}

} // namespace
} // namespace area::test
