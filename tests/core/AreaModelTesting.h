/*
 * Test helpers for whole areas. ModelDiff records the first difference between two values under a
 * dotted path such as "rooms[2].exits[0].toRoom". modelDifference walks every named field of two
 * AreaModels through it; when none differs, it compares the full records after withoutReadText has
 * removed read text and layout, with selection copied over. sameModel and sameText turn
 * modelDifference and firstTextDifference into gtest assertions. RandomArea draws a model from a
 * seeded std::mt19937, so one seed always gives the same area, keeping every value within what the
 * writer can write back unchanged.
 */
#pragma once

// Shared helpers for tests on whole areas: field-by-field model equality that names the
// first difference, and a seeded generator of random areas holding only what the area
// file can carry (so that a save followed by a load must give them back unchanged).

#include "core/model/AreaModel.h"
#include "core/model/FlagCodec.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>

namespace area::testing {

// ---- equality -------------------------------------------------------------------------

class ModelDiff {
  public:
    // Only the first difference is kept: once found_ is set, later calls compare nothing, so the
    // message names the earliest differing field in call order. T needs operator== and, unless it
    // is a std::string, operator<<.
    template <class T> void field(const std::string& path, const T& a, const T& b) {
        if (!found_ && !(a == b)) {
            std::ostringstream out;
            out << path << ": ";
            print(out, a);
            out << " != ";
            print(out, b);
            found_ = true;
            message_ = out.str();
        }
    }
    // Sizes are compared first, then elements up to the shorter length are passed to `each` with
    // an indexed path, stopping at the first difference. With sizes 3 and 2, the size mismatch is
    // the message.
    template <class T, class F>
    void sequence(const std::string& path, const std::vector<T>& a, const std::vector<T>& b,
                  F each) {
        field(path + ".size()", a.size(), b.size());
        for (std::size_t i = 0; i < a.size() && i < b.size() && !found_; ++i)
            each(path + "[" + std::to_string(i) + "]", a[i], b[i]);
    }
    bool found() const { return found_; }
    const std::string& message() const { return message_; }

  private:
    // Strings are quoted and escaped so line ends and bytes outside 32 to 126 show: "a\r\n"
    // followed by byte 0xE9 prints as "a\r\n\xe9". The stream goes back to decimal after each byte
    // so later numbers print in decimal.
    static void print(std::ostream& out, const std::string& s) {
        out << '"';
        for (unsigned char c : s) {
            if (c == '\r')
                out << "\\r";
            else if (c == '\n')
                out << "\\n";
            else if (c < 32 || c >= 127)
                out << "\\x" << std::hex << int(c) << std::dec;
            else
                out << c;
        }
        out << '"';
    }
    // Values other than strings go through operator<<; for std::string, the plain overload above
    // is chosen over this template.
    template <class T> static void print(std::ostream& out, const T& v) { out << v; }

    bool found_ = false;
    std::string message_;
};

// Extra descriptions are compared by keywords, then description, element by element under the
// given path.
inline void diffExtras(ModelDiff& d, const std::string& p, const std::vector<ExtraDescription>& a,
                       const std::vector<ExtraDescription>& b) {
    d.sequence(p, a, b, [&](const std::string& q, const auto& x, const auto& y) {
        d.field(q + ".keywords", x.keywords, y.keywords);
        d.field(q + ".description", x.description, y.description);
    });
}

// Ground and container resets share this type, so one walk serves both lists.
inline void diffObjectResets(ModelDiff& d, const std::string& p,
                             const std::vector<GroundObjectReset>& a,
                             const std::vector<GroundObjectReset>& b) {
    d.sequence(p, a, b, [&](const std::string& q, const auto& x, const auto& y) {
        d.field(q + ".objVnum", x.objVnum, y.objVnum);
        d.field(q + ".targetVnum", x.targetVnum, y.targetVnum);
        d.field(q + ".anchorMobVnum", x.anchorMobVnum, y.anchorMobVnum);
        d.field(q + ".comment", x.comment, y.comment);
    });
}

// Every record and field the file carries; the selection indices are not compared.
// The text a record keeps as it was read (to write it back unchanged) says where it came
// from, not what it holds: two areas with the same records are the same without it. The
// same goes for the file's layout (its blank lines and which sections it had).
inline AreaModel withoutReadText(AreaModel model) {
    // Both areas pass through here, so setting the same values (-1 for the blank-line counts)
    // makes these fields equal on both sides without touching any other field.
    for (Room& room : model.rooms) {
        room.source.clear();
        room.keptLines.clear();
        room.blankLinesBefore = -1;
    }
    for (Mobile& mobile : model.mobiles) {
        mobile.source.clear();
        mobile.keptLines.clear();
        mobile.blankLinesBefore = -1;
    }
    for (Object& object : model.objects) {
        object.source.clear();
        object.keptLines.clear();
        object.blankLinesBefore = -1;
    }
    // Kept records lose only their blank-line counts; their other fields still take part in the
    // comparison.
    for (auto* kept : {&model.keptMobiles, &model.keptObjects, &model.keptRooms})
        for (KeptRecord& record : *kept)
            record.blankLinesBefore = -1;
    model.fileSections = FileSections{};
    // The lines stored on every reset, equipment reset and special are cleared as well, since they
    // also hold read text.
    for (MobReset& reset : model.mobResets) {
        reset.line.clear();
        for (EquipReset& equip : reset.equipment)
            equip.line.clear();
    }
    for (GroundObjectReset& reset : model.groundObjectResets)
        reset.line.clear();
    for (ContainerReset& reset : model.containerResets)
        reset.line.clear();
    for (DoorReset& reset : model.doorResets)
        reset.line.clear();
    for (RandomExitReset& reset : model.randomExitResets)
        reset.line.clear();
    for (Special& special : model.specials)
        special.line.clear();
    return model;
}

inline std::string modelDifference(const AreaModel& a, const AreaModel& b) {
    ModelDiff d;
    // Fields are checked in a fixed order (header, area data, helps, mobiles, objects, rooms, the
    // reset lists, shops, specials), so the reported difference is the first in that order.
    d.field("header.levelRange", a.header.levelRange, b.header.levelRange);
    d.field("header.creator", a.header.creator, b.header.creator);
    d.field("header.name", a.header.name, b.header.name);
    const AreaData &x = a.areaData, &y = b.areaData;
    d.field("areaData.planeNumber", x.planeNumber, y.planeNumber);
    d.field("areaData.areaFlags", x.areaFlags, y.areaFlags);
    d.field("areaData.dumpRoom", x.dumpRoom, y.dumpRoom);
    d.field("areaData.jailRoom", x.jailRoom, y.jailRoom);
    d.field("areaData.deathRow", x.deathRow, y.deathRow);
    d.field("areaData.executioner", x.executioner, y.executioner);
    d.field("areaData.justiceFactor", x.justiceFactor, y.justiceFactor);
    d.field("areaData.seekerCondition", x.seekerCondition, y.seekerCondition);
    d.field("areaData.seekerCommand", x.seekerCommand, y.seekerCommand);
    d.field("areaData.seekerMob", x.seekerMob, y.seekerMob);
    d.field("areaData.seekerRoom", x.seekerRoom, y.seekerRoom);
    d.field("areaData.seekerText", x.seekerText, y.seekerText);
    d.sequence("helps", a.helps, b.helps, [&](const std::string& q, const auto& h, const auto& k) {
        d.field(q + ".level", h.level, k.level);
        d.field(q + ".levelValue", h.levelValue, k.levelValue);
        d.field(q + ".keywords", h.keywords, k.keywords);
        d.field(q + ".text", h.text, k.text);
    });
    d.sequence("mobiles", a.mobiles, b.mobiles,
               [&](const std::string& q, const Mobile& m, const Mobile& n) {
                   d.field(q + ".vnum", m.vnum, n.vnum);
                   d.field(q + ".keywords", m.keywords, n.keywords);
                   d.field(q + ".shortDescription", m.shortDescription, n.shortDescription);
                   d.field(q + ".longDescription", m.longDescription, n.longDescription);
                   d.field(q + ".description", m.description, n.description);
                   d.field(q + ".actFlags", m.actFlags, n.actFlags);
                   d.field(q + ".actBits", m.actBits, n.actBits);
                   d.field(q + ".affectFlags", m.affectFlags, n.affectFlags);
                   d.field(q + ".affectBits", m.affectBits, n.affectBits);
                   d.field(q + ".alignment", m.alignment, n.alignment);
                   d.field(q + ".level", m.level, n.level);
                   d.field(q + ".sex", m.sex, n.sex);
                   d.field(q + ".race", m.race, n.race);
                   d.field(q + ".class", m.class_, n.class_);
                   d.field(q + ".legendTeam", m.legendTeam, n.legendTeam);
                   d.field(q + ".spawnConditionIndex", m.spawnConditionIndex,
                           n.spawnConditionIndex);
                   d.field(q + ".spawnTypeIndex", m.spawnTypeIndex, n.spawnTypeIndex);
                   d.field(q + ".spawnCondition", m.spawnCondition, n.spawnCondition);
                   d.field(q + ".spawnType", m.spawnType, n.spawnType);
                   d.field(q + ".spawnVnum", m.spawnVnum, n.spawnVnum);
                   d.field(q + ".spawnRoom", m.spawnRoom, n.spawnRoom);
                   d.field(q + ".spawnMessage", m.spawnMessage, n.spawnMessage);
               });
    d.sequence("objects", a.objects, b.objects,
               [&](const std::string& q, const Object& o, const Object& p) {
                   d.field(q + ".vnum", o.vnum, p.vnum);
                   d.field(q + ".keywords", o.keywords, p.keywords);
                   d.field(q + ".shortDescription", o.shortDescription, p.shortDescription);
                   d.field(q + ".longDescription", o.longDescription, p.longDescription);
                   d.field(q + ".actionDescription", o.actionDescription, p.actionDescription);
                   d.field(q + ".itemType", o.itemType, p.itemType);
                   d.field(q + ".extraFlags", o.extraFlags, p.extraFlags);
                   d.field(q + ".wearFlags", o.wearFlags, p.wearFlags);
                   for (int v = 0; v < 4; ++v)
                       d.field(q + ".values[" + std::to_string(v) + "]", o.values[v], p.values[v]);
                   d.field(q + ".weight", o.weight, p.weight);
                   d.field(q + ".worth", o.worth, p.worth);
                   d.field(q + ".quality", o.quality, p.quality);
                   diffExtras(d, q + ".extraDescriptions", o.extraDescriptions,
                              p.extraDescriptions);
                   d.sequence(q + ".applies", o.applies, p.applies,
                              [&](const std::string& r, const Apply& s, const Apply& t) {
                                  d.field(r + ".location", s.location, t.location);
                                  d.field(r + ".modifier", s.modifier, t.modifier);
                              });
               });
    d.sequence("rooms", a.rooms, b.rooms, [&](const std::string& q, const Room& r, const Room& s) {
        d.field(q + ".vnum", r.vnum, s.vnum);
        d.field(q + ".name", r.name, s.name);
        d.field(q + ".description", r.description, s.description);
        d.field(q + ".roomFlags", r.roomFlags, s.roomFlags);
        d.field(q + ".roomFlagBits", r.roomFlagBits, s.roomFlagBits);
        d.field(q + ".sector", r.sector, s.sector);
        // Every direction slot is compared up to kDirectionCount, empty exits included.
        for (int e = 0; e < kDirectionCount; ++e) {
            std::string x = q + ".exits[" + std::to_string(e) + "]";
            d.field(x + ".description", r.exits[e].description, s.exits[e].description);
            d.field(x + ".keywords", r.exits[e].keywords, s.exits[e].keywords);
            d.field(x + ".lockState", r.exits[e].lockState, s.exits[e].lockState);
            d.field(x + ".keyVnum", r.exits[e].keyVnum, s.exits[e].keyVnum);
            d.field(x + ".toRoom", r.exits[e].toRoom, s.exits[e].toRoom);
        }
        diffExtras(d, q + ".extraDescriptions", r.extraDescriptions, s.extraDescriptions);
        d.field(q + ".alignmentRestriction", r.alignmentRestriction, s.alignmentRestriction);
        d.field(q + ".alignmentRestrictionBits", r.alignmentRestrictionBits,
                s.alignmentRestrictionBits);
        d.field(q + ".classRestriction", r.classRestriction, s.classRestriction);
        d.field(q + ".classRestrictionBits", r.classRestrictionBits, s.classRestrictionBits);
    });
    d.sequence("mobResets", a.mobResets, b.mobResets,
               [&](const std::string& q, const MobReset& m, const MobReset& n) {
                   d.field(q + ".mobVnum", m.mobVnum, n.mobVnum);
                   d.field(q + ".limit", m.limit, n.limit);
                   d.field(q + ".roomVnum", m.roomVnum, n.roomVnum);
                   d.field(q + ".comment", m.comment, n.comment);
                   d.sequence(q + ".equipment", m.equipment, n.equipment,
                              [&](const std::string& r, const EquipReset& e, const EquipReset& f) {
                                  d.field(r + ".objVnum", e.objVnum, f.objVnum);
                                  d.field(r + ".limit", e.limit, f.limit);
                                  d.field(r + ".wearLocation", e.wearLocation, f.wearLocation);
                                  d.field(r + ".given", e.given, f.given);
                              });
               });
    diffObjectResets(d, "groundObjectResets", a.groundObjectResets, b.groundObjectResets);
    diffObjectResets(d, "containerResets", a.containerResets, b.containerResets);
    d.sequence("doorResets", a.doorResets, b.doorResets,
               [&](const std::string& q, const DoorReset& r, const DoorReset& s) {
                   d.field(q + ".roomVnum", r.roomVnum, s.roomVnum);
                   d.field(q + ".door", r.door, s.door);
                   d.field(q + ".state", r.state, s.state);
                   d.field(q + ".comment", r.comment, s.comment);
               });
    d.sequence("randomExitResets", a.randomExitResets, b.randomExitResets,
               [&](const std::string& q, const RandomExitReset& r, const RandomExitReset& s) {
                   d.field(q + ".roomVnum", r.roomVnum, s.roomVnum);
                   d.field(q + ".exitCount", r.exitCount, s.exitCount);
                   d.field(q + ".comment", r.comment, s.comment);
               });
    d.sequence("shops", a.shops, b.shops, [&](const std::string& q, const Shop& s, const Shop& t) {
        d.field(q + ".keeperVnum", s.keeperVnum, t.keeperVnum);
        for (int i = 0; i < 5; ++i)
            d.field(q + ".buyTypes[" + std::to_string(i) + "]", s.buyTypes[i], t.buyTypes[i]);
        d.field(q + ".profitBuy", s.profitBuy, t.profitBuy);
        d.field(q + ".profitSell", s.profitSell, t.profitSell);
        d.field(q + ".openHour", s.openHour, t.openHour);
        d.field(q + ".closeHour", s.closeHour, t.closeHour);
    });
    d.sequence("specials", a.specials, b.specials,
               [&](const std::string& q, const Special& s, const Special& t) {
                   d.field(q + ".mobVnum", s.mobVnum, t.mobVnum);
                   d.field(q + ".specName", s.specName, t.specName);
               });
    // A named difference is returned as is; the full comparison below runs only when none was
    // found.
    if (d.found())
        return d.message();
    // The records' own equality covers every field, also one added after the lines above.
    const AreaModel first = withoutReadText(a);
    // Both sides lose their read text, then b takes a's selection indices (current room, mobile,
    // object and resets), so a different selection alone never makes the areas differ.
    AreaModel withoutSelection = withoutReadText(b);
    withoutSelection.currentRoom = a.currentRoom;
    withoutSelection.currentMobile = a.currentMobile;
    withoutSelection.currentObject = a.currentObject;
    withoutSelection.currentMobReset = a.currentMobReset;
    withoutSelection.currentGroundObjectReset = a.currentGroundObjectReset;
    withoutSelection.currentContainerReset = a.currentContainerReset;
    withoutSelection.currentDoorReset = a.currentDoorReset;
    withoutSelection.currentRandomExitReset = a.currentRandomExitReset;
    if (!(first == withoutSelection))
        return "a field not named above differs (see the records' operator==)";
    return {};
}

// For EXPECT_TRUE(sameModel(a, b)): a failure prints the path and both values of the first
// difference.
inline ::testing::AssertionResult sameModel(const AreaModel& a, const AreaModel& b) {
    std::string diff = modelDifference(a, b);
    if (diff.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "first difference: " << diff;
}

// Where two texts part, with a little context: full area texts are too long to print.
inline std::string firstTextDifference(const std::string& a, const std::string& b) {
    // Scans for the first differing byte. If one text is a prefix of the other, that is the
    // shorter text's length; two equal texts give an empty string.
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    if (at == a.size() && at == b.size())
        return {};
    // The window starts up to 80 bytes before the difference and spans 160 bytes, cut short at a
    // text's end. A difference at byte 200 shows bytes 120 to 279 of each text.
    std::size_t from = at > 80 ? at - 80 : 0;
    auto show = [&](const std::string& s) {
        std::string part = s.substr(from, 160);
        std::string out;
        for (char c : part)
            out += c == '\r'   ? std::string("\\r")
                   : c == '\n' ? std::string("\\n\n")
                               : std::string(1, c);
        return out;
    };
    return "texts differ at byte " + std::to_string(at) + "\n--- first:\n" + show(a) +
           "\n--- second:\n" + show(b);
}

// Same use as sameModel, for two full texts.
inline ::testing::AssertionResult sameText(const std::string& a, const std::string& b) {
    std::string diff = firstTextDifference(a, b);
    if (diff.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff;
}

// ---- random areas -----------------------------------------------------------------------

// Draws random areas within what the file format carries: texts hold no '~', no TAB, no
// line break where one line is meant, no '#' at the start of a text the writer strips '#'
// from (exit and extra descriptions may hold lines like "#0" or "#ROOMS"), no blank at the
// end of a line; blank-separated fields hold no blank; the writer's normalized forms are used
// where it normalizes (flag texts from their numbers, "0" for empty lock states and for the
// empty numbers of a record's number lines...).
class RandomArea {
  public:
    // One seed always gives the same area. Every draw below shares this generator, so changing the
    // order or number of draws changes every later value.
    explicit RandomArea(std::uint32_t seed) : rng_(seed) {}

    AreaModel make();

    // Both ends are included: pick(1, 6) gives 1 to 6, and chance(25) is true for 25 of the 100
    // values 0 to 99.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(0, 99) < percent; }

    // A blank-free token, never empty.
    std::string token() {
        // The alphabet holds no blank, '~' or '#', and at least one character is always drawn.
        static const std::string chars = "0123456789abcxyzABC-+|.,'_";
        std::string s;
        int n = pick(1, 6);
        for (int i = 0; i < n; ++i)
            s += chars[pick(0, int(chars.size()) - 1)];
        return s;
    }
    std::string number(int lo, int hi) { return std::to_string(pick(lo, hi)); }
    // Vnums run from 1 to 99999, so two records may, rarely, get the same vnum.
    std::string vnum() { return std::to_string(pick(1, 99999)); }

    // One line of text; `hashes` allows '#' (never first); ends in a blank only if allowed.
    std::string line(int maxLen, bool hashes, bool trailingBlankOk) {
        static const std::string plain =
            "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJ0123456789.,;:!?'\"()"
            "|*-+=/{}[]<>@$%^&_";
        std::string s;
        // The length is drawn from 0 to maxLen, so an empty line is possible.
        int n = pick(0, maxLen);
        for (int i = 0; i < n; ++i) {
            // k from 0 to 2 (3%) gives a byte 0x80 to 0xFF. k of 3 or 4 (2%) gives '#' when hashes
            // is set and this is not the first character. Everything else is a character of
            // `plain`, which holds no '~', TAB or '#'.
            int k = pick(0, 99);
            char c;
            if (k < 3)
                c = char(pick(0x80, 0xFF)); // Windows-1252 letters and signs
            else if (k < 5 && hashes && i > 0)
                c = '#';
            else
                c = plain[pick(0, int(plain.size()) - 1)];
            s += c;
        }
        if (!s.empty() && s[0] == '#')
            s[0] = 'x';
        // Trailing blanks are removed only when not allowed, which can leave the line empty.
        if (!trailingBlankOk)
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
        return s;
    }
    // Lines joined by CR LF, every line loader-clean. A final line end (an empty last line)
    // is kept by some texts and not by others, so it is never drawn. With `hashes`, a line
    // may also look like a record or section header: the texts that keep '#' must keep it.
    std::string multiLine(bool hashes) {
        // When hashes is set, 15% of lines are taken whole from these six entries, picked by index
        // 0 to 5.
        static const char* const headerLike[] = {"#1 no spitting", "#0",     "#ROOMS", "#$",
                                                 "#3001",          "#AREA x"};
        // 0 to 4 lines, so the text may be empty.
        int lines = pick(0, 4);
        std::string s;
        for (int i = 0; i < lines; ++i) {
            if (i)
                s += "\r\n";
            s += hashes && chance(15) ? std::string(headerLike[pick(0, 5)])
                                      : line(60, hashes, false);
        }
        // If the last of several lines came out empty, the text would end in "\r\n", a final line
        // end, so "end" is added. A single empty line leaves the text empty, which has no line
        // end.
        if (lines > 1 && s.size() >= 2 && s.substr(s.size() - 2) == "\r\n")
            s += "end";
        return s;
    }

    // Each of the first `bits` bits is set with 25% chance and its bitValue added; the sum is
    // returned as a double.
    double flags(int bits) {
        double v = 0;
        for (int b = 0; b < bits; ++b)
            if (chance(25))
                v += bitValue(b);
        return v;
    }

  private:
    std::mt19937 rng_;
};

inline AreaModel RandomArea::make() {
    AreaModel m;
    // Two numbers joined by one blank, or empty in 20% of areas.
    m.header.levelRange = chance(80) ? number(1, 50) + " " + number(1, 60) : "";
    std::string creator;
    for (int i = 0, n = pick(0, 12); i < n; ++i)
        creator += char('a' + pick(0, 25));
    m.header.creator = creator;
    // 20% of names get two leading blanks, and a name may also end in a blank.
    m.header.name = (chance(20) ? "  " : "") + line(30, true, true);

    AreaData& ad = m.areaData;
    if (chance(60))
        ad.planeNumber = number(0, 9);
    if (chance(60))
        ad.areaFlags = flagText(flags(6));
    // Through pointers, one loop gives each of the five justice fields a vnum with 50% chance.
    std::string* justice[] = {&ad.dumpRoom, &ad.jailRoom, &ad.deathRow, &ad.executioner,
                              &ad.justiceFactor};
    for (std::string* v : justice)
        if (chance(50))
            *v = vnum();
    if (chance(50)) {
        ad.seekerCondition = number(0, 4);
        ad.seekerCommand = chance(80) ? token() : "";
        ad.seekerMob = chance(80) ? vnum() : "";
        ad.seekerRoom = chance(80) ? vnum() : "";
        ad.seekerText = line(40, true, true);
    }

    for (int i = 0, n = pick(0, 3); i < n; ++i) {
        HelpEntry h;
        h.level = chance(90) ? number(-1, 60) : "";
        // levelValue is derived from the level text, 0 when empty, so the two agree: level "-1"
        // gives -1.
        h.levelValue = h.level.empty() ? 0 : std::stoi(h.level);
        // Keywords are either a quoted line or a single token.
        h.keywords = chance(50) ? "'" + line(20, true, true) + "'" : token();
        h.text = multiLine(false);
        m.helps.push_back(h);
    }

    std::vector<std::string> mobVnums;
    for (int i = 0, n = pick(0, 6); i < n; ++i) {
        Mobile mob;
        mob.vnum = vnum();
        // Mobile vnums are kept so that most mobile resets below name a mobile of this area.
        mobVnums.push_back(mob.vnum);
        mob.keywords = line(20, false, true);
        mob.shortDescription = line(30, false, true);
        mob.longDescription = multiLine(false);
        mob.description = multiLine(false);
        // Each flag text is made from its number with flagText, so text and number agree.
        mob.actBits = flags(32);
        mob.actFlags = flagText(mob.actBits);
        mob.affectBits = flags(32);
        mob.affectFlags = flagText(mob.affectBits);
        mob.alignment = number(-1000, 1000);
        mob.level = number(1, 60);
        mob.sex = number(0, 2);
        mob.race = pick(-3, 70);
        mob.class_ = pick(-3, 30);
        mob.legendTeam = chance(50) ? number(1, 3) : "";
        // In 40% of mobiles the spawn fields are drawn together. spawnCondition is the text of
        // spawnConditionIndex, spawnTypeIndex is the integer of the sum whose text is spawnType,
        // and spawnRoom is "-1" in 30%.
        if (chance(40)) {
            mob.spawnConditionIndex = pick(0, 4);
            mob.spawnCondition = std::to_string(mob.spawnConditionIndex);
            double type = flags(6);
            mob.spawnType = flagText(type);
            mob.spawnTypeIndex = int(type);
            mob.spawnVnum = vnum();
            mob.spawnRoom = chance(70) ? vnum() : "-1";
            mob.spawnMessage = line(40, true, true);
        }
        m.mobiles.push_back(mob);
    }

    for (int i = 0, n = pick(0, 6); i < n; ++i) {
        Object o;
        o.vnum = vnum();
        o.keywords = line(20, false, true);
        o.shortDescription = line(30, false, true);
        o.longDescription = line(50, false, true);
        o.actionDescription = chance(30) ? line(30, false, true) : "";
        o.itemType = number(1, 37);
        o.extraFlags = flagText(flags(31));
        o.wearFlags = flagText(flags(16));
        // Each value is a blank-free token.
        for (std::string& v : o.values)
            v = token();
        o.weight = number(0, 100);
        o.worth = number(0, 10000);
        o.quality = chance(50) ? number(51, 100) : "";
        for (int e = 0, ne = pick(0, 2); e < ne; ++e)
            o.extraDescriptions.push_back({line(20, true, true), multiLine(true)});
        for (int a = 0, na = pick(0, 3); a < na; ++a)
            o.applies.push_back({number(0, 30), chance(90) ? number(-10, 10) : ""});
        m.objects.push_back(o);
    }

    // 1 to 8 rooms, so every area drawn has at least one room.
    for (int i = 0, n = pick(1, 8); i < n; ++i) {
        Room r;
        r.vnum = vnum();
        r.name = line(30, false, true);
        r.description = multiLine(false);
        r.roomFlagBits = flags(32);
        r.roomFlags = flagText(r.roomFlagBits);
        r.sector = number(0, 13);
        for (Exit& e : r.exits) {
            // About 40% of exit slots are filled; the rest keep Exit's defaults. A filled exit
            // always gets a lock state and is given "0" as its key when no key vnum is drawn.
            if (!chance(40))
                continue;
            e.description = multiLine(true);
            e.keywords = chance(40) ? line(15, true, true) : "";
            e.lockState = number(0, 8);
            e.keyVnum = chance(30) ? vnum() : "0";
            e.toRoom = vnum();
        }
        for (int e = 0, ne = pick(0, 2); e < ne; ++e)
            r.extraDescriptions.push_back({line(20, true, true), multiLine(true)});
        if (chance(30)) {
            // The restriction text is always made from its number, so both are set or both keep
            // their defaults.
            r.alignmentRestrictionBits = 1 + flags(2) * 2;
            r.alignmentRestriction = flagText(r.alignmentRestrictionBits);
        }
        if (chance(30)) {
            // At least one bit from 0 to 23 is set before the random others. After the text is
            // made, the number is read back from it with flagTextToNumber, so the model holds the
            // number the text gives.
            r.classRestrictionBits = bitValue(pick(0, 23)) + flags(24);
            r.classRestriction = flagText(r.classRestrictionBits);
            r.classRestrictionBits = flagTextToNumber(r.classRestriction);
        }
        m.rooms.push_back(r);
    }

    for (int i = 0, n = pick(0, 6); i < n; ++i) {
        MobReset mr;
        // When mobiles exist, 70% of resets name one of them; the rest name any vnum.
        mr.mobVnum =
            !mobVnums.empty() && chance(70) ? mobVnums[pick(0, int(mobVnums.size()) - 1)] : vnum();
        mr.limit = number(0, 10);
        mr.roomVnum = vnum();
        mr.comment = line(30, true, false);
        for (int e = 0, ne = pick(0, 3); e < ne; ++e) {
            EquipReset eq;
            eq.objVnum = vnum();
            // Kind 0 has limit "0", is not given, and takes a wear location from -1 to 18. Kind 1
            // has limit "0" and kind 2 limit "2", both given, with wear location "-1".
            int kind = pick(0, 2);
            eq.limit = kind == 2 ? "2" : "0";
            eq.given = kind != 0;
            eq.wearLocation = kind == 0 ? number(-1, 18) : "-1";
            mr.equipment.push_back(eq);
        }
        m.mobResets.push_back(mr);
    }
    // O and P lines come back grouped under the last M line of their anchor's mobile, so
    // they are drawn in that order: first those without a mobile, then block by block.
    std::unordered_map<std::string, int> lastBlock;
    // Maps each mobile vnum to the index of its last mobile reset; a later reset of the same
    // mobile overwrites an earlier one.
    for (std::size_t i = 0; i < m.mobResets.size(); ++i)
        lastBlock[m.mobResets[i].mobVnum] = int(i);
    auto objectResets = [&](std::vector<GroundObjectReset>& out) {
        for (int i = 0, n = pick(0, 5); i < n; ++i) {
            GroundObjectReset r;
            r.objVnum = vnum();
            r.targetVnum = vnum();
            // An anchor is taken from the drawn mobile resets, so its vnum is always in lastBlock.
            if (!m.mobResets.empty() && chance(70))
                r.anchorMobVnum = m.mobResets[pick(0, int(m.mobResets.size()) - 1)].mobVnum;
            r.comment = line(30, true, false);
            out.push_back(r);
        }
        // Unanchored resets get -1 and sort first; the rest sort by their anchor's last block, and
        // the stable sort keeps draw order within each block. With resets for mobiles A, B, A,
        // lastBlock is A 2 and B 1, so resets anchored A, none, B come out none, B, A.
        std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
            int ba = a.anchorMobVnum.empty() ? -1 : lastBlock[a.anchorMobVnum];
            int bb = b.anchorMobVnum.empty() ? -1 : lastBlock[b.anchorMobVnum];
            return ba < bb;
        });
    };
    objectResets(m.groundObjectResets);
    objectResets(m.containerResets);
    for (int i = 0, n = pick(0, 3); i < n; ++i)
        m.doorResets.push_back({vnum(), number(0, 5), number(0, 2), line(20, true, false)});
    for (int i = 0, n = pick(0, 2); i < n; ++i)
        m.randomExitResets.push_back({vnum(), number(2, 6), line(20, true, false)});

    for (int i = 0, n = pick(0, 2); i < n; ++i) {
        Shop s;
        s.keeperVnum = vnum();
        // Each of the five buy types is empty in half the shops.
        for (std::string& t : s.buyTypes)
            t = chance(50) ? number(1, 37) : "";
        s.profitBuy = number(100, 200);
        s.profitSell = number(10, 99);
        s.openHour = number(0, 12);
        s.closeHour = number(13, 23);
        m.shops.push_back(s);
    }
    for (int i = 0, n = pick(0, 3); i < n; ++i)
        m.specials.push_back({vnum(), chance(90) ? "SPEC_" + token() : ""});
    return m;
}

} // namespace area::testing
