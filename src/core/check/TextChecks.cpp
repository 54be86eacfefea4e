// Texts: empty names, colour codes that pair up wrongly, lines wider than the game shows.

#include "core/check/CheckContext.h"
#include "core/model/ColourCodes.h"

#include <algorithm>

namespace area::check {

namespace {

// The visible width the game shows per line. checkText reports at most one line per field that
// goes past it.
constexpr std::size_t kGameColumns = 80;
// The most characters of an unread entry's excerpt that go into its message.
constexpr std::size_t kExcerptWidth = 60;

// Needs at least one character and only ASCII letters, so "||" or "|12|" is never taken for a
// misspelt colour code.
bool isLetters(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Columns a line takes in the game: colour codes take none. Bars pair up from the left.
std::size_t visibleWidth(std::string_view line) {
    // Starts from the byte count and subtracts each bar pair whose inner word is a colour code,
    // both bars included: if "xy" is a code word, "|xy|ab" is 6 bytes minus 4, giving 2 columns.
    std::size_t width = line.size();
    for (std::size_t open = line.find('|'); open != std::string_view::npos;) {
        std::size_t close = line.find('|', open + 1);
        // A last bar with no partner stays counted as a visible column.
        if (close == std::string_view::npos)
            break;
        if (isColourCodeWord(line.substr(open + 1, close - open - 1)))
            width -= close - open + 1;
        // A pair whose word is not a colour code is still consumed whole, so its closing bar never
        // opens the next pair.
        open = line.find('|', close + 1);
    }
    return width;
}

// Everything a finding about one record, or one of a room's exits, needs. Every add carries the
// same kind, vnum, position, line and exit index, which is -1 for the record itself.
struct TextScope {
    Context& context;
    RecordKind kind;
    std::string_view vnum;
    std::size_t position;
    std::size_t line;
    int exit = -1;

    void add(const CheckRule& rule, std::string message) const {
        Finding& f = context.add(rule, kind, vnum, position, line, std::move(message));
        // The exit index is set on the finding after it is added, so exit findings can be told
        // apart from findings about the room.
        f.exit = exit;
    }

    void needText(std::string_view text, const CheckRule& rule, std::string_view what) const {
        // Blank means empty or only spaces. Tabs or newlines alone count as text here.
        if (text.find_first_not_of(' ') == std::string_view::npos)
            add(rule, std::string(vnumNoun()) + " has no " + std::string(what));
    }

    std::string vnumNoun() const {
        return std::string(recordKindName(kind)) + " " + std::string(vnum);
    }

    // Colour codes and line widths of one text field.
    void checkText(std::string_view text, std::string_view field) const {
        if (text.empty())
            return;
        std::size_t bars = static_cast<std::size_t>(std::count(text.begin(), text.end(), '|'));
        // An odd count means some code lacks its closing bar, and the pairwise scan is skipped.
        // With an even count, pairing from the left always finds a closing bar.
        if (bars % 2 != 0) {
            add(rules::kColourUnbalanced, std::string(field) + " has an odd number of '|' (" +
                                              std::to_string(bars) +
                                              "): its colour codes pair up wrongly");
        } else if (bars > 0) {
            for (std::size_t open = text.find('|'); open != std::string_view::npos;) {
                std::size_t close = text.find('|', open + 1);
                std::string_view word = text.substr(open + 1, close - open - 1);
                // Only short all-letter words are suspected of being colour codes. Longer or
                // non-letter text between bars counts as plain text. The first suspect is reported
                // and the scan stops.
                if (word.size() <= 4 && isLetters(word) && !isColourCodeWord(word)) {
                    add(rules::kColourUnknown, std::string(field) + " holds |" + std::string(word) +
                                                   "|, which is no colour code");
                    break;
                }
                open = text.find('|', close + 1);
            }
        }
        std::size_t number = 0;
        // The <= also visits the empty piece after a trailing newline. After the last piece, start
        // becomes size + 1 and the loop ends.
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            // A CR before the LF is dropped, so CRLF text measures the same as LF text.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            ++number;
            // The byte length is never less than the visible width, so lines that are short in
            // bytes skip the colour scan.
            if (line.size() > kGameColumns) {
                std::size_t width = visibleWidth(line);
                if (width > kGameColumns) {
                    add(rules::kLineTooLong,
                        std::string(field) + " line " + std::to_string(number) + " is " +
                            std::to_string(width) + " columns wide, more than the game's 80");
                    // One over-wide line per field is enough; the lines after it are not measured.
                    return;
                }
            }
            start = end + 1;
        }
    }

    void checkExtras(const std::vector<ExtraDescription>& extras) const {
        for (const ExtraDescription& extra : extras)
            checkText(extra.description, "extra description \"" + extra.keywords + "\"");
    }
};

// Room text findings point at the room's line. Each exit with a description gets its own scope
// carrying the direction, so its findings point at the exit line.
void checkRooms(Context& context) {
    const auto& rooms = context.model.rooms;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const Room& room = rooms[i];
        TextScope scope{context, RecordKind::Room, room.vnum, i, context.roomLine(i)};
        scope.needText(room.name, rules::kEmptyName, "name");
        scope.checkText(room.name, "name");
        scope.checkText(room.description, "description");
        scope.checkExtras(room.extraDescriptions);
        for (int d = 0; d < kDirectionCount; ++d) {
            const Exit& exit = room.exits[static_cast<std::size_t>(d)];
            // Exits that are unused or have an empty description are skipped; an empty exit
            // description is never a finding.
            if (!exit.inUse() || exit.description.empty())
                continue;
            TextScope exitScope{context, RecordKind::Room, room.vnum, i, context.roomLine(i, d), d};
            exitScope.checkText(exit.description,
                                std::string("exit ") + kDirectionWords[d] + " description");
        }
    }
}

void checkMobiles(Context& context) {
    const auto& mobiles = context.model.mobiles;
    for (std::size_t i = 0; i < mobiles.size(); ++i) {
        const Mobile& mob = mobiles[i];
        TextScope scope{context, RecordKind::Mobile, mob.vnum, i, context.mobileLine(i)};
        // Empty keywords fall under the same empty-name rule that rooms use for their names.
        scope.needText(mob.keywords, rules::kEmptyName, "keywords");
        scope.needText(mob.shortDescription, rules::kEmptyShortDescription, "short description");
        scope.checkText(mob.shortDescription, "short description");
        scope.checkText(mob.longDescription, "long description");
        scope.checkText(mob.description, "description");
    }
}

void checkObjects(Context& context) {
    const auto& objects = context.model.objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object& object = objects[i];
        TextScope scope{context, RecordKind::Object, object.vnum, i, context.objectLine(i)};
        scope.needText(object.keywords, rules::kEmptyName, "keywords");
        scope.needText(object.shortDescription, rules::kEmptyShortDescription, "short description");
        scope.checkText(object.shortDescription, "short description");
        scope.checkText(object.longDescription, "long description");
        scope.checkText(object.actionDescription, "action description");
        scope.checkExtras(object.extraDescriptions);
    }
}

void checkHelps(Context& context) {
    const auto& helps = context.model.helps;
    for (std::size_t i = 0; i < helps.size(); ++i) {
        // A help has no vnum, so its level text fills that slot, and its line comes from the index
        // by position.
        TextScope scope{context, RecordKind::Help, helps[i].level, i, context.lines.help(i)};
        scope.checkText(helps[i].text, "help text");
    }
}

} // namespace

void checkTexts(Context& context) {
    checkRooms(context);
    checkMobiles(context);
    checkObjects(context);
    checkHelps(context);
}

void checkLoadReport(Context& context, std::span<const UnreadEntry> unread) {
    // In this game's own file, what its loader cannot read is an error; in another game's
    // file it is that game's layout, kept as it stands.
    const CheckRule& rule = context.ownFormat ? rules::kUnreadLine : rules::kKeptUnread;
    for (const UnreadEntry& entry : unread) {
        std::string message =
            entry.kind + (context.ownFormat ? " the game cannot read" : " kept unread");
        if (!entry.section.empty())
            message += " in " + entry.section;
        if (entry.line)
            message += " at line " + std::to_string(entry.line);
        // One line, and short: the excerpt may run over several.
        std::string_view excerpt = entry.excerpt;
        // Cuts at the first CR or LF, then at 60 characters. On a one-line excerpt find_first_of
        // gives npos, so min leaves kExcerptWidth.
        excerpt = excerpt.substr(0, std::min(excerpt.find_first_of("\r\n"), kExcerptWidth));
        if (!excerpt.empty())
            message += ": " + std::string(excerpt);
        // The finding is area-level, with no vnum and no position. The line is 0 when the entry
        // has none.
        context.add(rule, RecordKind::Area, {}, kNoPosition, entry.line, std::move(message));
    }
}

} // namespace area::check
