#include "core/check/SourceLines.h"

#include "core/check/SectionScan.h"
#include "core/format/AreaText.h"
#include "core/format/ResetLines.h"

#include <algorithm>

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

void sortByVnum(auto& records) {
    auto byVnum = [](const auto& a, const auto& b) { return a.vnum < b.vnum; };
    // Files usually list their records in order already.
    if (!std::is_sorted(records.begin(), records.end(), byVnum))
        std::stable_sort(records.begin(), records.end(), byVnum);
}

} // namespace

SourceLines::SourceLines(std::string_view text) : text_(text) {
    if (text.empty())
        return;
    // One walk over the lines, counting them. A section is the first one of its name: it runs
    // from its header line to its terminator or the next header line, whatever the lines
    // between hold, as the reader's own scan takes it.
    bool opened[static_cast<std::size_t>(SectionKind::Other) + 1] = {};
    SectionKind current = SectionKind::None;
    std::vector<std::string_view> record; // the lines of the record being walked
    std::size_t recordLine = 0;
    std::size_t shopLines = 0;
    bool inHelpText = false;

    auto endRecord = [&] {
        if (record.empty())
            return;
        if (current == SectionKind::Rooms)
            addRoom(record, recordLine);
        else
            (current == SectionKind::Mobiles ? mobiles_ : objects_)
                .push_back({record[0].substr(1), recordLine, 0, spanOf(record)});
        record.clear();
    };
    auto endSection = [&] {
        endRecord();
        if (current == SectionKind::Shops && shopLines % 4 != 0)
            shopLines_.pop_back(); // an incomplete shop is not read
        current = SectionKind::None;
    };

    std::string_view line;
    std::size_t number = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = nextLine(text, pos, line);
        ++number;
        if (const SectionKind header = headerKind(line); header != SectionKind::None) {
            endSection();
            bool& seen = opened[static_cast<std::size_t>(header)];
            if (header != SectionKind::Other && !seen) {
                seen = true;
                current = header;
            }
            continue;
        }
        if (current == SectionKind::None)
            continue;
        if (isTerminator(current, line)) {
            endSection();
            continue;
        }
        switch (current) {
        case SectionKind::Rooms:
        case SectionKind::Mobiles:
        case SectionKind::Objects:
            if (!line.empty() && line[0] == '#') {
                endRecord();
                recordLine = number;
                record.push_back(line);
            } else if (!record.empty()) {
                record.push_back(line);
            }
            break;
        case SectionKind::Resets:
            addResetLine(line, number);
            break;
        case SectionKind::Shops:
            // The reader drops blank lines and takes four lines a shop.
            if (!line.empty() && shopLines++ % 4 == 0)
                shopLines_.push_back(number);
            break;
        case SectionKind::Specials:
            if (startsWith(line, "M "))
                specialLines_.push_back(number);
            break;
        case SectionKind::Helps:
            // A help is its level and keywords line, then its text up to a line with a '~'.
            if (inHelpText)
                inHelpText = line.find('~') == std::string_view::npos;
            else if (!line.empty()) {
                helpLines_.push_back(number);
                inHelpText = true;
            }
            break;
        case SectionKind::None:
        case SectionKind::Other:
            break;
        }
    }
    endSection();
    sortByVnum(rooms_);
    sortByVnum(mobiles_);
    sortByVnum(objects_);
}

void SourceLines::addRoom(const std::vector<std::string_view>& lines, std::size_t line) {
    std::array<std::size_t, 6> exits{};
    std::size_t i = 2; // past the vnum and the name
    i = skipMultiLine(lines, i);
    ++i; // flags and sector
    while (i < lines.size()) {
        std::string_view text = lines[i++];
        if (text == "S")
            break;
        if (isExitHeader(text)) {
            if (text.size() == 2 && text[1] <= '5')
                exits[static_cast<std::size_t>(text[1] - '0')] = line + i - 1;
            i = skipMultiLine(lines, i) + 2; // description, keywords, values
        } else if (text == "E") {
            i = skipMultiLine(lines, i + 1);
        }
    }
    rooms_.push_back({lines[0].substr(1), line, exitLines_.size(), spanOf(lines)});
    exitLines_.push_back(exits);
}

void SourceLines::addResetLine(std::string_view line, std::size_t number) {
    // The reader's own reading of a line's letter, so aligned and TAB-separated lines count.
    switch (resetLineStart(line).letter) {
    case 'M':
        mobLines_.push_back(number);
        equipLines_.emplace_back();
        break;
    case 'E':
    case 'G':
        if (!mobLines_.empty())
            equipLines_.back().push_back(number);
        break;
    case 'O':
        groundLines_.push_back(number);
        break;
    case 'P':
        containerLines_.push_back(number);
        break;
    case 'D':
        doorLines_.push_back(number);
        break;
    case 'R':
        randomLines_.push_back(number);
        break;
    default:
        break;
    }
}

const std::vector<SourceLines::Record>& SourceLines::records(Kind kind) const {
    switch (kind) {
    case Kind::Room:
        return rooms_;
    case Kind::Mobile:
        return mobiles_;
    case Kind::Object:
        break;
    }
    return objects_;
}

const SourceLines::Record* SourceLines::record(Kind kind, std::string_view vnum,
                                               std::size_t occurrence,
                                               const Record* previous) const {
    const std::vector<Record>& list = records(kind);
    if (previous && previous >= list.data() && previous < list.data() + list.size()) {
        // The one after the previous one, when it is the `occurrence`-th of its vnum.
        const auto at = static_cast<std::size_t>(previous - list.data()) + 1;
        if (at < list.size() && at >= occurrence && list[at].vnum == vnum &&
            list[at - occurrence].vnum == vnum &&
            (at == occurrence || list[at - occurrence - 1].vnum != vnum))
            return &list[at];
    }
    return find(list, vnum, occurrence);
}

std::size_t SourceLines::exitLine(const Record& room, int direction) const {
    std::size_t exit = direction >= 0 && direction < 6
                           ? exitLines_[room.exitsAt][static_cast<std::size_t>(direction)]
                           : 0;
    return exit ? exit : room.line;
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

std::size_t SourceLines::mobReset(std::size_t position) const {
    return at(mobLines_, position);
}

std::size_t SourceLines::equipReset(std::size_t mobReset, std::size_t equipment) const {
    if (mobReset >= equipLines_.size())
        return 0;
    return at(equipLines_[mobReset], equipment);
}

} // namespace area
