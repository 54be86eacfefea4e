// The text editor window: import and export of the whole area text, hiding on close.

#include "../RealAreasFolder.h"
#include "FakePanels.h"
#include "GuiTestSupport.h"
#include "core/format/AreaWriter.h"
#include "gui/app/TextEditorWindow.h"
#include "gui/base/Document.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <functional>

namespace area::test {
namespace {

// Builds the main window over fake panels of every kind that record into log; no area file is
// opened here, so each test that needs one opens it itself.
class TextEditorTest : public ShellFixture {
  protected:
    // Shared with the fake panels; a test sets its onStore hook to change the model at the moment
    // the panels are told to store their edits.
    PanelLog log;

    void SetUp() override { makeWindow(fakePanels(log, allPanelKinds())); }

    TextEditorWindow& editor() { return *window->textEditor(); }
    // Looks the action up by object name inside the editor window; a wrong name gives null, which
    // the callers trigger without a check.
    QAction* editorAction(const char* name) {
        return editor().findChild<QAction*>(QString::fromLatin1(name));
    }
};

namespace {
// Gives an empty string when no folder of real areas is set up, which the loop below skips just as
// it skips a file that does not exist.
QString realArea(const char* name) {
    auto folder = area::testing::realAreasFolder();
    return folder.empty() ? QString() : QString::fromStdString((folder / name).string());
}
} // namespace

TEST_F(TextEditorTest, ImportThenExportGivesTheSameArea) {
    interaction.standingChoice = 1; // other games' files are read as they are
    const QString areas[] = {
        sampleArea(),
        realArea("merc21/midgaard.are"),
        realArea("rom24/haon.are"),
        realArea("smaug-variant/tulgard.are"),
    };
    for (const QString& file : areas) {
        SCOPED_TRACE(file.toStdString());
        if (file.isEmpty() || !QFile::exists(file))
            continue; // the real areas are not everywhere
        ASSERT_TRUE(window->openArea(file));
        // The area as written with DOS line ends; Import must put exactly this text into the
        // editor, and Export must give a model that writes the same text.
        const std::string before = writeArea(session.model, LineEnds::Dos);
        // A copy, so the vnums, descriptions and counts after Export can be checked against those
        // of the opened file.
        const AreaModel opened = session.model;

        editorAction("actionImport")->trigger();
        EXPECT_EQ(editor().areaText(), before);
        editorAction("actionExport")->trigger();
        // The export's queued events run here, before any of the checks read the model or the
        // current panel.
        flushEvents();

        EXPECT_EQ(writeArea(session.model, LineEnds::Dos), before);
        ASSERT_EQ(session.model.rooms.size(), opened.rooms.size());
        ASSERT_EQ(session.model.mobiles.size(), opened.mobiles.size());
        ASSERT_EQ(session.model.objects.size(), opened.objects.size());
        for (std::size_t i = 0; i < opened.rooms.size(); ++i) {
            EXPECT_EQ(session.model.rooms[i].vnum, opened.rooms[i].vnum);
            EXPECT_EQ(session.model.rooms[i].description, opened.rooms[i].description);
        }
        for (std::size_t i = 0; i < opened.mobiles.size(); ++i)
            EXPECT_EQ(session.model.mobiles[i].description, opened.mobiles[i].description);
        // Export leaves the first room current, or -1 when the area has no rooms.
        EXPECT_EQ(session.model.currentRoom, opened.rooms.empty() ? -1 : 0);
        EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
        EXPECT_TRUE(interaction.messages().empty());
    }
}

// The Explorer starts a freshly loaded area in its first room: Open, New and Export forget
// the room it stood in (another area's vnum would be "Sorry, couldn't find that room.").
TEST_F(TextEditorTest, OpenNewAndExportStartTheExplorerAfresh) {
    // The name only labels a failing check; load is the step that must clear the Explorer's room.
    struct Case {
        const char* name;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"open", [this] { EXPECT_TRUE(window->openArea(sampleArea())); }},
        {"new", [this] { window->start(); }},
        {"export",
         [this] {
             editorAction("actionImport")->trigger();
             editorAction("actionExport")->trigger();
             flushEvents();
         }},
    };
    for (const Case& c : cases) {
        // A room left over from before, so each load has something to forget.
        session.explorerRoom = "9999";
        c.load();
        EXPECT_EQ(session.explorerRoom, "") << c.name;
    }
}

// An export brings the load report of its text; undoing it gives back the report of the
// file as opened, and redoing it the export's again.
TEST_F(TextEditorTest, UndoingAnExportGivesBackTheReportBeforeIt) {
    // Besides one room, this text holds a section that the load report counts as unread, which the
    // next assertion requires.
    const std::string kept = "#ROOMS\n#3001\nHall~\n~\n0 0 0\nS\n#0\n\n#MYSTERY\nodd 1\n\n#$\n";
    ASSERT_TRUE(window->openArea(writeFile("kept.are", kept)));
    ASSERT_TRUE(session.loadReport.hasUnreadContent());
    editorAction("actionImport")->trigger();
    // The new text leaves that section out, so the export's report has nothing unread.
    editor().setAreaText("#ROOMS\n#3001\nGreat hall~\n~\n0 0 0\nS\n#0\n\n#$\n");
    editorAction("actionExport")->trigger();
    flushEvents();
    EXPECT_FALSE(session.loadReport.hasUnreadContent());
    window->document().undo();
    flushEvents();
    EXPECT_TRUE(session.loadReport.hasUnreadContent());
    window->document().redo();
    flushEvents();
    EXPECT_FALSE(session.loadReport.hasUnreadContent());
}

// Bytes above 0x7F in a room name must come back from Import and Export unchanged, byte for byte.
TEST_F(TextEditorTest, BytesAboveAsciiSurviveTheEditor) {
    session.model.rooms[0].name = "Caf\xE9 \x80 no\xA0"
                                  "break";
    editorAction("actionImport")->trigger();
    // The editor shows the bytes as characters; indexOf gives -1 only when the text is missing.
    EXPECT_NE(editor().editor()->toPlainText().indexOf(QString::fromUtf8("Café €")), -1);
    editorAction("actionExport")->trigger();
    ASSERT_EQ(session.model.rooms.size(), 1u);
    EXPECT_EQ(session.model.rooms[0].name, "Caf\xE9 \x80 no\xA0"
                                           "break");
}

TEST_F(TextEditorTest, ImportStoresThePanelsPendingEditsFirst) {
    // Import must ask the panels to store first, so the name set by this hook shows up in the
    // editor, ended by the area text's '~'.
    log.onStore = [](Session& s) { s.model.rooms[0].name = "Fresh from the panel"; };
    editorAction("actionImport")->trigger();
    EXPECT_NE(editor().editor()->toPlainText().indexOf("Fresh from the panel~"), -1);
}

TEST_F(TextEditorTest, ExportOfAnEmptyEditorGivesAnEmptyArea) {
    ASSERT_TRUE(window->openArea(sampleArea()));
    // Emptying the editor and exporting must give an area with no rooms, mobiles or objects, and
    // no message.
    editor().editor()->clear();
    editorAction("actionExport")->trigger();
    EXPECT_TRUE(session.model.rooms.empty());
    EXPECT_TRUE(session.model.mobiles.empty());
    EXPECT_TRUE(session.model.objects.empty());
    EXPECT_EQ(session.model.currentRoom, -1);
    EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(TextEditorTest, EditedTextReachesTheModel) {
    editorAction("actionImport")->trigger();
    QString text = editor().editor()->toPlainText();
    // The room's vnum line in the imported text is rewritten, and Export must read the new vnum
    // back into the model.
    text.replace(QStringLiteral("#xx"), QStringLiteral("#4242"));
    editor().editor()->setPlainText(text);
    editorAction("actionExport")->trigger();
    ASSERT_EQ(session.model.rooms.size(), 1u);
    EXPECT_EQ(session.model.rooms[0].vnum, "4242");
}

TEST_F(TextEditorTest, ClosingHidesTheWindowAndKeepsItsText) {
    window->showTextEditor();
    ASSERT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().windowTitle(), QStringLiteral("Editor"));
    editor().editor()->setPlainText(QStringLiteral("work in progress"));
    // Closing only hides the window; showing it again brings back the unsaved text, in an 8 point
    // fixed-pitch font.
    editor().close();
    EXPECT_FALSE(editor().isVisible());
    window->showTextEditor();
    EXPECT_EQ(editor().editor()->toPlainText(), QStringLiteral("work in progress"));
    EXPECT_TRUE(QFontInfo(editor().editor()->font()).fixedPitch());
    EXPECT_EQ(editor().editor()->font().pointSize(), 8);
}

TEST_F(TextEditorTest, ClosingTheMainWindowHidesTheEditorToo) {
    window->show();
    window->showTextEditor();
    // close() returning true means the main window accepted the close, and the editor must be
    // hidden along with it.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(editor().isVisible());
}

} // namespace
} // namespace area::test
