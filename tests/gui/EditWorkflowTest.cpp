// Undo, redo, Save and the unsaved-changes question, driven through the real panels.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/RecentFiles.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/format/AreaWriter.h"
#include "gui/app/TextEditorWindow.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

namespace area::test {
namespace {

using Answer = Interaction::Answer;
using Kind = RecordingInteraction::Kind;

// Drives undo, redo, Save, Save As, Open Recent, drag and drop, export from the text editor and
// the unsaved-changes question through the real panels of a shell window. Each test writes an area
// with `areaFile` and opens it with `openOn`. It then changes widgets that `find` looks up by
// object name in the panel on show, and fires menu actions with `trigger`, which flushes events so
// queued updates land before the checks. Results are read from `session.model`, the window's
// modified flag and title, the undo action texts and the questions, messages and dialogs that
// `interaction` records or answers from its queued answers.
class EditWorkflowTest : public ShellFixture {
  protected:
    // An area saved by the program: rooms 3001 to 3003 and mobiles 3001 and 3002.
    QString areaFile(const QString& name, LineEnds lineEnds = LineEnds::Dos) {
        // Built in memory and written by `writeArea`, so opening the file and saving it unchanged
        // gives the same bytes; the whole-undo test depends on this.
        AreaModel model;
        for (const char* vnum : {"3001", "3002", "3003"}) {
            Room room;
            room.vnum = vnum;
            room.name = std::string("Room ") + vnum;
            room.sector = "1";
            model.rooms.push_back(room);
        }
        model.mobiles = {newMobile("3001"), newMobile("3002")};
        // The returned path is the one the window must report as its current file.
        return writeFile(name, writeArea(model, lineEnds));
    }

    void openOn(const QString& file) {
        makeWindow(registeredPanels(), file);
        // Every test edits only after the window has taken this file as its current one.
        ASSERT_EQ(window->currentFile(), file);
    }

    template <class W> W* find(const char* name) const {
        // Only the panel on show is searched, so a test must call `showPanel` before reaching a
        // widget of another panel; a missing name fails with that name and yields null.
        auto* widget = window->currentPanel()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) const {
        // Unlike `trigger`, no events are flushed here; the checks that follow read state the
        // click sets directly.
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }
    void trigger(const char* name) {
        action(name)->trigger();
        flushEvents();
    }
    void selectRow(const char* list, int row) const { test::pickRow(find<QListView>(list), row); }
    Document& document() const { return window->document(); }
};

TEST_F(EditWorkflowTest, RoomEditUndoesAndRedoesInThePanel) {
    openOn(areaFile("rooms.are"));
    // `setText` alone records nothing; the typing becomes a step only when the form is stored.
    find<QLineEdit>("roomName")->setText("The Gate");
    selectRow("roomList", 1); // the form is stored as the builder moves on
    EXPECT_EQ(session.model.rooms[0].name, "The Gate");
    EXPECT_TRUE(window->isWindowModified());
    // The action text is "Undo " followed by the step's name, so this also shows that exactly this
    // step is on top.
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("Undo Edit room"));

    // The builder now stands on row 1, yet undo must bring back the edited room, its form and its
    // list label.
    trigger("actionUndo");
    EXPECT_EQ(session.model.rooms[0].name, "Room 3001");
    EXPECT_EQ(session.model.currentRoom, 0); // back on the room that was edited
    EXPECT_EQ(find<QLineEdit>("roomName")->text(), QStringLiteral("Room 3001"));
    auto* list = find<QListView>("roomList");
    EXPECT_EQ(currentRow(list), 0);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("3001  Room 3001"));
    // Undo returns to the state saved in the file, so the modified marker goes away.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(action("actionRedo")->text(), QStringLiteral("Redo Edit room"));

    trigger("actionRedo");
    EXPECT_EQ(session.model.rooms[0].name, "The Gate");
    EXPECT_EQ(find<QLineEdit>("roomName")->text(), QStringLiteral("The Gate"));
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(EditWorkflowTest, RoomAddUndoesAndRedoesInThePanel) {
    openOn(areaFile("rooms.are"));
    selectRow("roomList", 1);
    // The vnum field is changed while room 3002 is current; the add then selects the new room
    // 3005.
    find<QLineEdit>("roomVnum")->setText("3005");
    click("addEditRoom");
    auto* list = find<QListView>("roomList");
    ASSERT_EQ(rowCount(list), 4);
    EXPECT_EQ(currentKey(list), QStringLiteral("3005"));

    // Undoing the add must reselect the room that was current before it (index 1, vnum 3002), not
    // row 0.
    trigger("actionUndo");
    EXPECT_EQ(rowCount(list), 3);
    EXPECT_EQ(session.model.currentRoom, 1);
    EXPECT_EQ(currentKey(list), QStringLiteral("3002"));
    EXPECT_EQ(find<QLabel>("roomLabel")->text(), QStringLiteral("3002"));

    trigger("actionRedo");
    EXPECT_EQ(rowCount(list), 4);
    // After redo the form is on the added room again and can be edited.
    EXPECT_EQ(find<QLineEdit>("roomName")->isEnabled(), true);
}

TEST_F(EditWorkflowTest, BrowsingRecordsNothing) {
    openOn(areaFile("rooms.are"));
    // Row changes and a panel switch follow; none of them may push a step or mark the window.
    for (int row : {1, 2, 0})
        selectRow("roomList", row);
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    selectRow("mobileList", 1);
    selectRow("mobileList", 0);
    EXPECT_FALSE(document().canUndo());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(EditWorkflowTest, MobileAddAndEditUndoAndRedo) {
    openOn(areaFile("mobiles.are"));
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    find<QLineEdit>("vnumEdit")->setText("3005");
    click("addEditButton");
    ASSERT_EQ(session.model.mobiles.size(), 3u);
    find<QLineEdit>("keywordsEdit")->setText("guard");
    trigger("actionUndo"); // the typed keywords are stored, then taken back
    EXPECT_EQ(session.model.mobiles[2].keywords, "");
    EXPECT_EQ(find<QLineEdit>("keywordsEdit")->text(), QString());
    // The second undo takes back the add itself, leaving the two mobiles that were opened.
    trigger("actionUndo");
    EXPECT_EQ(session.model.mobiles.size(), 2u);
    EXPECT_EQ(test::rowCount(find<QListView>("mobileList")), 2);
    EXPECT_FALSE(window->isWindowModified());

    // Both redos replay in order: first the add, then the stored keywords.
    trigger("actionRedo");
    trigger("actionRedo");
    ASSERT_EQ(session.model.mobiles.size(), 3u);
    EXPECT_EQ(session.model.mobiles[2].keywords, "guard");
    EXPECT_EQ(find<QLineEdit>("keywordsEdit")->text(), QStringLiteral("guard"));
}

TEST_F(EditWorkflowTest, SaveWritesTheCurrentFileInItsStyleAndClearsTheMarker) {
    // Each style is written, opened and saved in turn, so Save must keep the line ends the file
    // was read with.
    for (LineEnds style : {LineEnds::Dos, LineEnds::Unix}) {
        const bool dos = style == LineEnds::Dos;
        SCOPED_TRACE(dos ? "dos" : "unix");
        const QString file = areaFile(dos ? "dos.are" : "unix.are", style);
        openOn(file);
        EXPECT_EQ(action("actionSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        find<QLineEdit>("roomName")->setText("Saved name");
        trigger("actionSave");

        // The file already has a name, so Save writes straight to it without a save dialog.
        EXPECT_TRUE(interaction.ofKind(Kind::SaveDialog).empty());
        const std::string written = readFile(file);
        // The name is written followed by its `~` terminator, which shows the edited field reached
        // the file.
        EXPECT_NE(written.find("Saved name~"), std::string::npos);
        // A carriage return appears only when the file was DOS style.
        EXPECT_EQ(written.find('\r') != std::string::npos, dos);
        EXPECT_FALSE(window->isWindowModified());
        EXPECT_FALSE(window->windowTitle().isEmpty());

        trigger("actionUndo"); // the area differs from the file again
        EXPECT_TRUE(window->isWindowModified());
        // Redo gets back to the state just saved, so the marker clears again.
        trigger("actionRedo");
        EXPECT_FALSE(window->isWindowModified());
        // The window is destroyed and pending deletions are run before the next style opens a new
        // one.
        window.reset();
        flushEvents();
    }
}

// Once the typing is stored (here by Save), Ctrl+Z in the still focused field is Edit > Undo:
// the field and the area agree again, and the title marks the difference from the file.
TEST_F(EditWorkflowTest, CtrlZInAStoredFieldIsEditUndo) {
    openOn(areaFile("keys.are"));
    window->show();
    window->activateWindow();
    // Key clicks reach the window's shortcuts only when it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* name = find<QLineEdit>("roomName");
    name->setFocus();
    // The cursor goes to the end with no selection, so the typed text is appended to "Room 3001".
    name->end(false);
    QTest::keyClicks(name, " Hall");
    trigger("actionSave");
    ASSERT_EQ(session.model.rooms[0].name, "Room 3001 Hall");
    ASSERT_FALSE(window->isWindowModified());

    // If the field handled Ctrl+Z itself, only its text would go back and the model would keep
    // "Hall"; checking both model and field tells the two apart.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    flushEvents();
    EXPECT_EQ(session.model.rooms[0].name, "Room 3001");
    EXPECT_EQ(find<QLineEdit>("roomName")->text(), QStringLiteral("Room 3001"));
    EXPECT_TRUE(window->isWindowModified());
}

TEST_F(EditWorkflowTest, UndoingEveryEditGivesTheFileAsOpened) {
    const QString file = areaFile("whole.are");
    const std::string opened = readFile(file);
    openOn(file);
    find<QLineEdit>("roomName")->setText("Changed");
    // Edits follow in both panels: name, a flag, an add, a removal and a mobile level.
    find<QCheckBox>("roomFlag3")->click();
    find<QLineEdit>("roomVnum")->setText("4000");
    click("addEditRoom");
    selectRow("roomList", 1);
    click("removeRoom");
    window->showPanel(PanelKind::Mobiles);
    flushEvents();
    selectRow("mobileList", 0);
    find<QLineEdit>("levelEdit")->setText("30");
    // The typed level is stored without moving the selection, so it counts as a step before the
    // count is read.
    window->storePendingEdits();
    EXPECT_GE(document().undoStack()->count(), 5);

    // Undo runs until the stack is empty; the save after it must then match the opened bytes
    // exactly.
    while (document().canUndo())
        trigger("actionUndo");
    trigger("actionSave");
    EXPECT_EQ(readFile(file), opened);
}

TEST_F(EditWorkflowTest, UnsavedTypingIsAskedAboutAndCancelKeepsIt) {
    const QString file = areaFile("asked.are");
    const QString other = areaFile("other.are");
    // Each case leaves the area a different way: New, Open, closing the window and dropping a
    // file.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"new", [this] { trigger("actionNew"); }},
        {"open",
         [this, other] {
             interaction.openNames = {other};
             trigger("actionOpen");
         }},
        {"close", [this] { EXPECT_FALSE(window->close()); }},
        {"drop",
         [this, other] {
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(other)});
             // The enter event goes first so the window has accepted the drag before the drop
             // arrives.
             QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                   Qt::NoModifier);
             QApplication::sendEvent(window.get(), &enter);
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window.get(), &drop);
         }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        openOn(file);
        window->show();
        // Typed only: nothing is stored until the question is due.
        find<QLineEdit>("roomName")->setText("Typed before leaving");
        // Earlier recordings are cleared so only this case's question is counted, and it is
        // answered with Cancel.
        interaction.clear();
        interaction.answers = {Answer::Cancel};
        act();

        const auto questions = interaction.ofKind(Kind::Question);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, QStringLiteral("Do you want to save changes?"));
        // Asking the question stores the typed name, and Cancel keeps it, with the same file, a
        // visible window and the marker.
        EXPECT_EQ(session.model.rooms[0].name, "Typed before leaving");
        EXPECT_EQ(window->currentFile(), file);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isWindowModified());
        window.reset();
        flushEvents();
    }
}

TEST_F(EditWorkflowTest, YesSavesToTheCurrentFileBeforeNew) {
    const QString file = areaFile("kept.are");
    openOn(file);
    find<QLineEdit>("roomName")->setText("Kept by Yes");
    interaction.answers = {Answer::Yes};
    // Yes saves to the named file, with no save dialog, before New clears the current file and the
    // marker.
    trigger("actionNew");
    EXPECT_TRUE(interaction.ofKind(Kind::SaveDialog).empty());
    EXPECT_NE(readFile(file).find("Kept by Yes~"), std::string::npos);
    EXPECT_TRUE(window->currentFile().isEmpty());
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(EditWorkflowTest, DroppingAnAreaFileOpensIt) {
    openOn(areaFile("first.are"));
    const QString other = areaFile("dropped.are");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    // The drag must be accepted, or the drop would not be delivered.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->currentFile(), other);
}

TEST_F(EditWorkflowTest, OpenRecentListsFilesAndDropsMissingOnes) {
    const QString first = areaFile("first.are");
    const QString second = areaFile("second.are");
    openOn(first);
    ASSERT_TRUE(window->openArea(second));
    auto* menu = window->findChild<QMenu*>(QStringLiteral("menuOpenRecent"));
    ASSERT_NE(menu, nullptr);
    // The menu's entries are built when it is about to show; the most recently opened file comes
    // first.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_TRUE(menu->actions()[0]->text().endsWith(QStringLiteral("second.are")));

    // Entry 1 is first.are; opening it makes it the newest entry.
    menu->actions()[1]->trigger();
    EXPECT_EQ(window->currentFile(), first);

    QFile::remove(second);
    // The menu is rebuilt after second.are is deleted; it now stands at index 1 behind first.are.
    emit menu->aboutToShow();
    QAction* gone = menu->actions()[1];
    ASSERT_TRUE(gone->text().endsWith(QStringLiteral("second.are")));
    // Opening a missing entry reports its path, keeps the current file and removes the entry from
    // the stored list.
    gone->trigger();
    EXPECT_TRUE(interaction.lastMessage().text.contains(second));
    EXPECT_EQ(window->currentFile(), first);
    EXPECT_EQ(recentFiles(session.settings).size(), 1u);
}

TEST_F(EditWorkflowTest, SaveAsStartsOnTheCurrentFile) {
    const QString file = areaFile("current.are");
    openOn(file);
    for (const char* name : {"actionSaveDos", "actionSaveUnix"}) {
        // The dialog's answer is queued for each pass; the check is only on where the dialog
        // starts.
        interaction.saveNames = {QString()};
        trigger(name);
        EXPECT_EQ(interaction.saveDialogStarts.back(), file) << name;
    }
}

TEST_F(EditWorkflowTest, FailedSaveNamesThePathOnce) {
    openOn(areaFile("area.are"));
    // The folder does not exist, so the write fails.
    const QString target = path("missing-folder/area.are");
    interaction.saveNames = {target};
    EXPECT_FALSE(window->saveAs(LineEnds::Dos));
    const QString text = interaction.lastMessage().text;
    // The message must name the target once, not once per layer of error.
    EXPECT_EQ(text.count(target), 1) << text.toStdString();
}

TEST_F(EditWorkflowTest, ExportIsOneUndoableEdit) {
    openOn(areaFile("export.are"));
    const AreaModel opened = session.model;
    // The export runs in the text editor window, whose actions are searched separately from the
    // main window's.
    TextEditorWindow* editor = window->textEditor();
    const auto* exportAction = editor->findChild<QAction*>(QStringLiteral("actionExport"));
    ASSERT_NE(exportAction, nullptr);
    // Not a key of the main window's.
    EXPECT_NE(exportAction->shortcut(), action("actionExplorer")->shortcut());
    EXPECT_NE(exportAction->shortcut(), action("actionTextEditor")->shortcut());
    editor->setAreaText(
        "#AREA x~\r\n#ROOMS\r\n#5\r\nOnly room~\r\n~\r\n0 0 0\r\nS\r\n#0\r\n#$\r\n");
    // `exportAction` was found through a pointer to const, so the cast is needed to trigger it.
    const_cast<QAction*>(exportAction)->trigger();
    flushEvents();
    ASSERT_EQ(session.model.rooms.size(), 1u);
    // The whole replacement of the area is a single named step.
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("Undo Export to Area Builder"));

    trigger("actionUndo");
    // One undo brings back the complete model as opened, and the room panel shows room 3001 again.
    EXPECT_EQ(session.model, opened);
    EXPECT_EQ(find<QLabel>("roomLabel")->text(), QStringLiteral("3001"));
}

TEST_F(EditWorkflowTest, ExportThatDropsOnlyKeptTextIsAnUndoableChange) {
    interaction.standingChoice = 1; // other games' files are read as they are
    const std::string plain = "#AREA x~\r\n#ROOMS\r\n#5\r\nOnly room~\r\n~\r\n0 0 0\r\nS\r\n#0\r\n";
    openOn(writeFile("kept.are", plain + "#MOBPROGS\r\nM 5 greet~\r\nS\r\n\r\n#$\r\n"));
    // The MOBPROGS section is not read into rooms or mobiles and is held as kept text.
    ASSERT_FALSE(session.model.keptSections.empty());
    const AreaModel opened = session.model;
    window->textEditor()->setAreaText(plain + "#$\r\n");
    window->textEditor()->findChild<QAction*>(QStringLiteral("actionExport"))->trigger();
    flushEvents();
    // The exported text lacks the kept section, so dropping it is the only change, yet it still
    // marks the area and can be undone.
    EXPECT_TRUE(session.model.keptSections.empty());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(action("actionUndo")->text(), QStringLiteral("Undo Export to Area Builder"));

    trigger("actionUndo");
    EXPECT_EQ(session.model, opened);
    EXPECT_FALSE(window->isWindowModified());
}

TEST_F(EditWorkflowTest, ExportOfAnEmptyTextOverUnsavedChangesAsks) {
    openOn(areaFile("export.are"));
    find<QLineEdit>("roomName")->setText("Unsaved");
    window->textEditor()->setAreaText("");
    auto* exportAction = window->textEditor()->findChild<QAction*>(QStringLiteral("actionExport"));
    // Exporting empty text would throw away the unsaved name, so the user is asked; No leaves the
    // three rooms and the typed name.
    interaction.answers = {Answer::No};
    exportAction->trigger();
    flushEvents();
    ASSERT_EQ(interaction.ofKind(Kind::Question).size(), 1u);
    ASSERT_EQ(session.model.rooms.size(), 3u);
    EXPECT_EQ(session.model.rooms[0].name, "Unsaved");

    // With Yes the export empties the rooms, and one undo restores all three.
    interaction.answers = {Answer::Yes};
    exportAction->trigger();
    flushEvents();
    EXPECT_TRUE(session.model.rooms.empty());
    trigger("actionUndo");
    EXPECT_EQ(session.model.rooms.size(), 3u);
}

TEST_F(EditWorkflowTest, ReturnInTheDoorDialogCreatesNothing) {
    openOn(areaFile("doors.are"));
    find<QRadioButton>("directionNorth")->setChecked(true);
    bool stayedOpen = false;
    // The callback runs when the modal door dialog shows; it presses Return in the destination's
    // edit field, notes whether the dialog is still visible, then cancels.
    whenModalShows([&stayedOpen](QWidget* dialog) {
        auto* destination = dialog->findChild<QComboBox*>(QStringLiteral("doorLeadsTo"));
        destination->setEditText(QStringLiteral("9999"));
        QTest::keyClick(destination->lineEdit(), Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        dialog->findChild<QPushButton*>(QStringLiteral("cancelDoor"))->click();
    });
    click("createEditDoor");
    EXPECT_TRUE(stayedOpen);
    // Nothing is made: no room 9999, exit slot 0 stays unused and no step was pushed.
    EXPECT_EQ(findRoom(session.model, "9999"), -1);
    EXPECT_FALSE(session.model.rooms[0].exits[0].inUse());
    EXPECT_FALSE(document().canUndo());
}

TEST_F(EditWorkflowTest, AHistoryOverItsLimitForgetsTheOldestSteps) {
    openOn(areaFile("limit.are"));
    document().setHistoryLimit(1); // every step is over it: only the newest stays
    for (const char* name : {"First", "Second", "Third"}) {
        find<QLineEdit>("roomName")->setText(QString::fromLatin1(name));
        // Each store makes one step; with a limit of 1, older steps are dropped as newer ones
        // arrive.
        window->storePendingEdits();
    }
    trigger("actionUndo");
    // Only the "Third" step remained, so one undo reaches "Second" and nothing more can be undone.
    EXPECT_EQ(session.model.rooms[0].name, "Second");
    EXPECT_FALSE(document().canUndo());
    EXPECT_FALSE(action("actionUndo")->isEnabled());
}

} // namespace
} // namespace area::test
