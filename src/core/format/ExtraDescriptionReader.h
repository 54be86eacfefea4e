#pragma once

#include "core/model/AreaModel.h"

#include <string_view>
#include <vector>

namespace area::detail {

// Reads the keywords line and multi-line description that follow a line "E" at `index - 1`.
ExtraDescription readExtraDescription(const std::vector<std::string_view>& lines,
                                      std::size_t& index, std::size_t limit);

} // namespace area::detail
