/*
 * Replaces one text with another inside room texts and turns the result into a TextPlan, without
 * touching the model. replacedText scans left to right with matchesAt, which compares bytes with
 * ASCII-only case folding and, for whole words, checks the bytes on either side of a match.
 * planRoomTextReplace runs it over each chosen kind of room text and keeps only the texts that
 * come out different.
 */
#include "core/powertoys/RoomTextReplace.h"

#include <cctype>

namespace area {

namespace {

char folded(char c, bool matchCase) {
    // Only A-Z are lowered, so accented Windows-1252 letters compare by exact byte even when
    // matchCase is off.
    return matchCase || c < 'A' || c > 'Z' ? c : static_cast<char>(c - 'A' + 'a');
}

// Letters of Windows-1252 beyond ASCII (bytes from 0xC0 on) count as word characters too.
bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The underscore also counts, so with wholeWords "cat" does not match inside "my_cat".
    return std::isalnum(byte) || byte >= 0xC0 || c == '_';
}

bool matchesAt(const std::string& text, std::size_t at, const RoomTextReplaceOptions& options) {
    const std::string& find = options.find;
    // Keeps the comparison loop from reading past the end; replacedText only calls with at below
    // text.size(), so the subtraction cannot wrap.
    if (text.size() - at < find.size())
        return false;
    for (std::size_t i = 0; i < find.size(); ++i)
        if (folded(text[at + i], options.matchCase) != folded(find[i], options.matchCase))
            return false;
    if (!options.wholeWords)
        return true;
    const std::size_t end = at + find.size();
    // In "the cat's", "cat" still matches as a whole word, because neither the space nor the
    // apostrophe is a word byte.
    return (at == 0 || !isWordByte(text[at - 1])) && (end == text.size() || !isWordByte(text[end]));
}

std::string cleanReplacement(const std::string& typed) {
    std::string out;
    for (char c : typed) {
        if (c == '~')
            continue;
        // Each byte is replaced on its own, so a CRLF becomes two spaces.
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

} // namespace

std::string replacedText(const std::string& text, const RoomTextReplaceOptions& options) {
    if (options.find.empty())
        return text;
    const std::string replacement = cleanReplacement(options.replaceWith);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (matchesAt(text, i, options)) {
            out += replacement;
            // Skips the whole match, so matches never overlap and the inserted replacement is not
            // searched again: with find "aa", "aaa" gives the replacement followed by "a".
            i += options.find.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

TextPlan planRoomTextReplace(const AreaModel& model, const RoomTextReplaceOptions& options) {
    TextPlan plan;
    if (options.find.empty())
        return plan;
    // Each kept change stores the room index as record and the untouched text as before, which
    // applyTextChanges compares against later.
    auto consider = [&](TextSlot slot, int record, int item, const std::string& text) {
        std::string after = replacedText(text, options);
        if (after != text)
            plan.changes.push_back({slot, record, item, text, std::move(after)});
    };
    for (std::size_t r = 0; r < model.rooms.size(); ++r) {
        const Room& room = model.rooms[r];
        const int record = static_cast<int>(r);
        if (options.names)
            consider(TextSlot::RoomName, record, -1, room.name);
        if (options.descriptions)
            consider(TextSlot::RoomDescription, record, -1, room.description);
        if (options.extraDescriptions)
            for (std::size_t e = 0; e < room.extraDescriptions.size(); ++e)
                consider(TextSlot::RoomExtraDescription, record, static_cast<int>(e),
                         room.extraDescriptions[e].description);
        if (options.exitDescriptions)
            for (int d = 0; d < kDirectionCount; ++d) {
                const Exit& exit = room.exits[static_cast<std::size_t>(d)];
                // Only used exits are offered, with the direction as item, the same slots textAt
                // resolves.
                if (exit.inUse())
                    consider(TextSlot::ExitDescription, record, d, exit.description);
            }
    }
    return plan;
}

} // namespace area
