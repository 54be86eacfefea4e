#include "core/check/SectionScan.h"

#include "core/format/AreaText.h"

namespace area::check_scan {

using detail::nextLine;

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
    return detail::isAreaHeaderLine(line);
}

std::size_t findHeaderLine(std::string_view text, std::string_view header) {
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t pos = text.find(header, from);
        if (pos == std::string_view::npos)
            return pos;
        if (pos == 0 || text[pos - 1] == '\n') {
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

void forEachRecord(std::string_view body,
                   const std::function<void(const std::vector<std::string_view>&)>& read) {
    std::vector<std::string_view> lines;
    std::string_view line;
    for (std::size_t pos = 0; pos < body.size();) {
        pos = nextLine(body, pos, line);
        const bool header = !line.empty() && line[0] == '#';
        if (header && !lines.empty()) {
            read(lines);
            lines.clear();
        }
        if (!lines.empty() || header)
            lines.push_back(line);
    }
    if (!lines.empty())
        read(lines);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::string_view line;
    for (std::size_t pos = 0; pos < text.size();) {
        pos = nextLine(text, pos, line);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> resetLines(std::string_view text) {
    Section section = findSection(text, "#RESETS", Terminator::LetterS);
    if (!section.found)
        return {};
    return splitLines(section.body);
}

} // namespace area::check_scan
