// Areas of other games in the main window: the offer on open, the converted area as a new
// unsaved area, the conversion report beside the panels, Convert Folder and Open World.

#include "GuiTestSupport.h"
#include "ListViewTesting.h"
#include "core/convert/Conversion.h"
#include "core/format/AreaReader.h"
#include "gui/app/ConvertCommands.h"
#include "gui/app/WorldCommands.h"
#include "gui/base/AreaFile.h"
#include "gui/base/Document.h"
#include "gui/base/Panel.h"
#include "gui/convert/ConversionReportDock.h"
#include "gui/convert/ConversionReportModel.h"
#include "gui/convert/ConvertFolderDialog.h"
#include "gui/world/WorldSession.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace area::test {
namespace {

using Answer = Interaction::Answer;
using Kind = RecordingInteraction::Kind;

// A small area as ROM 2.4 writes it: a guard who is a warrior (ROM's act bit T), a sword
// with an apply, two rooms joined by a door, resets, a shop-less keeper and a special.
std::string romArea(int base) {
    // a is the base vnum and b the one after it; the area's vnums run from base to base + 99. With
    // base 3000, the guard and the gate are 3000, and the sword and the yard are 3001.
    const std::string a = std::to_string(base), b = std::to_string(base + 1);
    return "#AREA\ntiny.are~\nTiny Keep~\n{ 1 10} Tester Tiny Keep~\n" + a + " " +
           std::to_string(base + 99) + "\n\n#MOBILES\n#" + a +
           "\nguard keep~\nthe keep guard~\nA keep guard stands here.\n~\nHe looks bored.\n~\n"
           "human~\nABT 0 0 0\n5 0 2d6+50 3d9+100 1d8+1 slash\n4 4 4 9\nEFNU 0 0 0\n"
           "stand stand male 0\n0 0 medium 0\n#0\n\n#OBJECTS\n#" +
           b +
           "\nsword keep~\na keep sword~\nA keep sword lies here.~\nsteel~\nweapon 0 AN\n"
           "sword 2 5 slash 0\n5 40 100 P\nA\n18 2\n#0\n\n#ROOMS\n#" +
           a + "\nThe Gate~\nA gate of oak.\n~\n0 0 1\nD0\n~\ndoor~\n1 0 " + b + "\nS\n#" + b +
           "\nThe Yard~\nA muddy yard.\n~\n0 AD 1\nD2\n~\ndoor~\n1 0 " + a +
           "\nS\n#0\n\n#RESETS\nM 0 " + a + " 1 " + a + " 1\nE 0 " + b + " 0 16\nD 0 " + a +
           " 0 1\nS\n\n#SHOPS\n0\n\n#SPECIALS\nM " + a + " spec_guard\nS\n\n#$\n";
}

// Each test opens the ROM file written in SetUp. Dialog answers are queued on the recording
// interaction before the action that asks for them is triggered.
class ConvertWindowTest : public ShellFixture {
  protected:
    QString source; // the ROM file

    void SetUp() override { source = writeFile(QStringLiteral("keep.are"), romArea(3000)); }

    // The window is shown and exposed, so that focus and key clicks reach its widgets.
    void startWindow() {
        makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void trigger(const char* name) {
        QAction* a = action(name);
        ASSERT_NE(a, nullptr);
        a->trigger();
        flushEvents();
    }

    // File > Open on the ROM file, answering the offer with `choice`.
    void openSource(int choice) {
        // The queued choice answers the Convert / Open as it is offer: 0 converts, 1 opens the
        // file as it is, and -1 cancels, as the tests below use it.
        interaction.openNames.push_back(source);
        interaction.choices.push_back(choice);
        trigger("actionOpen");
    }

    ConversionReportDock* dock() const { return window->conversions().reportDock(); }
    QTableView* table() const { return dock()->table(); }

    // Picks the item of a closed combo box with the arrow keys, as the builder does.
    static void pickWithKeys(QComboBox* box, int wanted) {
        // The box takes focus so the keys reach it. Down or Up is then pressed until the current
        // index equals `wanted`.
        box->setFocus();
        while (box->currentIndex() < wanted)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > wanted)
            QTest::keyClick(box, Qt::Key_Up);
        flushEvents();
    }

    // The shown row of the first entry about a record of that kind, or -1.
    int shownRowOf(ConvertedKind kind) const {
        for (int row = 0; row < dock()->shownRows(); ++row) {
            const ReportEntry& entry = dock()->shownRow(row).entry;
            // Entries with an empty vnum are skipped, since they name no single record to go to.
            if (entry.kind == kind && !entry.vnum.empty())
                return row;
        }
        return -1;
    }

    // Moves to the shown row with the arrow keys from the table's first row.
    void walkToRow(int row) {
        table()->setFocus();
        // Home makes row 0 current; the ASSERT then checks that `row` presses of Down ended on the
        // wanted row.
        QTest::keyClick(table(), Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(table(), Qt::Key_Down);
        flushEvents();
        ASSERT_EQ(table()->currentIndex().row(), row);
    }

    // The report of converting the ROM file, as the core makes it.
    ConversionReport expectedReport() const {
        // The core makes the report again from the file's bytes and their detected dialect, so the
        // dock can be compared with it entry by entry.
        const std::string bytes = readFile(source);
        return convertArea(bytes, detectDialect(bytes)).report;
    }
};

} // namespace

TEST_F(ConvertWindowTest, OpeningAnotherGamesFileNamesItsDialectAndOffersBothWays) {
    startWindow();
    // With the offer cancelled, the window keeps the new area it showed before, which has one
    // room.
    openSource(-1); // Cancel
    const auto choices = interaction.ofKind(Kind::Choice);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_TRUE(
        choices.front().text.contains(QStringLiteral("keep.are is an area file of ROM 2.4")))
        << choices.front().text.toStdString();
    EXPECT_EQ(choices.front().caption, QStringLiteral("Open"));
    EXPECT_EQ(choices.front().choices, (QStringList{"Convert", "Open as it is"}));
    EXPECT_FALSE(action("actionConversionReport")->isEnabled()); // no report yet
    // Cancelled: the new area on show stays, and nothing is reported.
    EXPECT_TRUE(window->file().path().isEmpty());
    EXPECT_EQ(session.model.rooms.size(), 1u);
    EXPECT_FALSE(dock()->isVisible());
}

TEST_F(ConvertWindowTest, OpenAsItIsReadsTheFileAsBefore) {
    startWindow();
    openSource(1);
    EXPECT_EQ(window->file().path(), source);
    EXPECT_FALSE(window->document().isModified());
    EXPECT_FALSE(dock()->isVisible());
    AreaModel read;
    // The file is read a second time, straight through openAreaFile, and the window's room count
    // is compared with that read.
    ASSERT_TRUE(openAreaFile(localPath(source), read).ok);
    EXPECT_EQ(session.model.rooms.size(), read.rooms.size());
}

TEST_F(ConvertWindowTest, AFileOfThisGameOpensWithoutAQuestion) {
    startWindow();
    interaction.openNames.push_back(sampleArea());
    trigger("actionOpen");
    // The sample is in the native format, so no choice is recorded.
    EXPECT_TRUE(interaction.ofKind(Kind::Choice).empty());
    EXPECT_EQ(window->file().path(), sampleArea());
}

TEST_F(ConvertWindowTest, ConvertOpensANewUnsavedAreaAndLeavesTheSourceAlone) {
    const std::string before = readFile(source);
    startWindow();
    openSource(0);
    EXPECT_TRUE(interaction.messages().empty());
    EXPECT_TRUE(window->file().path().isEmpty()); // no file holds it yet
    EXPECT_TRUE(window->document().isModified());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("New area")));
    // The counts match romArea: two rooms, one mobile and one object.
    EXPECT_EQ(session.model.rooms.size(), 2u);
    EXPECT_EQ(session.model.mobiles.size(), 1u);
    EXPECT_EQ(session.model.objects.size(), 1u);
    // The converted area's notes go to the conversion report; the load report stays empty.
    EXPECT_TRUE(session.loadReport.empty());
    ASSERT_NE(window->currentPanel(), nullptr);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    // The source file's bytes are compared with the copy taken before the open, so any write to it
    // would show.
    EXPECT_EQ(readFile(source), before);

    // Closing asks to save what no file holds.
    interaction.answers.push_back(Answer::Cancel);
    // Cancel on the save question makes maybeSave return false.
    EXPECT_FALSE(window->maybeSave());
    EXPECT_EQ(interaction.ofKind(Kind::Question).size(), 1u);
}

TEST_F(ConvertWindowTest, TheReportListsEveryEntryAndFiltersByKindAndAction) {
    startWindow();
    openSource(0);
    const ConversionReport expected = expectedReport();
    ASSERT_FALSE(expected.entries.empty());
    ASSERT_TRUE(dock()->isVisible());
    EXPECT_EQ(dock()->windowTitle(), QStringLiteral("Conversion report"));
    EXPECT_TRUE(dock()->summary()->text().contains(QStringLiteral("From ROM 2.4: ")));
    EXPECT_TRUE(dock()->summary()->text().contains(QStringLiteral("2 of 2 rooms")));
    ASSERT_EQ(dock()->shownRows(), static_cast<int>(expected.entries.size()));
    // The file column is hidden when the report covers only one file; Convert Folder shows it.
    EXPECT_TRUE(table()->isColumnHidden(ConversionReportModel::FileColumn));
    for (int row = 0; row < dock()->shownRows(); ++row)
        EXPECT_EQ(reportEntryText(dock()->shownRow(row).entry),
                  reportEntryText(expected.entries[static_cast<std::size_t>(row)]));

    // The kind filter: Tab reaches it from the table's side too, the arrows pick.
    QComboBox* kinds = dock()->kindFilter();
    const int mobile = kinds->findData(static_cast<int>(ConvertedKind::Mobile));
    ASSERT_GT(mobile, 0);
    pickWithKeys(kinds, mobile);
    std::size_t mobileEntries = 0;
    for (const ReportEntry& entry : expected.entries)
        mobileEntries += entry.kind == ConvertedKind::Mobile ? 1 : 0;
    EXPECT_EQ(dock()->shownRows(), static_cast<int>(mobileEntries));
    for (int row = 0; row < dock()->shownRows(); ++row)
        EXPECT_EQ(dock()->shownRow(row).entry.kind, ConvertedKind::Mobile);

    // And the action filter on top of it.
    QTest::keyClick(kinds, Qt::Key_Tab);
    QComboBox* actions = dock()->actionFilter();
    EXPECT_TRUE(actions->hasFocus());
    const int dropped = actions->findData(static_cast<int>(ReportAction::Dropped));
    pickWithKeys(actions, dropped);
    // With both filters set, the rows shown are the entries that are both dropped and about a
    // mobile.
    std::size_t droppedMobile = expected.countOf(ReportAction::Dropped, ConvertedKind::Mobile);
    EXPECT_EQ(dock()->shownRows(), static_cast<int>(droppedMobile));
    for (int row = 0; row < dock()->shownRows(); ++row)
        EXPECT_EQ(dock()->shownRow(row).entry.action, ReportAction::Dropped);

    // Setting both boxes back to index 0 removes the filters, and every entry shows again.
    pickWithKeys(kinds, 0);
    pickWithKeys(actions, 0);
    EXPECT_EQ(dock()->shownRows(), static_cast<int>(expected.entries.size()));

    // View > Conversion report closes it and brings it back.
    trigger("actionConversionReport");
    EXPECT_FALSE(dock()->isVisible());
    trigger("actionConversionReport");
    EXPECT_TRUE(dock()->isVisible());
}

TEST_F(ConvertWindowTest, ReturnOnARowShowsItsRecordInItsPanel) {
    startWindow();
    openSource(0);
    // A mobile's row: Return opens the mobile panel on it.
    const int row = shownRowOf(ConvertedKind::Mobile);
    ASSERT_GE(row, 0) << "the report names the warrior guard";
    walkToRow(row);
    QTest::keyClick(table(), Qt::Key_Return);
    flushEvents();
    ASSERT_NE(window->currentPanel(), nullptr);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Mobiles);
    // The area has one mobile, so the panel opens on index 0.
    EXPECT_EQ(session.model.currentMobile, 0);
    EXPECT_EQ(currentRow(window->currentPanel()->findChild<QListView*>("mobileList")), 0);

    // A double click on a room's row opens the room panel on it; the Go to button likewise.
    const int roomRow = shownRowOf(ConvertedKind::Room);
    // When the report has no row about a room, the double-click part is skipped.
    if (roomRow >= 0) {
        const QModelIndex index = table()->model()->index(roomRow, 1);
        table()->scrollTo(index);
        const QPoint at = table()->visualRect(index).center();
        // The single click comes first, so that the press selects the row before the double click
        // opens it.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        flushEvents();
        ASSERT_NE(window->currentPanel(), nullptr);
        EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
        const std::string vnum = dock()->shownRow(roomRow).entry.vnum;
        ASSERT_GE(session.model.currentRoom, 0);
        // The room on show must have the same vnum as the entry that was double-clicked.
        EXPECT_EQ(session.model.rooms[static_cast<std::size_t>(session.model.currentRoom)].vnum,
                  vnum);
    }
    EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(ConvertWindowTest, SaveProposesANameBesideTheSourceAndNeverWritesOverIt) {
    const std::string before = readFile(source);
    startWindow();
    openSource(0);

    // Save as onto the source itself is refused.
    interaction.saveNames.push_back(source);
    // Ctrl+S on an area that no file holds asks for a name. The first queued name is the source
    // file itself.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    flushEvents();
    ASSERT_EQ(interaction.saveDialogStarts.size(), 1u);
    // The proposed name is the source's base name with "-converted", in the same folder.
    EXPECT_EQ(interaction.saveDialogStarts.front(), path(QStringLiteral("keep-converted.are")));
    EXPECT_TRUE(interaction.lastMessage().text.contains(
        QStringLiteral("is the file this area was converted from")));
    EXPECT_EQ(readFile(source), before);
    // The refused save leaves the area modified.
    EXPECT_TRUE(window->document().isModified());

    // The name proposed is taken: the converted area reads back whole.
    interaction.saveNames.push_back(path(QStringLiteral("keep-converted.are")));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    flushEvents();
    EXPECT_EQ(window->file().path(), path(QStringLiteral("keep-converted.are")));
    EXPECT_FALSE(window->document().isModified());
    AreaModel read;
    const LoadResult loaded = openAreaFile(localPath(window->file().path()), read);
    ASSERT_TRUE(loaded.ok);
    EXPECT_TRUE(loaded.report.empty()) << loaded.report.summary();
    EXPECT_EQ(read.rooms.size(), 2u);
    EXPECT_EQ(read.mobiles.size(), 1u);
    // The saved file is detected as the native dialect, not ROM.
    EXPECT_EQ(detectDialect(readFile(window->file().path())), Dialect::Native);
    EXPECT_EQ(readFile(source), before);

    // A file of this game's format opens afterwards without a question; the report goes.
    interaction.clear();
    interaction.openNames.push_back(window->file().path());
    trigger("actionOpen");
    EXPECT_TRUE(interaction.ofKind(Kind::Choice).empty());
    EXPECT_FALSE(dock()->isVisible());
}

// Sets up a rom folder with two areas, based at 3000 and 3100, and an area.lst that names both,
// plus an empty out folder as the target.
class ConvertFolderTest : public ConvertWindowTest {
  protected:
    QString folder, target;

    void SetUp() override {
        ConvertWindowTest::SetUp();
        ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("rom")));
        ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("out")));
        writeFile(QStringLiteral("rom/keep.are"), romArea(3000));
        writeFile(QStringLiteral("rom/tower.are"), romArea(3100));
        writeFile(QStringLiteral("rom/area.lst"), "keep.are\ntower.are\n$\n");
        folder = path(QStringLiteral("rom"));
        target = path(QStringLiteral("out"));
    }
};

TEST_F(ConvertFolderTest, ConvertFolderWritesTheWorldReportsItAndOpensIt) {
    startWindow();
    // The open names are used in order: the first answers the folder question, the second the
    // target question.
    interaction.openNames = {folder, target};   // the folder, then where to write
    interaction.answers.push_back(Answer::Yes); // open the converted world
    trigger("actionConvertFolder");
    ASSERT_EQ(interaction.ofKind(Kind::OpenDialog).size(), 2u);
    EXPECT_EQ(interaction.ofKind(Kind::OpenDialog)[0].text, QStringLiteral("Convert Folder"));
    EXPECT_TRUE(interaction.messages().empty());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/keep.are"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/tower.are"))));
    // The source copy in rom is still in the ROM dialect after the conversion.
    EXPECT_EQ(detectDialect(readFile(path(QStringLiteral("rom/keep.are")))), Dialect::Rom);

    // The report names each row's file.
    ASSERT_TRUE(dock()->isVisible());
    EXPECT_FALSE(table()->isColumnHidden(ConversionReportModel::FileColumn));
    EXPECT_TRUE(dock()->summary()->text().contains(QStringLiteral("2 of 2 files converted")));

    // The converted world is open; a row of the second file goes to its area.
    WorldSession& world = window->world().world();
    ASSERT_TRUE(world.isOpen());
    EXPECT_EQ(world.count(), 2);
    int row = -1;
    // Looks for the first row that is about a mobile of tower.are, so that going to it must switch
    // the world's current area.
    for (int r = 0; r < dock()->shownRows() && row < 0; ++r)
        if (dock()->shownRow(r).fileName == QStringLiteral("tower.are") &&
            dock()->shownRow(r).entry.kind == ConvertedKind::Mobile)
            row = r;
    ASSERT_GE(row, 0);
    walkToRow(row);
    QTest::keyClick(table(), Qt::Key_Return);
    flushEvents();
    EXPECT_EQ(world.area(world.current()).fileName, QStringLiteral("tower.are"));
    ASSERT_NE(window->currentPanel(), nullptr);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Mobiles);
    EXPECT_EQ(session.model.rooms.size(), 1u); // the window's own area stays as it was
    // window->session() is the session of the world area on show, tower's, whose mobile has vnum
    // 3100 from romArea(3100).
    EXPECT_EQ(window->session().model.mobiles.front().vnum, "3100");
}

TEST_F(ConvertFolderTest, OpenWorldOfAForeignFolderOffersToConvertIt) {
    startWindow();
    interaction.openNames = {folder, target};
    // Choice 0 converts the folder into the second queued name, the out folder.
    interaction.choices.push_back(0);
    trigger("actionOpenWorld");
    const auto choices = interaction.ofKind(Kind::Choice);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices.front().caption, QStringLiteral("Open World"));
    EXPECT_TRUE(choices.front().text.contains(QStringLiteral("2 of 2 area files")));
    EXPECT_TRUE(choices.front().text.contains(QStringLiteral("ROM 2.4")));
    WorldSession& world = window->world().world();
    ASSERT_TRUE(world.isOpen());
    // The world opens on the converted copies in out, not on the rom folder.
    EXPECT_EQ(QFileInfo(world.area(0).file->path()).absolutePath(),
              QFileInfo(target).absoluteFilePath());
    EXPECT_TRUE(interaction.ofKind(Kind::Question).empty());
}

TEST_F(ConvertFolderTest, OpenWorldAsItIsOpensTheFolderItself) {
    startWindow();
    interaction.openNames = {folder};
    // Choice 1 opens the rom folder as it is, and only one name is needed.
    interaction.choices.push_back(1);
    trigger("actionOpenWorld");
    WorldSession& world = window->world().world();
    ASSERT_TRUE(world.isOpen());
    EXPECT_EQ(QFileInfo(world.area(0).file->path()).absolutePath(),
              QFileInfo(folder).absoluteFilePath());
    // Nothing is written to out.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/keep.are"))));
}

TEST_F(ConvertFolderTest, TheSourceFolderIsNeverTheTarget) {
    startWindow();
    interaction.openNames = {folder, folder};
    trigger("actionConvertFolder");
    EXPECT_TRUE(interaction.lastMessage().text.contains(QStringLiteral("kept as it is")));
    // The three files are the two areas and area.lst; no converted file is added beside them.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST_F(ConvertFolderTest, AFolderOfThisGameHasNothingToConvert) {
    startWindow();
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("own")));
    // A copy of the native sample makes a folder that needs no conversion.
    writeFile(QStringLiteral("own/sample.are"), readFile(sampleArea()));
    interaction.openNames = {path(QStringLiteral("own"))};
    trigger("actionConvertFolder");
    EXPECT_TRUE(interaction.lastMessage().text.contains(QStringLiteral("nothing to convert")));
}

TEST_F(ConvertFolderTest, TheProgressCountsEveryFileAndCancelStopsTheWork) {
    {
        ConvertFolderDialog dialog(folder, target);
        // run works through the files before it returns, so the bar ends at its maximum: 2 of 2
        // for the two areas.
        const WorldConversionResult& result = dialog.run();
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(dialog.progressBar()->maximum(), 2);
        EXPECT_EQ(dialog.progressBar()->value(), 2);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Convert Folder"));
    }
    // Cancel (the button, or Escape) before the first file: nothing is converted.
    for (const bool byKey : {false, true}) {
        // Each pass writes to its own target, so the first pass cannot leave files that the second
        // pass would find.
        const QString elsewhere =
            path(byKey ? QStringLiteral("byKey") : QStringLiteral("byButton"));
        ConvertFolderDialog dialog(folder, elsewhere);
        if (byKey)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        // Cancel takes effect before run: the button is disabled, and run reports cancelled
        // without writing keep.are.
        EXPECT_FALSE(dialog.cancelButton()->isEnabled());
        const WorldConversionResult& result = dialog.run();
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/keep.are")));
    }
}

} // namespace area::test
