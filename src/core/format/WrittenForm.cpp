#include "core/format/WrittenForm.h"

#include "core/model/FlagCodec.h"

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

std::string_view nextWord(std::string_view& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    std::size_t end = text.find(' ', start);
    std::string_view word =
        text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return word;
}

bool sameWords(std::string_view a, std::string_view b) {
    for (;;) {
        std::string_view wordA = nextWord(a);
        std::string_view wordB = nextWord(b);
        if (wordA.empty() || wordB.empty())
            return wordA.empty() && wordB.empty();
        if (!sameWord(wordA, wordB))
            return false;
    }
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::string_view word = nextWord(text); !word.empty(); word = nextWord(text))
        out.push_back(word);
    return out;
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

} // namespace

std::string mergedLine(std::string_view read, std::string_view wasWritten,
                       std::string_view nowWritten, CommentField comment) {
    auto [readHead, readComment] = headAndComment(read, comment);
    auto [wasHead, wasComment] = headAndComment(wasWritten, comment);
    auto [nowHead, nowComment] = headAndComment(nowWritten, comment);
    const std::vector<std::string_view> readWords = words(readHead);
    const std::vector<std::string_view> wasWords = words(wasHead);
    const std::vector<std::string_view> nowWords = words(nowHead);
    if (wasWords.size() != nowWords.size() || readWords.size() < wasWords.size())
        return std::string(nowWritten);
    std::string out;
    for (std::size_t i = 0; i < readWords.size(); ++i) {
        bool changed = i < nowWords.size() && wasWords[i] != nowWords[i];
        if (i > 0)
            out += ' ';
        out += changed ? nowWords[i] : readWords[i];
    }
    std::string_view tail = wasComment == nowComment ? readComment : nowComment;
    if (!tail.empty()) {
        if (!out.empty())
            out += ' ';
        out += tail;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

bool writtenFormKeeps(std::string_view asRead, std::string_view written, CommentField comment) {
    if (comment == CommentField::None)
        return sameWords(asRead, written);
    std::size_t starRead = asRead.find('*');
    std::size_t starWritten = written.find('*');
    std::string_view commentRead =
        starRead == std::string_view::npos ? std::string_view{} : asRead.substr(starRead + 1);
    std::string_view commentWritten = starWritten == std::string_view::npos
                                          ? std::string_view{}
                                          : written.substr(starWritten + 1);
    return commentRead == commentWritten &&
           sameWords(asRead.substr(0, starRead), written.substr(0, starWritten));
}

} // namespace area::detail
