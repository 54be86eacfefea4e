#pragma once

// Walks the lines of a normalized text (CR LF after every line). Strings run to their '~',
// as the game's own loader reads them, so a line inside a string never counts as a record
// or section header, whatever it starts with.

#include "core/format/AreaText.h"

#include <string>
#include <string_view>

namespace area::detail {

class LineCursor {
  public:
    explicit LineCursor(std::string_view text, std::size_t offset = 0)
        : text_(text), pos_(offset) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    std::size_t offset() const { return pos_; }
    std::string_view text() const { return text_; }

    // The current line without its line end; empty at the end.
    std::string_view peek() const;
    // The current line, moving past it.
    std::string_view take();
    // How many strings had no '~' left to end them (a truncated file): text holding one
    // is never written back as it stands, since the next '~' written would close it.
    std::size_t unclosedStrings() const { return unclosed_; }
    // Moves to an offset inside the current line (to read a string that ends a line).
    void moveTo(std::size_t offset) { pos_ = offset; }
    // True when the current line begins with '#': the next record or section.
    bool atHash() const { return !atEnd() && text_[pos_] == '#'; }

    // A string from here to its '~'; the line ends inside it are part of it. Without a '~'
    // in the rest of the text, the current line. `changed` is set when the text around the
    // value would not be written back the same (no '~', text after it). A line beginning
    // with '#' is never taken as an unclosed string.
    std::string takeString(bool& changed);
    // A multi-line string to its '~' (closed by a line "~" as written): blanks before the
    // '~' and empty last lines are not part of it. Without a '~' in the rest of the text,
    // the lines up to the next line beginning with '#'. With `endsOnTildeLine` (help texts,
    // where a prompt leaves the cursor after its last word), text before the '~' on its line
    // keeps its blanks and the flag says that the text ended there.
    std::string takeMultiLine(bool& changed, bool* endsOnTildeLine = nullptr);

  private:
    // The first '~' at or after the position, remembered: a text with few '~' must not be
    // searched to its end for every string.
    std::size_t nextTilde();

    // The line last peeked at, so that taking it does not search for its end again.
    mutable std::size_t peekedAt_ = std::string_view::npos;
    mutable std::size_t peekedNext_ = 0;
    mutable std::string_view peeked_;

    std::string_view text_;
    std::size_t pos_;
    std::size_t tildeSearchedFrom_ = std::string_view::npos;
    std::size_t tilde_ = std::string_view::npos;
    std::size_t unclosed_ = 0;
};

// Line numbers of offsets into one text, counted on demand from the offset asked before
// (cheap for offsets near each other, in either direction).
class LineNumbers {
  public:
    explicit LineNumbers(std::string_view text) : text_(text) {}
    std::size_t at(std::size_t offset);

  private:
    std::string_view text_;
    std::size_t countedTo_ = 0;
    std::size_t linesBefore_ = 0;
};

// The number of lines of a stretch of text ending in a line end.
std::size_t countLines(std::string_view text);

} // namespace area::detail
