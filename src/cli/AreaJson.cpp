/*
 * Turns an AreaModel into indented JSON and streams it out through the caller's write callback.
 * Each record kind has a converter that builds an ordered_json object keyed by the model's field
 * names, with every text passed through text() and every flag shadow through number().
 * writeAreaJson writes the top-level braces and keys by hand, and writeList dumps one record at a
 * time through indented(), so the layout matches what dump(2) of the whole document would give.
 * PieceWriter gathers these fragments and passes them on in pieces, with a final flush for the
 * remainder.
 */
#include "cli/AreaJson.h"

#include "core/model/TextCodec.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace area::cli {

namespace {

using Json = nlohmann::ordered_json;

// Every text in the model goes through here. Its stored bytes are read as Windows-1252 and handed
// to JSON as UTF-8.
Json text(const std::string& bytes) {
    return cp1252ToUtf8(bytes);
}

// Flag shadows are sums of whole bit values: show them as integers when they are.
Json number(double value) {
    // Examples: 3.0 passes all three tests and becomes the integer 3. 2.5 fails the trunc test and
    // stays a double. NaN and infinity fail isfinite. The 9e15 bound is below 2^53, so the value
    // is an exact integer, and it lies well inside int64_t, so the cast cannot overflow.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9.0e15)
        return static_cast<std::int64_t>(value);
    return value;
}

// Shared by objects and rooms. Starting from Json::array() makes an empty list print as [] rather
// than null, since a default Json is null until something is pushed.
Json extraDescriptions(const std::vector<ExtraDescription>& list) {
    Json out = Json::array();
    for (const ExtraDescription& e : list)
        out.push_back({{"keywords", text(e.keywords)}, {"description", text(e.description)}});
    return out;
}

Json header(const AreaHeader& h) {
    return {
        {"levelRange", text(h.levelRange)}, {"creator", text(h.creator)}, {"name", text(h.name)}};
}

Json areaData(const AreaData& d) {
    return {{"planeNumber", text(d.planeNumber)},     {"areaFlags", text(d.areaFlags)},
            {"dumpRoom", text(d.dumpRoom)},           {"jailRoom", text(d.jailRoom)},
            {"deathRow", text(d.deathRow)},           {"executioner", text(d.executioner)},
            {"justiceFactor", text(d.justiceFactor)}, {"seekerCondition", text(d.seekerCondition)},
            {"seekerCommand", text(d.seekerCommand)}, {"seekerMob", text(d.seekerMob)},
            {"seekerRoom", text(d.seekerRoom)},       {"seekerText", text(d.seekerText)}};
}

Json help(const HelpEntry& h) {
    // levelValue is not text, so it goes in as it stands and keeps its own JSON type.
    return {{"level", text(h.level)},
            {"levelValue", h.levelValue},
            {"keywords", text(h.keywords)},
            {"text", text(h.text)}};
}

// race, class_ and the two spawn indices go in without conversion. The member class_ is written
// under the key "class".
Json mobile(const Mobile& m) {
    return {{"vnum", text(m.vnum)},
            {"keywords", text(m.keywords)},
            {"shortDescription", text(m.shortDescription)},
            {"longDescription", text(m.longDescription)},
            {"description", text(m.description)},
            {"actFlags", text(m.actFlags)},
            {"actBits", number(m.actBits)},
            {"affectFlags", text(m.affectFlags)},
            {"affectBits", number(m.affectBits)},
            {"alignment", text(m.alignment)},
            {"level", text(m.level)},
            {"sex", text(m.sex)},
            {"race", m.race},
            {"class", m.class_},
            {"legendTeam", text(m.legendTeam)},
            {"spawnConditionIndex", m.spawnConditionIndex},
            {"spawnTypeIndex", m.spawnTypeIndex},
            {"spawnCondition", text(m.spawnCondition)},
            {"spawnType", text(m.spawnType)},
            {"spawnVnum", text(m.spawnVnum)},
            {"spawnRoom", text(m.spawnRoom)},
            {"spawnMessage", text(m.spawnMessage)}};
}

Json object(const Object& o) {
    // values and applies are built as explicit arrays first, so an object without any prints []
    // for them.
    Json values = Json::array();
    for (const std::string& v : o.values)
        values.push_back(text(v));
    Json applies = Json::array();
    for (const Apply& a : o.applies)
        applies.push_back({{"location", text(a.location)}, {"modifier", text(a.modifier)}});
    return {{"vnum", text(o.vnum)},
            {"keywords", text(o.keywords)},
            {"shortDescription", text(o.shortDescription)},
            {"longDescription", text(o.longDescription)},
            {"actionDescription", text(o.actionDescription)},
            {"itemType", text(o.itemType)},
            {"extraFlags", text(o.extraFlags)},
            {"wearFlags", text(o.wearFlags)},
            {"values", values},
            {"weight", text(o.weight)},
            {"worth", text(o.worth)},
            {"quality", text(o.quality)},
            {"extraDescriptions", extraDescriptions(o.extraDescriptions)},
            {"applies", applies}};
}

// Exits keep their stored order in the array.
Json room(const Room& r) {
    Json exits = Json::array();
    for (const Exit& e : r.exits)
        exits.push_back({{"description", text(e.description)},
                         {"keywords", text(e.keywords)},
                         {"lockState", text(e.lockState)},
                         {"keyVnum", text(e.keyVnum)},
                         {"toRoom", text(e.toRoom)}});
    return {{"vnum", text(r.vnum)},
            {"name", text(r.name)},
            {"description", text(r.description)},
            {"roomFlags", text(r.roomFlags)},
            {"roomFlagBits", number(r.roomFlagBits)},
            {"sector", text(r.sector)},
            {"exits", exits},
            {"extraDescriptions", extraDescriptions(r.extraDescriptions)},
            {"alignmentRestriction", text(r.alignmentRestriction)},
            {"alignmentRestrictionBits", number(r.alignmentRestrictionBits)},
            {"classRestriction", text(r.classRestriction)},
            {"classRestrictionBits", number(r.classRestrictionBits)}};
}

// given is not text, so it keeps its own JSON type.
Json mobReset(const MobReset& m) {
    Json equipment = Json::array();
    for (const EquipReset& e : m.equipment)
        equipment.push_back({{"objVnum", text(e.objVnum)},
                             {"limit", text(e.limit)},
                             {"wearLocation", text(e.wearLocation)},
                             {"given", e.given}});
    return {{"mobVnum", text(m.mobVnum)},
            {"limit", text(m.limit)},
            {"roomVnum", text(m.roomVnum)},
            {"comment", text(m.comment)},
            {"equipment", equipment}};
}

// Serves both groundObjectResets and containerResets, which share this record type.
Json objectReset(const GroundObjectReset& o) {
    return {{"objVnum", text(o.objVnum)},
            {"targetVnum", text(o.targetVnum)},
            {"anchorMobVnum", text(o.anchorMobVnum)},
            {"comment", text(o.comment)}};
}

Json doorReset(const DoorReset& d) {
    return {{"roomVnum", text(d.roomVnum)},
            {"door", text(d.door)},
            {"state", text(d.state)},
            {"comment", text(d.comment)}};
}

Json randomExitReset(const RandomExitReset& r) {
    return {{"roomVnum", text(r.roomVnum)},
            {"exitCount", text(r.exitCount)},
            {"comment", text(r.comment)}};
}

Json shop(const Shop& s) {
    Json buyTypes = Json::array();
    for (const std::string& t : s.buyTypes)
        buyTypes.push_back(text(t));
    return {{"keeperVnum", text(s.keeperVnum)}, {"buyTypes", buyTypes},
            {"profitBuy", text(s.profitBuy)},   {"profitSell", text(s.profitSell)},
            {"openHour", text(s.openHour)},     {"closeHour", text(s.closeHour)}};
}

Json special(const Special& s) {
    return {{"mobVnum", text(s.mobVnum)}, {"specName", text(s.specName)}};
}

// Collects the text and hands it on in pieces of about this size.
constexpr std::size_t kPieceSize = 1 << 16;

// Keeps only a reference to the caller's callback, so it must not outlive that function object.
// The buffer grows until an add takes it to kPieceSize or beyond, and then the whole buffer goes
// out at once. Every piece except the last is therefore at least 64 KiB, and a single large add
// can make a piece larger.
class PieceWriter {
  public:
    explicit PieceWriter(const std::function<void(std::string_view)>& write) : write_(write) {}

    void add(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kPieceSize)
            flush();
    }
    void flush() {
        // Skipping an empty buffer means the callback is never handed an empty piece.
        if (buffer_.empty())
            return;
        write_(buffer_);
        buffer_.clear();
    }

  private:
    const std::function<void(std::string_view)>& write_;
    std::string buffer_;
};

// A value as dump(2) prints it when it stands `depth` levels deep in the whole document.
// Strings hold no raw line ends (JSON escapes them), so every line end starts a new line.
std::string indented(const Json& value, int depth) {
    // Example: dump(2) of {"a":1} is "{\n  \"a\": 1\n}". At depth 1, each line end gains two more
    // spaces, giving "{\n    \"a\": 1\n  }", which fits as the value of a top-level key. The first
    // line gets no pad, because the caller has already written the key or the leading spaces.
    const std::string text = value.dump(2);
    const std::string pad(static_cast<std::size_t>(2 * depth), ' ');
    std::string out;
    // One eighth extra is only a guess for the added pads; the string still grows if it needs
    // more.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        out += c;
        if (c == '\n')
            out += pad;
    }
    return out;
}

// One record at a time, so the whole document never stands in memory.
template <typename Record, typename Convert>
void writeList(PieceWriter& out, const std::vector<Record>& records, Convert convert) {
    // Matches what dump(2) prints for an empty array, so no blank line stands inside the brackets.
    if (records.empty()) {
        out.add("[]");
        return;
    }
    out.add("[\n");
    // Each record is an element of an array that is itself the value of a top-level key. So it
    // starts four spaces in and is indented at depth 2. A comma follows every record but the last.
    for (std::size_t i = 0; i < records.size(); ++i) {
        out.add("    ");
        out.add(indented(convert(records[i]), 2));
        out.add(i + 1 < records.size() ? ",\n" : "\n");
    }
    // The closing bracket lines up with the key it belongs to, two spaces in.
    out.add("  ]");
}

} // namespace

// The key order is fixed here, not taken from the model.
void writeAreaJson(const AreaModel& model, const std::function<void(std::string_view)>& write) {
    PieceWriter out(write);
    // The first key opens the document's brace; every later key is preceded by a comma and line
    // end. Each value is then written straight after the colon.
    auto key = [&out](const char* name, bool first = false) {
        out.add(first ? "{\n  \"" : ",\n  \"");
        out.add(name);
        out.add("\": ");
    };
    key("header", true);
    out.add(indented(header(model.header), 1));
    key("areaData");
    out.add(indented(areaData(model.areaData), 1));
    key("helps");
    writeList(out, model.helps, help);
    key("mobiles");
    writeList(out, model.mobiles, mobile);
    key("objects");
    writeList(out, model.objects, object);
    key("rooms");
    writeList(out, model.rooms, room);
    key("mobResets");
    writeList(out, model.mobResets, mobReset);
    key("groundObjectResets");
    writeList(out, model.groundObjectResets, objectReset);
    key("containerResets");
    writeList(out, model.containerResets, objectReset);
    key("doorResets");
    writeList(out, model.doorResets, doorReset);
    key("randomExitResets");
    writeList(out, model.randomExitResets, randomExitReset);
    key("shops");
    writeList(out, model.shops, shop);
    key("specials");
    writeList(out, model.specials, special);
    out.add("\n}\n");
    // Sends whatever is still buffered below the piece size. Without this flush, the tail of the
    // document would never reach the callback.
    out.flush();
}

} // namespace area::cli
