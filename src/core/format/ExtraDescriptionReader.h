#pragma once

#include "core/format/LineCursor.h"
#include "core/model/AreaModel.h"

namespace area::detail {

// Reads the keywords string and the multi-line description that follow a line "E".
ExtraDescription readExtraDescription(LineCursor& cursor, bool& changed);

} // namespace area::detail
