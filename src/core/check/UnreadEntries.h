#pragma once

#include "core/check/AreaCheck.h"
#include "core/format/LoadReport.h"

#include <vector>

namespace area {

// What the load report lists as kept unread, for the check's kept-unread rule: a section kept
// whole, each record kept whole and each run of lines no field took, in file order.
std::vector<UnreadEntry> unreadEntries(const LoadReport& report);

} // namespace area
