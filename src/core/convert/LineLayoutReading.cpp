/*
 * Shared helpers that read the parts of a record that ROM, Merc and SMAUG line files write alike:
 * mobile strings, object and room tails, mud programs, and whole help, reset, shop and special
 * sections. Anything that cannot be carried over is reported in one of two places. Single fields
 * go through lose() into a record's own lost list, and whole lines or sections go to out.dropped
 * with their line numbers. forEachLine walks a section body line by line, and forEachRecord gives
 * each record its own SourceStream. parseResetLine serves both the #RESETS section reader and the
 * in-room R lines of readRoomTail.
 */
#include "core/convert/LineLayoutReading.h"

#include <algorithm>

namespace area::convert {

namespace {

// Trims spaces only, not tabs. Text that is empty or all spaces gives an empty string.
std::string trimmedText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Each line of a section's body with its number.
template <class Act> void forEachLine(const SectionPiece& s, Act&& act) {
    // Numbering starts at the line after the section header. A last line without '\n' is still
    // visited, a trailing '\r' is cut from each line, and the walk ends early when act returns
    // false.
    std::size_t pos = 0;
    std::size_t lineNo = s.line + 1;
    while (pos < s.body.size()) {
        std::size_t end = s.body.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? s.body.size() : end + 1;
        if (end == std::string_view::npos)
            end = s.body.size();
        std::string_view line = s.body.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!act(line, lineNo))
            return;
        pos = next;
        ++lineNo;
    }
}

} // namespace

// Three cases skip the note: an empty value, a value equal to `nothing`, and, when `nothing` is
// '0', a value whose words are all '0', such as '0 0 0'. Anything else, like '0 5', is recorded
// under field.
void lose(std::vector<SourceLost>& lost, std::string field, std::string value,
          std::string_view nothing) {
    if (value.empty() || (!nothing.empty() && value == nothing))
        return;
    if (nothing == "0") {
        bool zeros = true;
        for (std::string_view w : wordsOf(value))
            zeros = zeros && w == "0";
        if (zeros)
            return;
    }
    lost.push_back({std::move(field), std::move(value)});
}

// Joins bit numbers with '|', so {3, 19} gives '3|19'. An empty list gives '0'.
std::string flagsText(const std::vector<int>& bits) {
    std::string out;
    for (int b : bits)
        out += (out.empty() ? "" : "|") + std::to_string(b);
    return out.empty() ? "0" : out;
}

// Without a '{' followed by a '}', the whole trimmed text becomes the name and nothing else is
// set. '{ 5 35} Hatchet  Midgaard' gives levelRange ' 5 35' (inner text untrimmed), creator
// 'Hatchet' and name 'Midgaard'. With nothing after '}', only the range is set.
void splitCredits(std::string_view credits, SourceArea& out) {
    const std::size_t open = credits.find('{');
    const std::size_t close = open == std::string_view::npos ? open : credits.find('}', open);
    if (close == std::string_view::npos) {
        out.name = trimmedText(credits);
        return;
    }
    out.levelRange = std::string(credits.substr(open + 1, close - open - 1));
    std::string_view rest = credits.substr(close + 1);
    const auto words = wordsOf(rest);
    if (words.empty())
        return;
    out.creator = std::string(words[0]);
    // Cuts rest just after the creator word by pointer offset, which requires the views from
    // wordsOf to point into rest itself.
    rest = rest.substr(static_cast<std::size_t>(words[0].data() + words[0].size() - rest.data()));
    out.name = trimmedText(rest);
}

// Consumes four '~' strings in fixed order, so the stream must sit at the keywords string.
void readRecordStrings(SourceStream& in, const RecordPiece& record, SourceMobile& m) {
    m.line = record.line;
    m.vnum = record.vnum;
    m.keywords = in.string();
    m.shortDescription = in.string();
    m.longDescription = in.string();
    m.description = in.string();
}

// Only the trigger line is returned; the command text is consumed and discarded.
std::string readProgram(SourceStream& in) {
    std::string head(in.restOfLine()); // "> trigger args~"
    // When the trigger line has no '~', its arguments run on, so one more string is consumed
    // before the commands.
    if (head.find('~') == std::string::npos)
        in.string();
    in.string(); // the commands
    // Further programs follow with ">", the last is closed by "|".
    return head;
}

// The letter word must already be consumed. 'A' reads location, then modifier, each 0 if no number
// is found. 'E' reads keywords, then description.
bool readApplyOrExtra(SourceStream& in, const std::string& letter, SourceObject& o) {
    if (letter == "A") {
        SourceApply a;
        a.location = static_cast<int>(in.number().value_or(0));
        a.modifier = std::to_string(in.number().value_or(0));
        o.applies.push_back(std::move(a));
        return true;
    }
    if (letter == "E") {
        ExtraDescription e;
        e.keywords = in.string();
        e.description = in.string();
        o.extras.push_back(std::move(e));
        return true;
    }
    return false;
}

// Reads to the end of the record. F lines (ROM only) are reported lost as four words, '>' programs
// are lost with their trigger line, '|' is skipped, and any other word loses its whole line. For
// Merc, an F falls to that last branch.
void readObjectTail(SourceStream& in, SourceObject& o, bool rom) {
    while (!in.atEnd()) {
        const std::string w = in.word();
        if (readApplyOrExtra(in, w, o)) {
            continue;
        } else if (w == "F" && rom) {
            std::string f = in.word();
            for (int i = 0; i < 3; ++i)
                f += " " + in.word();
            lose(o.lost, "affect line", f);
        } else if (w.starts_with(">")) {
            lose(o.lost, "program", w + " " + readProgram(in));
        } else if (w == "|") {
            continue;
        } else {
            lose(o.lost, "line not read", w + " " + std::string(in.tailOfLine()));
        }
    }
}

void readRoomTail(SourceStream& in, SourceRoom& r, Family family,
                  std::vector<SourceReset>* resets) {
    // Smaug and Variant rooms give C and O no clan/owner meaning, and read M as a map line rather
    // than a mana rate.
    const bool smaug = family == Family::Smaug || family == Family::Variant;
    while (!in.atEnd()) {
        const std::size_t lineNo = in.line();
        const std::string w = in.word();
        if (w == "S")
            break;
        // 'D' followed by a number opens an exit, e.g. 'D0' is direction 0. The fields are
        // description, keywords, info word, key and destination. A remaining tail other than
        // nothing or a lone '0' is lost as distance and pull.
        if (w.size() >= 2 && w[0] == 'D' && isNumberWord(w.substr(1))) {
            SourceExit e;
            e.direction = static_cast<int>(numberOf(w.substr(1)));
            e.description = in.string();
            e.keywords = in.string();
            e.info = in.word();
            e.key = std::to_string(in.number().value_or(0));
            e.toRoom = std::to_string(in.number().value_or(0));
            const std::string_view more = in.tailOfLine();
            if (!wordsOf(more).empty() && wordsOf(more) != std::vector<std::string_view>{"0"})
                lose(r.lost, "exit " + std::to_string(e.direction) + " distance and pull",
                     std::string(more));
            r.exits.push_back(std::move(e));
        } else if (w == "E") {
            ExtraDescription e;
            e.keywords = in.string();
            e.description = in.string();
            r.extras.push_back(std::move(e));
        } else if (w == "R" && resets) {
            SourceReset reset = parseResetLine(in.tailOfLine(), lineNo);
            reset.room = r.vnum;
            if (reset.letter)
                resets->push_back(std::move(reset));
        } else if (!smaug && (w == "C" || w == "O")) {
            lose(r.lost, w == "C" ? "clan" : "owner", in.string());
        } else if (w.starts_with(">")) {
            lose(r.lost, "program", w + " " + readProgram(in));
        } else if (w == "|") {
            continue;
        } else {
            const std::string rest(in.tailOfLine());
            const std::string field = !smaug && w == "H"   ? "heal rate"
                                      : !smaug && w == "M" ? "mana rate"
                                      : smaug && w == "M"  ? "map line"
                                                           : "line not read";
            lose(r.lost, field, rest.empty() ? w : w + " " + rest);
        }
    }
    // Anything left after the S is reported line by line.
    while (!in.atEnd()) {
        const std::string w = in.word();
        lose(r.lost, "line not read", w + " " + std::string(in.tailOfLine()));
    }
}

// Each help is a level word, then an optional numeric time, then keywords and text. With withTime,
// the time is read only when the next word on the line is a number and does not start with a
// quote. Keywords starting with '$' end the list, and that entry is not kept.
void readHelps(const SectionPiece& s, SourceArea& out, bool withTime) {
    SourceStream in(s.body, s.line + 1);
    while (!in.atEnd()) {
        SourceHelp h;
        h.line = in.line();
        h.level = in.word();
        if (withTime && isNumberWord(in.peekLine().substr(0, in.peekLine().find(' '))) &&
            in.peek() != '\'') {
            const std::string time = in.word();
            if (isNumberWord(time))
                lose(h.lost, "modified time", time);
        }
        h.keywords = in.string();
        if (h.keywords.starts_with("$"))
            break;
        h.text = in.string();
        out.helps.push_back(std::move(h));
    }
}

// 'M 0 3000 1 3001 * the mayor' gives letter 'M', args '0', '3000', '1', '3001' and comment 'the
// mayor'. No words, or a first word longer than one character, returns the reset with its letter
// unset.
SourceReset parseResetLine(std::string_view line, std::size_t lineNo) {
    SourceReset r;
    r.line = lineNo;
    const std::size_t star = line.find('*');
    const std::string_view numbers = star == std::string_view::npos ? line : line.substr(0, star);
    const auto words = wordsOf(numbers);
    if (words.empty() || words[0].size() != 1)
        return r;
    r.letter = words[0][0];
    std::size_t n = 0;
    std::string extra;
    // Number words fill args in order up to args.size(). Non-numbers and surplus numbers gather in
    // extra.
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (n < r.args.size() && isNumberWord(words[i]))
            r.args[n++] = std::string(words[i]);
        else
            extra += (extra.empty() ? "" : " ") + std::string(words[i]);
    }
    // With a '*', extra is reported as lost; without one, extra becomes the comment and nothing is
    // lost.
    if (star != std::string_view::npos)
        r.comment = trimmedText(line.substr(star + 1));
    else
        r.comment = extra, extra.clear();
    if (!extra.empty())
        lose(r.lost, "numbers beyond the reset's own", extra);
    return r;
}

void readResetLines(const SectionPiece& s, SourceArea& out) {
    // Blank lines are skipped and 'S' ends the section. '*' lines are kept as dropped comments,
    // and lines without a reset letter are dropped as unread.
    forEachLine(s, [&](std::string_view line, std::size_t lineNo) {
        const auto words = wordsOf(line);
        if (words.empty())
            return true;
        if (words[0] == "S")
            return false;
        if (words[0].starts_with("*")) {
            out.dropped.push_back(
                {lineNo, ConvertedKind::Reset, "", "comment line", trimmedText(line)});
            return true;
        }
        SourceReset r = parseResetLine(line, lineNo);
        if (r.letter)
            out.resets.push_back(std::move(r));
        else
            out.dropped.push_back(
                {lineNo, ConvertedKind::Reset, "", "line not read", trimmedText(line)});
        return true;
    });
}

void readShopLines(const SectionPiece& s, SourceArea& out) {
    // '0' ends the list, and blank and '*' lines are skipped. A shop needs at least ten words with
    // a numeric keeper: keeper, five item types, buy and sell profit, open and close hour.
    forEachLine(s, [&](std::string_view line, std::size_t lineNo) {
        const auto words = wordsOf(line);
        if (words.empty() || words[0].starts_with("*"))
            return true;
        if (words[0] == "0")
            return false;
        if (words.size() < 10 || !isNumberWord(words[0])) {
            out.dropped.push_back(
                {lineNo, ConvertedKind::Shop, "", "line not read", trimmedText(line)});
            return true;
        }
        SourceShop shop;
        shop.line = lineNo;
        shop.keeper = std::string(words[0]);
        for (std::size_t i = 0; i < 5; ++i)
            shop.types[i] = static_cast<int>(numberOf(words[i + 1]));
        shop.profitBuy = std::to_string(numberOf(words[6]));
        shop.profitSell = std::to_string(numberOf(words[7]));
        shop.openHour = std::to_string(numberOf(words[8]));
        shop.closeHour = std::to_string(numberOf(words[9]));
        out.shops.push_back(std::move(shop));
        return true;
    });
}

void readSpecialLines(const SectionPiece& s, SourceArea& out) {
    // 'M <vnum> <special>' lines become specials and 'S' ends the section. Other non-blank,
    // non-'*' lines are dropped.
    forEachLine(s, [&](std::string_view line, std::size_t lineNo) {
        const auto words = wordsOf(line);
        if (words.empty() || words[0].starts_with("*"))
            return true;
        if (words[0] == "S")
            return false;
        if (words[0] == "M" && words.size() >= 3) {
            out.specials.push_back({lineNo, std::string(words[1]), std::string(words[2])});
            return true;
        }
        out.dropped.push_back(
            {lineNo, ConvertedKind::Special, "", "line not read", trimmedText(line)});
        return true;
    });
}

void dropSection(const SectionPiece& s, SourceArea& out) {
    // An empty header means text outside any section. Each non-blank line other than '#$' is
    // reported with its own line number.
    if (s.header.empty()) {
        // "#$" ends the file; anything else outside a section is named.
        forEachLine(s, [&](std::string_view line, std::size_t lineNo) {
            const std::string t = trimmedText(line);
            if (!t.empty() && t != "#$")
                out.dropped.push_back(
                    {lineNo, ConvertedKind::Area, "", "text outside any section", t});
            return true;
        });
        return;
    }
    // The value is the header line's text after the header name. When that is empty, the body's
    // newline count is reported instead, so 3 newlines give '3 lines'.
    std::string value = trimmedText(s.headerLine.substr(s.header.size()));
    if (value.empty()) {
        const std::size_t lines =
            static_cast<std::size_t>(std::count(s.body.begin(), s.body.end(), '\n'));
        value = std::to_string(lines) + (lines == 1 ? " line" : " lines");
    }
    out.dropped.push_back(
        {s.line, ConvertedKind::Area, "", "section " + std::string(s.header), value});
}

// splitRecords puts text that belongs to no record into rest, and only its first line is reported,
// at the section's line. Each record's stream is numbered from the line after the record's own
// line.
void forEachRecord(const SectionPiece& s, SourceArea& out, ConvertedKind kind,
                   const std::function<void(SourceStream&, const RecordPiece&)>& read) {
    std::string rest;
    for (const RecordPiece& r : splitRecords(s.body, s.line + 1, &rest)) {
        SourceStream in(r.body, r.line + 1);
        read(in, r);
    }
    if (!rest.empty())
        out.dropped.push_back({s.line, kind, "", "lines outside any record",
                               trimmedText(rest.substr(0, rest.find('\n')))});
}

} // namespace area::convert
