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

// One record's text, walked by byte offsets: a line is counted only for what is reported.
struct RecordText {
    Context& context;
    Place place;
    std::string_view text;
    bool kept = false; // the reader kept the record's text: a fix can read it again

    std::size_t lineEnd(std::size_t pos) const {
        return std::min(text.find('\n', pos), text.size());
    }
    // The line starting at `pos`, without its line end.
    std::string_view lineAt(std::size_t pos) const {
        std::string_view line = text.substr(pos, lineEnd(pos) - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }
    std::size_t nextLine(std::size_t pos) const { return std::min(lineEnd(pos) + 1, text.size()); }
    // The number of the record's line holding `pos`, 0 for the first.
    std::size_t indexOf(std::size_t pos) const {
        return static_cast<std::size_t>(std::count(text.begin(), text.begin() + pos, '\n'));
    }

    Finding& add(const CheckRule& rule, std::size_t pos, std::string message) const {
        Place at = place;
        at.line = place.line ? place.line + indexOf(pos) : 0;
        return at.add(context, rule, std::move(message));
    }

    // Every line where a '~' is followed by more text on the line.
    void checkTildes() const {
        for (std::size_t tilde = text.find('~'); tilde != std::string_view::npos;) {
            const std::size_t start = text.rfind('\n', tilde) + 1; // npos + 1 is 0
            const std::string_view line = lineAt(start);
            const std::string_view after = line.substr(tilde - start + 1);
            const std::size_t next = nextLine(tilde);
            // Only the first '~' of a line counts: the game's string ends there.
            tilde = next < text.size() ? text.find('~', next) : std::string_view::npos;
            if (isBlankText(after))
                continue;
            add(rules::kTextAfterTilde, start,
                "text after '~' in \"" + excerpt(line) + "\": the game reads \"" +
                    excerpt(after.substr(after.find_first_not_of(' '))) +
                    "\" as the start of the next text")
                .fix = kept ? FixKind::SplitAtTilde : FixKind::None;
        }
    }

    // Past a string from the line at `pos`: the line after the one holding its '~'.
    std::size_t skipString(std::size_t pos) const {
        std::size_t tilde = pos < text.size() ? text.find('~', pos) : std::string_view::npos;
        return tilde == std::string_view::npos ? text.size() : nextLine(tilde);
    }

    void checkRoomLayout() const {
        std::size_t pos = skipString(skipString(nextLine(0))); // name, description
        if (pos < text.size()) {
            const std::string_view flags = lineAt(pos);
            if (!flags.empty() && flags != "S" && flags[0] != 'D') {
                checkFlagsLine(flags, pos);
                pos = nextLine(pos);
            }
        }
        bool seen[kDirectionCount] = {};
        std::size_t last = 0; // the start of the last line walked
        while (pos < text.size()) {
            last = pos;
            const std::string_view line = lineAt(pos);
            if (line == "S")
                return;
            if (line.size() >= 2 && line[0] == 'D' &&
                line.find_first_not_of("0123456789", 1) == std::string_view::npos) {
                auto direction = vnumNumber(line.substr(1));
                if (!direction || *direction >= kDirectionCount) {
                    // Other games know more directions (SMAUG's north-east is D6).
                    if (context.ownFormat)
                        add(rules::kExitBadDirection, pos,
                            "exit line " + std::string(line) + " names no direction (0 to 5)");
                } else if (seen[*direction])
                    add(rules::kExitDuplicate, pos,
                        std::string("exit ") + kDirectionWords[*direction] +
                            " stands twice: the game keeps only the last");
                else
                    seen[*direction] = true;
                // Description, keywords, numbers.
                pos = skipString(skipString(nextLine(pos)));
                if (pos < text.size())
                    pos = nextLine(pos);
                continue;
            }
            pos = line == "E" ? skipString(skipString(nextLine(pos))) : nextLine(pos);
        }
        add(rules::kRoomNoEnd, lastLineStart(last),
            "room " + std::string(place.vnum) +
                " has no closing S line: the game reads what follows into it");
    }

    void checkFlagsLine(std::string_view flags, std::size_t pos) const {
        std::size_t fields = 0;
        bool numbers = true;
        for (std::size_t start = 0; start < flags.size();) {
            std::size_t end = std::min(flags.find(' ', start), flags.size());
            std::string_view field = flags.substr(start, end - start);
            if (!field.empty()) {
                ++fields;
                numbers =
                    numbers && field.find_first_not_of("0123456789|-") == std::string_view::npos;
            }
            start = end + 1;
        }
        if (context.ownFormat && (fields != 3 || !numbers))
            add(rules::kValueNotNumber, pos,
                "room flags line \"" + excerpt(flags) +
                    "\" is not the three numbers the game reads (0, flags, sector)");
    }

    // The start of the text's last line (a line end at the very end starts none).
    std::size_t lastLineStart(std::size_t from) const {
        for (std::size_t pos = from; pos < text.size();) {
            std::size_t next = nextLine(pos);
            if (next >= text.size())
                return pos;
            pos = next;
        }
        return from;
    }
};

template <class Record>
void checkAll(Context& context, const std::vector<Record>& records, RecordKind kind,
              const std::vector<const SourceLines::Record*>& places, bool rooms) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        const SourceLines::Record* place = places.empty() ? nullptr : places[i];
        std::string_view text = place ? place->text : std::string_view();
        if (text.empty())
            text = record.source;
        if (text.empty())
            continue; // written by this program: nothing to read differently
        RecordText scope{
            context, {kind, record.vnum, i, place ? place->line : 0}, text, !record.source.empty()};
        scope.checkTildes();
        if (rooms)
            scope.checkRoomLayout();
    }
}

} // namespace

void checkRecordText(Context& context) {
    const AreaModel& model = context.model;
    checkAll(context, model.rooms, RecordKind::Room, context.roomPlaces, true);
    checkAll(context, model.mobiles, RecordKind::Mobile, context.mobilePlaces, false);
    checkAll(context, model.objects, RecordKind::Object, context.objectPlaces, false);
}

} // namespace area::check
