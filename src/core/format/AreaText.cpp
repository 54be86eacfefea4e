/*
 * Helpers for the area text format: walking lines that end in LF or CR LF, making every line end
 * CR LF, and telling numbers, flag sets and "#AREA" headers apart. Results are string_view slices
 * of the caller's text, valid only while that text lives.
 */
#include "core/format/AreaText.h"

#include <algorithm>
#include <cstring>

namespace area::detail {

std::size_t nextLine(std::string_view text, std::size_t pos, std::string_view& line) {
    // A CR is dropped only when an LF follows it; the last line, with no LF, returns text.size()
    // so callers' loops end. Example: "ab\r\ncd" from 0 gives "ab" and returns 4.
    const void* hit = std::memchr(text.data() + pos, '\n', text.size() - pos);
    std::size_t end = hit ? static_cast<const char*>(hit) - text.data() : text.size();
    std::size_t lineEnd = end;
    if (hit && lineEnd > pos && text[lineEnd - 1] == '\r')
        --lineEnd;
    line = text.substr(pos, lineEnd - pos);
    return hit ? end + 1 : text.size();
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isNumberWord(std::string_view word) {
    // A lone sign becomes empty and so is no number.
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
        word.remove_prefix(1);
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isFlagWord(std::string_view word) {
    auto isLetterFlag = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'e'); };
    for (;;) {
        const std::size_t bar = word.find('|');
        const std::string_view piece = word.substr(0, bar);
        // Each piece between bars must be a number or a non-empty run of letter flags: "A|3"
        // passes, while "A||B" fails on its empty piece.
        if (!isNumberWord(piece) &&
            (piece.empty() || !std::all_of(piece.begin(), piece.end(), isLetterFlag)))
            return false;
        if (bar == std::string_view::npos)
            return true;
        word.remove_prefix(bar + 1);
    }
}

bool isAreaHeaderLine(std::string_view line) {
    // "#AREA" followed by anything but a letter or digit ("#AREADATA" is another section).
    // Taken this wide, no value the reader finds inside a section can start a line that
    // looks like one once it is written back with a blank after it.
    if (!startsWith(line, "#AREA"))
        return false;
    if (line.size() == 5)
        return true;
    // '_' counts as a word character, so "#AREA_X" is no header, while "#AREA~" is.
    char next = line[5];
    bool wordChar = (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') ||
                    (next >= '0' && next <= '9') || next == '_';
    return !wordChar;
}

std::string withCrLfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    std::size_t pos = 0;
    std::string_view line;
    // Empty text gives empty output, and a text ending in LF gets no extra blank line, because the
    // loop stops at its size.
    while (pos < text.size()) {
        pos = nextLine(text, pos, line);
        out += line;
        out += kCrLf;
    }
    return out;
}

std::string_view untilTilde(std::string_view line) {
    std::size_t tilde = line.find('~');
    return tilde == std::string_view::npos ? line : line.substr(0, tilde);
}

std::string_view trimRightBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace area::detail
