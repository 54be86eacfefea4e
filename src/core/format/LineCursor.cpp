#include "core/format/LineCursor.h"

#include <algorithm>

namespace area::detail {

std::string_view LineCursor::peek() const {
    if (atEnd())
        return {};
    if (peekedAt_ != pos_) {
        peekedNext_ = nextLine(text_, pos_, peeked_);
        peekedAt_ = pos_;
    }
    return peeked_;
}

std::string_view LineCursor::take() {
    std::string_view line = peek();
    pos_ = atEnd() ? pos_ : peekedNext_;
    return line;
}

std::size_t LineCursor::nextTilde() {
    bool known = tildeSearchedFrom_ != std::string_view::npos && pos_ >= tildeSearchedFrom_ &&
                 (tilde_ == std::string_view::npos || tilde_ >= pos_);
    if (!known) {
        tildeSearchedFrom_ = pos_;
        tilde_ = text_.find('~', pos_);
    }
    return tilde_;
}

std::string LineCursor::takeString(bool& changed) {
    std::size_t tilde = nextTilde();
    if (tilde == std::string_view::npos) {
        // An unclosed string at the end of a truncated file: its line, unless that is the
        // next record or section.
        changed = true;
        ++unclosed_;
        return atHash() ? std::string() : std::string(take());
    }
    std::string value(text_.substr(pos_, tilde - pos_));
    pos_ = tilde + 1;
    if (!take().empty())
        changed = true;
    return value;
}

std::string LineCursor::takeMultiLine(bool& changed, bool* endsOnTildeLine) {
    std::size_t start = pos_;
    std::size_t tilde = nextTilde();
    std::size_t wholeLinesEnd;
    std::string_view tail;
    if (tilde == std::string_view::npos) {
        changed = true;
        ++unclosed_;
        while (!atEnd() && !atHash())
            take();
        wholeLinesEnd = pos_;
    } else {
        std::size_t lineStart = text_.rfind('\n', tilde);
        lineStart =
            lineStart == std::string_view::npos || lineStart < start ? start : lineStart + 1;
        wholeLinesEnd = lineStart;
        std::string_view beforeTilde = text_.substr(lineStart, tilde - lineStart);
        // Blanks before the '~' would end a line on save, where they are never kept; the
        // writer puts the '~' on a line of its own.
        tail = endsOnTildeLine ? beforeTilde : trimRightBlanks(beforeTilde);
        if (endsOnTildeLine)
            *endsOnTildeLine = !tail.empty();
        pos_ = tilde + 1;
        if (!take().empty())
            changed = true;
    }
    std::string value;
    value.reserve(wholeLinesEnd - start + tail.size());
    value.append(text_.substr(start, wholeLinesEnd - start));
    value.append(tail);
    // A value never ends in a line end: writers that add one only when it is missing would
    // otherwise change the text on every save. Empty last lines go.
    while (value.ends_with(kCrLf))
        value.resize(value.size() - 2);
    return value;
}

std::size_t LineNumbers::at(std::size_t offset) {
    offset = std::min(offset, text_.size());
    // Counted from the offset asked before, forward or back: a record reports its kept lines
    // after notes further on, and counting again from the start for each would take as long
    // as the file for every such record.
    if (offset < countedTo_)
        linesBefore_ -= countLines(text_.substr(offset, countedTo_ - offset));
    else
        linesBefore_ += countLines(text_.substr(countedTo_, offset - countedTo_));
    countedTo_ = offset;
    return linesBefore_ + 1;
}

std::size_t countLines(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace area::detail
