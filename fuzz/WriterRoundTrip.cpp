/*
 * Builds an area from fuzzer bytes the way the editor would, then checks that saving and reopening
 * it gives the same area back. FieldSource splits the input into lines and hands them out in
 * order, one per typed field. The fuzzedRoom, fuzzedMobile, fuzzedObject and fuzzedHelp builders
 * each take lines from it, so the line a field gets depends on which earlier edits were rejected.
 * compare walks both models field by field through Comparison and keeps the first difference as a
 * readable path and value. writerRoundTripDifference also checks that the third save matches the
 * second byte for byte.
 */
#include "WriterRoundTrip.h"

#include "core/editing/ApplyEditing.h"
#include "core/editing/AreaHeaderEditing.h"
#include "core/editing/DoorEditing.h"
#include "core/editing/ExtraDescriptionEditing.h"
#include "core/editing/HelpEditing.h"
#include "core/editing/MobResetEditing.h"
#include "core/editing/MobileEditing.h"
#include "core/editing/MobileSpawn.h"
#include "core/editing/ObjectEditing.h"
#include "core/editing/RoomEditing.h"
#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"
#include "core/model/TextNumber.h"

#include <algorithm>
#include <vector>

namespace area::fuzzing {

namespace {

// Hands out the input's lines as the builder's typing: any bytes, `~` and line ends
// included. What a field may hold is the edit operations' business.
class FieldSource {
  public:
    // Splits on LF only. "a\n\nb" gives "a", "" and "b"; a final LF adds no empty last line. The
    // views point into `bytes`, which must outlive the source.
    explicit FieldSource(std::string_view bytes) {
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos)
                end = bytes.size();
            lines_.push_back(bytes.substr(start, end - start));
            // Past the last LF, start moves beyond the size and the loop ends.
            start = end + 1;
        }
    }

    bool done() const { return next_ >= lines_.size(); }

    // One line as typed (a CR in it stays: a pasted line end).
    std::string oneLine() { return done() ? std::string() : std::string(lines_[next_++]); }

    // The following lines up to one holding only `~` (so area text fills one field per
    // string), at most a handful, joined by LF as a text box gives them.
    std::string multiLine() {
        // The closing `~` line is consumed and counts toward the six. With no `~`, a seventh line
        // is left for the next field.
        constexpr int kMaxLines = 6;
        std::string text;
        for (int count = 0; count < kMaxLines && !done(); ++count) {
            std::string_view line = lines_[next_++];
            // "~\r" is checked too, because the lines keep their CRs.
            if (line == "~" || line == "~\r")
                break;
            // LF goes between lines only, never before the first.
            if (count > 0)
                text += "\n";
            text += line;
        }
        return text;
    }

    // A choice among `count` entries (-1 for none), from the first byte of a line.
    int choice(int count) {
        // An empty line, or an input that has run out, gives -1.
        std::string line = oneLine();
        if (line.empty())
            return -1;
        // The result ranges from -1 to count-1. With count 12, 'A' (65) gives 65 % 13 - 1 = -1 and
        // 'B' (66) gives 0.
        return static_cast<unsigned char>(line[0]) % (count + 1) - 1;
    }

  private:
    // Views into the caller's bytes, one per line.
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// Keeps the fuzzer's areas small enough for thousands of runs a second.
constexpr int kMaxRecords = 48;

// A rejected room vnum ends this builder after one line, and the next lines then go to the mobile.
void fuzzedRoom(FieldSource& source, AreaModel& model, int index) {
    RoomAddOutcome added = addRoom(model, source.oneLine(), true);
    if (!added.ok())
        return;
    // storeCurrentRoom acts on model.currentRoom, so the new room is made current first.
    model.currentRoom = added.index;
    storeCurrentRoom(model, {source.oneLine(), source.multiLine(), source.choice(12)});
    RoomEditorState state;
    // The door's direction changes with the round, so doors spread over every direction.
    state.currentDirection = index % kDirectionCount;
    // A braced list is evaluated left to right, so the fields take lines in a fixed order. All
    // five lines are consumed whether or not the door is stored.
    DoorForm door{source.oneLine(), source.choice(3), source.oneLine(), source.multiLine(),
                  source.oneLine()};
    DoorStoreOutcome stored = storeDoor(model, state, door, DoorButton::OneWay);
    // The door result is applied only when the store succeeded.
    if (stored.status == DoorStoreStatus::Stored)
        applyDoorResult(model, state, stored.result);
    Room& room = model.rooms[static_cast<std::size_t>(model.currentRoom)];
    ExtraDescriptionEditor extras(room.extraDescriptions);
    // The description's text line is consumed only when add accepts the keywords.
    if (extras.add(source.oneLine(), {}))
        extras.finish(source.multiLine());
}

// A rejected vnum consumes one line and returns.
void fuzzedMobile(FieldSource& source, AreaModel& model) {
    MobileAddOutcome added = addMobile(model, source.oneLine());
    if (added.status != MobileAddStatus::Added)
        return;
    // The form starts from the mobile's current values, so any field not typed below keeps its
    // value.
    MobileForm form = mobileForm(model, added.index);
    form.keywords = source.oneLine();
    form.shortDescription = source.oneLine();
    form.longDescription = source.multiLine();
    form.description = source.multiLine();
    form.alignment = source.oneLine();
    form.level = source.oneLine();
    storeMobile(model, added.index, form);
    SpawnForm spawn;
    // The condition ranges from -1 to 3.
    spawn.condition = source.choice(4);
    // Only the first spawn type is ever set.
    spawn.types = {0};
    spawn.vnum = source.oneLine();
    spawn.room = source.oneLine();
    spawn.message = source.oneLine();
    storeSpawn(model.mobiles[static_cast<std::size_t>(added.index)], spawn);
    // The reset names the vnum as stored, after storeMobile.
    ResetAddOutcome reset =
        addMobReset(model, model.mobiles[static_cast<std::size_t>(added.index)].vnum);
    if (reset.status == ResetAddStatus::Added)
        storeMobReset(model, reset.index, {source.oneLine(), source.oneLine(), source.oneLine()});
}

// Follows fuzzedMobile: a rejected vnum consumes one line, and the form starts from the object's
// current values.
void fuzzedObject(FieldSource& source, AreaModel& model) {
    ObjectAddOutcome added = addObject(model, source.oneLine());
    if (added.status != ObjectAddStatus::Added)
        return;
    ObjectForm form = objectForm(model, added.index);
    form.keywords = source.oneLine();
    form.shortDescription = source.oneLine();
    form.longDescription = source.oneLine();
    form.actionDescription = source.multiLine();
    form.weight = source.oneLine();
    form.worth = source.oneLine();
    // compare treats a quality whose leading number is 50 as the default.
    form.quality = source.oneLine();
    storeObject(model, added.index, form);
    Object& object = model.objects[static_cast<std::size_t>(added.index)];
    ApplyEditor applies(object.applies, false);
    // The apply is selected and its field typed only when an apply was added.
    if (applies.add(0)) {
        applies.select(0, {});
        applies.storeField(source.oneLine());
    }
    ExtraDescriptionEditor extras(object.extraDescriptions);
    if (extras.add(source.oneLine(), {}))
        extras.finish(source.multiLine());
}

// The help's text is stored only after the added help is selected.
void fuzzedHelp(FieldSource& source, AreaModel& model) {
    HelpsEditor helps(model.helps);
    HelpAddOutcome added = helps.add(source.oneLine(), {});
    if (added.status != HelpAddStatus::Added)
        return;
    HelpDetails details{source.oneLine(), source.multiLine()};
    helps.select(added.index, {});
    helps.finish(&details);
}

// A text as the loader gives it back: TABs as blanks, no trailing blanks on any line, no
// empty lines at the end; `dropHash` also drops the `#` the writer removes.
std::string asReloaded(const std::string& text, bool dropHash = false) {
    // Splits on CRLF, the line end of the save. An all-blank line gives find_last_not_of = npos,
    // and npos + 1 = 0 erases it whole. "a \tb\t\r\n\r\n" becomes "a  b".
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find("\r\n", start);
        // With no CRLF left, substr with npos takes the rest of the text.
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        std::replace(line.begin(), line.end(), '\t', ' ');
        if (dropHash)
            std::erase(line, '#');
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    // Only empty lines at the end are dropped; empty lines inside the text stay.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r\n" : "") + lines[i];
    return out;
}

// Makes a difference printable: CR and LF as escapes, control and non-ASCII bytes as \xNN. Byte
// 0xE9 becomes "\xe9".
std::string shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 32 || c >= 127)
            out += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Collects the first field whose saved-and-reopened text differs from the stored one.
class Comparison {
  public:
    // Only the first difference is kept; every later call returns at once.
    void text(const std::string& path, const std::string& stored, const std::string& reopened,
              bool dropHash = false) {
        if (!difference.empty())
            return;
        std::string expected = asReloaded(stored, dropHash);
        // The reopened text gets no dropHash, since the writer has already removed its `#`.
        std::string actual = asReloaded(reopened);
        if (expected != actual)
            difference =
                path + ": \"" + shown(expected) + "\" came back as \"" + shown(actual) + "\"";
    }
    // Follows text: a difference is recorded only when none is held yet.
    void count(const std::string& path, std::size_t stored, std::size_t reopened) {
        if (difference.empty() && stored != reopened)
            difference =
                path + ": " + std::to_string(stored) + " came back as " + std::to_string(reopened);
    }
    // Sizes are compared first, then the entries in pairs up to the shorter list.
    void extras(const std::string& path, const std::vector<ExtraDescription>& stored,
                const std::vector<ExtraDescription>& reopened) {
        count(path + ".size()", stored.size(), reopened.size());
        for (std::size_t i = 0; i < stored.size() && i < reopened.size(); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            text(at + ".keywords", stored[i].keywords, reopened[i].keywords);
            text(at + ".description", stored[i].description, reopened[i].description);
        }
    }

    std::string difference;
};

// The order of the checks decides which difference is reported when several exist.
std::string compare(const AreaModel& stored, const AreaModel& reopened) {
    Comparison c;
    c.text("header.levelRange", stored.header.levelRange, reopened.header.levelRange);
    c.text("header.creator", stored.header.creator, reopened.header.creator);
    c.text("header.name", stored.header.name, reopened.header.name);
    const AreaData &d = stored.areaData, &e = reopened.areaData;
    c.text("areaData.planeNumber", d.planeNumber, e.planeNumber);
    c.text("areaData.dumpRoom", d.dumpRoom, e.dumpRoom);
    c.text("areaData.seekerCondition", d.seekerCondition, e.seekerCondition);
    c.text("areaData.seekerCommand", d.seekerCommand, e.seekerCommand);
    c.text("areaData.seekerMob", d.seekerMob, e.seekerMob);
    c.text("areaData.seekerText", d.seekerText, e.seekerText);
    c.count("rooms.size()", stored.rooms.size(), reopened.rooms.size());
    for (std::size_t i = 0; i < stored.rooms.size() && i < reopened.rooms.size(); ++i) {
        const Room& a = stored.rooms[i];
        const Room& b = reopened.rooms[i];
        std::string at = "rooms[" + std::to_string(i) + "]";
        c.text(at + ".vnum", a.vnum, b.vnum);
        // Names and descriptions lose their `#` on saving, so the stored side drops it before
        // comparing.
        c.text(at + ".name", a.name, b.name, true);
        c.text(at + ".description", a.description, b.description, true);
        c.text(at + ".sector", a.sector, b.sector);
        // Every exit slot is compared, including the unused ones.
        for (std::size_t dir = 0; dir < ExitSlots::size(); ++dir) {
            std::string exit = at + ".exits[" + std::to_string(dir) + "]";
            c.text(exit + ".toRoom", a.exits[dir].toRoom, b.exits[dir].toRoom);
            c.text(exit + ".description", a.exits[dir].description, b.exits[dir].description);
            c.text(exit + ".keywords", a.exits[dir].keywords, b.exits[dir].keywords);
            c.text(exit + ".lockState", a.exits[dir].lockState, b.exits[dir].lockState);
            c.text(exit + ".keyVnum", a.exits[dir].keyVnum, b.exits[dir].keyVnum);
        }
        c.extras(at + ".extraDescriptions", a.extraDescriptions, b.extraDescriptions);
    }
    c.count("mobiles.size()", stored.mobiles.size(), reopened.mobiles.size());
    for (std::size_t i = 0; i < stored.mobiles.size() && i < reopened.mobiles.size(); ++i) {
        const Mobile& a = stored.mobiles[i];
        const Mobile& b = reopened.mobiles[i];
        std::string at = "mobiles[" + std::to_string(i) + "]";
        c.text(at + ".vnum", a.vnum, b.vnum);
        c.text(at + ".keywords", a.keywords, b.keywords, true);
        c.text(at + ".shortDescription", a.shortDescription, b.shortDescription, true);
        c.text(at + ".longDescription", a.longDescription, b.longDescription, true);
        c.text(at + ".description", a.description, b.description, true);
        c.text(at + ".alignment", a.alignment, b.alignment);
        c.text(at + ".level", a.level, b.level);
        c.text(at + ".sex", a.sex, b.sex);
        c.text(at + ".spawnCondition", a.spawnCondition, b.spawnCondition);
        c.text(at + ".spawnType", a.spawnType, b.spawnType);
        c.text(at + ".spawnVnum", a.spawnVnum, b.spawnVnum);
        c.text(at + ".spawnRoom", a.spawnRoom, b.spawnRoom);
        c.text(at + ".spawnMessage", a.spawnMessage, b.spawnMessage);
    }
    c.count("objects.size()", stored.objects.size(), reopened.objects.size());
    for (std::size_t i = 0; i < stored.objects.size() && i < reopened.objects.size(); ++i) {
        const Object& a = stored.objects[i];
        const Object& b = reopened.objects[i];
        std::string at = "objects[" + std::to_string(i) + "]";
        c.text(at + ".vnum", a.vnum, b.vnum);
        c.text(at + ".keywords", a.keywords, b.keywords, true);
        c.text(at + ".shortDescription", a.shortDescription, b.shortDescription, true);
        c.text(at + ".longDescription", a.longDescription, b.longDescription, true);
        c.text(at + ".actionDescription", a.actionDescription, b.actionDescription, true);
        c.text(at + ".weight", a.weight, b.weight);
        c.text(at + ".worth", a.worth, b.worth);
        // No "Q" line is written for the default quality.
        c.text(at + ".quality", leadingInt(a.quality) == 50 ? std::string() : a.quality, b.quality);
        c.count(at + ".applies.size()", a.applies.size(), b.applies.size());
        // The modifiers are compared only up to the shorter list; a size difference is already
        // recorded above.
        for (std::size_t k = 0; k < a.applies.size() && k < b.applies.size(); ++k)
            c.text(at + ".applies[" + std::to_string(k) + "].modifier", a.applies[k].modifier,
                   b.applies[k].modifier);
        c.extras(at + ".extraDescriptions", a.extraDescriptions, b.extraDescriptions);
    }
    c.count("helps.size()", stored.helps.size(), reopened.helps.size());
    for (std::size_t i = 0; i < stored.helps.size() && i < reopened.helps.size(); ++i) {
        std::string at = "helps[" + std::to_string(i) + "]";
        // Only the help text goes through dropHash.
        c.text(at + ".level", stored.helps[i].level, reopened.helps[i].level);
        c.text(at + ".keywords", stored.helps[i].keywords, reopened.helps[i].keywords);
        c.text(at + ".text", stored.helps[i].text, reopened.helps[i].text, true);
    }
    c.count("mobResets.size()", stored.mobResets.size(), reopened.mobResets.size());
    for (std::size_t i = 0; i < stored.mobResets.size() && i < reopened.mobResets.size(); ++i) {
        const MobReset& a = stored.mobResets[i];
        const MobReset& b = reopened.mobResets[i];
        std::string at = "mobResets[" + std::to_string(i) + "]";
        c.text(at + ".mobVnum", a.mobVnum, b.mobVnum);
        c.text(at + ".limit", a.limit, b.limit);
        c.text(at + ".roomVnum", a.roomVnum, b.roomVnum);
        c.text(at + ".comment", a.comment, b.comment);
    }
    return c.difference;
}

// Normalizes, reads and sorts by vnum text, as the loader does, so both models are compared index
// by index.
AreaModel reopen(const std::string& text) {
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    model.sortByVnumText();
    return model;
}

} // namespace

// Input lines run in a fixed order: three header lines, six area data lines, then rounds of
// records.
AreaModel areaFromBytes(std::string_view bytes) {
    FieldSource source(bytes);
    AreaModel model;
    model.resetToNew();
    storeAreaHeader(model, {source.oneLine(), source.oneLine(), source.oneLine()});
    // The form starts from the new area's values, and each of the six texts is then replaced by a
    // typed line.
    AreaDataForm data = areaDataForm(model);
    data.texts.planeNumber = source.oneLine();
    data.texts.dumpRoom = source.oneLine();
    data.texts.seekerCondition = source.oneLine();
    data.texts.seekerCommand = source.oneLine();
    data.texts.seekerMob = source.oneLine();
    data.texts.seekerText = source.oneLine();
    storeAreaData(model, data, true);
    // At most 48 rounds, and fewer when the input runs out. A round cut short mid-way gets empty
    // strings from then on.
    for (int i = 0; i < kMaxRecords && !source.done(); ++i) {
        fuzzedRoom(source, model, i);
        fuzzedMobile(source, model);
        fuzzedObject(source, model);
        fuzzedHelp(source, model);
    }
    return model;
}

std::string writerRoundTripDifference(std::string_view bytes) {
    AreaModel stored = areaFromBytes(bytes);
    // DOS line ends are used, which is why asReloaded splits on CRLF.
    const std::string saved = writeArea(stored, LineEnds::Dos);
    AreaModel reopened = reopen(saved);
    if (std::string difference = compare(stored, reopened); !difference.empty())
        return difference;
    // Empty lines at the end of a text go on the first reopen; from then on nothing changes.
    const std::string resaved = writeArea(reopened, LineEnds::Dos);
    AreaModel again = reopen(resaved);
    // Compares the third save with the second, byte for byte.
    if (writeArea(again, LineEnds::Dos) != resaved)
        return "a third save differs from the second";
    return {};
}

} // namespace area::fuzzing
