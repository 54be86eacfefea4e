#pragma once

#include <string_view>

namespace area {

// Whether `text` holds `part`, comparing A-Z and a-z alike; other bytes (the accented
// letters of Windows-1252 among them) must match exactly. An empty part is everywhere.
bool containsIgnoringCase(std::string_view text, std::string_view part);

} // namespace area
