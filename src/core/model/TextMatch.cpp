#include "core/model/TextMatch.h"

namespace area {

namespace {
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty())
        return true;
    if (part.size() > text.size())
        return false;
    // A list filter runs this over every record: the first byte is compared in both cases
    // as it stands, and only a hit compares the rest.
    const char lower = lowerAscii(part[0]);
    const char upper = upperAscii(part[0]);
    const std::size_t last = text.size() - part.size();
    for (std::size_t start = 0; start <= last; ++start) {
        if (text[start] != lower && text[start] != upper)
            continue;
        std::size_t k = 1;
        while (k < part.size() && lowerAscii(text[start + k]) == lowerAscii(part[k]))
            ++k;
        if (k == part.size())
            return true;
    }
    return false;
}

} // namespace area
