#include "core/format/ExtraDescriptionReader.h"

#include "core/format/AreaText.h"

namespace area::detail {

ExtraDescription readExtraDescription(const std::vector<std::string_view>& lines,
                                      std::size_t& index, std::size_t limit) {
    ExtraDescription extra;
    if (index < limit)
        extra.keywords = untilTilde(lines[index++]);
    if (index < limit)
        extra.description = readMultiLine(lines, index, limit);
    return extra;
}

} // namespace area::detail
