#pragma once

#include "core/format/LoadReport.h"
#include "gui/base/Interaction.h"

namespace area {

// After a file is opened: one warning when part of it could not be read (it is kept and
// saved as it stands) or had to be read another way, with the report's details on request.
// Nothing is shown for a file read whole.
void warnAboutLoadReport(Interaction& interaction, const LoadReport& report);

} // namespace area
