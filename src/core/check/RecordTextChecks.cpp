// The records' own text, as the game's loader reads it: what follows a '~' on its line, the
// exit lines and the closing S of a room. The model holds only what the reader made of it,
// so this pass reads the file's text of each record, or, without the file, the text the
// reader kept of a record it would not write back the same way.

#include "core/check/CheckContext.h"

#include <algorithm>

namespace area::check {

void splitInto(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
}

namespace {

constexpr std::size_t kExcerptWidth = 40;

std::string excerpt(std::string_view text) {
    text = text.substr(0, std::min(text.size(), kExcerptWidth));
    return std::string(text);
}

bool isBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

struct RecordText {
    Context& context;
    Place place;
    const std::vector<std::string_view>& lines;
    bool kept = false; // the reader kept the record's text: a fix can read it again

    std::size_t lineAt(std::size_t index) const { return place.line ? place.line + index : 0; }

    void add(const CheckRule& rule, std::size_t index, std::string message) const {
        Place at = place;
        at.line = lineAt(index);
        at.add(context, rule, std::move(message));
    }

    // Every line where a '~' is followed by more text on the line.
    void checkTildes() const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string_view line = lines[i];
            std::size_t tilde = line.find('~');
            if (tilde == std::string_view::npos || isBlankText(line.substr(tilde + 1)))
                continue;
            std::string_view after = line.substr(tilde + 1);
            after.remove_prefix(after.find_first_not_of(' '));
            Place at = place;
            at.line = lineAt(i);
            at.add(context, rules::kTextAfterTilde,
                   "text after '~' in \"" + excerpt(line) + "\": the game reads \"" +
                       excerpt(after) + "\" as the start of the next text")
                .fix = kept ? FixKind::SplitAtTilde : FixKind::None;
        }
    }

    // Past a string from line `i`: the line after the one holding its '~'.
    std::size_t skipString(std::size_t i) const {
        while (i < lines.size() && lines[i].find('~') == std::string_view::npos)
            ++i;
        return std::min(i + 1, lines.size());
    }

    void checkRoomLayout() const {
        std::size_t i = skipString(skipString(1)); // name, description
        if (i < lines.size() && !lines[i].empty() && lines[i] != "S" && lines[i][0] != 'D') {
            std::string_view flags = lines[i];
            std::size_t fields = 0;
            bool numbers = true;
            for (std::size_t start = 0; start < flags.size();) {
                std::size_t end = std::min(flags.find(' ', start), flags.size());
                std::string_view field = flags.substr(start, end - start);
                if (!field.empty()) {
                    ++fields;
                    numbers = numbers &&
                              field.find_first_not_of("0123456789|-") == std::string_view::npos;
                }
                start = end + 1;
            }
            if (context.ownFormat && (fields != 3 || !numbers))
                add(rules::kValueNotNumber, i,
                    "room flags line \"" + excerpt(flags) +
                        "\" is not the three numbers the game reads (0, flags, sector)");
            ++i;
        }
        bool seen[kDirectionCount] = {};
        while (i < lines.size()) {
            std::string_view line = lines[i];
            if (line == "S")
                return;
            if (line.size() >= 2 && line[0] == 'D' &&
                line.find_first_not_of("0123456789", 1) == std::string_view::npos) {
                auto direction = vnumNumber(line.substr(1));
                if (!direction || *direction >= kDirectionCount) {
                    // Other games know more directions (SMAUG's north-east is D6).
                    if (context.ownFormat)
                        add(rules::kExitBadDirection, i,
                            "exit line " + std::string(line) + " names no direction (0 to 5)");
                } else if (seen[*direction])
                    add(rules::kExitDuplicate, i,
                        std::string("exit ") + kDirectionWords[*direction] +
                            " stands twice: the game keeps only the last");
                else
                    seen[*direction] = true;
                i = skipString(skipString(i + 1)) + 1; // description, keywords, numbers
                continue;
            }
            if (line == "E") {
                i = skipString(skipString(i + 1));
                continue;
            }
            ++i;
        }
        add(rules::kRoomNoEnd, lines.empty() ? 0 : lines.size() - 1,
            "room " + std::string(place.vnum) +
                " has no closing S line: the game reads what follows into it");
    }
};

template <class Record, class TextOf>
void checkAll(Context& context, const std::vector<Record>& records, RecordKind kind, TextOf textOf,
              bool rooms) {
    std::vector<std::string_view> lines;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        std::size_t line = 0;
        std::string_view text = textOf(i, line);
        if (text.empty())
            text = record.source;
        if (text.empty())
            continue; // written by this program: nothing to read differently
        splitInto(text, lines);
        RecordText scope{context, {kind, record.vnum, i, line}, lines, !record.source.empty()};
        scope.checkTildes();
        if (rooms)
            scope.checkRoomLayout();
    }
}

} // namespace

void checkRecordText(Context& context) {
    const AreaModel& model = context.model;
    const SourceLines& lines = context.lines;
    checkAll(
        context, model.rooms, RecordKind::Room,
        [&](std::size_t i, std::size_t& line) {
            line = context.roomLine(i);
            return lines.roomText(model.rooms[i].vnum, context.rooms.occurrence[i]);
        },
        true);
    checkAll(
        context, model.mobiles, RecordKind::Mobile,
        [&](std::size_t i, std::size_t& line) {
            line = context.mobileLine(i);
            return lines.mobileText(model.mobiles[i].vnum, context.mobiles.occurrence[i]);
        },
        false);
    checkAll(
        context, model.objects, RecordKind::Object,
        [&](std::size_t i, std::size_t& line) {
            line = context.objectLine(i);
            return lines.objectText(model.objects[i].vnum, context.objects.occurrence[i]);
        },
        false);
}

} // namespace area::check
