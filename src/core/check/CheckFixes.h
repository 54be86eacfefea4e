#pragma once

// Quick fixes: the findings whose cure is obvious and safe (set ACT_IS_NPC, make a one-way
// exit two-way, remove a reset, shop or special naming a record no area holds, clamp a value
// into its bounds) applied to the model. Each declares what it touches to the recorder, so
// the GUI makes one undoable step of any number of fixes.

#include "core/check/Finding.h"
#include "core/editing/ModelChange.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace area {

// The name of the finding's fix ("Set ACT_IS_NPC"), empty when it has none.
std::string_view fixName(const Finding& finding);

// The findings of `rule` (all when empty) that have a fix.
std::vector<Finding> fixableFindings(std::span<const Finding> findings, std::string_view rule = {});

struct FixOutcome {
    // The findings whose fix was applied; a finding whose record has changed or gone since
    // the check (or whose cure another fix of the same run already brought) is left out.
    std::vector<Finding> applied;
};

// Applies the fixes of the findings, which must come from a check of the recorder's model.
FixOutcome applyFixes(EditRecorder& recorder, std::span<const Finding> findings);

} // namespace area
