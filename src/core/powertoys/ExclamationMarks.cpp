/*
 * Gives mobiles' long descriptions a closing exclamation mark. planExclamationMarks walks the
 * mobiles, optionally keeping only those with the aggressive act bit. It asks withExclamationMark
 * for each new text and records a change only where the text differs. withExclamationMark works
 * from the visible end found by visibleEnd, so the mark lands before trailing blanks, line ends
 * and colour codes.
 */
#include "core/powertoys/ExclamationMarks.h"

#include "core/model/ColourCodes.h"
#include "core/model/FlagCodec.h"

#include <cctype>

namespace area {

namespace {

constexpr int kAggressiveBit = 5; // ACT_AGGRESSIVE

// Where the visible text ends: before trailing blanks, line ends and colour codes ("|N|").
std::size_t visibleEnd(const std::string& text) {
    std::size_t end = text.size();
    for (;;) {
        while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n'))
            --end;
        // A colour code needs at least three characters ("|N|"). Traced on "A dragon|N|\r\n": the
        // CR LF goes, the word "N" between the last two bars is a code, end moves to the first bar
        // and the loop runs again, ending after "n".
        if (end < 3 || text[end - 1] != '|')
            return end;
        const std::size_t open = text.rfind('|', end - 2);
        if (open == std::string::npos ||
            !isColourCodeWord(std::string_view(text).substr(open + 1, end - open - 2)))
            return end;
        end = open;
    }
}

bool isLetterOrDigit(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0xC0 up count as letters along with isalnum.
    return std::isalnum(byte) || byte >= 0xC0; // the accented letters of Windows-1252
}

} // namespace

std::string withExclamationMark(const std::string& text, bool replaceFullStop) {
    const std::size_t end = visibleEnd(text);
    // An empty text, or one holding only blanks, line ends and colour codes, comes back unchanged.
    if (end == 0)
        return text;
    std::string out = text;
    const char last = text[end - 1];
    if (isLetterOrDigit(last))
        out.insert(end, 1, '!');
    else if (replaceFullStop && last == '.' && (end < 2 || text[end - 2] != '.'))
        out[end - 1] = '!';
    return out;
}

TextPlan planExclamationMarks(const AreaModel& model, const ExclamationMarkOptions& options) {
    TextPlan plan;
    for (std::size_t m = 0; m < model.mobiles.size(); ++m) {
        const Mobile& mobile = model.mobiles[m];
        if (options.aggressiveOnly && !hasBit(mobile.actBits, kAggressiveBit))
            continue;
        std::string after = withExclamationMark(mobile.longDescription, options.replaceFullStop);
        if (after != mobile.longDescription)
            plan.changes.push_back({TextSlot::MobileLongDescription, static_cast<int>(m), -1,
                                    mobile.longDescription, std::move(after)});
    }
    return plan;
}

} // namespace area
