#include "core/format/LineEndStyle.h"

#include <fstream>
#include <sys/stat.h>

namespace area {

LineEnds lineEndsOf(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || (end > 0 && text[end - 1] == '\r'))
        return LineEnds::Dos;
    return LineEnds::Unix;
}

LineEnds lineEndsOfFile(const std::string& path) {
    // A pipe was read to its end by the load: opening it again would wait for a new writer.
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return LineEnds::Dos;
    std::ifstream file(path, std::ios::binary);
    std::string start(64 * 1024, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    return lineEndsOf(start);
}

} // namespace area
