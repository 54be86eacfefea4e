#pragma once

// Shared pieces of the area text format: walking lines and cutting fields out of a line. Every
// reader works on text whose lines end in CR LF.

#include <array>
#include <string>
#include <string_view>

namespace area::detail {

inline constexpr std::string_view kCrLf = "\r\n";

// Reads the line starting at offset `pos` into `line` (without its line end) and returns
// the offset just past its line end.
std::size_t nextLine(std::string_view text, std::size_t pos, std::string_view& line);

// "#AREA" and no word character after it ("#AREADATA" is another section).
bool isAreaHeaderLine(std::string_view line);

// Text with every line end made CR LF, also after the last line; nothing else changes.
std::string withCrLfLineEnds(std::string_view text);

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

// The words of a line separated by runs of blanks, as the game reads numbers, at most `N`;
// the last takes nothing more (what follows is for writtenFormKeeps to notice).
template <std::size_t N> std::array<std::string_view, N> leadingWords(std::string_view line) {
    std::array<std::string_view, N> out{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        pos = line.find_first_not_of(' ', pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = line.find(' ', pos);
        if (end == std::string_view::npos)
            end = line.size();
        out[i] = line.substr(pos, end - pos);
        pos = end;
    }
    return out;
}

// A one-line string: the line up to its first '~', or the whole line without one.
std::string_view untilTilde(std::string_view line);

bool startsWith(std::string_view text, std::string_view prefix);

// A number as the game reads one: digits after an optional sign.
bool isNumberWord(std::string_view word);
// A flag set as the game reads one: numbers or letter flags (A-Z, a-e) joined by '|'.
bool isFlagWord(std::string_view word);
// Whether the line that stands there is a line of words: of its first words, where this
// format has numbers (or, where `flags` says so, flag sets), none holds one. Such a line is
// another game's text, or a record read out of step, and is not read as numbers; a single
// word out of place is a typo the area check names.
template <std::size_t N>
bool wordsWhereNumbersAre(const std::array<std::string_view, N>& words,
                          const std::array<bool, N>& flags = {}) {
    bool any = false;
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i].empty())
            continue;
        if (flags[i] ? isFlagWord(words[i]) : isNumberWord(words[i]))
            return false;
        any = true;
    }
    return any;
}
std::string_view trimRightBlanks(std::string_view text);

} // namespace area::detail
