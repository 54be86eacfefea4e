#pragma once

// The writer's output buffer. Lines always end in CR LF here and never end in blanks
// (the loader would strip them, and a save followed by a load must give the same bytes).

#include <string>
#include <string_view>

namespace area::detail {

class TextOut {
  public:
    std::string text;

    TextOut& put(std::string_view part) {
        text += part;
        return *this;
    }
    // The part without any '#': some texts lose them on save so no line can pose as a record.
    TextOut& putWithoutHashes(std::string_view part);
    // A multi-line value: every line loses its trailing blanks, the value its empty last
    // lines (the reader drops them); the caller ends the last line.
    TextOut& putMultiLine(std::string_view value, bool withoutHashes = false);
    void endLine();
    void line(std::string_view whole) {
        put(whole);
        endLine();
    }
};

} // namespace area::detail
