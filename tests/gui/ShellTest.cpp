// The main window: start-up, menu, panel switching, file commands and the close question.

#include "FakePanels.h"
#include "GuiTestSupport.h"
#include "core/format/AreaWriter.h"
#include "gui/base/Document.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <csignal>
#include <sys/resource.h>

namespace area::test {
namespace {

using Answer = Interaction::Answer;
using Kind = RecordingInteraction::Kind;

// Windows built here get fake panels that record into log. The log holds each panel kind asked to
// store its edits, each panel created with the room, mobile and object indices it was given, and
// an optional onStore hook that plays a pending edit.
class MainWindowTest : public ShellFixture {
  protected:
    PanelLog log;

    MainWindow& makeFakeWindow(std::vector<PanelKind> kinds = allPanelKinds(),
                               const QString& file = {}) {
        return makeWindow(fakePanels(log, std::move(kinds)), file);
    }

    // An area file written by the program itself, holding rooms with these vnums.
    QString areaWithRooms(const QString& name, std::vector<std::string> vnums) {
        // Written with writeArea in DOS style, so the file is what a save would produce; each room
        // is named "Room " plus its vnum.
        AreaModel model;
        for (auto& vnum : vnums) {
            Room room;
            room.vnum = vnum;
            room.name = "Room " + vnum;
            model.rooms.push_back(room);
        }
        return writeFile(name, writeArea(model, LineEnds::Dos));
    }

    // Vnums in model order, used to check the sorting done on open.
    std::vector<std::string> roomVnums() const {
        std::vector<std::string> vnums;
        for (const Room& room : session.model.rooms)
            vnums.push_back(room.vnum);
        return vnums;
    }
};

// Finds the menu by object name and collects its item texts, leaving out separators.
QStringList menuItems(QMenuBar* bar, const QString& menuName) {
    QStringList items;
    for (QAction* action : bar->findChild<QMenu*>(menuName)->actions())
        if (!action->isSeparator())
            items << action->text();
    return items;
}

// Start-up matches File > New: one placeholder room "xx", none current, the room panel shown and
// the document unmodified. The [*] in the title marks where Qt places the modified sign. Menu
// titles are compared with their & mnemonic markers removed.
TEST_F(MainWindowTest, StartsAsAfterNewWithTheTitleAndMenus) {
    makeFakeWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New area[*] - Valmyr Area Builder"));
    EXPECT_FALSE(window->isWindowModified());
    ASSERT_EQ(session.model.rooms.size(), 1u);
    EXPECT_EQ(session.model.rooms[0].vnum, "xx");
    EXPECT_EQ(session.model.currentRoom, -1);
    ASSERT_NE(window->currentPanel(), nullptr);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_FALSE(window->document().isModified()); // showing the first room panel is no edit

    QMenuBar* bar = window->menuBar();
    QStringList menus;
    for (QAction* action : bar->actions())
        menus << action->text().remove(QLatin1Char('&'));
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "Workflow", "Tools", "View", "About", "Help"}));
    EXPECT_EQ(
        menuItems(bar, "menuFile"),
        (QStringList{"New", "Open", "Open World...", "Convert Folder...", "Open Recent", "Save",
                     "Save All", "Save as (Dos style)", "Save as (Unix style)", "Exit"}));
    EXPECT_EQ(menuItems(bar, "menuEdit"), (QStringList{"Undo", "Redo"}));
    EXPECT_EQ(menuItems(bar, "menuWorkflow"),
              (QStringList{"Rooms", "Mobiles", "Objects", "Resets", "Miscellaneous"}));
    EXPECT_EQ(menuItems(bar, "menuTools"),
              (QStringList{"Explorer", "Power toys", "Text editor", "Check area", "References",
                           "Change vnum...", "Free vnum ranges"}));
    EXPECT_EQ(menuItems(bar, "menuView"), (QStringList{"Map", "Conversion report"}));
    EXPECT_EQ(menuItems(bar, "menuAbout"), (QStringList{"Credits", "Online builder guide"}));
    EXPECT_EQ(menuItems(bar, "menuHelp"), (QStringList{"User guide"}));
    EXPECT_EQ(action("actionUserGuide")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    EXPECT_EQ(action("actionNew")->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(action("actionOpen")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(action("actionExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(action("actionSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(action("actionSaveAll")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    EXPECT_EQ(action("actionReferences")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(action("actionUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(action("actionRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(action("actionUndo")->isEnabled());
}

// Menu items of panel kinds not given to the window are disabled. Text editor stays enabled with
// only these two panels.
TEST_F(MainWindowTest, ItemsOfMissingPanelsAreDisabled) {
    makeFakeWindow({PanelKind::Rooms, PanelKind::Objects});
    EXPECT_TRUE(action("actionRooms")->isEnabled());
    EXPECT_TRUE(action("actionObjects")->isEnabled());
    for (const char* name : {"actionMobiles", "actionResets", "actionMiscellaneous",
                             "actionExplorer", "actionPowerToys"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("actionTextEditor")->isEnabled());
}

// Switching asks only the outgoing Rooms panel to store its edits. The new Mobiles panel is
// created with all three indices at -1, although 0, 3 and 4 were set. The old panel is deleted,
// and the document stays unmodified.
TEST_F(MainWindowTest, SwitchStoresClosesAndResetsSelection) {
    makeFakeWindow();
    session.model.currentRoom = 0;
    session.model.currentMobile = 3;
    session.model.currentObject = 4;
    Panel* old = window->currentPanel();

    action("actionMobiles")->trigger();
    flushEvents();

    EXPECT_EQ(log.stored, std::vector<PanelKind>{PanelKind::Rooms});
    ASSERT_EQ(log.created.size(), 2u);
    const auto& created = log.created.back();
    EXPECT_EQ(created.kind, PanelKind::Mobiles);
    EXPECT_EQ(created.room, -1);
    EXPECT_EQ(created.mobile, -1);
    EXPECT_EQ(created.object, -1);
    EXPECT_NE(window->currentPanel(), old);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Mobiles);
    EXPECT_EQ(window->findChildren<Panel*>().size(), 1); // the old panel is gone
    // Looking at another editor changes nothing: closing will not ask.
    EXPECT_FALSE(window->document().isModified());
}

// The button's slot makes the window replace the very panel that owns it. After flushEvents, the
// Rooms panel is current and exactly one panel exists.
TEST_F(MainWindowTest, APanelMaySwitchAwayFromItselfInItsOwnSlot) {
    makeFakeWindow();
    action("actionMobiles")->trigger();
    auto* button = window->currentPanel()->findChild<QPushButton*>("switchToRooms");
    ASSERT_NE(button, nullptr);
    button->click(); // the panel is replaced while its slot runs
    flushEvents();
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_EQ(window->findChildren<Panel*>().size(), 1);
}

// Only the start-up room panel has been shown, so Exit closes at once without a question.
TEST_F(MainWindowTest, ExitWithoutAnyPanelOpenedClosesWithoutAQuestion) {
    makeFakeWindow();
    window->show();
    action("actionExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(interaction.shown.empty());
}

// writes says whether saved.are must exist after the close.
struct CloseCase {
    const char* name;
    Answer answer;
    QString saveName; // the save dialog's answer after Yes; empty: cancelled
    bool closes;
    bool writes;
};

// Each case builds a new window with saved.are removed; opening Rooms from the menu makes closing
// ask. Yes with a file name stores, writes and closes. Yes with the save dialog cancelled, and
// Cancel, both keep the window open. No closes without writing.
TEST_F(MainWindowTest, CloseQuestionAnswers) {
    const CloseCase cases[] = {
        {"yes, saved", Answer::Yes, "saved.are", true, true},
        {"yes, save dialog cancelled", Answer::Yes, "", false, false},
        {"no", Answer::No, "", true, false},
        {"cancel", Answer::Cancel, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("saved.are"));
        makeFakeWindow();
        action("actionRooms")->trigger(); // an editing panel: closing now asks
        // This edit reaches the file only if pending edits are stored before writing.
        log.onStore = [](Session& s) { s.model.rooms[0].name = "Stored on close"; };
        interaction.clear();
        interaction.answers = {c.answer};
        if (c.answer == Answer::Yes)
            interaction.saveNames = {c.saveName.isEmpty() ? QString() : path(c.saveName)};
        window->show();

        bool closed = window->close();

        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(window->isVisible(), !c.closes);
        auto questions = interaction.ofKind(Kind::Question);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, QStringLiteral("Do you want to save changes?"));
        EXPECT_EQ(questions[0].caption, QStringLiteral("Valmyr Area Builder"));
        std::string written = readFile(path("saved.are"));
        EXPECT_EQ(!written.empty(), c.writes);
        if (c.writes) {
            // Pending edits are stored first, and the file goes out in DOS style.
            EXPECT_NE(written.find("Stored on close~\r\n"), std::string::npos);
            EXPECT_NE(written.find("#$\r\n"), std::string::npos);
        }
        log.onStore = nullptr;
        // The window is destroyed each round so the next case builds its own.
        window.reset();
        flushEvents();
    }
}

// Saving straight after start-up writes the placeholder "xx" under #ROOMS. The DOS action writes
// CRLF and the Unix action no carriage return at all, and each save makes its target the current
// file.
TEST_F(MainWindowTest, SaveRightAfterNewWritesThePlaceholderRoom) {
    makeFakeWindow();
    const std::pair<const char*, bool> styles[] = {{"actionSaveDos", true},
                                                   {"actionSaveUnix", false}};
    for (const auto& [name, dos] : styles) {
        QString target = path(QString::fromLatin1(name) + ".are");
        interaction.saveNames = {target};
        action(name)->trigger();
        std::string written = readFile(target);
        EXPECT_NE(written.find(dos ? "#ROOMS\r\n#xx\r\n" : "#ROOMS\n#xx\n"), std::string::npos)
            << name;
        EXPECT_EQ(written.find('\r') != std::string::npos, dos) << name;
        EXPECT_EQ(window->currentFile(), target);
    }
    EXPECT_TRUE(interaction.messages().empty());
}

// Rooms is asked to store its edits, and the file holds the edited name, so storing came before
// writing.
TEST_F(MainWindowTest, SaveStoresPendingEditsBeforeAskingForTheName) {
    makeFakeWindow();
    log.onStore = [](Session& s) { s.model.rooms[0].name = "Edited but not stored"; };
    interaction.saveNames = {path("edited.are")};
    action("actionSaveDos")->trigger();
    EXPECT_EQ(log.stored, std::vector<PanelKind>{PanelKind::Rooms});
    EXPECT_NE(readFile(path("edited.are")).find("Edited but not stored~"), std::string::npos);
}

// With no rooms the save is refused before any dialog, so the single recorded item is the error
// message.
TEST_F(MainWindowTest, SaveWithoutRoomsIsRefused) {
    makeFakeWindow();
    session.model.rooms.clear();
    action("actionSaveUnix")->trigger();
    ASSERT_EQ(interaction.shown.size(), 1u); // no save dialog
    EXPECT_EQ(interaction.lastMessage().text,
              QStringLiteral("Nothing to save - please create a room first!"));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Error!"));
}

// A null name from the save dialog makes saveAs return false, with no message and nothing written
// to the folder.
TEST_F(MainWindowTest, CancelledSaveDialogWritesNothing) {
    makeFakeWindow();
    interaction.saveNames = {QString()};
    EXPECT_FALSE(window->saveAs(LineEnds::Dos));
    EXPECT_TRUE(interaction.messages().empty());
    EXPECT_TRUE(QDir(files.path()).isEmpty());
}

// Two failures are tried: a parent folder that does not exist, and a name taken by a directory.
// The message must name the target and add more than 20 characters of reason, and currentFile
// stays empty.
TEST_F(MainWindowTest, FailedSaveNamesTheFileAndTheReason) {
    makeFakeWindow();
    ASSERT_TRUE(QDir().mkpath(path("taken.are/inside")));
    const QString targets[] = {path("missing-folder/area.are"), path("taken.are")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        interaction.saveNames = {target};
        EXPECT_FALSE(window->saveAs(LineEnds::Dos));
        auto shown = interaction.lastMessage();
        EXPECT_TRUE(shown.text.contains(target)) << shown.text.toStdString();
        EXPECT_GT(shown.text.size(), target.size() + 20) << "the reason is missing";
        EXPECT_EQ(shown.caption, QStringLiteral("Error!"));
        EXPECT_TRUE(window->currentFile().isEmpty());
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"taken.are"});
}

// Makes every write past `bytes` fail (as on a full disk), also for root, until destroyed.
class FileSizeLimit {
  public:
    // Saves the current limit and ignores SIGXFSZ, so a write past the limit returns an error
    // instead of ending the process. Then only the soft limit is lowered to bytes.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // fail the write instead of the process
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the old handler returns, so no write past the limit can raise
    // the signal in between.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// The 4000-character description makes the output far larger than the 64-byte limit, so the save
// fails part way and the old file must stay unchanged. The limit lives in an inner block, so the
// later reads and checks run without it.
TEST_F(MainWindowTest, FailedSaveOverAnOldFileLeavesItWhole) {
    makeFakeWindow();
    session.model.rooms[0].description = std::string(4000, 'x');
    const std::string old = "#AREA old~\r\n#$\r\n";
    QString target = writeFile("old.are", old);
    interaction.saveNames = {target};
    {
        FileSizeLimit diskFull(64);
        EXPECT_FALSE(window->saveAs(LineEnds::Dos));
    }
    EXPECT_EQ(readFile(target), old);
    EXPECT_TRUE(interaction.lastMessage().text.contains(target));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Error!"));
    // No half-written temporary file is left beside it.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"old.are"});
}

// Rooms are sorted by vnum as text, so "1000" comes before "999". The first room becomes current
// and the room panel is shown.
TEST_F(MainWindowTest, OpenSortsByVnumTextAndSelectsTheFirstRoom) {
    QString file = areaWithRooms("numbers.are", {"999", "1000"});
    makeFakeWindow();
    interaction.openNames = {file};
    action("actionOpen")->trigger();
    EXPECT_EQ(roomVnums(), (std::vector<std::string>{"1000", "999"}));
    EXPECT_EQ(session.model.currentRoom, 0);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_EQ(window->currentFile(), file);
    EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(MainWindowTest, OpeningAnAreaWithoutRoomsSelectsNoRoom) {
    makeFakeWindow(allPanelKinds(), areaWithRooms("empty.are", {}));
    EXPECT_TRUE(session.model.rooms.empty());
    EXPECT_EQ(session.model.currentRoom, -1); // index 0 would point past the end
}

// The file's rooms "3001", "3000" come back sorted as "3000", "3001". Loading at start-up is no
// edit, and the title carries the file name.
TEST_F(MainWindowTest, StartsOnTheFileGivenAtStartUp) {
    QString file = areaWithRooms("start.are", {"3001", "3000"});
    makeFakeWindow(allPanelKinds(), file);
    EXPECT_EQ(roomVnums(), (std::vector<std::string>{"3000", "3001"}));
    EXPECT_FALSE(window->document().isModified());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("start.are[*] - Valmyr Area Builder"));
}

// A missing start file gives a message naming it, and the window starts with the placeholder room
// as after New.
TEST_F(MainWindowTest, StartUpOnAnUnreadableFileSaysSoAndStartsAsNew) {
    makeFakeWindow(allPanelKinds(), path("nowhere.are"));
    EXPECT_TRUE(interaction.lastMessage().text.contains(path("nowhere.are")));
    EXPECT_EQ(roomVnums(), std::vector<std::string>{"xx"});
}

// The failed open leaves the rooms, current index 1, the panel object and the current file as they
// were, and names the missing path in an error.
TEST_F(MainWindowTest, FailedOpenKeepsTheCurrentAreaAndPanel) {
    makeFakeWindow(allPanelKinds(), areaWithRooms("kept.are", {"100", "101"}));
    session.model.currentRoom = 1;
    Panel* panel = window->currentPanel();
    QString missing = path("missing.are");
    interaction.openNames = {missing};

    action("actionOpen")->trigger();
    flushEvents();

    EXPECT_EQ(roomVnums(), (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(session.model.currentRoom, 1);
    EXPECT_EQ(window->currentPanel(), panel);
    EXPECT_EQ(window->currentFile(), path("kept.are"));
    EXPECT_TRUE(interaction.lastMessage().text.contains(missing));
    EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("Error!"));
}

// A null name from the open dialog changes nothing and shows no message.
TEST_F(MainWindowTest, CancelledOpenDialogChangesNothing) {
    makeFakeWindow();
    Panel* panel = window->currentPanel();
    interaction.openNames = {QString()};
    action("actionOpen")->trigger();
    EXPECT_EQ(window->currentPanel(), panel);
    EXPECT_EQ(roomVnums(), std::vector<std::string>{"xx"});
    EXPECT_TRUE(interaction.messages().empty());
}

// New asks no question because nothing was modified. It brings back the placeholder room with the
// room panel and no current file.
TEST_F(MainWindowTest, NewReplacesTheAreaWithThePlaceholderRoom) {
    makeFakeWindow(allPanelKinds(), areaWithRooms("old.are", {"1", "2"}));
    action("actionMobiles")->trigger();
    log.stored.clear();
    action("actionNew")->trigger();
    // The panel is asked for its pending edits (there are none), then the area goes.
    EXPECT_EQ(log.stored, std::vector<PanelKind>{PanelKind::Mobiles});
    EXPECT_TRUE(interaction.ofKind(Kind::Question).empty());
    EXPECT_EQ(roomVnums(), std::vector<std::string>{"xx"});
    EXPECT_EQ(session.model.currentRoom, -1);
    EXPECT_EQ(window->currentPanel()->kind(), PanelKind::Rooms);
    EXPECT_TRUE(window->currentFile().isEmpty());
}

// The Explorer is shown only for an area with a real room; the placeholder "xx" alone and an empty
// room list both give a message instead. The current panel is asked to store its edits either way.
TEST_F(MainWindowTest, ExplorerNeedsARealArea) {
    const struct {
        const char* name;
        std::vector<std::string> rooms;
        bool shows;
    } cases[] = {{"after New", {"xx"}, false}, {"no rooms", {}, false}, {"rooms", {"1"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeFakeWindow();
        session.model.rooms.clear();
        for (const auto& vnum : c.rooms) {
            Room room;
            room.vnum = vnum;
            session.model.rooms.push_back(room);
        }
        interaction.clear();
        log.stored.clear();

        action("actionExplorer")->trigger();

        EXPECT_EQ(log.stored, std::vector<PanelKind>{PanelKind::Rooms});
        EXPECT_EQ(window->currentPanel()->kind(), c.shows ? PanelKind::Explorer : PanelKind::Rooms);
        if (c.shows) {
            EXPECT_TRUE(interaction.messages().empty());
        } else {
            EXPECT_EQ(interaction.lastMessage().text, QStringLiteral("No area to view"));
            EXPECT_EQ(interaction.lastMessage().caption, QStringLiteral("No area to view"));
        }
        EXPECT_FALSE(window->document().isModified()); // walking the area is no edit

        // A panel asking for the Explorer goes through the same check.
        interaction.clear();
        // Switching back to Rooms first makes the Explorer request start from the same panel in
        // every case.
        window->showPanel(PanelKind::Rooms);
        window->showPanel(PanelKind::Explorer);
        EXPECT_EQ(window->currentPanel()->kind(), c.shows ? PanelKind::Explorer : PanelKind::Rooms);
        EXPECT_EQ(interaction.messages().size(), c.shows ? 0u : 1u);
    }
}

// The credits text must hold the program's name, the version macro and Qt.
TEST_F(MainWindowTest, CreditsNameTheProgramVersionAndLibraries) {
    makeFakeWindow();
    action("actionCredits")->trigger();
    auto shown = interaction.lastMessage();
    EXPECT_EQ(shown.caption, QStringLiteral("Credits"));
    for (const char* part : {"Valmyr Area Builder", AREABUILDER_VERSION, "Qt"})
        EXPECT_TRUE(shown.text.contains(QLatin1String(part))) << part;
}

// The guide opens only when the password matches exactly and an address is stored. Otherwise a
// message starting with the case's text is shown, no URL is recorded, and the no-address message
// names the settings file. When the guide opens, one Url item with the stored address is recorded
// and no message.
TEST_F(MainWindowTest, BuilderGuideOnlyInImmortalModeAndOnlyWithAnAddress) {
    const struct {
        const char* name;
        std::string password;
        std::string address;
        const char* message; // nullptr: the address opens
    } cases[] = {
        {"no password", "", "https://example.org/guide", "Imm version not enabled"},
        {"password in other case", "Quellstone", "https://example.org/guide",
         "Imm version not enabled"},
        {"no address", "quellstone", "", "No address is configured"},
        {"immortal with address", "quellstone", "https://example.org/guide", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeFakeWindow();
        settings.store.setValue(kPasswordKey, c.password);
        settings.store.setValue(kBuilderGuideUrlKey, c.address);
        interaction.clear();
        action("actionBuilderGuide")->trigger();
        auto urls = interaction.ofKind(Kind::Url);
        if (c.message) {
            EXPECT_TRUE(urls.empty());
            EXPECT_TRUE(interaction.lastMessage().text.startsWith(QLatin1String(c.message)))
                << interaction.lastMessage().text.toStdString();
            if (c.address.empty()) { // says where to store the address
                EXPECT_TRUE(interaction.lastMessage().text.contains(settings.store.fileName()));
            }
        } else {
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls[0].text, QString::fromStdString(c.address));
            EXPECT_TRUE(interaction.messages().empty());
        }
    }
}

} // namespace
} // namespace area::test
