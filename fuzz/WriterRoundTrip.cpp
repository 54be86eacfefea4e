#include "WriterRoundTrip.h"

#include "core/format/AreaReader.h"
#include "core/format/AreaWriter.h"

#include <algorithm>
#include <vector>

namespace area::fuzzing {

namespace {

// Hands out the input's lines as form fields would take them.
class FieldSource {
  public:
    explicit FieldSource(std::string_view bytes) {
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string_view::npos)
                end = bytes.size();
            lines_.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
    }

    bool done() const { return next_ >= lines_.size(); }

    // One line, as a one-line field keeps it: no `~` and no line end.
    std::string oneLine() { return done() ? std::string() : typed(lines_[next_++]); }

    // The following lines up to one holding only `~` (so area text fills one field per
    // string), at most a handful, joined by CR LF.
    std::string multiLine() {
        constexpr int kMaxLines = 6;
        std::string text;
        for (int count = 0; count < kMaxLines && !done(); ++count) {
            std::string_view line = lines_[next_++];
            if (line == "~" || line == "~\r")
                break;
            if (count > 0)
                text += "\r\n";
            text += typed(line);
        }
        return text;
    }

  private:
    static std::string typed(std::string_view line) {
        std::string out;
        for (char c : line)
            if (c != '~' && c != '\r' && c != '\n')
                out += c;
        return out;
    }

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

// Keeps the fuzzer's areas small enough for thousands of runs a second.
constexpr int kMaxRecords = 48;

Room fuzzedRoom(FieldSource& source, const std::string& vnum, int index) {
    Room room;
    room.vnum = vnum;
    room.name = source.oneLine();
    room.description = source.multiLine();
    room.roomFlags = "0";
    room.sector = "1";
    Exit& exit = room.exits[static_cast<std::size_t>(index % kDirectionCount)];
    exit.description = source.multiLine();
    exit.keywords = source.oneLine();
    exit.lockState = "0";
    exit.keyVnum = "0";
    exit.toRoom = vnum;
    ExtraDescription extra;
    extra.keywords = source.oneLine();
    extra.description = source.multiLine();
    room.extraDescriptions.push_back(extra);
    return room;
}

Mobile fuzzedMobile(FieldSource& source, const std::string& vnum) {
    Mobile mobile;
    mobile.vnum = vnum;
    mobile.keywords = source.oneLine();
    mobile.shortDescription = source.oneLine();
    mobile.longDescription = source.oneLine();
    mobile.description = source.multiLine();
    mobile.actFlags = "1";
    mobile.actBits = 1;
    mobile.affectFlags = "0";
    mobile.alignment = "0";
    mobile.level = "1";
    mobile.sex = "0";
    mobile.race = 0;
    mobile.class_ = 0;
    mobile.spawnConditionIndex = 0;
    mobile.spawnTypeIndex = 0;
    mobile.spawnCondition = "0";
    mobile.spawnType = "0";
    mobile.spawnVnum = vnum;
    mobile.spawnRoom = vnum;
    mobile.spawnMessage = source.oneLine();
    return mobile;
}

Object fuzzedObject(FieldSource& source, const std::string& vnum) {
    Object object;
    object.vnum = vnum;
    object.keywords = source.oneLine();
    object.shortDescription = source.oneLine();
    object.longDescription = source.oneLine();
    object.actionDescription = source.oneLine();
    object.itemType = "1";
    object.extraFlags = "0";
    object.wearFlags = "0";
    object.values = {"0", "0", "0", "0"};
    object.weight = "1";
    object.worth = "0";
    ExtraDescription extra;
    extra.keywords = source.oneLine();
    extra.description = source.multiLine();
    object.extraDescriptions.push_back(extra);
    return object;
}

// A text as the loader gives it back: TABs as blanks, no trailing blanks on any line, no
// empty lines at the end; `dropHash` also drops the `#` the writer removes.
std::string asReloaded(const std::string& text, bool dropHash = false) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find("\r\n", start);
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
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r\n" : "") + lines[i];
    return out;
}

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
    void text(const std::string& path, const std::string& stored, const std::string& reopened,
              bool dropHash = false) {
        if (!difference.empty())
            return;
        std::string expected = asReloaded(stored, dropHash);
        std::string actual = asReloaded(reopened);
        if (expected != actual)
            difference =
                path + ": \"" + shown(expected) + "\" came back as \"" + shown(actual) + "\"";
    }
    void count(const std::string& path, std::size_t stored, std::size_t reopened) {
        if (difference.empty() && stored != reopened)
            difference =
                path + ": " + std::to_string(stored) + " came back as " + std::to_string(reopened);
    }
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

std::string compare(const AreaModel& stored, const AreaModel& reopened) {
    Comparison c;
    c.text("header.name", stored.header.name, reopened.header.name);
    c.count("rooms.size()", stored.rooms.size(), reopened.rooms.size());
    for (std::size_t i = 0; i < stored.rooms.size() && i < reopened.rooms.size(); ++i) {
        const Room& a = stored.rooms[i];
        const Room& b = reopened.rooms[i];
        std::string at = "rooms[" + std::to_string(i) + "]";
        c.text(at + ".vnum", a.vnum, b.vnum);
        c.text(at + ".name", a.name, b.name, true);
        c.text(at + ".description", a.description, b.description, true);
        for (std::size_t d = 0; d < ExitSlots::size(); ++d) {
            std::string exit = at + ".exits[" + std::to_string(d) + "]";
            c.text(exit + ".toRoom", a.exits[d].toRoom, b.exits[d].toRoom);
            c.text(exit + ".description", a.exits[d].description, b.exits[d].description);
            c.text(exit + ".keywords", a.exits[d].keywords, b.exits[d].keywords);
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
        c.extras(at + ".extraDescriptions", a.extraDescriptions, b.extraDescriptions);
    }
    c.count("helps.size()", stored.helps.size(), reopened.helps.size());
    for (std::size_t i = 0; i < stored.helps.size() && i < reopened.helps.size(); ++i) {
        std::string at = "helps[" + std::to_string(i) + "]";
        c.text(at + ".keywords", stored.helps[i].keywords, reopened.helps[i].keywords);
        c.text(at + ".text", stored.helps[i].text, reopened.helps[i].text, true);
    }
    c.count("mobResets.size()", stored.mobResets.size(), reopened.mobResets.size());
    for (std::size_t i = 0; i < stored.mobResets.size() && i < reopened.mobResets.size(); ++i)
        c.text("mobResets[" + std::to_string(i) + "].comment", stored.mobResets[i].comment,
               reopened.mobResets[i].comment);
    c.count("groundObjectResets.size()", stored.groundObjectResets.size(),
            reopened.groundObjectResets.size());
    for (std::size_t i = 0;
         i < stored.groundObjectResets.size() && i < reopened.groundObjectResets.size(); ++i)
        c.text("groundObjectResets[" + std::to_string(i) + "].comment",
               stored.groundObjectResets[i].comment, reopened.groundObjectResets[i].comment);
    return c.difference;
}

AreaModel reopen(const std::string& text) {
    AreaModel model;
    readArea(normalizeAreaText(text), model);
    model.sortByVnumText();
    return model;
}

} // namespace

AreaModel areaFromBytes(std::string_view bytes) {
    FieldSource source(bytes);
    AreaModel model;
    model.header.levelRange = "1 50";
    model.header.creator = "Fuzz";
    model.header.name = source.oneLine();
    for (int i = 0; i < kMaxRecords && !source.done(); ++i) {
        // Equal-length vnums keep the model in the order a load sorts it into.
        const std::string vnum = std::to_string(1000 + i);
        model.rooms.push_back(fuzzedRoom(source, vnum, i));
        model.mobiles.push_back(fuzzedMobile(source, vnum));
        model.objects.push_back(fuzzedObject(source, vnum));
        HelpEntry help;
        help.level = "0";
        help.keywords = source.oneLine();
        help.text = source.multiLine();
        model.helps.push_back(help);
        MobReset mob;
        mob.mobVnum = vnum;
        mob.limit = "1";
        mob.roomVnum = vnum;
        mob.comment = source.oneLine();
        model.mobResets.push_back(mob);
        GroundObjectReset ground;
        ground.objVnum = vnum;
        ground.targetVnum = vnum;
        ground.anchorMobVnum = vnum;
        ground.comment = source.oneLine();
        model.groundObjectResets.push_back(ground);
    }
    if (model.rooms.empty())
        model.resetToNew();
    return model;
}

std::string writerRoundTripDifference(std::string_view bytes) {
    AreaModel stored = areaFromBytes(bytes);
    const std::string saved = writeArea(stored, LineEnds::Dos);
    AreaModel reopened = reopen(saved);
    if (std::string difference = compare(stored, reopened); !difference.empty())
        return difference;
    // Empty lines at the end of a text go on the first reopen; from then on nothing changes.
    const std::string resaved = writeArea(reopened, LineEnds::Dos);
    AreaModel again = reopen(resaved);
    if (writeArea(again, LineEnds::Dos) != resaved)
        return "a third save differs from the second";
    return {};
}

} // namespace area::fuzzing
