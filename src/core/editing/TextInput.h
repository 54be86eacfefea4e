#pragma once

#include <string>
#include <string_view>

namespace area {

// A '~' ends a string in the area file, so typed text never keeps one; and its line ends are
// CR LF, as the file's are (a CR or LF alone would read back as a line end of its own).
inline std::string withoutTildes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '~')
            continue;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
            continue;
        }
        out += c;
    }
    return out;
}

// A text the writer puts on one line (a name, keywords, a comment): a line end typed or
// pasted into it becomes one blank (CR LF counts as one), since the file's line would end
// there; '~' is dropped.
inline std::string oneLineText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '~')
            continue;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the LF that follows becomes the blank
        out += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return out;
}

// Stores a typed one-line field. A text a file wrote over several lines is shown on one line;
// typed back as shown, it stays as read, so viewing changes nothing.
inline void storeOneLine(std::string& stored, std::string_view typed) {
    if (typed == stored)
        return;
    std::string text = oneLineText(typed);
    if (text != oneLineText(stored))
        stored = std::move(text);
}

} // namespace area
