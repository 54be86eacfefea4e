// SmaugFUSS's keyword layout: blocks of "Keyword value" lines, flags and kinds as words.

#include "core/convert/LineLayoutReading.h"
#include "core/convert/SourceArea.h"
#include "core/convert/SourceStream.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace area::convert {

namespace {

// Keywords whose value is a string (or a word list) up to '~'.
constexpr std::array<std::string_view, 40> kStringKeys = {
    "Name",    "Author",    "Credits",   "ResetMsg",   "Keywords", "Short",     "Long",
    "Desc",    "Action",    "Race",      "Class",      "Position", "DefPos",    "Gender",
    "Specfun", "Actflags",  "Affected",  "Speaks",     "Speaking", "Bodyparts", "Resist",
    "Immune",  "Suscept",   "Attacks",   "Defenses",   "Type",     "Flags",     "WFlags",
    "Sector",  "Direction", "ExDescKey", "ExDesc",     "Progtype", "Arglist",   "Comlist",
    "Absorb",  "Speaks",    "Speaking",  "Spelllimit", "Owner"};

// Linear search of kStringKeys. Its answer decides whether value() reads up to '~' or only the
// rest of the line, so a string key missing from the table would leave its multi-line text to be
// read as further keywords.
bool isStringKey(std::string_view key) {
    return std::find(kStringKeys.begin(), kStringKeys.end(), key) != kStringKeys.end();
}

// Lowercases a copy byte by byte; casting through unsigned char keeps std::tolower defined for
// bytes above 127.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Words of a flag list turned into numbers by their table; unknown words are lost.
std::vector<int> wordFlags(std::string_view words, FussTable table, std::vector<SourceLost>& lost,
                           const char* field) {
    // Each word goes through fussWordNumber, and a negative result counts as unknown: it is
    // recorded in lost under `field` with the word itself. The kept numbers are sorted, so words
    // giving 5 and then 2 yield {2, 5}.
    std::vector<int> bits;
    for (std::string_view w : wordsOf(words)) {
        const int n = fussWordNumber(table, w);
        if (n >= 0)
            bits.push_back(n);
        else
            lost.push_back({field, std::string(w)});
    }
    std::sort(bits.begin(), bits.end());
    return bits;
}

// Maps a direction word, in any case, to 0–10 in the order of names (north 0 … southwest 9,
// somewhere 10). Two-letter diagonals and '?' are tried next. Failing those, a first letter among
// n, e, s, w, u, d gives 0–5, so 'Up' and 'u' both give 4. A leading digit gives that digit, and
// anything else, including an empty word, gives 0.
int directionOf(std::string_view word) {
    const std::string w = lower(word);
    static const std::array<std::string_view, 11> names = {
        "north",     "east",      "south",     "west",      "up",       "down",
        "northeast", "northwest", "southeast", "southwest", "somewhere"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (w == names[i])
            return static_cast<int>(i);
    if (w == "ne")
        return 6;
    if (w == "nw")
        return 7;
    if (w == "se")
        return 8;
    if (w == "sw")
        return 9;
    if (w == "?")
        return 10;
    if (!w.empty()) {
        const std::string_view firsts = "neswud";
        const std::size_t i = firsts.find(w[0]);
        if (i != std::string_view::npos)
            return static_cast<int>(i);
        if (w[0] >= '0' && w[0] <= '9')
            return w[0] - '0';
    }
    return 0;
}

// Holds the input stream and the area being built. run() drives it, and each block reader consumes
// words from `in` until its own #END word or the end of input, appending what it builds to `out`.
struct Reader {
    SourceStream in;
    SourceArea out;

    // A keyword's value: a string up to '~', or the rest of its line.
    std::string value(std::string_view key) {
        // Every keyword's value must be consumed here even when it is unused; otherwise the next
        // in.word() would land inside the value.
        if (isStringKey(key))
            return in.string();
        return std::string(in.tailOfLine());
    }

    // Reads "#MUDPROG" ... "#ENDPROG" and names the program.
    std::string program() {
        // Only Progtype is kept. Other keys are read through value() just to move past them, and a
        // block without Progtype is named 'program'.
        std::string type;
        while (!in.atEnd()) {
            const std::string key = in.word();
            if (key == "#ENDPROG")
                break;
            const std::string v = value(key);
            if (key == "Progtype")
                type = v;
        }
        return type.empty() ? "program" : type;
    }

    ExtraDescription exdesc() {
        // ExDescKey fills the keywords and ExDesc the text. Other keys in the block are read and
        // ignored, and a repeated key overwrites the earlier one.
        ExtraDescription e;
        while (!in.atEnd()) {
            const std::string key = in.word();
            if (key == "#ENDEXDESC")
                break;
            const std::string v = value(key);
            if (key == "ExDescKey")
                e.keywords = v;
            else if (key == "ExDesc")
                e.description = v;
        }
        return e;
    }

    void areaData() {
        while (!in.atEnd()) {
            // The line is taken before the key, so a dropped entry points at the keyword's own
            // line.
            const std::size_t line = in.line();
            const std::string key = in.word();
            if (key == "#ENDAREADATA")
                return;
            const std::string v = value(key);
            if (key == "Name") {
                out.name = v;
                out.hasHeader = true;
            } else if (key == "Author") {
                out.creator = v;
            } else if (key == "Ranges") {
                // 'Ranges 1 50 0 60' keeps '1 50' as the level range and reports '0 60' as the
                // dropped hard range. With fewer than two words nothing is set.
                const auto w = wordsOf(v);
                if (w.size() >= 2)
                    out.levelRange = std::string(w[0]) + " " + std::string(w[1]);
                if (w.size() >= 4)
                    out.dropped.push_back({line, ConvertedKind::Area, "", "hard level range",
                                           std::string(w[2]) + " " + std::string(w[3])});
            } else if (!v.empty()) {
                out.dropped.push_back({line, ConvertedKind::Area, "", key, v});
            }
        }
    }

    void mobile(std::size_t line) {
        // Race, class and sex start as human, mage and '0' and change only if Race, Class or
        // Gender appear. hasRace and hasClass are set either way.
        SourceMobile m;
        m.line = line;
        m.hasRace = m.hasClass = true;
        m.race = "human";
        m.className = "mage";
        m.sex = "0";
        // Keeps the nine ShopData words until the block ends, so the shop is built with the final
        // vnum, including the '0' default below.
        std::optional<std::array<std::string, 9>> shop;
        while (!in.atEnd()) {
            const std::string key = in.word();
            if (key == "#ENDMOBILE")
                break;
            if (key == "#MUDPROG") {
                // A mud program inside the mobile is consumed whole and recorded as lost under its
                // Progtype name.
                lose(m.lost, "program", program());
                continue;
            }
            const std::string v = value(key);
            if (key == "Vnum")
                m.vnum = std::to_string(numberOf(v));
            else if (key == "Keywords")
                m.keywords = v;
            else if (key == "Short")
                m.shortDescription = v;
            else if (key == "Long")
                m.longDescription = v;
            else if (key == "Desc")
                m.description = v;
            else if (key == "Race")
                m.race = v;
            else if (key == "Class")
                m.className = v;
            else if (key == "Gender") {
                const std::string g = lower(v);
                // 'male' gives '1', 'female' '2' and 'neuter' '0', in any case. Any other value is
                // kept as written, so a numeric '2' stays '2'.
                m.sex = g == "male" ? "1" : g == "female" ? "2" : g == "neuter" ? "0" : v;
            } else if (key == "Actflags")
                m.act = wordFlags(v, FussTable::Act, m.lost, "act flag");
            else if (key == "Affected")
                m.affect = wordFlags(v, FussTable::Affect, m.lost, "affect flag");
            else if (key == "Specfun")
                m.special = v;
            else if (key == "Stats1") {
                // 'Stats1 -500 20 0 0 100 1000' gives alignment -500 and level 20, and '0 0 100
                // 1000' goes to lost. A tail of only zeros is not reported, because lose() is
                // given '0' as its none-value.
                const auto w = wordsOf(v);
                if (!w.empty())
                    m.alignment = std::to_string(numberOf(w[0]));
                if (w.size() > 1)
                    m.level = std::to_string(numberOf(w[1]));
                std::string rest;
                for (std::size_t i = 2; i < w.size(); ++i)
                    rest += (rest.empty() ? "" : " ") + std::string(w[i]);
                lose(m.lost, "thac0, armour class, gold, experience", rest, "0");
            } else if (key == "ShopData") {
                // Missing words stay empty strings, and words beyond nine are ignored.
                std::array<std::string, 9> s{};
                const auto w = wordsOf(v);
                for (std::size_t i = 0; i < w.size() && i < s.size(); ++i)
                    s[i] = std::string(w[i]);
                shop = s;
            } else if (key == "Position")
                lose(m.lost, "position", v);
            else if (key == "DefPos")
                lose(m.lost, "default position", v);
            else
                lose(m.lost, key, v, "0");
        }
        // A mobile without Vnum is stored as '0', so the special and shop built below still name a
        // keeper.
        if (m.vnum.empty())
            m.vnum = "0";
        if (!m.special.empty())
            out.specials.push_back({line, m.vnum, m.special});
        if (shop) {
            SourceShop s;
            s.line = line;
            s.keeper = m.vnum;
            // ShopData word order: five item types, buy and sell profit, then opening and closing
            // hour.
            for (std::size_t i = 0; i < 5; ++i)
                s.types[i] = static_cast<int>(numberOf((*shop)[i]));
            s.profitBuy = std::to_string(numberOf((*shop)[5]));
            s.profitSell = std::to_string(numberOf((*shop)[6]));
            s.openHour = std::to_string(numberOf((*shop)[7]));
            s.closeHour = std::to_string(numberOf((*shop)[8]));
            out.shops.push_back(std::move(s));
        }
        out.mobiles.push_back(std::move(m));
    }

    void object(std::size_t line) {
        SourceObject o;
        o.line = line;
        // Default item type; it is the same value the Type branch falls back to for an unknown
        // word.
        o.itemType = 13;
        while (!in.atEnd()) {
            const std::string key = in.word();
            if (key == "#ENDOBJECT")
                break;
            if (key == "#MUDPROG") {
                lose(o.lost, "program", program());
                continue;
            }
            if (key == "#EXDESC") {
                o.extras.push_back(exdesc());
                continue;
            }
            if (key == "Spells") {
                // Quoted words to the line's end.
                SourceStream words(in.tailOfLine(), in.line());
                // Each word left on the Spells line becomes one spell, read by a sub-stream
                // numbered with the current line.
                while (!words.atEnd())
                    o.spells.push_back(words.word());
                continue;
            }
            const std::string v = value(key);
            if (key == "Vnum")
                o.vnum = std::to_string(numberOf(v));
            else if (key == "Keywords")
                o.keywords = v;
            else if (key == "Short")
                o.shortDescription = v;
            else if (key == "Long")
                o.longDescription = v;
            else if (key == "Action")
                o.actionDescription = v;
            else if (key == "Type") {
                // Only the first word of Type is looked up, but the whole value is still kept in
                // itemTypeWord.
                const int t =
                    fussWordNumber(FussTable::ItemType, wordsOf(v).empty() ? "" : wordsOf(v)[0]);
                if (t < 0)
                    lose(o.lost, "item type (the game takes trash)", v);
                // An unknown word, signalled by a negative result, falls back to 13 and is
                // reported as lost.
                o.itemType = t < 0 ? 13 : t;
                o.itemTypeWord = v;
            } else if (key == "Flags")
                o.extra = wordFlags(v, FussTable::ExtraFlag, o.lost, "extra flag");
            else if (key == "WFlags")
                o.wear = wordFlags(v, FussTable::WearFlag, o.lost, "wear flag");
            else if (key == "Values") {
                const auto w = wordsOf(v);
                // Words are copied in order up to o.values.size(). Surplus words are ignored, and
                // slots without a word keep their earlier content.
                for (std::size_t i = 0; i < w.size() && i < o.values.size(); ++i)
                    o.values[i] = std::string(w[i]);
            } else if (key == "Stats") {
                // 'Stats 10 500 0 0 0' gives weight 10 and cost 500. Rent, level and layers are
                // lost unless all of them are zero.
                const auto w = wordsOf(v);
                if (!w.empty())
                    o.weight = std::to_string(numberOf(w[0]));
                if (w.size() > 1)
                    o.cost = std::to_string(numberOf(w[1]));
                std::string rest;
                for (std::size_t i = 2; i < w.size(); ++i)
                    rest += (rest.empty() ? "" : " ") + std::string(w[i]);
                lose(o.lost, "rent, level, layers", rest, "0");
            } else if (key == "Affect" || key == "AffectData") {
                // type duration modifier location bitvector: the modifier comes first.
                SourceStream words(v, line);
                const std::string type = words.word();
                const std::string duration = words.word();
                const std::string modifier = words.word();
                const std::string location = words.word();
                const std::string bits = words.word();
                // Only location and modifier become an apply. Type, duration and bits go to lost,
                // which is skipped when all three are '0'.
                SourceApply a;
                a.location = static_cast<int>(numberOf(location));
                a.modifier = std::to_string(numberOf(modifier));
                o.applies.push_back(std::move(a));
                lose(o.lost, "affect type, duration and bits", type + " " + duration + " " + bits,
                     "0");
            } else
                lose(o.lost, key, v, "0");
        }
        if (o.vnum.empty())
            o.vnum = "0";
        out.objects.push_back(std::move(o));
    }

    // Reads one #EXIT block into room r. Unknown keys and unknown exit flags go to the room's lost
    // list. Key stays '0' unless its number is above zero, so 'Key -1' gives '0'.
    void exit(SourceRoom& r) {
        SourceExit e;
        e.key = "0";
        std::vector<int> bits;
        while (!in.atEnd()) {
            const std::string key = in.word();
            if (key == "#ENDEXIT")
                break;
            const std::string v = value(key);
            if (key == "Direction")
                e.direction = directionOf(wordsOf(v).empty() ? "" : wordsOf(v)[0]);
            else if (key == "ToRoom")
                e.toRoom = std::to_string(numberOf(v));
            else if (key == "Key")
                e.key = numberOf(v) > 0 ? std::to_string(numberOf(v)) : "0";
            else if (key == "Desc")
                e.description = v;
            else if (key == "Keywords")
                e.keywords = v;
            else if (key == "Flags")
                bits = wordFlags(v, FussTable::ExitFlag, r.lost, "exit flag");
            else
                lose(r.lost, "exit " + key, v, "0");
        }
        // Flag numbers become a bit mask: bits {0, 3} give 1 + 8 = 9. Numbers of 62 or more are
        // left out, which keeps the shift inside long long.
        long long mask = 0;
        for (int b : bits)
            if (b < 62)
                mask |= 1LL << b;
        e.info = std::to_string(mask);
        r.exits.push_back(std::move(e));
    }

    void room(std::size_t line) {
        SourceRoom r;
        r.line = line;
        // Sector 1 is the default, matching the fallback used for unknown or out-of-range sectors
        // below.
        r.sector = 1;
        while (!in.atEnd()) {
            // Each Reset is numbered with its own keyword's line, not the room's line.
            const std::size_t keyLine = in.line();
            const std::string key = in.word();
            if (key == "#ENDROOM")
                break;
            if (key == "#MUDPROG") {
                lose(r.lost, "program", program());
                continue;
            }
            if (key == "#EXDESC") {
                r.extras.push_back(exdesc());
                continue;
            }
            if (key == "#EXIT") {
                exit(r);
                continue;
            }
            const std::string v = value(key);
            if (key == "Vnum")
                r.vnum = std::to_string(numberOf(v));
            else if (key == "Name")
                r.name = v;
            else if (key == "Desc")
                r.description = v;
            else if (key == "Sector") {
                // Only sector numbers 0–16 are accepted. A negative result (unknown word) or a
                // higher number is reported as lost and replaced by 1.
                const int s =
                    fussWordNumber(FussTable::Sector, wordsOf(v).empty() ? "" : wordsOf(v)[0]);
                if (s < 0 || s > 16)
                    lose(r.lost, "sector (the game takes city)", v);
                r.sector = s < 0 || s > 16 ? 1 : s;
            } else if (key == "Flags")
                r.flags = wordFlags(v, FussTable::RoomFlag, r.lost, "room flag");
            else if (key == "Reset") {
                // The reset takes the vnum read so far, so Vnum must come before Reset lines for
                // them to name a room. Lines parseResetLine cannot read have no letter and are not
                // kept.
                SourceReset reset = parseResetLine(v, keyLine);
                reset.room = r.vnum;
                if (reset.letter)
                    out.resets.push_back(std::move(reset));
            } else
                lose(r.lost, key, v, "0");
        }
        if (r.vnum.empty())
            r.vnum = "0";
        out.rooms.push_back(std::move(r));
    }

    void run() {
        while (!in.atEnd()) {
            // Line captured before the word, so dropped entries name the line where the block word
            // stood.
            const std::size_t line = in.line();
            const std::string word = in.word();
            // The opening marker carries nothing to read.
            if (word == "#FUSSAREA")
                continue;
            if (word == "#ENDAREA")
                break;
            if (word == "#AREADATA")
                areaData();
            else if (word == "#MOBILE")
                mobile(line);
            else if (word == "#OBJECT")
                object(line);
            else if (word == "#ROOM")
                room(line);
            else if (word.starts_with("*"))
                in.tailOfLine();
            else if (word.starts_with("#")) {
                // Any other '#' section is not read. Its header line's tail is reported, and
                // reading goes on with the next word.
                const std::string rest(in.tailOfLine());
                out.dropped.push_back({line, ConvertedKind::Area, "", "section " + word, rest});
            } else {
                // The game stops reading at text outside a block; so does this.
                out.dropped.push_back({line, ConvertedKind::Area, "", "text outside any block",
                                       word + " " + std::string(in.tailOfLine())});
                break;
            }
        }
    }
};

} // namespace

// Entry point. The stream numbers lines from 1, the family is set to Smaug before reading, and the
// area built by run() is moved out.
SourceArea readSmaugFuss(std::string_view text) {
    Reader reader{SourceStream(text, 1), {}};
    reader.out.family = Family::Smaug;
    reader.run();
    return std::move(reader.out);
}

} // namespace area::convert
