#pragma once

// The power tools' edits, each telling the recorder what it may touch before it runs (see
// core/editing/RecordedEdits.h): only the records a mass change or a text replacement
// actually changes are kept for undo, so a tool run over a large area stays cheap to undo.

#include "core/editing/ModelChange.h"
#include "core/powertoys/MassFlagEditing.h"
#include "core/powertoys/TextChanges.h"

#include <span>
#include <vector>

namespace area::recorded {

MassFlagOutcome addMassFlag(EditRecorder& recorder, MassFlagField field, int bit,
                            const std::vector<int>& records);
MassFlagOutcome removeMassFlag(EditRecorder& recorder, MassFlagField field, int bit,
                               const std::vector<int>& records);
MassSectorOutcome setMassSector(EditRecorder& recorder, int sector, const std::vector<int>& rooms);
TextApplyOutcome applyTextChanges(EditRecorder& recorder, std::span<const TextChange> changes);

} // namespace area::recorded
