/*
 * Counts what the reader kept unread in an area and turns the count into a sentence for the
 * builder. Kept rooms, mobiles and objects whose text opens with a "#digit" line count as records,
 * and any other kept text counts by its non-blank lines. Unread line groups on rooms, mobiles,
 * objects, mob resets and the area-level lists are added to the same line total.
 * vnumShiftLeftAloneText lists only the non-zero counts.
 */
#include "core/powertoys/VnumShift.h"

#include <string_view>
#include <vector>

namespace area {

namespace {

// Counts lines holding anything besides blanks, tabs and CR: "a\n\n \nb" gives 2. A final LF
// starts no extra line, since the loop stops at the text's end.
std::size_t nonBlankLines(std::string_view text) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (text.substr(start, end - start).find_first_not_of(" \t\r") != std::string_view::npos)
            ++count;
        start = end + 1;
    }
    return count;
}

// Adds to `count` rather than resetting it, so callers can total many groups into one field.
void countLines(const std::vector<UnreadLines>& lines, std::size_t& count) {
    for (const UnreadLines& kept : lines)
        count += nonBlankLines(kept.text);
}

// A kept record starts with its "#vnum" line; other kept text stands between records.
bool isRecord(std::string_view text) {
    // Leading blanks and line ends are skipped, so " \n#3001" is a record; "#A" is not, and
    // neither is a lone "#", because `first + 1 < size` fails.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && first + 1 < text.size() && text[first] == '#' &&
           text[first + 1] >= '0' && text[first + 1] <= '9';
}

// A record counts once however long its text is; only kept text that is not a record adds lines.
void countKept(const std::vector<KeptRecord>& kept, std::size_t& records, std::size_t& lines) {
    for (const KeptRecord& record : kept) {
        if (isRecord(record.text))
            ++records;
        else
            lines += nonBlankLines(record.text);
    }
}

std::string counted(std::size_t count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

} // namespace

VnumShiftLeftAlone vnumShiftLeftAlone(const AreaModel& model) {
    VnumShiftLeftAlone left;
    countKept(model.keptRooms, left.rooms, left.lines);
    countKept(model.keptMobiles, left.mobiles, left.lines);
    countKept(model.keptObjects, left.objects, left.lines);
    for (const KeptSection& section : model.keptSections)
        left.lines += nonBlankLines(section.text);
    for (const Room& room : model.rooms)
        countLines(room.unread, left.lines);
    for (const Mobile& mobile : model.mobiles)
        countLines(mobile.unread, left.lines);
    for (const Object& object : model.objects)
        countLines(object.unread, left.lines);
    for (const MobReset& reset : model.mobResets)
        countLines(reset.unread, left.lines);
    // The area-level unread lines belong to no record, so they only add to the line total.
    for (const auto* lines : {&model.unreadAreaDataLines, &model.unreadResetLines,
                              &model.unreadShopLines, &model.unreadSpecialLines})
        countLines(*lines, left.lines);
    return left;
}

std::string vnumShiftLeftAloneText(const VnumShiftLeftAlone& left) {
    std::vector<std::string> parts;
    if (left.rooms > 0)
        parts.push_back(counted(left.rooms, "room", "rooms"));
    if (left.mobiles > 0)
        parts.push_back(counted(left.mobiles, "mobile", "mobiles"));
    if (left.objects > 0)
        parts.push_back(counted(left.objects, "object", "objects"));
    if (left.lines > 0)
        parts.push_back(counted(left.lines, "line", "lines"));
    if (parts.empty())
        return {};
    std::string list;
    // Parts a, b and c join as "a, b and c"; a single part stands alone.
    for (std::size_t i = 0; i < parts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    // Singular wording needs one part with a count of 1: "1 room" gives "stays where it is", but
    // "1 room and 1 line" gives "stay where they are".
    const bool one = parts.size() == 1 && list.starts_with("1 ");
    return list + " the reader kept unread " + (one ? "stays" : "stay") + " where " +
           (one ? "it is" : "they are") + ": the shift does not move the vnums in " +
           (one ? "it" : "them");
}

} // namespace area
