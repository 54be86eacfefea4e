// SMAUG's line layout, stock and as the modified codebase writes it. The modified one adds
// fields by version, and its files do not always follow their own version, so the layout is
// read from the lines themselves: a mobile's act line is the one ending in S or C, its
// position line the one before its C block.

#include "core/convert/LineLayoutReading.h"
#include "core/convert/SourceArea.h"
#include "core/convert/SourceSections.h"
#include "core/convert/SourceStream.h"

#include <cctype>

namespace area::convert {

namespace {

// Joins words[from..] with single spaces and gives "" when from is at or past the end, so callers
// can pass a line's unread tail without checking its length.
std::string joined(const std::vector<std::string_view>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i)
        out += (out.empty() ? "" : " ") + std::string(words[i]);
    return out;
}

// A flag word is one or more digits, '&', '|' or '-', such as "64|128&2" or "-1". ROM letter flags
// do not count, so a letter-flagged line never passes as an act line.
bool isFlagWord(std::string_view w) {
    if (w.empty())
        return false;
    for (char c : w)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '&' || c == '|' || c == '-'))
            return false;
    return true;
}

// True only for a line with at least one word where every word is a flag word; readRoom uses it to
// tell a room's number line from an owner string.
bool isNumberLine(std::string_view line) {
    const auto words = wordsOf(line);
    if (words.empty())
        return false;
    for (std::string_view w : words)
        if (!isFlagWord(w))
            return false;
    return true;
}

// Exactly four words, the last "S" or "C" and the first two flag words; the third (alignment) is
// not checked, so "1|64 0 -1000 S" matches.
bool isActLine(const std::vector<std::string_view>& w) {
    return w.size() == 4 && (w[3] == "S" || w[3] == "C") && isFlagWord(w[0]) && isFlagWord(w[1]);
}

// Reads a mobile after its strings: extra lines, the act line, the level line, then every line up
// to the first '>' program line. The lines after the level line are placed from the end: a "C"
// mobile's last four form its complex block, the line before them is the position line, and any
// lines before that hold gold and experience.
void readMobile(SourceStream& in, SourceMobile& m, bool variant) {
    // Lines between the description and the act line: the modified game's color, clan,
    // influence and slice vnum.
    std::string extras;
    while (!in.atEnd() && !isActLine(wordsOf(in.peekLine())))
        extras += (extras.empty() ? "" : " / ") + std::string(in.restOfLine());
    lose(m.lost, variant ? "color, clan, influence and slice" : "line not read", extras);
    const auto act = wordsOf(in.restOfLine());
    // With fewer than four words the record ran out before an act line; the mobile keeps its
    // defaults and the caller still adds it.
    if (act.size() < 4)
        return;
    m.act = decodeFlags(act[0]);
    m.affect = decodeFlags(act[1]);
    m.alignment = std::to_string(numberOf(act[2]));
    const bool complex = act[3] == "C";
    const auto level = wordsOf(in.restOfLine());
    if (!level.empty())
        m.level = std::to_string(numberOf(level[0]));
    if (level.size() > 1)
        lose(m.lost, "thac0", std::string(level[1]), "0");
    if (level.size() > 2)
        lose(m.lost, "armour class", std::string(level[2]), "0");
    if (level.size() > 3)
        lose(m.lost, "hit dice", std::string(level[3]));
    if (level.size() > 4)
        lose(m.lost, "damage dice", std::string(level[4]));
    std::vector<std::string_view> lines;
    // peekLine skips blank lines, so empty lines never land in `lines`.
    while (!in.atEnd() && !in.peekLine().starts_with(">"))
        lines.push_back(in.restOfLine());
    // Once programs start, each later line is another program, a lone "|" that is skipped, or a
    // line recorded as lost.
    while (!in.atEnd()) {
        if (in.peekLine().starts_with(">")) {
            lose(m.lost, "program", readProgram(in));
        } else {
            const std::string_view l = in.restOfLine();
            if (l != "|")
                lose(m.lost, "line not read", std::string(l));
        }
    }
    const std::size_t block = complex ? 4 : 0;
    // Too few lines for the position line (plus the complex block for "C") leaves sex, race and
    // class unset.
    if (lines.size() < block + 1) {
        lose(m.lost, "lines not read", std::to_string(lines.size()) + " lines");
        return;
    }
    const std::size_t positions = lines.size() - block - 1;
    std::string money;
    for (std::size_t i = 0; i < positions; ++i)
        money += (money.empty() ? "" : " / ") + std::string(lines[i]);
    lose(m.lost, "gold and experience", money);
    const auto pos = wordsOf(lines[positions]);
    if (!pos.empty())
        lose(m.lost, "position", std::string(pos[0]));
    if (pos.size() > 1)
        lose(m.lost, "default position", std::string(pos[1]));
    if (pos.size() > 2)
        m.sex = std::string(pos[2]);
    if (!complex)
        return;
    lose(m.lost, "attributes", std::string(lines[positions + 1]));
    lose(m.lost, "saving throws", std::string(lines[positions + 2]), "0 0 0 0 0");
    const auto race = wordsOf(lines[positions + 3]);
    if (!race.empty()) {
        // A race or class number with no known name is kept as "race N" or "class N" so it still
        // reaches the output; hasRace and hasClass record that the source gave one.
        m.race = std::string(smaugRaceName(static_cast<int>(numberOf(race[0]))));
        if (m.race.empty())
            m.race = "race " + std::string(race[0]);
        m.hasRace = true;
    }
    if (race.size() > 1) {
        m.className = std::string(smaugClassName(static_cast<int>(numberOf(race[1]))));
        if (m.className.empty())
            m.className = "class " + std::string(race[1]);
        m.hasClass = true;
    }
    lose(m.lost, "height, weight, languages, attacks", joined(race, 2));
    lose(m.lost, "hitroll, damroll, resistances, attacks, defenses",
         std::string(lines[positions + 4]), "0 0 0 0 0 0 0 0");
}

// Reads an object after its keywords and three descriptions: the action description, the type,
// extra and wear line, the values line, the weight line, then free words up to the record's end.
void readObject(SourceStream& in, SourceObject& o, bool variant) {
    o.actionDescription = in.string();
    auto first = wordsOf(in.restOfLine());
    std::string firstText = joined(first, 0);
    // Fewer than three words means the wear flags went to the next line; appending it keeps
    // head[2] and later on the same fields.
    if (first.size() < 3) {
        // The modified layout writes the wear flags and layers on a line of their own.
        const std::string_view more = in.restOfLine();
        firstText += " " + std::string(more);
    }
    const auto head = wordsOf(firstText);
    if (!head.empty())
        o.itemType = static_cast<int>(numberOf(head[0]));
    if (head.size() > 1)
        o.extra = decodeFlags(head[1]);
    if (head.size() > 2)
        o.wear = decodeFlags(head[2]);
    lose(o.lost, "layers and level", joined(head, 3), "0");
    const auto values = wordsOf(in.restOfLine());
    // Copies at most six values; the seventh, when written, is recorded as lost.
    for (std::size_t i = 0; i < values.size() && i < o.values.size(); ++i)
        o.values[i] = std::string(values[i]);
    if (values.size() > 6)
        lose(o.lost, "value 6", std::string(values[6]), "0");
    const auto weight = wordsOf(in.restOfLine());
    if (!weight.empty())
        o.weight = std::to_string(numberOf(weight[0]));
    if (weight.size() > 1)
        o.cost = std::to_string(numberOf(weight[1]));
    if (weight.size() > 2)
        lose(o.lost, "rent", std::string(weight[2]), "0");
    std::string extras;
    // Each word is tried as an apply or extra description first. Words come from
    // SourceStream::word, so a quoted spell such as 'cure light' arrives as one word. Non-zero
    // numbers are gathered as unread, zeros skipped, and any other word is taken as a spell name
    // in order.
    while (!in.atEnd()) {
        const std::string w = in.word();
        if (readApplyOrExtra(in, w, o)) {
            continue;
        } else if (w.starts_with(">")) {
            lose(o.lost, "program", w + " " + readProgram(in));
        } else if (w == "|") {
            continue;
        } else if (w == "S" && variant) {
            lose(o.lost, "size and rating", std::string(in.tailOfLine()), "0 0");
        } else if (isNumberWord(w)) {
            if (w != "0")
                extras += (extras.empty() ? "" : " ") + w;
        } else {
            o.spells.push_back(w);
        }
    }
    lose(o.lost, variant ? "currency, color, extra and craft numbers" : "numbers not read", extras);
}

void readRoom(SourceStream& in, SourceRoom& r, bool variant, SourceArea& out) {
    r.name = in.string();
    std::string second = in.string();
    // The peek follows the second string, so a number line here means that string was the
    // description; otherwise it was the owner and the description comes next.
    if (!isNumberLine(in.peekLine())) {
        // The modified layout's owner string stands between the name and the description.
        lose(r.lost, "owner", second);
        second = in.string();
    }
    r.description = std::move(second);
    const auto line = wordsOf(in.restOfLine());
    if (!line.empty())
        lose(r.lost, "area number", std::string(line[0]), "0");
    if (line.size() > 1)
        r.flags = decodeFlags(line[1]);
    if (line.size() > 2)
        r.sector = static_cast<int>(numberOf(line[2]));
    std::string tele = joined(line, 3);
    lose(r.lost, "teleport delay, teleport vnum, tunnel", tele, "0");
    // Resets written inside the room are appended to the area's resets through the pointer.
    readRoomTail(in, r, variant ? Family::Variant : Family::Smaug, &out.resets);
}

// Takes the header line's text after the header word, trims spaces at both ends and cuts at the
// first '~': "#AREA   Midgaard ~" gives "Midgaard", and a bare header gives "".
std::string headerValue(const SectionPiece& s) {
    std::string_view rest = s.headerLine.substr(s.header.size());
    const std::size_t first = rest.find_first_not_of(' ');
    rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
    if (const std::size_t tilde = rest.find('~'); tilde != std::string_view::npos)
        rest = rest.substr(0, tilde);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    return std::string(rest);
}

} // namespace

// Walks sections in file order and dispatches on the header; text before the first section has an
// empty header and, like any header not listed, goes to dropSection.
SourceArea readSmaugLines(std::string_view text, bool variant) {
    SourceArea out;
    out.family = variant ? Family::Variant : Family::Smaug;
    bool ranges = false;
    for (const SectionPiece& s : splitSections(text)) {
        if (s.header == "#AREA") {
            out.hasHeader = true;
            out.name = headerValue(s);
        } else if (s.header == "#AUTHOR") {
            out.creator = headerValue(s);
        } else if (s.header == "#RANGES") {
            const std::string value = headerValue(s);
            std::vector<std::string_view> words = wordsOf(value);
            // The range may sit on the header line or in the body before '$'; the body is used
            // only when the header line gives fewer than two words.
            const std::string body(s.body.substr(0, s.body.find('$')));
            if (words.size() < 2)
                words = wordsOf(body);
            // Only the first #RANGES with two or more words sets the range; a third and fourth
            // word are reported as the dropped hard range, so "10 20 5 30" keeps "10 20" and drops
            // "5 30".
            if (!ranges && words.size() >= 2) {
                out.levelRange = std::string(words[0]) + " " + std::string(words[1]);
                ranges = true;
                if (words.size() >= 4)
                    out.dropped.push_back({s.line, ConvertedKind::Area, "", "hard level range",
                                           std::string(words[2]) + " " + std::string(words[3])});
            }
        } else if (s.header == "#HELPS") {
            readHelps(s, out, variant);
        } else if (s.header == "#MOBILES") {
            // Each record's stream starts after its "#vnum" line; readRecordStrings takes the
            // strings and readMobile reads what follows them.
            forEachRecord(s, out, ConvertedKind::Mobile,
                          [&](SourceStream& in, const RecordPiece& r) {
                              SourceMobile m;
                              readRecordStrings(in, r, m);
                              readMobile(in, m, variant);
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
                              readObject(in, o, variant);
                              out.objects.push_back(std::move(o));
                          });
        } else if (s.header == "#ROOMS") {
            forEachRecord(s, out, ConvertedKind::Room, [&](SourceStream& in, const RecordPiece& r) {
                SourceRoom room;
                room.line = r.line;
                room.vnum = r.vnum;
                readRoom(in, room, variant, out);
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
