// The text editor window: import and export of the whole area text, hiding on close.

#include "FakePanels.h"
#include "GuiTestSupport.h"
#include "core/format/AreaWriter.h"
#include "gui/app/TextEditorWindow.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QPlainTextEdit>

namespace area::test {
namespace {

class TextEditorTest : public ShellFixture {
  protected:
    PanelLog log;

    void SetUp() override { makeWindow(fakePanels(log, allPanelKinds())); }

    TextEditorWindow& editor() { return *window->textEditor(); }
    QAction* editorAction(const char* name) {
        return editor().findChild<QAction*>(QString::fromLatin1(name));
    }

    // An area with a bit of everything, including multi-line texts and bytes above 0x7F.
    static AreaModel richArea() {
        AreaModel model;
        model.header = {"{ 1 50}", "Quill", "The Glass Marsh"};
        for (const char* vnum : {"2001", "2000", "10000"}) {
            Room room;
            room.vnum = vnum;
            room.name = std::string("Reeds \xE9") + vnum;
            room.description = "Tall reeds sway.\r\nA path leads north.\r\n";
            room.exits[0].toRoom = "2000";
            room.exits[0].description = "Mud.\r\n";
            room.extraDescriptions.push_back({"reeds", "Green\xA0"
                                                       "and wet.\r\n"});
            model.rooms.push_back(room);
        }
        Mobile heron;
        heron.vnum = "2000";
        heron.keywords = "heron bird";
        heron.shortDescription = "a grey heron";
        heron.longDescription = "A grey heron stands on one leg.";
        heron.description = "It watches the water.\r\nIt ignores you.";
        heron.level = "5";
        heron.sex = "1";
        model.mobiles.push_back(heron);
        Object stone;
        stone.vnum = "2000";
        stone.keywords = "stone";
        stone.shortDescription = "a smooth stone";
        stone.longDescription = "A smooth stone lies here.";
        stone.itemType = "13";
        stone.values = {"0", "0", "0", "0"};
        stone.weight = "1";
        stone.worth = "10";
        model.objects.push_back(stone);
        MobReset reset;
        reset.mobVnum = "2000";
        reset.limit = "1";
        reset.roomVnum = "2001";
        reset.comment = "heron";
        model.mobResets.push_back(reset);
        return model;
    }
};

TEST_F(TextEditorTest, ImportThenExportGivesTheSameArea) {
    session.model = richArea();
    session.model.sortByVnumText();
    const std::string before = writeArea(session.model, LineEnds::Dos);

    window->showTextEditor();
    editorAction("actionImport")->trigger();
    EXPECT_EQ(editor().areaText(), before);
    editorAction("actionExport")->trigger();
    flushEvents();

    EXPECT_EQ(writeArea(session.model, LineEnds::Dos), before);
    ASSERT_EQ(session.model.rooms.size(), 3u);
    EXPECT_EQ(session.model.rooms[0].vnum, "10000"); // vnum-text order
    EXPECT_EQ(session.model.rooms[1].description, "Tall reeds sway.\r\nA path leads north.\r\n");
    EXPECT_EQ(session.model.rooms[1].extraDescriptions.at(0).description, "Green\xA0"
                                                                          "and wet.\r\n");
    EXPECT_EQ(session.model.mobiles.at(0).description, "It watches the water.\r\nIt ignores you.");
    EXPECT_EQ(session.model.currentRoom, 0);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_TRUE(session.askSaveOnClose); // the area no longer matches its file
}

TEST_F(TextEditorTest, ImportStoresThePanelsPendingEditsFirst) {
    log.onStore = [](Session& s) { s.model.rooms[0].name = "Fresh from the panel"; };
    editorAction("actionImport")->trigger();
    EXPECT_NE(editor().editor()->toPlainText().indexOf("Fresh from the panel~"), -1);
}

TEST_F(TextEditorTest, ExportOfAnEmptyEditorGivesAnEmptyArea) {
    session.model = richArea();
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
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(editor().isVisible());
}

} // namespace
} // namespace area::test
