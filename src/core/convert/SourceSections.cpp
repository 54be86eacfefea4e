/*
 * Cuts normalized area text into sections at "#WORD" header lines, and a section body into records
 * at "#vnum" lines, keeping the source line number of each piece. Inside a #HELPS section header
 * lines are ignored until its closing line, since help texts may hold lines starting with '#'.
 * Both splitters return views into the given text, which must outlive the pieces. decodeFlags
 * turns a flag field into sorted bit numbers.
 */
#include "core/convert/SourceSections.h"

#include "core/convert/SourceArea.h"
#include "core/convert/SourceStream.h"

#include <algorithm>
#include <cctype>

namespace area::convert {

namespace {

// A header is '#' followed by letters only, so "#MOBILES" qualifies while "#3001" and "#0" are
// record lines.
std::string_view headerOf(std::string_view line) {
    if (line.size() < 2 || line[0] != '#' || !std::isalpha(static_cast<unsigned char>(line[1])))
        return {};
    std::size_t end = 1;
    while (end < line.size() && std::isalpha(static_cast<unsigned char>(line[end])))
        ++end;
    return line.substr(0, end);
}

// Accepts a help section's closing line: one word such as "0$~", or up to three words where all
// but the last are numbers and the last is "$~" or starts with '$', such as "0 $~" or "-1 0 $".
bool endsHelps(std::string_view line) {
    const auto words = wordsOf(line);
    if (words.empty())
        return false;
    if (words.size() == 1)
        return words[0].size() > 2 && words[0].ends_with("$~") &&
               isNumberWord(words[0].substr(0, words[0].size() - 2));
    if (words.back() != "$~" && !words.back().starts_with("$"))
        return false;
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (!isNumberWord(words[i]))
            return false;
    return words.size() <= 3;
}

// Returns the line starting at pos without its '\n' and trailing '\r', and sets next to the
// following line's start, or to text.size() at the end.
std::string_view lineOf(std::string_view text, std::size_t pos, std::size_t& next) {
    std::size_t end = text.find('\n', pos);
    next = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line =
        text.substr(pos, (end == std::string_view::npos ? text.size() : end) - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

std::size_t lineAt(std::string_view text, std::size_t pos, std::size_t firstLine) {
    return firstLine + static_cast<std::size_t>(
                           std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

std::vector<SectionPiece> splitSections(std::string_view text) {
    std::vector<SectionPiece> out;
    SectionPiece current;
    std::size_t bodyStart = 0;
    std::size_t pos = 0;
    std::size_t lineNo = 1;
    bool inHelps = false;
    // A piece with a header is kept even with an empty body; a headerless piece is kept only when
    // its body holds more than whitespace.
    auto close = [&](std::size_t end) {
        current.body = text.substr(bodyStart, end - bodyStart);
        if (!current.header.empty() || !wordsOf(current.body).empty() ||
            current.body.find_first_not_of(" \r\n") != std::string_view::npos)
            out.push_back(current);
    };
    while (pos < text.size()) {
        std::size_t next = 0;
        const std::string_view line = lineOf(text, pos, next);
        // The closing line stays in the help body; what follows it up to the next header becomes a
        // headerless piece.
        if (inHelps) {
            if (endsHelps(line)) {
                inHelps = false;
                close(next);
                current = SectionPiece{};
                current.line = lineNo;
                bodyStart = next;
            }
        } else if (const std::string_view header = headerOf(line); !header.empty()) {
            close(pos);
            current = SectionPiece{header, line, {}, lineNo};
            bodyStart = next;
            inHelps = header == "#HELPS";
        }
        pos = next;
        ++lineNo;
    }
    close(text.size());
    return out;
}

std::vector<RecordPiece> splitRecords(std::string_view body, std::size_t firstLine,
                                      std::string* rest) {
    std::vector<RecordPiece> out;
    std::size_t pos = 0;
    std::size_t lineNo = firstLine;
    std::size_t bodyStart = std::string_view::npos;
    bool ended = false;
    auto close = [&](std::size_t end) {
        if (!out.empty() && bodyStart != std::string_view::npos)
            out.back().body = body.substr(bodyStart, end - bodyStart);
    };
    std::string stray;
    while (pos < body.size()) {
        std::size_t next = 0;
        const std::string_view line = lineOf(body, pos, next);
        if (ended) {
            if (!wordsOf(line).empty())
                stray += std::string(line) + "\n";
        } else if (line.size() >= 2 && line[0] == '#' &&
                   (std::isdigit(static_cast<unsigned char>(line[1])) || line[1] == '-')) {
            close(pos);
            const auto words = wordsOf(line.substr(1));
            const std::string vnum = words.empty() ? std::string() : std::string(words[0]);
            // A vnum that reads as zero ("#0", "#00") ends the section; the open record was
            // already closed at this line, and later non-blank lines go to `rest`. A word such as
            // "-x" is not a number and starts a record.
            if (numberOf(vnum) == 0 && isNumberWord(vnum)) {
                ended = true;
                bodyStart = std::string_view::npos;
            } else {
                out.push_back(RecordPiece{vnum, {}, lineNo});
                bodyStart = next;
            }
        } else if (out.empty() && !wordsOf(line).empty()) {
            stray += std::string(line) + "\n";
        }
        pos = next;
        ++lineNo;
    }
    if (!ended)
        close(body.size());
    if (rest)
        *rest = stray;
    return out;
}

// Splits on '&' into 32-bit words, then each word on '|'. Numbers give their set bits, and letters
// give A..Z as 0..25 and a..f as 26..31, offset by 32 per word: "A|4&2" gives 0, 2 and 33. At most
// nine words are read, and the result is sorted without duplicates.
std::vector<int> decodeFlags(std::string_view text) {
    std::vector<int> bits;
    int word = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t amp = text.find('&', start);
        if (amp == std::string_view::npos)
            amp = text.size();
        std::string_view part = text.substr(start, amp - start);
        std::size_t p = 0;
        while (p <= part.size()) {
            std::size_t bar = part.find('|', p);
            if (bar == std::string_view::npos)
                bar = part.size();
            const std::string_view piece = part.substr(p, bar - p);
            if (isNumberWord(piece)) {
                // A negative number converts modulo 2^64 and is masked to its low 32 bits, so "-1"
                // sets bits 0 to 31.
                const auto value = static_cast<unsigned long long>(numberOf(piece)) & 0xFFFFFFFFull;
                for (int b = 0; b < 32; ++b)
                    if (value & (1ull << b))
                        bits.push_back(word * 32 + b);
            } else {
                for (char c : piece) {
                    if (c >= 'A' && c <= 'Z')
                        bits.push_back(word * 32 + (c - 'A'));
                    else if (c >= 'a' && c <= 'f')
                        bits.push_back(word * 32 + 26 + (c - 'a'));
                }
            }
            p = bar + 1;
        }
        ++word;
        start = amp + 1;
        if (word > 8)
            break;
    }
    std::sort(bits.begin(), bits.end());
    bits.erase(std::unique(bits.begin(), bits.end()), bits.end());
    return bits;
}

} // namespace area::convert
