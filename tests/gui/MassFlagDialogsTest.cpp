// The three mass flag tools driven through their buttons: each press is one undoable step.

#include "GuiTestSupport.h"
#include "core/model/FlagCodec.h"
#include "gui/base/Document.h"
#include "gui/powertoys/MassMobileFlagDialog.h"
#include "gui/powertoys/MassObjectFlagDialog.h"
#include "gui/powertoys/MassRoomFlagDialog.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace area::test {
namespace {

// Each test builds a Document over a Session backed by temporary settings. The dialogs write into
// session.model and push their steps onto the document's undo stack, which history() reads. The
// members are declared in the order each one needs the one before it.
class MassFlagDialogsTest : public ::testing::Test {
  protected:
    TemporarySettings settings;
    Session session{settings.store};
    RecordingInteraction interaction;
    Document document{session};

    QUndoStack& history() { return *document.undoStack(); }

    // Finds a child by object name. A missing widget records a failure naming it and returns null,
    // without stopping the test.
    template <class W> static W* in(QWidget* dialog, const QString& name) {
        auto* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void click(QWidget* dialog, const QString& name) {
        QTest::mouseClick(in<QPushButton>(dialog, name), Qt::LeftButton);
    }
    // Selects these rows of the record list, as clicks on them do.
    static void selectRows(QWidget* dialog, std::initializer_list<int> rows) {
        // Adds each row to the selection model directly, without mouse events and without moving
        // the current index.
        auto* list = in<QListView>(dialog, "recordList");
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select);
    }
    static void choose(QWidget* dialog, const QString& combo, int position) {
        in<QComboBox>(dialog, combo)->setCurrentIndex(position);
    }
};

TEST_F(MassFlagDialogsTest, RoomFlagsAndSector) {
    for (const char* vnum : {"3001", "3002", "3003"}) {
        Room& room = session.model.rooms.emplace_back();
        room.vnum = vnum;
        room.name = "The Temple";
        room.sector = "1";
    }
    // Room 3001 already has flag 1 in both its text and its bits, to show that adding a flag keeps
    // the existing ones.
    session.model.rooms[0].roomFlags = "1";
    session.model.rooms[0].roomFlagBits = 1;
    MassRoomFlagDialog dialog(document, interaction);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Mass flag/sector modify");
    auto* list = in<QListView>(&dialog, "recordList");
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "3001 - The Temple");
    auto* flags = in<QComboBox>(&dialog, "roomFlagCombo");
    EXPECT_EQ(flags->count(), 29);
    EXPECT_EQ(flags->currentIndex(), -1);
    EXPECT_EQ(flags->itemText(1), "No Mob");

    // Neither press may push a step: the first has no flag and no rows, and the second has rows
    // but still no flag.
    click(&dialog, "roomAddFlagButton"); // no flag chosen, nothing selected: nothing
    selectRows(&dialog, {0, 1});
    click(&dialog, "roomAddFlagButton");
    EXPECT_EQ(history().count(), 0);

    choose(&dialog, "roomFlagCombo", 1); // "No Mob"
    click(&dialog, "roomAddFlagButton");
    // No Mob adds value 2. Room 3001 goes from "1" to "1|2", room 3002 goes from "" to "2" with
    // bits 2, and the unselected room 3003 stays empty. The two rooms share a single step.
    EXPECT_EQ(session.model.rooms[0].roomFlags, "1|2");
    EXPECT_EQ(session.model.rooms[1].roomFlags, "2");
    EXPECT_EQ(session.model.rooms[1].roomFlagBits, 2);
    EXPECT_EQ(session.model.rooms[2].roomFlags, "");
    EXPECT_EQ(history().count(), 1);
    EXPECT_EQ(history().undoText(), "Mass flag/sector modify");
    // A press that changes no room pushes no step.
    click(&dialog, "roomAddFlagButton"); // both have it: no step
    EXPECT_EQ(history().count(), 1);

    click(&dialog, "setSectorButton");
    EXPECT_EQ(interaction.lastMessage().text, "No sector type selected");
    EXPECT_EQ(interaction.lastMessage().caption, "No sector selected");
    EXPECT_EQ(history().count(), 1);

    // Only the two selected rooms get sector "9"; room 3003 keeps "1".
    choose(&dialog, "sectorCombo", 9); // "Air"
    click(&dialog, "setSectorButton");
    EXPECT_EQ(session.model.rooms[0].sector, "9");
    EXPECT_EQ(session.model.rooms[1].sector, "9");
    EXPECT_EQ(session.model.rooms[2].sector, "1");
    EXPECT_EQ(history().count(), 2);

    // Undo takes back one press at a time, newest first: the sector, then the flags, which also
    // resets the bits to 0.
    document.undo(); // one press at a time
    EXPECT_EQ(session.model.rooms[0].sector, "1");
    EXPECT_EQ(session.model.rooms[0].roomFlags, "1|2");
    document.undo();
    EXPECT_EQ(session.model.rooms[0].roomFlags, "1");
    EXPECT_EQ(session.model.rooms[1].roomFlagBits, 0);

    click(&dialog, "selectAllButton");
    EXPECT_EQ(dialog.selectedRecords(), (std::vector<int>{0, 1, 2}));
    click(&dialog, "deselectAllButton");
    EXPECT_TRUE(dialog.selectedRecords().empty());
    click(&dialog, "okButton");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MassFlagDialogsTest, MobileActAndAffect) {
    for (const char* name : {"the wizard", "the baker"}) {
        Mobile& mobile = session.model.mobiles.emplace_back();
        // Because size() is read after emplace_back, the vnums come out as 2999 + 1 = "3000" and
        // 2999 + 2 = "3001".
        mobile.vnum = std::to_string(2999 + session.model.mobiles.size());
        mobile.shortDescription = name;
        mobile.actFlags = "1";
        mobile.actBits = 1;
    }
    MassMobileFlagDialog dialog(document, interaction);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Mass mob flag modify");
    EXPECT_EQ(in<QListView>(&dialog, "recordList")->model()->index(1, 0).data().toString(),
              "3001 - the baker");
    EXPECT_EQ(in<QComboBox>(&dialog, "actFlagCombo")->count(), 23);
    EXPECT_EQ(in<QComboBox>(&dialog, "affectFlagCombo")->itemText(28), "AFF_DEX");

    selectRows(&dialog, {1});
    choose(&dialog, "actFlagCombo", 1); // ACT_SENTINEL
    click(&dialog, "actAddFlagButton");
    choose(&dialog, "affectFlagCombo", 28);
    click(&dialog, "affectAddFlagButton");
    EXPECT_EQ(session.model.mobiles[1].actFlags, "1|2");
    // Affect item 28 sets 268435456, which is 1 << 28; only the selected mobile 3001 changes.
    EXPECT_EQ(session.model.mobiles[1].affectBits, 268435456);
    EXPECT_EQ(session.model.mobiles[0].actFlags, "1");
    EXPECT_EQ(history().count(), 2);
    EXPECT_EQ(history().undoText(), "Mass mob flag modify");

    // Undo takes back only the affect press. Removing act flag 2 then turns "1|2" back into "1".
    document.undo();
    EXPECT_EQ(session.model.mobiles[1].affectBits, 0);
    EXPECT_EQ(session.model.mobiles[1].actFlags, "1|2");
    click(&dialog, "actRemoveFlagButton");
    EXPECT_EQ(session.model.mobiles[1].actFlags, "1");
}

TEST_F(MassFlagDialogsTest, ObjectExtraAndWear) {
    Object& bread = session.model.objects.emplace_back();
    bread.vnum = "3010";
    bread.shortDescription = "a bread";
    bread.extraFlags = "0";
    bread.wearFlags = "1";
    MassObjectFlagDialog dialog(document, interaction);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Mass object flag modify");
    EXPECT_EQ(in<QComboBox>(&dialog, "extraFlagCombo")->count(), 31);
    EXPECT_EQ(in<QComboBox>(&dialog, "wearFlagCombo")->itemText(15), "Float");

    click(&dialog, "selectAllButton");
    choose(&dialog, "wearFlagCombo", 15);
    click(&dialog, "wearAddFlagButton");
    choose(&dialog, "extraFlagCombo", 18); // "Haggled"
    click(&dialog, "extraAddFlagButton");
    // Float at index 15 adds 32768 (1 << 15) next to the existing 1. Haggled at index 18 gives
    // 262144 (1 << 18) and replaces the "0" text instead of joining it.
    EXPECT_EQ(session.model.objects[0].wearFlags, "1|32768");
    EXPECT_EQ(session.model.objects[0].extraFlags, "262144");
    EXPECT_EQ(history().count(), 2);
    EXPECT_EQ(history().undoText(), "Mass object flag modify");
    document.undo();
    EXPECT_EQ(session.model.objects[0].extraFlags, "0");
    // The whole run shows no message.
    EXPECT_TRUE(interaction.shown.empty());
}

} // namespace
} // namespace area::test
