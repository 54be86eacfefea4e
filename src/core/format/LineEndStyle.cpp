#include "core/format/LineEndStyle.h"

#include <fstream>

namespace area {

LineEnds lineEndsOf(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || (end > 0 && text[end - 1] == '\r'))
        return LineEnds::Dos;
    return LineEnds::Unix;
}

LineEnds lineEndsOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string start(64 * 1024, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    return lineEndsOf(start);
}

} // namespace area
