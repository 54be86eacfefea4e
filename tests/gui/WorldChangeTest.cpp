// Changes that reach into several areas of an open world: the vnum shifter with its preview,
// Change vnum..., removing a room others lead into, one undo for all the areas a change
// touched, and the free vnum ranges.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/format/AreaWriter.h"
#include "gui/app/WorldCommands.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"
#include "gui/world/FreeVnumsWindow.h"
#include "gui/world/WorldSession.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace area::test {
namespace {

using Answer = Interaction::Answer;

// One room to write into a test area; each direction holds the vnum its exit leads to, and an
// empty one means no exit that way.
struct PlannedRoom {
    const char* vnum;
    const char* north = "";
    const char* south = "";
    const char* west = "";
};

// One string per top-level row, with its cells joined by " | ", so a whole list can be compared at
// once.
QStringList rows(const QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        out << cells.join(QStringLiteral(" | "));
    }
    return out;
}

class WorldChangeTest : public ShellFixture {
  protected:
    // a's room 100 leads north into b's room 200; b's 200 leads back south and its 201 leads
    // west into 200; c stands apart.
    void SetUp() override {
        // The three areas are written as files into a world folder, and the window then opens that
        // folder as a world.
        ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("world")));
        addArea("a.are", "Alpha", {{"100", "200"}, {"101"}});
        addArea("b.are", "Beta", {{"200", "", "100"}, {"201", "", "", "200"}});
        addArea("c.are", "Gamma", {{"300"}});
        makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->world().open(path(QStringLiteral("world"))));
        ASSERT_EQ(world().count(), 3);
        // Messages from opening are dropped and each area's text is kept, so unchanged() can later
        // compare against the state as opened.
        interaction.clear();
        before_ = {text(0), text(1), text(2)};
    }

    void addArea(const char* name, const char* title, std::vector<PlannedRoom> rooms) {
        AreaModel model;
        model.header.name = title;
        for (const PlannedRoom& planned : rooms) {
            Room room;
            room.vnum = planned.vnum;
            room.name = std::string("Room ") + planned.vnum;
            room.sector = "1";
            // Indices 0, 2 and 3 are the north, south and west exits; an empty vnum leaves that
            // exit unset.
            for (const auto& [direction, to] :
                 {std::pair{0, planned.north}, {2, planned.south}, {3, planned.west}})
                if (*to)
                    room.exits[static_cast<std::size_t>(direction)].toRoom = to;
            model.rooms.push_back(room);
        }
        // Written with Unix line ends, the same as text() uses for its comparisons.
        writeFile(QStringLiteral("world/") + name, writeArea(model, LineEnds::Unix));
    }

    WorldSession& world() const { return window->world().world(); }
    // Areas are picked by their row in the world: the tests treat 0 as a.are, 1 as b.are and 2 as
    // c.are.
    AreaModel& model(int area) const { return world().area(area).session->model; }
    std::string text(int area) const { return writeArea(model(area), LineEnds::Unix); }
    bool modified(int area) const { return world().area(area).document->isModified(); }
    // True only when all three areas write the same text as when the world was opened.
    bool unchanged() const {
        return text(0) == before_[0] && text(1) == before_[1] && text(2) == before_[2];
    }
    void trigger(const char* name) {
        action(name)->trigger();
        flushEvents();
    }
    // A click on a row of the Areas list makes that area the one on show.
    void pickArea(int row) {
        clickRow(window->findChild<QTableView*>("areasView"), row);
        flushEvents();
    }
    template <class W> static W* in(QWidget* dialog, const char* name) {
        auto* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    template <class W> W* inPanel(const char* name) const {
        return window->currentPanel()->findChild<W*>(QString::fromLatin1(name));
    }

    // The Power toys' Vnum Shifter on the area on show: types the amount, leaves the box as
    // `references` says and clicks the button; `check` sees the dialog once it did.
    void shift(const QString& amount, const char* button, bool references = true,
               std::function<void(QWidget*)> check = {}) {
        // The Power toys panel must be on show for its Vnum Shifter button to be found.
        window->showPanel(PanelKind::PowerToys);
        flushEvents();
        // Set before the click, because the click opens the dialog; the callback fills the dialog
        // in while it is open.
        whenModalShows([&](QWidget* dialog) {
            QTest::keyClicks(in<QLineEdit>(dialog, "shiftValueEdit"), amount);
            auto* box = in<QCheckBox>(dialog, "moveReferencesBox");
            // The box starts ticked; unticking it moves only the area's own vnums.
            EXPECT_TRUE(box->isChecked());
            if (!references)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            QTest::mouseClick(in<QPushButton>(dialog, button), Qt::LeftButton);
            if (check)
                check(dialog);
            // A refused shift leaves the dialog open; Cancel closes it so the test goes on.
            if (dialog->isVisible())
                QTest::mouseClick(in<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        });
        QTest::mouseClick(inPanel<QPushButton>("vnumShifterButton"), Qt::LeftButton);
        flushEvents();
    }

    std::vector<std::string> before_;
};

TEST_F(WorldChangeTest, AShiftPreviewsEachAreaMovesItsReferencesAndUndoesAsOne) {
    pickArea(1);
    QStringList preview;
    // The Yes answers the one question the shift asks before it is carried out.
    interaction.answers = {Answer::Yes};
    shift(QStringLiteral("1000"), "shiftUpButton", true, [&](QWidget* dialog) {
        preview = rows(in<QTreeWidget>(dialog, "shiftPreview"));
        EXPECT_FALSE(dialog->isVisible()); // done: the dialog closed
    });
    // Shifting b.are up by 1000 moves rooms 200 and 201 to 1200 and 1201; the two references to
    // 200, a's room 100 north and b's room 201 west, follow, so one change is listed for each area
    // and c.are is untouched.
    EXPECT_EQ(preview, (QStringList{"a.are | 1", "b.are | 1"}));
    ASSERT_EQ(interaction.ofKind(RecordingInteraction::Kind::Question).size(), 1u);
    EXPECT_TRUE(interaction.shown.back().text.startsWith(
        QStringLiteral("Shifting b.are by 1000 changes 2 references in 2 areas.")))
        << interaction.shown.back().text.toStdString();
    EXPECT_EQ(model(1).rooms[0].vnum, "1200");
    EXPECT_EQ(model(1).rooms[1].exits[3].toRoom, "1200");
    EXPECT_EQ(model(0).rooms[0].exits[0].toRoom, "1200");
    EXPECT_TRUE(modified(0) && modified(1));
    EXPECT_FALSE(modified(2));

    // Edit > Undo in the other area takes back the whole shift.
    pickArea(0);
    // Undo in a.are offers the shift made from b.are, since the one step covers both areas.
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("Undo Vnum shift"));
    trigger("actionUndo");
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(modified(0) || modified(1) || modified(2));
    trigger("actionRedo");
    EXPECT_EQ(model(0).rooms[0].exits[0].toRoom, "1200");
    EXPECT_EQ(model(1).rooms[0].vnum, "1200");
    EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(WorldChangeTest, WithoutTheBoxOnlyTheAreaMoves) {
    pickArea(1);
    interaction.answers = {Answer::Yes};
    shift(QStringLiteral("1000"), "shiftUpButton", false);
    EXPECT_EQ(model(1).rooms[0].vnum, "1200");
    // Without the box, a's exit still leads to 200, which b no longer holds after the shift.
    EXPECT_EQ(model(0).rooms[0].exits[0].toRoom, "200");
    EXPECT_FALSE(modified(0));
}

TEST_F(WorldChangeTest, AShiftOntoAnotherAreasVnumsIsRefusedAndTheDialogStays) {
    pickArea(1);
    // Going down by 100 would move room 200 onto 100, which a.are holds, so nothing shifts and the
    // dialog stays open for another try.
    bool stayed = false;
    shift(QStringLiteral("100"), "shiftDownButton", true,
          [&](QWidget* dialog) { stayed = dialog->isVisible(); });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(interaction.lastMessage().text,
              QStringLiteral("Shifting by -100 would give room 200 the vnum 100, which a.are "
                             "holds. Nothing was shifted."));
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(modified(0) || modified(1));
}

TEST_F(WorldChangeTest, UndoWaitsWhileAnotherAreaHasNewerEdits) {
    pickArea(1);
    interaction.answers = {Answer::Yes};
    shift(QStringLiteral("1000"), "shiftUpButton");
    // b's newer edit: its first room renamed.
    trigger("actionRooms");
    clickRow(inPanel<QListView>("roomList"), 0);
    flushEvents();
    auto* name = inPanel<QLineEdit>("roomName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Beta gate"));
    // Clicking another room in the list stores the typed name into the model.
    clickRow(inPanel<QListView>("roomList"), 1);
    flushEvents();
    ASSERT_EQ(model(1).rooms[0].name, "Beta gate");
    pickArea(0);
    interaction.clear();
    // Undo from a.are is refused while b.are has an edit newer than the shift.
    trigger("actionUndo");
    EXPECT_EQ(interaction.lastMessage().text,
              QStringLiteral("\"Vnum shift\" cannot be undone yet: b.are has newer edits. Undo "
                             "those first."));
    EXPECT_EQ(model(0).rooms[0].exits[0].toRoom, "1200");

    // Undoing from b.are first takes back the name and then the shift in both areas.
    pickArea(1);
    trigger("actionUndo"); // the new name
    trigger("actionUndo"); // the shift, in a and b
    EXPECT_TRUE(unchanged());
}

TEST_F(WorldChangeTest, ChangeVnumRefusesATakenVnumAndMovesEveryReference) {
    pickArea(1);
    // Room 200, the current room of b.are, is the one whose vnum changes.
    ASSERT_EQ(model(1).currentRoom, 0);
    QString previewText;
    whenModalShows([&](QWidget* dialog) {
        auto* field = in<QLineEdit>(dialog, "newVnumEdit");
        EXPECT_EQ(field->text(), QStringLiteral("200"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("100")); // a's
        QTest::mouseClick(in<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        // The taken vnum was refused with a message, and the dialog stayed open.
        EXPECT_TRUE(dialog->isVisible());
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("250"));
        // Read after typing 250: the two references, a's room 100 north and b's room 201 west,
        // would follow.
        previewText = in<QLabel>(dialog, "changeVnumPreview")->text();
        QTest::keyClick(field, Qt::Key_Return);
    });
    trigger("actionChangeVnum");
    EXPECT_EQ(interaction.lastMessage().text, QStringLiteral("a.are has a room 100 already."));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Change vnum"));
    EXPECT_EQ(previewText, QStringLiteral("2 references in 2 areas follow it."));
    // Rooms are kept ordered by vnum: 250 now comes second, after 201, whose west exit at index 3
    // follows it.
    EXPECT_EQ(model(1).rooms[1].vnum, "250");
    EXPECT_EQ(model(1).rooms[0].exits[3].toRoom, "250");
    EXPECT_EQ(model(0).rooms[0].exits[0].toRoom, "250");
    // The room list keeps the renumbered room selected.
    EXPECT_EQ(currentKey(inPanel<QListView>("roomList")), QStringLiteral("250"));

    // Escape changes nothing.
    whenModalShows([&](QWidget* dialog) {
        QTest::keyClicks(in<QLineEdit>(dialog, "newVnumEdit"), QStringLiteral("9"));
        // Typing a 9 after 250 and pressing Escape leaves the vnum as it was.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    trigger("actionChangeVnum");
    EXPECT_EQ(model(1).rooms[1].vnum, "250");
    // A single undo takes back the whole change in both areas, so Escape added no step.
    trigger("actionUndo");
    EXPECT_TRUE(unchanged());
}

TEST_F(WorldChangeTest, RemovingARoomOthersLeadIntoAsksAndUndoesInEveryArea) {
    pickArea(1);
    QStringList uses;
    // The dialog lists the exits from other rooms into room 200; exits are offered for removal,
    // shops are not.
    whenModalShows([&](QWidget* dialog) {
        uses = rows(in<QTreeWidget>(dialog, "usesList"));
        auto* exits = in<QCheckBox>(dialog, "removeExitsBox");
        EXPECT_TRUE(exits->isVisible() && exits->isChecked());
        EXPECT_FALSE(in<QCheckBox>(dialog, "removeShopsBox")->isVisible());
        QTest::keyClick(dialog, Qt::Key_Return); // "Remove" is the default
    });
    QTest::mouseClick(inPanel<QPushButton>("removeRoom"), Qt::LeftButton);
    flushEvents();
    EXPECT_EQ(uses, (QStringList{"a.are | room 100 | room 100: exit north",
                                 "b.are | room 201 | room 201: exit west"}));
    ASSERT_EQ(model(1).rooms.size(), 1u);
    // a's room 100 north exit and b's room 201 west exit, now at index 0 after 200 went, no longer
    // lead anywhere.
    EXPECT_FALSE(std::as_const(model(0).rooms[0].exits)[0].inUse());
    EXPECT_FALSE(std::as_const(model(1).rooms[0].exits)[3].inUse());
    EXPECT_TRUE(modified(0) && modified(1));

    trigger("actionUndo");
    EXPECT_TRUE(unchanged());
    EXPECT_FALSE(modified(0) || modified(1) || modified(2));
}

TEST_F(WorldChangeTest, ExitsKeptOnRequestStayAndCancelRemovesNothing) {
    pickArea(1);
    // Escape turns the dialog down, and nothing is removed.
    whenModalShows([&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QTest::mouseClick(inPanel<QPushButton>("removeRoom"), Qt::LeftButton);
    flushEvents();
    EXPECT_TRUE(unchanged());

    whenModalShows([&](QWidget* dialog) {
        // Unticking removeExitsBox keeps the exits that lead into the removed room.
        QTest::mouseClick(in<QCheckBox>(dialog, "removeExitsBox"), Qt::LeftButton, {},
                          QPoint(4, 8));
        QTest::mouseClick(in<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
    });
    QTest::mouseClick(inPanel<QPushButton>("removeRoom"), Qt::LeftButton);
    flushEvents();
    ASSERT_EQ(model(1).rooms.size(), 1u);
    // The room goes, but a's exit still names 200 and a.are is not modified.
    EXPECT_EQ(model(0).rooms[0].exits[0].toRoom, "200");
    EXPECT_FALSE(modified(0));
}

// The References window reads again only the area that changed, and shows it as it is now.
TEST_F(WorldChangeTest, ReferencesFollowAChangeInAnotherArea) {
    pickArea(1);
    trigger("actionReferences");
    auto* references = window->findChild<QTreeWidget*>("referencesList");
    ASSERT_NE(references, nullptr);
    EXPECT_EQ(rows(references), (QStringList{"a.are | room 100 | room 100: exit north",
                                             "b.are | room 201 | room 201: exit west"}));
    // Renumbering a's room 100 to 150 must show in the References window that is already open.
    pickArea(0);
    whenModalShows([&](QWidget* dialog) {
        auto* field = in<QLineEdit>(dialog, "newVnumEdit");
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("150"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    trigger("actionChangeVnum");
    EXPECT_EQ(rows(references), (QStringList{"a.are | room 150 | room 150: exit north",
                                             "b.are | room 201 | room 201: exit west"}));
    // b's room 200 south exit follows the new vnum.
    EXPECT_EQ(model(1).rooms[0].exits[2].toRoom, "150");
}

TEST_F(WorldChangeTest, FreeVnumRangesListWhatNoAreaUses) {
    trigger("actionFreeVnums");
    FreeVnumsWindow* free = window->world().freeVnumsWindow();
    ASSERT_NE(free, nullptr);
    // The used vnums are 100 to 101, 200 to 201 and 300; the size column counts both ends, so 301
    // to 2147483647, the largest 32-bit int, holds 2147483347 vnums, and at the first size only
    // this open range is listed.
    EXPECT_EQ(rows(free->freeList()), (QStringList{"301 | 2147483647 | 2147483347"}));
    EXPECT_EQ(rows(free->usedList()),
              (QStringList{"a.are | rooms | 100 | 101", "b.are | rooms | 200 | 201",
                           "c.are | rooms | 300 | 300"}));
    auto* size = free->findChild<QSpinBox*>("freeVnumsSize");
    size->setFocus();
    size->selectAll();
    // With the size lowered to 98, the gaps below 300 are listed too: 1 to 99 holds 99 vnums, and
    // 102 to 199 and 202 to 299 hold 98 each.
    QTest::keyClicks(size, QStringLiteral("98"));
    EXPECT_EQ(rows(free->freeList()),
              (QStringList{"1 | 99 | 99", "102 | 199 | 98", "202 | 299 | 98",
                           "301 | 2147483647 | 2147483347"}));
}

} // namespace
} // namespace area::test
