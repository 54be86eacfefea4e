/*
 * Renders rooms as a player standing in them would see them. showRoom finds the room by vnum and
 * writes its name, exits, description, ground objects and mobiles to the sink; scanRoom lists who
 * stands in each room that an exit leads to. Every lookup is a linear scan of a model vector by
 * exact vnum text, and the first match wins. Model text is escaped before colour runs are built,
 * but its bar colour codes survive the escaping and become font runs.
 */
#include "core/explorer/RoomView.h"

#include "core/explorer/ColourCodes.h"
#include "core/model/FlagCodec.h"
#include "core/model/TextNumber.h"

#include <array>

namespace area {

namespace {

// Indexed by direction number, in the same order as the room's exits array; the leading space
// separates the words in the exits line.
constexpr std::array<std::string_view, kDirectionCount> kExitWords = {" north", " east", " south",
                                                                      " west",  " up",   " down"};
constexpr std::array<std::string_view, kDirectionCount> kScanHeadings = {
    "|W|North:<br>", "|W|East:<br>", "|W|South:<br>", "|W|West:<br>", "|W|Up:<br>", "|W|Down:<br>"};

// leadingInt reads the number at the start of the sector text. Sectors 6, 7 and 13 give the
// (Water) tag and the other description colour.
bool isWaterSector(std::string_view sector) {
    const int s = leadingInt(sector);
    return s == 6 || s == 7 || s == 13;
}

// A vnum shared by several mobiles resolves to the first one in the model.
const Mobile* findMobile(const AreaModel& model, std::string_view vnum) {
    for (const Mobile& mobile : model.mobiles)
        if (mobile.vnum == vnum)
            return &mobile;
    return nullptr;
}

// What the game prints in front of a mobile's long description for its visible affects.
std::string mobileTags(const Mobile& mobile) {
    // The affect flags are held as a double, and hasBit tests them by bit number. The tags always
    // appear in this fixed order, whatever the order in which the bits are set.
    const double aff = mobile.affectBits;
    std::string tags;
    if (hasBit(aff, 1))
        tags += "(Invis) ";
    if (hasBit(aff, 18))
        tags += "(Charmed) ";
    if (hasBit(aff, 16) || hasBit(aff, 23))
        tags += "(Hide) ";
    if (hasBit(aff, 19))
        tags += "(Flying) ";
    if (hasBit(aff, 8))
        tags += "(Pink Aura) ";
    // An alignment of 0 counts as white, because the test is >= 0.
    if (hasBit(aff, 7))
        tags += leadingInt(mobile.alignment) >= 0 ? "(White Aura) " : "(Black Aura) ";
    if (hasBit(aff, 12))
        tags += "(Poisoned) ";
    if (hasBit(aff, 21))
        tags += "(PLAGUE) ";
    if (hasBit(aff, 22))
        tags += "(Green Aura) ";
    if (hasBit(mobile.actBits, 3))
        tags += "(Aggie to All) ";
    if (hasBit(mobile.actBits, 5))
        tags += "(Aggressive) ";
    return tags;
}

// Example: north and up in use give "[Exits: north up]"; a room with no exit in use gives "[Exits:
// No Obvious Exits]".
std::string exitsLine(const Room& room) {
    std::string line = "[Exits:";
    bool any = false;
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        if (room.exits[dir].inUse()) {
            line += kExitWords[dir];
            any = true;
        }
    }
    if (!any)
        line += " No Obvious Exits";
    line += "]";
    return line;
}

std::string objectsOnGround(const AreaModel& model, std::string_view vnum) {
    std::string fragment;
    // Each ground reset aimed at this room lists every object of its vnum, so a duplicated object
    // vnum shows each copy on its own line.
    for (const GroundObjectReset& reset : model.groundObjectResets) {
        if (reset.targetVnum != vnum)
            continue;
        for (const Object& object : model.objects) {
            if (object.vnum != reset.objVnum)
                continue;
            // The six spaces of indent survive as &nbsp; inside makeColourRun.
            fragment += makeColourRun("      " + escapeHtml(object.longDescription), "#CCCCCC");
            fragment += "<br>";
        }
    }
    return fragment;
}

std::string mobilesLine(const AreaModel& model, std::string_view vnum) {
    std::string text;
    // One line per reset in file order. A reset whose vnum names no mobile is skipped; the text is
    // gathered in one string so that showRoom wraps it in a single run.
    for (const MobReset& reset : model.mobResets) {
        if (reset.roomVnum != vnum)
            continue;
        const Mobile* mobile = findMobile(model, reset.mobVnum);
        if (!mobile)
            continue;
        text += mobileTags(*mobile);
        text += escapeHtml(mobile->longDescription);
        text += "<br>";
    }
    return text;
}

} // namespace

const Room* findRoomByVnum(const AreaModel& model, std::string_view vnum) {
    for (const Room& room : model.rooms)
        if (room.vnum == vnum)
            return &room;
    return nullptr;
}

void showRoom(const AreaModel& model, ExplorerSink& sink, std::string_view vnum) {
    const Room* room = findRoomByVnum(model, vnum);
    if (!room) {
        sink.appendHtml("<font face=\"Courier New\"color=\"green\">Sorry, couldn't find that "
                        "room.<br></font> <br>");
        sink.appendHtml("<BR><BR>");
        return;
    }
    // The status line names the vnum as it was asked for, and only rooms that exist update it.
    sink.setStatusText("[Room: " + std::string(vnum) + "]");

    sink.appendHtml(makeColourRun(escapeHtml(room->name), "#CCCC66"));
    const bool water = isWaterSector(room->sector);
    if (water)
        sink.appendHtml("<font face=\"Courier New\"color=\"#CCCCCC\"> &nbsp;(Water)");
    sink.appendHtml("<br>");
    sink.appendHtml(makeColourRun(exitsLine(*room), "#CCCCCC"));

    const std::string& description = room->description;
    std::string d;
    // The description is coloured by sector, so water rooms use a different colour.
    if (!description.empty())
        d = makeColourRun(escapeHtml(description), water ? "#009999" : "#CCCCCC");
    // A line break is added unless the description ends with a line feed, so an empty description
    // still takes up one line.
    if (description.empty() || description.back() != '\n')
        d += "<br>";
    sink.appendHtml("<br>");
    sink.appendHtml(d);

    // May be empty when nothing lies on the ground.
    sink.appendHtml(objectsOnGround(model, vnum));
    sink.appendHtml(makeColourRun(mobilesLine(model, vnum), "#009999"));
    sink.appendHtml("<BR><BR>");
}

std::string mobilesInRoom(const AreaModel& model, std::string_view vnum) {
    std::string text;
    // The same reset walk as mobilesLine, but each line starts with an indent and |C| and ends
    // with CR LF, because scan builds one text that later goes through makeColourRun.
    for (const MobReset& reset : model.mobResets) {
        if (reset.roomVnum != vnum)
            continue;
        const Mobile* mobile = findMobile(model, reset.mobVnum);
        if (!mobile)
            continue;
        text += "    |C|";
        text += escapeHtml(mobile->longDescription);
        text += "\r\n";
    }
    // An empty room gives a fixed line, so every heading in the scan is followed by something.
    if (text.empty())
        text = "    You see no one here. <br>";
    return text;
}

void scanRoom(const AreaModel& model, ExplorerSink& sink, std::string_view vnum) {
    const Room* room = findRoomByVnum(model, vnum);
    // An unknown vnum appends nothing at all, not even the opening line of the scan.
    if (!room)
        return;
    std::string text = "|W|You scan your surroundings...<br>";
    for (int dir = 0; dir < kDirectionCount; ++dir) {
        const Exit& exit = room->exits[dir];
        if (!exit.inUse())
            continue;
        text += kScanHeadings[dir];
        // An exit that leads out of this area matches no reset, so its room reads as "You see no
        // one here."
        text += mobilesInRoom(model, exit.toRoom);
    }
    text += "\r\n";
    sink.appendHtml(makeColourRun(text, "#CCCCCC"));
}

} // namespace area
