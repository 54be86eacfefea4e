#include "core/tools/DescriptionFormatter.h"

#include <vector>

namespace area {

namespace {

// Lines of the text with CR LF, lone CR and lone LF all taken as line ends.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// Paragraphs are separated by two consecutive line ends, taken pairwise from the left, so
// "A\n\n\n\nB" keeps both empty lines and "A\n\n\nB" keeps one paragraph break.
std::vector<std::string> splitParagraphs(std::string_view text) {
    const std::vector<std::string> lines = splitLines(text);
    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& paragraph = paragraphs.back();
        if (i > 0)
            paragraph += ' ';
        paragraph += lines[i];
        if (i + 1 < lines.size() && lines[i + 1].empty() && i + 2 < lines.size()) {
            paragraphs.emplace_back();
            ++i; // the empty line is the break itself
        }
    }
    return paragraphs;
}

// One blank for every run; the leading run is kept only where the caller asks for it.
std::string collapseBlanks(const std::string& text, bool keepLeadingRun) {
    std::string out;
    std::size_t i = 0;
    if (keepLeadingRun) {
        while (i < text.size() && text[i] == ' ')
            out += text[i++];
    } else {
        while (i < text.size() && text[i] == ' ')
            ++i;
    }
    for (; i < text.size(); ++i) {
        if (text[i] == ' ' && !out.empty() && out.back() == ' ' && i > 0 && text[i - 1] == ' ')
            continue;
        out += text[i];
    }
    return out;
}

std::string doubleSentenceSpacing(const std::string& text, bool startsText) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        const bool sentenceEnd =
            (text[i] == '.' || text[i] == '!') && i + 1 < text.size() && text[i + 1] == ' ';
        if (sentenceEnd && !(startsText && i == 0))
            out += ' ';
    }
    return out;
}

void trimTrailingBlanks(std::string& line) {
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
}

// Greedy wrap: break at the last blank that leaves at most `width` characters on the line
// (the blanks at the break are dropped); a word longer than a line is cut at the width.
std::string wrap(const std::string& paragraph, std::size_t width) {
    std::string out;
    std::size_t start = 0;
    const std::size_t size = paragraph.size();
    while (size - start > width) {
        std::size_t cut = std::string::npos;
        for (std::size_t i = start + width; i > start; --i) {
            if (paragraph[i] == ' ') {
                cut = i;
                break;
            }
        }
        std::size_t next;
        if (cut == std::string::npos || paragraph.find_first_not_of(' ', start) >= cut) {
            cut = start + width; // no blank after the words on this line: cut the word
            next = cut;
        } else {
            next = cut;
            while (next < size && paragraph[next] == ' ')
                ++next;
        }
        std::string line = paragraph.substr(start, cut - start);
        trimTrailingBlanks(line);
        out += line;
        out += "\r\n";
        start = next;
    }
    std::string last = paragraph.substr(start);
    trimTrailingBlanks(last);
    out += last;
    return out;
}

} // namespace

std::string formatDescription(std::string_view text, int spacing) {
    const std::vector<std::string> paragraphs = splitParagraphs(text);
    std::string out;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        const bool first = p == 0;
        // Deliberate: blanks are collapsed and the sentence blank added before wrapping, so
        // no line passes 71 columns (added after wrapping, it would push full lines past).
        std::string paragraph = collapseBlanks(paragraphs[p], first);
        if (spacing >= 2)
            paragraph = doubleSentenceSpacing(paragraph, first);
        trimTrailingBlanks(paragraph); // else a full last line would be followed by an empty one
        if (!first)
            out += "\r\n\r\n";
        out += wrap(paragraph, kDescriptionLineWidth);
    }
    // Empty lines at the end only push the next text down in the game.
    while (!out.empty() && (out.back() == ' ' || out.back() == '\r' || out.back() == '\n'))
        out.pop_back();
    return out;
}

} // namespace area
