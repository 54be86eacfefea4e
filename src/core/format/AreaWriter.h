#pragma once

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area {

enum class LineEnds { Dos, Unix };

// The whole area file as text. Normalizes a few fields of the model on the way (regenerated
// flag texts, "0" for empty lock states and key vnums, "-1" for empty wear locations).
std::string writeArea(AreaModel& model, LineEnds lineEnds);

struct SaveResult {
    bool ok = false;
    std::string error; // names the reason when !ok
};

// Writes the bytes to a temporary file beside the target and renames it over the target,
// so a failed save leaves the old file whole. A target with several hard links is instead
// overwritten in place once the temporary file is written, so that every name sees the new
// text; should that fail, the message names the temporary file, which holds the whole text.
SaveResult saveTextAtomically(const std::string& path, std::string_view text);

// writeArea followed by saveTextAtomically.
SaveResult saveAreaFile(AreaModel& model, const std::string& path, LineEnds lineEnds);

} // namespace area
