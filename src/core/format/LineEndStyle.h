#pragma once

#include "core/format/AreaWriter.h"

#include <string>
#include <string_view>

namespace area {

// The line ends a text uses, judged by its first line end: Unix for a bare LF, else DOS
// (also for a text without any line end, the program's own default).
LineEnds lineEndsOf(std::string_view text);

// The same for the start of a file; DOS when it cannot be read.
LineEnds lineEndsOfFile(const std::string& path);

} // namespace area
