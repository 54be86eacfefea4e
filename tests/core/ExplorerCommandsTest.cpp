/*
 * Drives openExplorer and runExplorerCommand on the small test area and checks the HTML fragments
 * written to a RecordingSink along with the Session state they change: explorerRoom,
 * roomJumpTarget and stored settings. Walker bundles the settings, a session built on them and the
 * sink; its type method clears the sink before each line, so a test sees only that command's
 * output plus the returned ExplorerCommandResult. The result tells whether a line was handled,
 * which vnum a move led to outside the area, and whether the room editor should open.
 */
#include "core/explorer/ExplorerCommands.h"

#include "ExplorerFixtures.h"
#include "core/MemorySettings.h"
#include "core/Session.h"

#include <gtest/gtest.h>

using namespace area;
using namespace area::testing;

namespace {

// Replies compared exactly; each is the whole output of a refused command.
const std::string kCantHelp =
    "<font face=\"Courier New\"color=\"green\">Sorry, can't help you there.<br></font> <br></font>";
const std::string kCantGo =
    "<font face=\"Courier New\"color=\"green\">Sorry, can't go that direction.<br></font> <br>";
const std::string kLeavesArea = "<font face=\"Courier New\"color=\"green\">That way leads out of "
                                "the current area.<br></font> <br>";

struct Walker {
    // Declared before session because session is built from it, and members start up in
    // declaration order.
    MemorySettings settings;
    Session session{settings};
    RecordingSink sink;

    // Every walk starts on the three rooms of smallArea with no room chosen yet.
    Walker() { session.model = smallArea(); }

    // Runs one line and returns what it appended.
    std::string type(std::string_view line) {
        sink.clear();
        last = runExplorerCommand(session, sink, line);
        return sink.joined();
    }
    ExplorerCommandResult last;
};

// Counts output as a room display when it holds the name and ends in two line breaks.
bool showsRoom(const std::string& output, const char* name) {
    return output.find(name) != std::string::npos && output.ends_with("<BR><BR>");
}

} // namespace

TEST(ExplorerCommands, OpeningShowsFirstRoomThenWhereTheWalkerStood) {
    Walker w;
    openExplorer(w.session, w.sink);
    // With no room chosen, opening stands the walker in the first room of the model.
    EXPECT_EQ(w.session.explorerRoom, "3001");
    EXPECT_TRUE(showsRoom(w.sink.joined(), "Market&nbsp;Square"));

    w.type("e");
    w.sink.clear();
    // Reopening after a move shows the room the walker stopped in and puts its vnum in the status
    // text.
    openExplorer(w.session, w.sink);
    EXPECT_TRUE(showsRoom(w.sink.joined(), "Main&nbsp;Street"));
    EXPECT_EQ(w.sink.status, "[Room: 3002]");

    // while a jump to the room panel is pending, or with no rooms, nothing is shown
    w.session.roomJumpTarget = "3002";
    w.sink.clear();
    openExplorer(w.session, w.sink);
    EXPECT_TRUE(w.sink.fragments.empty());
    w.session.roomJumpTarget.clear();
    w.session.model.rooms.clear();
    openExplorer(w.session, w.sink);
    EXPECT_TRUE(w.sink.fragments.empty());
}

TEST(ExplorerCommands, MovingThroughExitsAndOutOfTheArea) {
    Walker w;
    w.session.explorerRoom = "3001";
    EXPECT_TRUE(showsRoom(w.type("east"), "Main&nbsp;Street"));
    EXPECT_EQ(w.session.explorerRoom, "3002");
    EXPECT_EQ(w.type("s"), kCantGo);
    EXPECT_EQ(w.session.explorerRoom, "3002");
    // north leads to 9999, not a room of this area: the walker stays
    EXPECT_EQ(exitTarget(w.session.model, "3002", 'n'), "3002");
    EXPECT_EQ(w.type("n"), kLeavesArea);
    EXPECT_EQ(w.session.explorerRoom, "3002");
    EXPECT_EQ(w.last.leftAreaTo, "9999"); // for a host holding the other areas
    EXPECT_TRUE(showsRoom(w.type("u"), "Tower&nbsp;Top"));
    // A move inside the area clears leftAreaTo.
    EXPECT_EQ(w.last.leftAreaTo, "");
    EXPECT_TRUE(showsRoom(w.type("down"), "Main&nbsp;Street"));
    EXPECT_TRUE(w.last.handled);
    EXPECT_EQ(exitTarget(w.session.model, "3002", 'e'), "");
    EXPECT_EQ(exitTarget(w.session.model, "3002", 'w'), "3001");
}

TEST(ExplorerCommands, AnExitBackIntoTheSameRoomShowsItAgain) {
    Walker w;
    // Direction 2 is south, so the square's south exit now leads back into the square.
    link(w.session.model.rooms[0], 2, "3001"); // a maze loop south of the square
    w.session.explorerRoom = "3001";
    EXPECT_TRUE(showsRoom(w.type("s"), "Market&nbsp;Square"));
    EXPECT_EQ(w.session.explorerRoom, "3001");
}

TEST(ExplorerCommands, GotoLookScanAndUnknownRooms) {
    Walker w;
    EXPECT_EQ(w.type("look"), kCantHelp); // nowhere yet
    EXPECT_EQ(w.type("scan"), kCantHelp);
    EXPECT_EQ(w.type("n"), kCantGo);
    // go with no vnum is not understood.
    EXPECT_EQ(w.type("go"), kCantHelp);
    EXPECT_TRUE(showsRoom(w.type("goto 3002"), "Main&nbsp;Street"));
    EXPECT_EQ(w.last.leftAreaTo, "");
    EXPECT_TRUE(showsRoom(w.type("l"), "Main&nbsp;Street"));
    // sca is taken as scan, but scan with an argument is refused.
    EXPECT_NE(w.type("sca").find("You&nbsp;scan"), std::string::npos);
    EXPECT_EQ(w.type("scan west"), kCantHelp);

    // goto an unknown vnum stands there anyway; moves from there fail
    EXPECT_NE(w.type("go 12345").find("Sorry, couldn't find that room."), std::string::npos);
    EXPECT_EQ(w.session.explorerRoom, "12345");
    EXPECT_EQ(w.last.leftAreaTo, "12345"); // for a host holding the other areas
    EXPECT_EQ(w.type("w"), kCantGo);
}

TEST(ExplorerCommands, LookAtAMobileIsHandledOnlyWhenSomeoneIsSeen) {
    Walker w;
    w.session.explorerRoom = "3002";
    std::string seen = w.type("look guard");
    EXPECT_NE(seen.find("A&nbsp;stern&nbsp;guard."), std::string::npos);
    EXPECT_EQ(seen.find("Sorry"), std::string::npos);
    EXPECT_TRUE(w.last.handled);
    // 3.guard matches no one, so nothing is seen and the line is left unhandled.
    EXPECT_EQ(w.type("l 3.guard"), kCantHelp);
    EXPECT_FALSE(w.last.handled);
    // two spaces give an empty second word: a plain look at the room
    EXPECT_TRUE(showsRoom(w.type("look  guard"), "Main&nbsp;Street"));
}

TEST(ExplorerCommands, CommandsAreCaseSensitive) {
    Walker w;
    w.session.explorerRoom = "3001";
    // Commands are matched exactly: capitals, a leading blank or an empty line are all unknown,
    // and none moves the walker.
    for (const char* line : {"Look", "LOOK", "North", "E", "Help", "HELP", "Rooms", " look", ""})
        EXPECT_EQ(w.type(line), kCantHelp) << line;
    EXPECT_EQ(w.session.explorerRoom, "3001");
}

TEST(ExplorerCommands, RoomListHelpAndEdit) {
    Walker w;
    w.session.model.rooms[1].name = "Main <Street>";
    // The list writes a heading, one fragment per room and a closing line, five fragments for
    // three rooms, with names escaped.
    std::string rooms = w.type("rooms");
    EXPECT_EQ(w.sink.fragments.front(), "<font face=\"Courier New\"color=\"white\">The area "
                                        "contains the following rooms:<br><br></font>");
    EXPECT_EQ(w.sink.fragments[2], "</font><font face=\"Courier New\"color=\"#CCCCCC\">3002 - "
                                   "Main &lt;Street&gt;<br></font>");
    EXPECT_EQ(w.sink.fragments.back(), "<font face=\"Courier New\"color=\"#CCCCCC\"><br></font>");
    EXPECT_EQ(w.sink.fragments.size(), 5u);

    std::string help = w.type("help");
    EXPECT_EQ(w.sink.fragments.size(), 14u);
    EXPECT_NE(help.find("(l)ook &lt;mob&gt; - look at a mob in the current room"),
              std::string::npos);
    EXPECT_TRUE(w.last.handled);

    EXPECT_EQ(w.type("edit"), kCantHelp); // no room yet
    EXPECT_FALSE(w.last.openRoomEditor);
    w.session.explorerRoom = "3002";
    // edit writes nothing and asks the host to open the room editor, passing the current room
    // through roomJumpTarget.
    EXPECT_EQ(w.type("edit"), "");
    EXPECT_TRUE(w.last.openRoomEditor);
    EXPECT_EQ(w.session.roomJumpTarget, "3002");

    // an empty area lists nothing and is not handled
    w.session.model.rooms.clear();
    std::string none = w.type("rooms");
    EXPECT_TRUE(none.ends_with(kCantHelp));
    // With no rooms, the list writes three fragments that end in the can't-help reply.
    EXPECT_EQ(w.sink.fragments.size(), 3u);
}

TEST(ExplorerCommands, PasswordAndAutoClearAreStored) {
    Walker w;
    const std::string enabled =
        "<font face=\"Courier New\"color=\"white\">Immortal version enabled.<br><br></font>";
    const std::string disabled =
        "<font face=\"Courier New\"color=\"white\">Immortal version disabled.<br><br></font>";
    const std::string amended = "<font face=\"Courier New\"color=\"white\">Auto clear option "
                                "will now be amended.<br><br></font>";

    // The typed word is stored as the password, and immortal mode follows the stored value,
    // compared case by case.
    EXPECT_EQ(w.type("password quellstone"), enabled);
    EXPECT_TRUE(isImmortalMode(w.settings));
    // a wrong word is stored too and so switches immortal mode off
    EXPECT_EQ(w.type("password Quellstone"), disabled);
    EXPECT_EQ(w.settings.value(kPasswordKey), "Quellstone");
    EXPECT_FALSE(isImmortalMode(w.settings));

    EXPECT_EQ(w.type("option autoclear on"), amended);
    EXPECT_TRUE(isAutoClearOn(w.settings));
    EXPECT_EQ(w.type("option autoclear"), amended); // no third word: stored empty, off
    EXPECT_EQ(w.settings.value(kAutoClearKey), "");
    EXPECT_FALSE(isAutoClearOn(w.settings));
    // Only the autoclear option is known.
    EXPECT_EQ(w.type("option colour on"), kCantHelp);
}
