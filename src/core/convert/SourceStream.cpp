/*
 * Reads area text through a cursor over one string view, giving tilde strings, words, numbers and
 * lines. line_ stays in step with the position because every move goes through advance, which
 * counts the newlines it passes. Most readers skip whitespace first, so even peeking calls such as
 * atEnd and peekLine move the cursor past blank space. wordsOf, isNumberWord and numberOf are free
 * helpers shared with the section splitters.
 */
#include "core/convert/SourceStream.h"

#include <cctype>
#include <charconv>

namespace area::convert {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

} // namespace

// Clamps to the text's end and counts the newlines between the old and new positions.
void SourceStream::advance(std::size_t to) {
    if (to > text_.size())
        to = text_.size();
    for (std::size_t i = pos_; i < to; ++i)
        if (text_[i] == '\n')
            ++line_;
    pos_ = to;
}

void SourceStream::skipWhitespace() {
    std::size_t p = pos_;
    while (p < text_.size() && isSpace(text_[p]))
        ++p;
    advance(p);
}

bool SourceStream::atEnd() {
    skipWhitespace();
    return pos_ >= text_.size();
}

char SourceStream::peek() {
    skipWhitespace();
    return pos_ < text_.size() ? text_[pos_] : '\0';
}

std::string SourceStream::string() {
    // Skip to the string; when a line end is crossed, start at the new line's beginning so
    // its indentation stays part of the text.
    std::size_t p = pos_;
    std::size_t lineStart = std::string::npos;
    while (p < text_.size() && isSpace(text_[p])) {
        if (text_[p] == '\n')
            lineStart = p + 1;
        ++p;
    }
    std::size_t start = p;
    if (lineStart != std::string::npos && p < text_.size() && text_[p] != '~')
        start = lineStart;
    advance(start);
    // Without a closing '~', the string runs to the end of the text.
    const std::size_t tilde = text_.find('~', pos_);
    const std::size_t end = tilde == std::string_view::npos ? text_.size() : tilde;
    std::string value(text_.substr(pos_, end - pos_));
    advance(tilde == std::string_view::npos ? end : end + 1);
    // One CRLF before the tilde is dropped, so "  Hello\r\n~" gives "  Hello".
    if (value.size() >= 2 && value.ends_with("\r\n"))
        value.resize(value.size() - 2);
    return value;
}

std::string SourceStream::word() {
    skipWhitespace();
    if (pos_ >= text_.size())
        return {};
    const char quote = text_[pos_];
    // A quoted word runs to the matching quote or the line end, whichever comes first; a closing
    // quote is consumed, a line end is not.
    if (quote == '\'' || quote == '"') {
        const std::size_t close = text_.find_first_of(std::string{quote, '\n'}, pos_ + 1);
        const std::size_t end = close == std::string_view::npos ? text_.size() : close;
        std::string w(text_.substr(pos_ + 1, end - pos_ - 1));
        if (!w.empty() && w.back() == '\r')
            w.pop_back();
        advance(close != std::string_view::npos && text_[close] == quote ? close + 1 : end);
        return w;
    }
    std::size_t end = pos_;
    while (end < text_.size() && !isSpace(text_[end]))
        ++end;
    std::string w(text_.substr(pos_, end - pos_));
    advance(end);
    return w;
}

std::optional<long long> SourceStream::number() {
    skipWhitespace();
    std::size_t end = pos_;
    while (end < text_.size() && !isSpace(text_[end]))
        ++end;
    const std::string_view w = text_.substr(pos_, end - pos_);
    // When the next word is not a number, only the whitespace is consumed.
    if (!isNumberWord(w))
        return std::nullopt;
    advance(end);
    return numberOf(w);
}

// Skips leading spaces and tabs on the current line and leaves the cursor after that line's '\n'.
std::string_view SourceStream::restOfLine() {
    std::size_t p = pos_;
    while (p < text_.size() && (text_[p] == ' ' || text_[p] == '\t'))
        ++p;
    if (p < text_.size() && (text_[p] == '\r' || text_[p] == '\n')) {
        // At a line's end: the next line that holds anything.
        skipWhitespace();
        p = pos_;
    }
    std::size_t end = text_.find('\n', p);
    if (end == std::string_view::npos)
        end = text_.size();
    std::string_view line = text_.substr(p, end - p);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    advance(end == text_.size() ? end : end + 1);
    return line;
}

// Unlike restOfLine, returns the current line's remainder even when blank, with leading spaces
// (not tabs) trimmed.
std::string_view SourceStream::tailOfLine() {
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos)
        end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    advance(end == text_.size() ? end : end + 1);
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// Skips whitespace, then returns the next non-blank line without consuming it.
std::string_view SourceStream::peekLine() {
    skipWhitespace();
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos)
        end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Splits on spaces, tabs and carriage returns; a blank line gives no words.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos)
            break;
        std::size_t end = line.find_first_of(" \t\r", pos);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

bool isNumberWord(std::string_view word) {
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
        word.remove_prefix(1);
    // At most 18 digits, so every accepted word fits a long long; a sign alone is rejected.
    if (word.empty() || word.size() > 18)
        return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Gives 0 for any word isNumberWord rejects, so "0" and a bad word look the same to callers that
// do not check first.
long long numberOf(std::string_view word) {
    if (!isNumberWord(word))
        return 0;
    if (word[0] == '+')
        word.remove_prefix(1);
    long long value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

} // namespace area::convert
