#pragma once

#include "core/model/AreaModel.h"

#include <nlohmann/json.hpp>

namespace area::cli {

// The whole model as JSON. Keys are the model's field names (the mobile's class is "class");
// texts are shown as Windows-1252 decoded to UTF-8; indices and flag shadows are numbers.
nlohmann::ordered_json areaToJson(const AreaModel& model);

} // namespace area::cli
