#pragma once

#include <string>
#include <string_view>

namespace area {

// A '~' ends a string in the area file, so typed text never keeps one.
inline std::string withoutTildes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '~')
            out += c;
    }
    return out;
}

} // namespace area
