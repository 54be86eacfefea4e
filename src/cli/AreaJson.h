#pragma once

#include "core/model/AreaModel.h"

#include <functional>
#include <string_view>

namespace area::cli {

// The whole model as JSON, indented by two, handed to `write` in pieces of some kilobytes so
// that a large area never stands in memory twice. Keys are the model's field names (the
// mobile's class is "class"); texts are shown as Windows-1252 decoded to UTF-8; indices and
// flag shadows are numbers.
void writeAreaJson(const AreaModel& model, const std::function<void(std::string_view)>& write);

} // namespace area::cli
