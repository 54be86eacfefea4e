/*
 * Builds the shared state for the area check and runs its passes. checkArea first makes a Context
 * holding one vnum index each for rooms, mobiles and objects: parsed numbers, first positions,
 * counts of repeated vnum texts, vnums of records kept unread, and an inferred range. When the
 * file text is given, it also finds each record's place in that text. It then calls every pass in
 * a fixed order, and each pass appends Findings through Context::add or Place::add. The helpers
 * here parse vnums, tell where a reference leads, and check number fields against bounds,
 * attaching a fix that sets the nearest bound.
 */
#include "core/check/AreaCheck.h"

#include "core/check/CheckContext.h"

#include <algorithm>
#include <charconv>

namespace area {

namespace check {

std::optional<long long> vnumNumber(std::string_view text) {
    // digits is 1 when a leading minus has to be skipped, so an empty text and a lone "-" both end
    // up with nothing left to parse.
    std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (digits == text.size())
        return std::nullopt;
    long long value = 0;
    // from_chars takes a leading minus but not a plus or spaces. Requiring the parse to end at the
    // text's end rejects "30a", and a value past long long gives an error rather than wrapping.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace {
// Large areas leave a hundred or two unused here and there; a typo lands much further away.
constexpr long long kBridgedEmptyHundreds = 2;
} // namespace

// Sorts the counted hundreds and walks them, joining the next block while the gap is at most three
// hundreds. Ties keep the earlier, lower run because the test is a strict greater-than. For
// example, vnums 3001, 3050, 3150, 3420 and 9001 give blocks 30:2, 31:1, 34:1 and 90:1; the gap
// from 31 to 34 is 3, so the run 30..34 counts 4 and the range is 3000-3499. No vnums leave the
// empty default range of 0 to -1.
VnumRange inferRange(const std::vector<long long>& vnums) {
    // Floor division, so negatives get whole hundreds as well: -1 and -100 fall in block -1
    // (-100..-1), and -101 falls in block -2.
    auto blockOf = [](long long v) { return v >= 0 ? v / 100 : (v - 99) / 100; };
    std::unordered_map<long long, std::size_t> perBlock;
    for (long long v : vnums)
        ++perBlock[blockOf(v)];
    std::vector<std::pair<long long, std::size_t>> blocks(perBlock.begin(), perBlock.end());
    std::sort(blocks.begin(), blocks.end());
    VnumRange best;
    std::size_t bestCount = 0;
    for (std::size_t start = 0; start < blocks.size();) {
        std::size_t end = start;
        std::size_t count = blocks[start].second;
        while (end + 1 < blocks.size() &&
               blocks[end + 1].first - blocks[end].first <= 1 + kBridgedEmptyHundreds)
            count += blocks[++end].second;
        if (count > bestCount) {
            bestCount = count;
            best.low = blocks[start].first * 100;
            best.high = blocks[end].first * 100 + 99;
        }
        start = end + 1;
    }
    return best;
}

// The text is reduced to its number first, so "3001" and "03001" find the same record; a text that
// is no number finds nothing.
std::size_t VnumIndex::find(std::string_view vnum) const {
    auto number = vnumNumber(vnum);
    return number ? find(*number) : kNoPosition;
}

bool VnumIndex::has(std::string_view vnum) const {
    auto number = vnumNumber(vnum);
    return number && (first.count(*number) || kept.count(*number));
}

// Zero and negative numbers count as no vnum even when a record holds them. Holding is tested
// before the range, so a record outside the range still counts as Held.
Reach VnumIndex::reach(std::string_view vnum) const {
    auto number = vnumNumber(vnum);
    if (!number || *number <= 0)
        return Reach::NoVnum;
    if (first.count(*number) || kept.count(*number))
        return Reach::Held;
    return range.contains(*number) ? Reach::Missing : Reach::OtherArea;
}

std::string shownVnum(std::string_view vnum) {
    if (vnumNumber(vnum))
        return std::string(vnum);
    return "\"" + std::string(vnum) + "\"";
}

// The returned reference is good only until the next add, because the findings vector may grow and
// move. Callers fill the rest of the finding straight away.
Finding& Context::add(const CheckRule& rule, RecordKind kind, std::string_view vnum,
                      std::size_t position, std::size_t line, std::string message) {
    Finding& f = findings.emplace_back();
    f.severity = rule.severity;
    f.rule = rule.id;
    f.kind = kind;
    f.vnum = vnum;
    f.position = position;
    f.line = line;
    // One line, whatever the texts quoted in it hold.
    std::replace_if(
        message.begin(), message.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    f.message = std::move(message);
    return f;
}

// Same as Context::add, with the place's exit and equipment index copied onto the finding so fixes
// can find the exact line.
Finding& Place::add(Context& context, const CheckRule& rule, std::string message) const {
    Finding& f = context.add(rule, kind, vnum, position, line, std::move(message));
    f.exit = exit;
    f.equipment = equipment;
    return f;
}

// One optional sign followed by at least one digit; there is no length limit, so a number too
// large for long long still passes here.
bool isNumber(std::string_view text) {
    std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return start < text.size() &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Example: low 0, high 5, text "9" gives "<what> 9 lies outside 0 to 5", and with a field the fix
// sets "5".
void checkNumber(Context& context, const Place& place, std::string_view what, std::string_view text,
                 long long low, long long high, FixField field) {
    // Other games write words and letters in places and have tables of their own (more
    // sectors, lock states as flag sets): only this game's bounds are known here.
    if (text.empty() || !context.ownFormat)
        return;
    if (!isNumber(text)) {
        place.add(context, rules::kValueNotNumber,
                  std::string(what) + " \"" + std::string(text) + "\" is no number");
        return;
    }
    long long value = 0;
    // from_chars rejects a leading plus, so it is dropped before parsing.
    std::string_view digits = text[0] == '+' ? text.substr(1) : text;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // isNumber has already passed the text, so the only error possible here is a value out of
    // range.
    bool tooLarge = error != std::errc();
    if (!tooLarge && value >= low && value <= high)
        return;
    // When the value is too large to parse, its sign tells which bound it passed. For example,
    // twenty nines with a minus sign count as below and are fixed to low.
    bool below = tooLarge ? digits[0] == '-' : value < low;
    // One string, appended to: a generated area may hold many values out of bounds.
    std::string message;
    message.reserve(what.size() + text.size() + 48);
    message.append(what).append(" ").append(text);
    // With no upper bound, a value can only fail by lying below low.
    if (high == kNoUpperBound)
        message.append(" is below ").append(std::to_string(low));
    else
        message.append(" lies outside ")
            .append(std::to_string(low))
            .append(" to ")
            .append(std::to_string(high));
    Finding& f = place.add(context, rules::kValueOutOfBounds, std::move(message));
    if (field != FixField::None) {
        f.fix = FixKind::SetValue;
        f.field = field;
        f.value = std::to_string(below ? low : high);
    }
}

// False without an open world, for a text that is no number, and for any kind other than room,
// mobile or object.
bool Context::heldElsewhere(std::string_view vnum, RecordKind kind) const {
    auto number = vnumNumber(vnum);
    if (!otherAreas || !number)
        return false;
    switch (kind) {
    case RecordKind::Room:
        return otherAreas->room(*number).found;
    case RecordKind::Mobile:
        return otherAreas->mobile(*number).found;
    case RecordKind::Object:
        return otherAreas->object(*number).found;
    default:
        return false;
    }
}

std::size_t Context::roomLine(std::size_t position, int exit) const {
    const SourceLines::Record* place = roomPlaces.empty() ? nullptr : roomPlaces[position];
    if (!place)
        return 0;
    return exit < 0 ? place->line : lines.exitLine(*place, exit);
}

std::size_t Context::mobileLine(std::size_t position) const {
    const SourceLines::Record* place = mobilePlaces.empty() ? nullptr : mobilePlaces[position];
    return place ? place->line : 0;
}

std::size_t Context::objectLine(std::size_t position) const {
    const SourceLines::Record* place = objectPlaces.empty() ? nullptr : objectPlaces[position];
    return place ? place->line : 0;
}

namespace {

// The "#vnum" lines of records kept unread: each kept record starts with one.
void addKeptVnums(const std::vector<KeptRecord>& kept, VnumIndex& index,
                  std::vector<long long>& numbers) {
    std::vector<std::string_view> lines;
    for (const KeptRecord& record : kept) {
        splitInto(record.text, lines);
        for (std::string_view line : lines)
            if (line.size() > 1 && line[0] == '#')
                if (auto number = vnumNumber(line.substr(1)); number && *number > 0) {
                    index.kept.insert(*number);
                    numbers.push_back(*number);
                }
    }
}

// first.emplace keeps the earliest position for a repeated number. Zero and negative numbers are
// indexed but do not count toward the range.
template <class Record>
VnumIndex buildIndex(const std::vector<Record>& records, const std::vector<KeptRecord>& kept) {
    VnumIndex index;
    index.first.reserve(records.size());
    index.occurrence.resize(records.size());
    index.number.resize(records.size());
    std::vector<long long> numbers;
    numbers.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (auto number = vnumNumber(records[i].vnum)) {
            index.number[i] = number;
            index.first.emplace(*number, i);
            if (*number > 0)
                numbers.push_back(*number);
        }
    }
    // Records in vnum text order (as read) count their equals in one step; others by a table.
    auto byVnum = [](const Record& a, const Record& b) { return a.vnum < b.vnum; };
    // When the records are sorted by vnum text, equal texts are neighbours, so a running count
    // works: "10", "10", "12" get occurrences 0, 1, 0. Otherwise a table counts each text; its
    // string_views point into the records, which outlive it. Counting is by text, so "3001" and
    // "03001" are not equals.
    if (std::is_sorted(records.begin(), records.end(), byVnum)) {
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].vnum == records[i - 1].vnum)
                index.occurrence[i] = index.occurrence[i - 1] + 1;
    } else {
        std::unordered_map<std::string_view, std::uint32_t> seen;
        seen.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i)
            index.occurrence[i] = seen[records[i].vnum]++;
    }
    addKeptVnums(kept, index, numbers);
    index.range = inferRange(numbers);
    return index;
}

// Each lookup is given the previous record found as a starting point. The occurrence picks the
// right one among records sharing a vnum text.
template <class Record>
std::vector<const SourceLines::Record*> placesOf(const SourceLines& lines, SourceLines::Kind kind,
                                                 const std::vector<Record>& records,
                                                 const VnumIndex& index) {
    std::vector<const SourceLines::Record*> places;
    if (!lines.known())
        return places;
    places.resize(records.size());
    const SourceLines::Record* previous = nullptr;
    for (std::size_t i = 0; i < records.size(); ++i)
        places[i] = previous = lines.record(kind, records[i].vnum, index.occurrence[i], previous);
    return places;
}

} // namespace

} // namespace check

// The indexes must exist before placesOf, which reads their occurrences. Both, along with
// ownFormat and otherAreas, must be set before any pass runs. The findings come out grouped by
// pass, in this call order.
std::vector<Finding> checkArea(const CheckInput& input) {
    const AreaModel& model = input.model;
    check::Context context{model, SourceLines(input.fileText)};
    context.rooms = check::buildIndex(model.rooms, model.keptRooms);
    context.mobiles = check::buildIndex(model.mobiles, model.keptMobiles);
    context.objects = check::buildIndex(model.objects, model.keptObjects);
    using Kind = SourceLines::Kind;
    context.roomPlaces = check::placesOf(context.lines, Kind::Room, model.rooms, context.rooms);
    context.mobilePlaces =
        check::placesOf(context.lines, Kind::Mobile, model.mobiles, context.mobiles);
    context.objectPlaces =
        check::placesOf(context.lines, Kind::Object, model.objects, context.objects);
    context.ownFormat = isOwnFormat(model);
    context.otherAreas = input.otherAreas;
    check::checkRecords(context);
    check::checkValues(context);
    check::checkRecordText(context);
    check::checkExits(context);
    check::checkResets(context);
    check::checkShopsAndSpecials(context);
    check::checkTexts(context);
    check::checkHeaderAndHelps(context);
    check::checkLoadReport(context, input.unread);
    return std::move(context.findings);
}

// An area not read from a file counts as this game's own.
bool isOwnFormat(const AreaModel& model) {
    const FileSections& held = model.fileSections;
    return !held.fromFile || (held.areaHeader && held.areaData);
}

FindingCounts countFindings(std::span<const Finding> findings) {
    FindingCounts counts;
    for (const Finding& f : findings) {
        switch (f.severity) {
        case Severity::Error:
            ++counts.errors;
            break;
        case Severity::Warning:
            ++counts.warnings;
            break;
        case Severity::Note:
            ++counts.notes;
            break;
        }
    }
    return counts;
}

} // namespace area
