#pragma once

// Shared pieces of the area text format: finding a section, walking its lines and
// cutting fields out of a line. Every reader works on text whose lines end in CR LF.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace area::detail {

inline constexpr std::string_view kCrLf = "\r\n";

// The lines of a stretch of text. A final line without a line end counts as a line.
// Lone LF line ends are accepted as well; a CR before the LF is not part of the line.
std::vector<std::string_view> splitLines(std::string_view text);

// Reads the line starting at offset `pos` into `line` (without its line end) and returns
// the offset just past its line end.
std::size_t nextLine(std::string_view text, std::size_t pos, std::string_view& line);

// True for a line that opens any section (or ends the file): a section never runs past one.
bool isSectionHeaderLine(std::string_view line);
bool isAreaHeaderLine(std::string_view line);

// The first "#AREA ..." line of the text, empty when there is none.
std::string_view findAreaHeaderLine(std::string_view text);

// Text with every line end made CR LF, also after the last line; nothing else changes.
std::string withCrLfLineEnds(std::string_view text);

enum class Terminator {
    HashZero, // "#0": mobiles, objects, rooms
    LetterS,  // "S": resets, area data, specials
    HelpEnd,  // "0$~": helps
    Zero,     // "0": shops
};

// The body of the first section whose header line equals `header`: the lines after the
// header up to its terminator line, the next section header or the end of the text,
// whichever comes first. `found` is false when the header is absent.
struct Section {
    bool found = false;
    std::string_view body;
};
Section findSection(std::string_view text, std::string_view header, Terminator terminator);

// Splits at single blanks into `count` fields; the last one takes the rest of the line.
// Missing fields are empty.
template <std::size_t N> std::array<std::string_view, N> splitFields(std::string_view line) {
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i + 1 < N; ++i) {
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            out[i] = line;
            return out;
        }
        out[i] = line.substr(0, blank);
        line.remove_prefix(blank + 1);
    }
    out[N - 1] = line;
    return out;
}

// A one-line string: the line up to its first '~', or the whole line without one.
std::string_view untilTilde(std::string_view line);

bool startsWith(std::string_view text, std::string_view prefix);
std::string_view trimRightBlanks(std::string_view text);

// Reads a multi-line string that starts at line `index`. The value runs to the first '~'
// and loses its final line ends (empty last lines); its lines are joined with CR LF. Without a '~'
// before line `limit` the value takes every line up to there. `index` moves past the line of the
// '~'.
std::string readMultiLine(const std::vector<std::string_view>& lines, std::size_t& index,
                          std::size_t limit);

} // namespace area::detail
