#pragma once

// The writer's output buffer. Lines always end in CR LF here and never end in blanks
// (the loader would strip them, and a save followed by a load must give the same bytes).

#include <functional>
#include <string>
#include <string_view>

namespace area::detail {

class TextOut {
  public:
    std::string text;
    // Where a save streams the text: given each full piece of `text` (whole lines), which it
    // may change; false when it cannot take it. Without one, `text` grows to the whole file.
    std::function<bool(std::string&)> sink;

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
    // Between two records, where nothing written looks back: a full buffer goes to the sink,
    // so a save holds a piece of the text at a time.
    void passOnIfFull() {
        if (sink && text.size() >= kPieceSize)
            passOn();
    }
    // The rest to the sink; false when the sink failed on any piece.
    bool finish();

    static constexpr std::size_t kPieceSize = std::size_t(1) << 20;

  private:
    void passOn();
    bool failed_ = false;
};

} // namespace area::detail
