#include "core/format/WrittenForm.h"

#include "core/model/FlagCodec.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace area::detail {

namespace {

bool isDecimalPiece(std::string_view piece) {
    if (!piece.empty() && (piece[0] == '+' || piece[0] == '-'))
        piece.remove_prefix(1);
    constexpr std::size_t kMostDigits = 20; // longer is no number any game reads
    if (piece.empty() || piece.size() > kMostDigits)
        return false;
    for (char c : piece)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool isLetterPiece(std::string_view piece) {
    if (piece.empty())
        return false;
    for (char c : piece)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// A word the game reads as a number or a flag set: pieces joined by '|'.
bool isNumberWord(std::string_view word) {
    for (;;) {
        std::size_t bar = word.find('|');
        std::string_view piece = word.substr(0, bar);
        if (!isDecimalPiece(piece) && !isLetterPiece(piece))
            return false;
        if (bar == std::string_view::npos)
            return true;
        word.remove_prefix(bar + 1);
    }
}

bool sameWord(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    return isNumberWord(a) && isNumberWord(b) && flagTextToNumber(a) == flagTextToNumber(b);
}

// The word at or after `pos` (empty when none is left), moving `pos` past it.
std::string_view nextWord(std::string_view line, std::size_t& pos) {
    pos = line.find_first_not_of(' ', pos);
    if (pos == std::string_view::npos) {
        pos = line.size();
        return {};
    }
    std::size_t start = pos;
    pos = std::min(line.find(' ', pos), line.size());
    return line.substr(start, pos - start);
}

struct Word {
    std::string_view text;
    std::size_t offset; // in its line
};

std::vector<Word> words(std::string_view line) {
    std::vector<Word> out;
    for (std::size_t pos = 0;;) {
        const std::string_view word = nextWord(line, pos);
        if (word.empty())
            return out;
        out.push_back({word, pos - word.size()});
    }
}

// True when every word of `read` stands in `written` at its place; `written` may go on with
// words of its own (the writer's constants and defaults for what `read` left out). Walked a
// word at a time: the reader asks this for most lines of a file.
bool keepsWords(std::string_view read, std::string_view written) {
    std::size_t readPos = 0;
    std::size_t writtenPos = 0;
    for (;;) {
        std::string_view readWord = nextWord(read, readPos);
        if (readWord.empty())
            return true;
        std::string_view writtenWord = nextWord(written, writtenPos);
        if (writtenWord.empty() || !sameWord(readWord, writtenWord))
            return false;
    }
}

// A line cut at its first '*' when it has a comment field: the head, and the rest from the
// '*' on (empty without one).
std::pair<std::string_view, std::string_view> headAndComment(std::string_view line,
                                                             CommentField comment) {
    std::size_t star = comment == CommentField::None ? std::string_view::npos : line.find('*');
    if (star == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, star), line.substr(star)};
}

void dropTrailingBlanks(std::string& text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
}

} // namespace

bool writtenFormKeeps(std::string_view asRead, std::string_view written, CommentField comment) {
    if (asRead == written) // most lines of a file this program saved
        return true;
    auto [readHead, readComment] = headAndComment(asRead, comment);
    auto [writtenHead, writtenComment] = headAndComment(written, comment);
    // A line without '*' holds an empty comment, which the writer writes as a lone '*'.
    std::string_view commentRead = readComment.empty() ? readComment : readComment.substr(1);
    std::string_view commentWritten =
        writtenComment.empty() ? writtenComment : writtenComment.substr(1);
    return commentRead == commentWritten && keepsWords(readHead, writtenHead);
}

std::string mergedLine(std::string_view read, std::string_view wasWritten,
                       std::string_view nowWritten, CommentField comment) {
    auto [readHead, readComment] = headAndComment(read, comment);
    auto [wasHead, wasComment] = headAndComment(wasWritten, comment);
    auto [nowHead, nowComment] = headAndComment(nowWritten, comment);
    const std::vector<Word> readWords = words(readHead);
    const std::vector<Word> wasWords = words(wasHead);
    const std::vector<Word> nowWords = words(nowHead);
    if (wasWords.size() != nowWords.size())
        return std::string(nowWritten);
    // The writer's words that `read` lacked are added only up to the last one that changed.
    std::size_t count = std::min(readWords.size(), wasWords.size());
    for (std::size_t i = count; i < wasWords.size(); ++i)
        if (wasWords[i].text != nowWords[i].text)
            count = i + 1;
    std::string out;
    // Blanks before a first word kept as read stay: without them the line could read as another
    // (" K v" as a spawn line, " #5" as the end of the record).
    if (count > 0 && !readWords.empty() && wasWords[0].text == nowWords[0].text)
        out = readHead.substr(0, readWords[0].offset);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        bool keep = i < readWords.size() && wasWords[i].text == nowWords[i].text;
        out += keep ? readWords[i].text : nowWords[i].text;
    }
    // What the line held beyond the writer's words goes back as it stood.
    if (readWords.size() > wasWords.size()) {
        if (!out.empty())
            out += ' ';
        out += readHead.substr(readWords[wasWords.size()].offset);
        dropTrailingBlanks(out);
    }
    std::string_view tail = wasComment == nowComment ? readComment : nowComment;
    if (!tail.empty()) {
        if (!out.empty())
            out += ' ';
        out += tail;
    }
    dropTrailingBlanks(out);
    return out;
}

} // namespace area::detail
