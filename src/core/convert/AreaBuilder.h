#pragma once

// The one place this game's records are made from what a source said, through the
// vocabulary tables; every value dropped, guessed or filled in goes to the report.

#include "core/convert/Conversion.h"
#include "core/convert/SourceArea.h"

namespace area::convert {

AreaModel buildArea(const SourceArea& source, ConversionReport& report);

} // namespace area::convert
