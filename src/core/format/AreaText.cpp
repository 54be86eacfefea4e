#include "core/format/AreaText.h"

#include <algorithm>
#include <cstring>

namespace area::detail {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Counting first is cheap and spares the copies and the slack of a growing vector.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const void* hit = std::memchr(text.data() + pos, '\n', text.size() - pos);
        std::size_t end = hit ? static_cast<const char*>(hit) - text.data() : text.size();
        std::size_t lineEnd = end;
        if (hit && lineEnd > pos && text[lineEnd - 1] == '\r')
            --lineEnd;
        lines.push_back(text.substr(pos, lineEnd - pos));
        pos = hit ? end + 1 : text.size();
    }
    return lines;
}

std::size_t nextLine(std::string_view text, std::size_t pos, std::string_view& line) {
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

bool isAreaHeaderLine(std::string_view line) {
    // "#AREA" followed by anything but a letter or digit ("#AREADATA" is another section).
    // Taken this wide, no value the reader finds inside a section can start a line that
    // looks like one once it is written back with a blank after it.
    if (!startsWith(line, "#AREA"))
        return false;
    if (line.size() == 5)
        return true;
    char next = line[5];
    bool wordChar = (next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z') ||
                    (next >= '0' && next <= '9') || next == '_';
    return !wordChar;
}

bool isSectionHeaderLine(std::string_view line) {
    if (line.empty() || line[0] != '#')
        return false;
    static constexpr std::string_view kHeaders[] = {
        "#AREADATA", "#HELPS", "#MOBILES",  "#OBJECTS", "#ROOMS",
        "#RESETS",   "#SHOPS", "#SPECIALS", "#$",
    };
    for (std::string_view header : kHeaders)
        if (line == header)
            return true;
    return isAreaHeaderLine(line);
}

namespace {

bool isTerminator(std::string_view line, Terminator terminator) {
    switch (terminator) {
    case Terminator::HashZero:
        return line == "#0";
    case Terminator::LetterS:
        return line == "S";
    case Terminator::HelpEnd:
        return line == "0$~";
    case Terminator::Zero:
        return line == "0";
    }
    return false;
}

// Offset of the first line that equals `header`, or npos.
std::size_t findHeaderLine(std::string_view text, std::string_view header) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t pos = text.find(header, from);
        if (pos == std::string_view::npos)
            return pos;
        bool atLineStart = pos == 0 || text[pos - 1] == '\n';
        if (atLineStart) {
            std::string_view line;
            nextLine(text, pos, line);
            if (line == header)
                return pos;
        }
        from = pos + 1;
    }
    return std::string_view::npos;
}

} // namespace

std::string_view findAreaHeaderLine(std::string_view text) {
    std::size_t pos = 0;
    std::string_view line;
    while (pos < text.size()) {
        std::size_t after = nextLine(text, pos, line);
        if (isAreaHeaderLine(line))
            return line;
        pos = after;
    }
    return {};
}

std::string withCrLfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    std::size_t pos = 0;
    std::string_view line;
    while (pos < text.size()) {
        pos = nextLine(text, pos, line);
        out += line;
        out += kCrLf;
    }
    return out;
}

Section findSection(std::string_view text, std::string_view header, Terminator terminator) {
    Section section;
    std::size_t start = findHeaderLine(text, header);
    if (start == std::string_view::npos)
        return section;
    section.found = true;
    std::string_view line;
    std::size_t bodyStart = nextLine(text, start, line);
    std::size_t pos = bodyStart;
    while (pos < text.size()) {
        std::size_t after = nextLine(text, pos, line);
        if (isTerminator(line, terminator) || isSectionHeaderLine(line))
            break;
        pos = after;
    }
    section.body = text.substr(bodyStart, pos - bodyStart);
    return section;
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

std::string readMultiLine(const std::vector<std::string_view>& lines, std::size_t& index,
                          std::size_t limit) {
    std::size_t first = index;
    std::size_t last = index; // line holding the '~', or limit
    std::size_t tildeCol = std::string_view::npos;
    for (; last < limit; ++last) {
        tildeCol = lines[last].find('~');
        if (tildeCol != std::string_view::npos)
            break;
    }
    // The parts: whole lines first..last-1, then the start of the '~' line when there is one.
    std::size_t partCount = last - first;
    std::string_view tail;
    bool hasTail = last < limit;
    if (hasTail) {
        // Blanks before the '~' would end a line on save, where they are never kept.
        tail = trimRightBlanks(lines[last].substr(0, tildeCol));
        ++partCount;
    }
    // A value never ends in a line end: the writers that add one only when it is missing
    // would otherwise change the text on every save. Empty last lines go.
    if (hasTail && tail.empty()) {
        hasTail = false;
        --partCount;
    }
    while (partCount > 0 && lines[first + partCount - 1].empty())
        --partCount;
    std::string value;
    std::size_t total = 0;
    for (std::size_t i = first; i < last; ++i)
        total += lines[i].size() + 2;
    value.reserve(total + tail.size());
    std::size_t written = 0;
    std::size_t wholeLines = hasTail ? partCount - 1 : partCount;
    for (std::size_t i = first; written < wholeLines; ++i, ++written) {
        if (written)
            value += kCrLf;
        value += lines[i];
    }
    if (hasTail) {
        if (written)
            value += kCrLf;
        value += tail;
    }
    index = last < limit ? last + 1 : limit;
    return value;
}

} // namespace area::detail
