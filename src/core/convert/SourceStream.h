#pragma once

// Reading a record the way the games' own loaders read their files: whitespace between
// values, strings up to '~', numbers, words, letters and whole lines. Never reads past its
// text and never fails: a value that is not there reads as empty.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace area::convert {

class SourceStream {
  public:
    SourceStream(std::string_view text, std::size_t firstLine) : text_(text), line_(firstLine) {}

    bool atEnd(); // nothing but whitespace left
    std::size_t line() const { return line_; }
    std::size_t position() const { return pos_; }

    // A string up to its '~' (line ends inside kept as CR LF, a final one dropped). A string
    // that starts on a line of its own keeps that line's leading blanks.
    std::string string();
    // A blank-separated word; one in quotes ('...' or "...") is read to its closing quote.
    std::string word();
    // A number; nullopt (nothing read) when the next word is not one.
    std::optional<long long> number();
    // The next word's first character, without reading it.
    char peek();
    // The rest of the current line (or the next line when at a line's end), without its end.
    std::string_view restOfLine();
    // What is left of the current line (perhaps nothing), and past its end.
    std::string_view tailOfLine();
    // The next line that holds anything, without reading it.
    std::string_view peekLine();
    void skipWhitespace();

  private:
    void advance(std::size_t to);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// The words of a line, blank-separated.
std::vector<std::string_view> wordsOf(std::string_view line);
bool isNumberWord(std::string_view word);
long long numberOf(std::string_view word); // 0 when not a number

} // namespace area::convert
