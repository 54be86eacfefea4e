#include "core/check/SourceLines.h"

#include "core/check/SectionScan.h"
#include "core/format/AreaText.h"
#include "core/format/ResetLines.h"

#include <algorithm>
#include <cstring>

namespace area {

using namespace detail;
using namespace check_scan;

namespace {

// The index follows the reader's own walk, so a line is what the reader took it for.

bool isExitHeader(std::string_view line) {
    if (line.size() < 2 || line[0] != 'D')
        return false;
    return std::all_of(line.begin() + 1, line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Past a multi-line string starting at `i`: the line after the first one holding a '~'.
std::size_t skipMultiLine(const std::vector<std::string_view>& lines, std::size_t i) {
    while (i < lines.size() && lines[i].find('~') == std::string_view::npos)
        ++i;
    return std::min(i + 1, lines.size());
}

// The text from the first line's start to the last line's end.
std::string_view spanOf(const std::vector<std::string_view>& lines) {
    const char* start = lines.front().data();
    const char* end = lines.back().data() + lines.back().size();
    return {start, static_cast<std::size_t>(end - start)};
}

} // namespace

SourceLines::SourceLines(std::string_view text) : text_(text) {
    if (text.empty())
        return;
    lineStarts_.push_back(0);
    for (std::size_t pos = 0;;) {
        const void* hit = std::memchr(text.data() + pos, '\n', text.size() - pos);
        if (!hit)
            break;
        pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) + 1;
        if (pos >= text.size())
            break;
        lineStarts_.push_back(pos);
    }
    indexRooms();
    indexRecords("#MOBILES", mobiles_);
    indexRecords("#OBJECTS", objects_);
    indexResets();
    indexShops();
    indexSpecials();
    indexHelps();
}

std::size_t SourceLines::lineOf(const char* where) const {
    auto offset = static_cast<std::size_t>(where - text_.data());
    return static_cast<std::size_t>(
        std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) - lineStarts_.begin());
}

namespace {
void sortByVnum(auto& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.vnum < b.vnum; });
}
} // namespace

void SourceLines::indexRooms() {
    Section section = findSection(text_, "#ROOMS", Terminator::HashZero);
    if (!section.found)
        return;
    forEachRecord(section.body, [&](const std::vector<std::string_view>& lines) {
        std::array<std::size_t, 6> exits{};
        std::size_t i = 2; // past the vnum and the name
        i = skipMultiLine(lines, i);
        ++i; // flags and sector
        while (i < lines.size()) {
            std::string_view line = lines[i++];
            if (line == "S")
                break;
            if (isExitHeader(line)) {
                if (line.size() == 2 && line[1] <= '5')
                    exits[static_cast<std::size_t>(line[1] - '0')] = lineOf(line.data());
                i = skipMultiLine(lines, i) + 2; // description, keywords, values
            } else if (line == "E") {
                i = skipMultiLine(lines, i + 1);
            }
        }
        rooms_.push_back(
            {lines[0].substr(1), lineOf(lines[0].data()), exitLines_.size(), spanOf(lines)});
        exitLines_.push_back(exits);
    });
    sortByVnum(rooms_);
}

void SourceLines::indexRecords(std::string_view header, std::vector<Record>& out) {
    Section section = findSection(text_, header, Terminator::HashZero);
    if (!section.found)
        return;
    forEachRecord(section.body, [&](const std::vector<std::string_view>& lines) {
        out.push_back({lines[0].substr(1), lineOf(lines[0].data()), 0, spanOf(lines)});
    });
    sortByVnum(out);
}

void SourceLines::indexResets() {
    // The reader's own reading of a line's letter, so aligned and TAB-separated lines count.
    for (std::string_view line : resetLines(text_)) {
        const std::size_t at = lineOf(line.data());
        switch (resetLineStart(line).letter) {
        case 'M':
            mobLines_.push_back(at);
            equipLines_.emplace_back();
            break;
        case 'E':
        case 'G':
            if (!mobLines_.empty())
                equipLines_.back().push_back(at);
            break;
        case 'O':
            groundLines_.push_back(at);
            break;
        case 'P':
            containerLines_.push_back(at);
            break;
        case 'D':
            doorLines_.push_back(at);
            break;
        case 'R':
            randomLines_.push_back(at);
            break;
        default:
            break;
        }
    }
}

void SourceLines::indexShops() {
    Section section = findSection(text_, "#SHOPS", Terminator::Zero);
    if (!section.found)
        return;
    // The reader drops blank lines and takes four lines a shop.
    std::size_t filled = 0;
    for (std::string_view line : splitLines(section.body)) {
        if (line.empty())
            continue;
        if (filled++ % 4 == 0)
            shopLines_.push_back(lineOf(line.data()));
    }
    if (filled % 4 != 0)
        shopLines_.pop_back(); // an incomplete shop is not read
}

void SourceLines::indexSpecials() {
    Section section = findSection(text_, "#SPECIALS", Terminator::LetterS);
    if (!section.found)
        return;
    for (std::string_view line : splitLines(section.body))
        if (startsWith(line, "M "))
            specialLines_.push_back(lineOf(line.data()));
}

void SourceLines::indexHelps() {
    Section section = findSection(text_, "#HELPS", Terminator::HelpEnd);
    if (!section.found)
        return;
    auto lines = splitLines(section.body);
    for (std::size_t i = 0; i < lines.size();) {
        std::string_view first = lines[i++];
        if (first.empty())
            continue;
        helpLines_.push_back(lineOf(first.data()));
        i = skipMultiLine(lines, i);
    }
}

const SourceLines::Record* SourceLines::find(const std::vector<Record>& records,
                                             std::string_view vnum, std::size_t occurrence) {
    auto first = std::lower_bound(records.begin(), records.end(), vnum,
                                  [](const Record& r, std::string_view v) { return r.vnum < v; });
    auto index = static_cast<std::size_t>(first - records.begin()) + occurrence;
    if (index >= records.size() || records[index].vnum != vnum)
        return nullptr;
    return &records[index];
}

std::size_t SourceLines::room(std::string_view vnum, std::size_t occurrence) const {
    const Record* r = find(rooms_, vnum, occurrence);
    return r ? r->line : 0;
}

std::size_t SourceLines::roomExit(std::string_view vnum, std::size_t occurrence,
                                  int direction) const {
    const Record* r = find(rooms_, vnum, occurrence);
    if (!r)
        return 0;
    std::size_t exit = direction >= 0 && direction < 6
                           ? exitLines_[r->exitsAt][static_cast<std::size_t>(direction)]
                           : 0;
    return exit ? exit : r->line;
}

std::size_t SourceLines::mobile(std::string_view vnum, std::size_t occurrence) const {
    const Record* r = find(mobiles_, vnum, occurrence);
    return r ? r->line : 0;
}

std::size_t SourceLines::object(std::string_view vnum, std::size_t occurrence) const {
    const Record* r = find(objects_, vnum, occurrence);
    return r ? r->line : 0;
}

std::string_view SourceLines::roomText(std::string_view vnum, std::size_t occurrence) const {
    const Record* r = find(rooms_, vnum, occurrence);
    return r ? r->text : std::string_view();
}

std::string_view SourceLines::mobileText(std::string_view vnum, std::size_t occurrence) const {
    const Record* r = find(mobiles_, vnum, occurrence);
    return r ? r->text : std::string_view();
}

std::string_view SourceLines::objectText(std::string_view vnum, std::size_t occurrence) const {
    const Record* r = find(objects_, vnum, occurrence);
    return r ? r->text : std::string_view();
}

std::size_t SourceLines::mobReset(std::size_t position) const {
    return at(mobLines_, position);
}

std::size_t SourceLines::equipReset(std::size_t mobReset, std::size_t equipment) const {
    if (mobReset >= equipLines_.size())
        return 0;
    return at(equipLines_[mobReset], equipment);
}

} // namespace area
