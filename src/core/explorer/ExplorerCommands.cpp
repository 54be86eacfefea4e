/*
 * Runs one line typed in the Explorer. splitWords cuts it into at most three words, and
 * runExplorerCommand tests the commands one after another against them, writing HTML to the sink
 * through the room and mobile views or the help table. The walker's position lives in
 * session.explorerRoom: goto, moves and openExplorer set it, while look, scan and edit read it.
 * The tests are separate ifs rather than an else chain. Each command that produced its output sets
 * handled, and only a line left unhandled gets the "can't help" message. The result tells the host
 * to open the room editor or to follow a vnum out of the area.
 */
#include "core/explorer/ExplorerCommands.h"

#include "core/Settings.h"
#include "core/explorer/ColourCodes.h"
#include "core/explorer/MobileView.h"
#include "core/explorer/RoomView.h"
#include "core/model/Directions.h"

#include <array>
#include <vector>

namespace area {

namespace {

constexpr std::string_view kCantHelp = "<font face=\"Courier New\"color=\"green\">Sorry, can't "
                                       "help you there.<br></font> <br></font>";
constexpr std::string_view kCantGo = "<font face=\"Courier New\"color=\"green\">Sorry, can't go "
                                     "that direction.<br></font> <br>";
constexpr std::string_view kLeavesArea = "<font face=\"Courier New\"color=\"green\">That way "
                                         "leads out of the current area.<br></font> <br>";

// The declared size has to equal the number of fragments: with fewer initialisers the remaining
// entries are empty views, and help would still append them.
constexpr std::array<std::string_view, 14> kHelpFragments = {
    "<font face=\"Courier New\"color=\"white\">The following commands are "
    "available:<br><br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">(n)orth, (e)ast, s(outh), w(est), (u)p and "
    "d(own) - basic movement<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">(go)to - move directly to room vnum<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">edit - jump to current room in the area "
    "builder<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">rooms - Lists all the rooms in the current "
    "area<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">(l)ook - look at the current room<br></font>",
    // Deliberate: "<mob>" is escaped; as a literal tag the page would drop it.
    "<font face=\"Courier New\"color=\"#CCCCCC\">(l)ook &lt;mob&gt; - look at a mob in the "
    "current room<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">scan - Scan all directions for mobs<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">password - typing password followed by the Lvl "
    "840 help webpasswords will enable imm version.<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\"><br><br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\">Options:<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\"> autoclear - automatically clear entered "
    "inputs.<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\"> (type: 'option autoclear on' to enable or "
    "'option autoclear off' to restore the default setting.)<br></font>",
    "<font face=\"Courier New\"color=\"#CCCCCC\"><br></font>",
};

// Words that the line does not supply are left as empty strings.
struct Words {
    std::string first, second, third;
};

// The line with one space added, cut at every single space: two spaces in a row give an
// empty word.
Words splitWords(std::string_view input) {
    std::string text(input);
    // The added space lets the last word end at a space like all the others. Example: "look
    // guard" gives "look", "" and "guard", so word2 is empty and the line acts as a plain look at
    // the room.
    text += ' ';
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Cutting stops after three pieces, so anything beyond the third word is ignored.
    for (std::size_t i = 0; i < text.size() && pieces.size() < 3; ++i) {
        if (text[i] == ' ') {
            pieces.emplace_back(text, start, i - start);
            start = i + 1;
        }
    }
    // Pads with empty strings when the line held fewer than three words.
    pieces.resize(3);
    return {pieces[0], pieces[1], pieces[2]};
}

// The direction letter of a movement word, or 0.
char directionOf(const std::string& word) {
    // A word matches either the one-letter string at index d of kDirectionLetters or the word at
    // the same index of kDirectionWords; the letter at d is returned in both cases.
    for (std::size_t d = 0; d < kDirectionLetters.size(); ++d)
        if (word == kDirectionLetters.substr(d, 1) || word == kDirectionWords[d])
            return kDirectionLetters[d];
    return 0;
}

// The exit's destination as written in the room, empty when there is no such exit.
std::string rawExit(const AreaModel& model, std::string_view currentRoom, char direction) {
    // The letter's position in kDirectionLetters is the index into the room's exits array; a
    // letter not found there gives no destination.
    const std::size_t dir = kDirectionLetters.find(direction);
    if (dir == std::string_view::npos)
        return {};
    const Room* room = findRoomByVnum(model, currentRoom);
    if (!room)
        return {};
    // Returned as written, even when it names no room of this area; move and exitTarget each
    // decide what that means.
    return room->exits[dir].toRoom;
}

// The room the exit leads to when it is in another area, else empty.
std::string move(Session& session, ExplorerSink& sink, char direction) {
    // An empty destination means the room has no exit that way, or the current room is unknown.
    const std::string destination = rawExit(session.model, session.explorerRoom, direction);
    if (destination.empty()) {
        sink.appendHtml(kCantGo);
        return {};
    }
    // An exit back into the same room (a maze loop) shows that room again; only a destination
    // that is not in this area keeps the walker where he is.
    if (!findRoomByVnum(session.model, destination)) {
        // The position stays unchanged; the destination is returned so that the caller can place
        // it in leftAreaTo.
        sink.appendHtml(kLeavesArea);
        return destination;
    }
    // The room is shown first and the position updated afterwards; showRoom only reads the model.
    showRoom(session.model, sink, destination);
    session.explorerRoom = destination;
    return {};
}

// Returns false for an area with no rooms. The heading has already been appended by then, and the
// "can't help" message follows it.
bool listRooms(const AreaModel& model, ExplorerSink& sink) {
    sink.appendHtml("<font face=\"Courier New\"color=\"white\">The area contains the following "
                    "rooms:<br><br></font>");
    for (const Room& room : model.rooms) {
        std::string line = "</font><font face=\"Courier New\"color=\"#CCCCCC\">";
        line += escapeHtml(room.vnum);
        line += " - ";
        line += escapeHtml(room.name);
        line += "<br></font>";
        sink.appendHtml(line);
    }
    sink.appendHtml("<font face=\"Courier New\"color=\"#CCCCCC\"><br></font>");
    return !model.rooms.empty();
}

} // namespace

// Example: an exit to a vnum this area lacks returns currentRoom itself, while a missing exit
// returns an empty string.
std::string exitTarget(const AreaModel& model, std::string_view currentRoom, char direction) {
    std::string target = rawExit(model, currentRoom, direction);
    if (!target.empty() && !findRoomByVnum(model, target))
        target = std::string(currentRoom);
    return target;
}

ExplorerCommandResult runExplorerCommand(Session& session, ExplorerSink& sink,
                                         std::string_view input) {
    const Words words = splitWords(input);
    const std::string& word1 = words.first;
    const std::string& word2 = words.second;
    std::string& here = session.explorerRoom;
    ExplorerCommandResult result;
    bool& handled = result.handled;

    // Goto moves the walker even to a vnum this area lacks. showRoom then prints its "couldn't
    // find" message, and leftAreaTo reports the vnum to the host.
    if ((word1 == "go" || word1 == "goto") && !word2.empty()) {
        // A room this area lacks may stand in another area of the world: the host may go
        // there instead of showing that no room was found.
        if (!findRoomByVnum(session.model, word2))
            result.leftAreaTo = word2;
        here = word2;
        showRoom(session.model, sink, word2);
        handled = true;
    }
    // Look needs a position. Before the first room is set, the line falls through to the "can't
    // help" message.
    if ((word1 == "l" || word1 == "look") && word2.empty() && !here.empty()) {
        showRoom(session.model, sink, here);
        handled = true;
    }
    if ((word1 == "l" || word1 == "look") && !word2.empty() && !here.empty()) {
        // When no mobile matches, handled stays false and the line gets the "can't help" message.
        if (lookAtMobile(session.model, here, word2, sink))
            handled = true;
    }
    if ((word1 == "sca" || word1 == "scan") && word2.empty() && !here.empty()) {
        scanRoom(session.model, sink, here);
        handled = true;
    }
    // directionOf returns 0 for a word that is not a movement, so this test reads as "is a
    // direction".
    if (char direction = directionOf(word1)) {
        result.leftAreaTo = move(session, sink, direction);
        handled = true;
    }
    if (word1 == "edit" && !here.empty()) {
        // openExplorer returns early while roomJumpTarget is non-empty, so the Explorer shows
        // nothing until the host has used the jump.
        session.roomJumpTarget = here;
        result.openRoomEditor = true;
        handled = true;
    }
    if (word1 == "rooms") {
        if (listRooms(session.model, sink))
            handled = true;
    }
    if (word1 == "help") {
        for (std::string_view fragment : kHelpFragments)
            sink.appendHtml(fragment);
        handled = true;
    }
    if (word1 == "password") {
        // The second word is stored as typed, even when it is empty. isImmortalMode then decides
        // from the stored settings which message is shown.
        storeSetting(session.settings, kPasswordKey, word2);
        sink.appendHtml(isImmortalMode(session.settings)
                            ? "<font face=\"Courier New\"color=\"white\">Immortal version "
                              "enabled.<br><br></font>"
                            : "<font face=\"Courier New\"color=\"white\">Immortal version "
                              "disabled.<br><br></font>");
        handled = true;
    }
    if (word1 == "option" && word2 == "autoclear") {
        // The third word is stored as typed, whatever it is; only "option autoclear" with exactly
        // those two words reaches this.
        storeSetting(session.settings, kAutoClearKey, words.third);
        sink.appendHtml("<font face=\"Courier New\"color=\"white\">Auto clear option will now be "
                        "amended.<br><br></font>");
        handled = true;
    }

    if (!handled)
        sink.appendHtml(kCantHelp);
    return result;
}

void openExplorer(Session& session, ExplorerSink& sink) {
    // An area with no rooms has nowhere to stand, and a pending jump to the room panel takes
    // precedence over showing the Explorer.
    if (session.model.rooms.empty() || !session.roomJumpTarget.empty())
        return;
    // The first room in model order serves as the start point for a walker who has not moved yet.
    if (session.explorerRoom.empty())
        session.explorerRoom = session.model.rooms.front().vnum;
    showRoom(session.model, sink, session.explorerRoom);
}

} // namespace area
