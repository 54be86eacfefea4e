// ROM 2.4 and Merc 2.1: the sections and records as their loaders read them.

#include "core/convert/LineLayoutReading.h"
#include "core/convert/SourceArea.h"
#include "core/convert/SourceSections.h"
#include "core/convert/SourceStream.h"

namespace area::convert {

namespace {

// Reads a ROM mobile's fixed fields in file order after its strings. Each in.word() must run even
// for lost fields, since dropping one would shift every later field. Zero flag fields, such as
// immunities, are not reported.
void readRomMobile(SourceStream& in, SourceMobile& m) {
    m.race = in.string();
    m.hasRace = true;
    m.act = decodeFlags(in.word());
    m.affect = decodeFlags(in.word());
    m.alignment = std::to_string(in.number().value_or(0));
    lose(m.lost, "group", in.word());
    m.level = std::to_string(in.number().value_or(0));
    lose(m.lost, "hitroll", in.word());
    lose(m.lost, "hit dice", in.word());
    lose(m.lost, "mana dice", in.word());
    lose(m.lost, "damage dice", in.word());
    lose(m.lost, "damage type", in.word());
    std::string ac;
    // Armour class is four words, reported together as one lost field.
    for (int i = 0; i < 4; ++i)
        ac += (i ? " " : "") + in.word();
    lose(m.lost, "armour class", ac);
    for (const char* field : {"offensive flags", "immunities", "resistances", "vulnerabilities"})
        lose(m.lost, field, in.word(), "0");
    lose(m.lost, "start position", in.word());
    lose(m.lost, "default position", in.word());
    m.sex = in.word();
    lose(m.lost, "wealth", in.word(), "0");
    lose(m.lost, "form", in.word(), "0");
    lose(m.lost, "parts", in.word(), "0");
    lose(m.lost, "size", in.word());
    lose(m.lost, "material", in.word());
    // F lines take bits away before anything is mapped; M lines are programs.
    while (!in.atEnd()) {
        // Each trailing line is classed by its first character: F removes bits, M is a program,
        // and anything else is lost whole.
        const char letter = in.peek();
        if (letter == 'F') {
            in.word();
            const std::string which = in.word();
            const std::vector<int> bits = decodeFlags(in.word());
            // A kind starting with 'act' or 'aff' has the listed bits erased from act or affect
            // after they were read. Other kinds are reported lost, with the bits as flagsText.
            std::vector<int>* flags = which.starts_with("act")   ? &m.act
                                      : which.starts_with("aff") ? &m.affect
                                                                 : nullptr;
            if (flags)
                for (int b : bits)
                    std::erase(*flags, b);
            else
                lose(m.lost, "removed " + which + " flags", flagsText(bits));
        } else if (letter == 'M') {
            lose(m.lost, "program", std::string(in.restOfLine()));
        } else {
            lose(m.lost, "line not read", std::string(in.restOfLine()));
        }
    }
}

// Merc order: act, affect, alignment, a skipped 'S' word, level, combat and position fields
// (lost), then sex. Any remaining lines are lost whole.
void readMercMobile(SourceStream& in, SourceMobile& m) {
    m.act = decodeFlags(in.word());
    m.affect = decodeFlags(in.word());
    m.alignment = std::to_string(in.number().value_or(0));
    in.word(); // S
    m.level = std::to_string(in.number().value_or(0));
    lose(m.lost, "hitroll", in.word(), "0");
    lose(m.lost, "armour class", in.word(), "0");
    lose(m.lost, "hit dice", in.word());
    lose(m.lost, "damage dice", in.word());
    lose(m.lost, "gold", in.word(), "0");
    lose(m.lost, "experience", in.word(), "0");
    lose(m.lost, "position", in.word());
    lose(m.lost, "default position", in.word());
    m.sex = in.word();
    while (!in.atEnd())
        lose(m.lost, "line not read", std::string(in.restOfLine()));
}

// ROM order after the three strings: material, item type as a word, extra and wear flags, five
// values, level, weight, cost and condition. The tail of applies and extras comes last.
void readRomObject(SourceStream& in, SourceObject& o) {
    lose(o.lost, "material", in.string());
    o.itemTypeWord = in.word();
    o.extra = decodeFlags(in.word());
    o.wear = decodeFlags(in.word());
    for (int i = 0; i < 5; ++i)
        o.values[static_cast<std::size_t>(i)] = in.word();
    lose(o.lost, "level", in.word(), "0");
    o.weight = std::to_string(in.number().value_or(0));
    o.cost = std::to_string(in.number().value_or(0));
    lose(o.lost, "condition", in.word());
    readObjectTail(in, o, true);
}

// Merc has an action string and a numeric item type (-1 when unreadable), then four values and a
// cost per day before the tail.
void readMercObject(SourceStream& in, SourceObject& o) {
    o.actionDescription = in.string();
    o.itemType = static_cast<int>(in.number().value_or(-1));
    o.extra = decodeFlags(in.word());
    o.wear = decodeFlags(in.word());
    for (int i = 0; i < 4; ++i)
        o.values[static_cast<std::size_t>(i)] = in.word();
    o.weight = std::to_string(in.number().value_or(0));
    o.cost = std::to_string(in.number().value_or(0));
    lose(o.lost, "cost per day", in.word(), "0");
    readObjectTail(in, o, false);
}

void readRomOrMercRoom(SourceStream& in, SourceRoom& r, Family family) {
    r.name = in.string();
    r.description = in.string();
    // The line after the description holds area number, room flags and sector. Missing words leave
    // those fields untouched.
    const std::string_view line = in.restOfLine();
    const auto words = wordsOf(line);
    if (words.size() >= 1)
        lose(r.lost, "area number", std::string(words[0]), "0");
    if (words.size() >= 2)
        r.flags = decodeFlags(words[1]);
    if (words.size() >= 3)
        r.sector = static_cast<int>(numberOf(words[2]));
    readRoomTail(in, r, family);
}

void readArea(const SectionPiece& s, SourceArea& out, Family family) {
    out.hasHeader = true;
    // Skips the five characters of '#AREA' to see whether credits follow on the header line.
    const std::string_view rest = s.headerLine.substr(5);
    if (wordsOf(rest).empty()) {
        // ROM: file name, short name, credits and the vnum range.
        SourceStream in(s.body, s.line + 1);
        const std::string file = in.string();
        const std::string name = in.string();
        const std::string credits = in.string();
        splitCredits(credits, out);
        out.dropped.push_back({s.line, ConvertedKind::Area, "", "file name", file});
        // The short name is reported only when it differs from the name taken from the credits.
        if (name != out.name)
            out.dropped.push_back({s.line, ConvertedKind::Area, "", "short name", name});
        std::string range;
        while (!in.atEnd())
            range += (range.empty() ? "" : " ") + in.word();
        if (!range.empty())
            out.dropped.push_back({s.line, ConvertedKind::Area, "", "vnum range", range});
        return;
    }
    // Credits on the header line end at the first '~', if there is one.
    std::string credits(rest);
    if (const std::size_t tilde = credits.find('~'); tilde != std::string::npos)
        credits.resize(tilde);
    splitCredits(credits, out);
    (void)family;
}

} // namespace

// Sections are handled in file order: each known header goes to its reader, and any other header
// to dropSection. family picks the ROM or Merc layout for mobiles and objects and is passed on to
// the area and room readers.
SourceArea readRomOrMerc(std::string_view text, Family family) {
    SourceArea out;
    out.family = family;
    for (const SectionPiece& s : splitSections(text)) {
        if (s.header == "#AREA") {
            readArea(s, out, family);
        } else if (s.header == "#HELPS") {
            readHelps(s, out, false);
        } else if (s.header == "#MOBILES") {
            forEachRecord(s, out, ConvertedKind::Mobile,
                          [&](SourceStream& in, const RecordPiece& r) {
                              SourceMobile m;
                              readRecordStrings(in, r, m);
                              if (family == Family::Rom)
                                  readRomMobile(in, m);
                              else
                                  readMercMobile(in, m);
                              out.mobiles.push_back(std::move(m));
                          });
        } else if (s.header == "#OBJECTS") {
            forEachRecord(s, out, ConvertedKind::Object,
                          [&](SourceStream& in, const RecordPiece& r) {
                              SourceObject o;
                              o.line = r.line;
                              o.vnum = r.vnum;
                              o.keywords = in.string();
                              o.shortDescription = in.string();
                              o.longDescription = in.string();
                              if (family == Family::Rom)
                                  readRomObject(in, o);
                              else
                                  readMercObject(in, o);
                              out.objects.push_back(std::move(o));
                          });
        } else if (s.header == "#ROOMS") {
            forEachRecord(s, out, ConvertedKind::Room, [&](SourceStream& in, const RecordPiece& r) {
                SourceRoom room;
                room.line = r.line;
                room.vnum = r.vnum;
                readRomOrMercRoom(in, room, family);
                out.rooms.push_back(std::move(room));
            });
        } else if (s.header == "#RESETS") {
            readResetLines(s, out);
        } else if (s.header == "#SHOPS") {
            readShopLines(s, out);
        } else if (s.header == "#SPECIALS") {
            readSpecialLines(s, out);
        } else {
            dropSection(s, out);
        }
    }
    return out;
}

} // namespace area::convert
