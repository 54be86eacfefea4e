#include "core/format/RecordSections.h"

#include <cstring>

namespace area::detail {

std::size_t countRecords(std::string_view body) {
    std::size_t count = !body.empty() && body[0] == '#';
    for (std::size_t pos = 0; pos < body.size();) {
        const void* hit = std::memchr(body.data() + pos, '\n', body.size() - pos);
        if (!hit)
            break;
        pos = static_cast<const char*>(hit) - body.data() + 1;
        count += pos < body.size() && body[pos] == '#';
    }
    return count;
}

} // namespace area::detail
