#pragma once

// The world changes' share in one area, each telling that area's recorder what it may touch
// before it runs (see core/editing/RecordedEdits.h). A world change is one such edit in every
// area it touches; the GUI ties them into one step.

#include "core/editing/ModelChange.h"
#include "core/world/ChangeVnum.h"
#include "core/world/SafeDelete.h"
#include "core/world/WorldShift.h"

#include <span>

namespace area::recorded {

// The shifted area: every record moves, so the whole area is kept.
VnumShiftOutcome shiftArea(EditRecorder& recorder, std::int64_t amount,
                           const VnumShiftOptions& options);
// Another area: the fields naming a moved record follow it; only their records are kept.
std::size_t moveReferences(EditRecorder& recorder, const VnumMoves& moves,
                           const WorldHoldings& holdings, std::size_t self);
// The changed record's own area: the record moves to its place and the area's references
// follow it. Returns its new position.
int changeRecordVnum(EditRecorder& recorder, const VnumChangePlan& plan, int index);
// The uses of a removed record that the choices remove, in one area.
std::size_t removeUses(EditRecorder& recorder, std::span<const Reference> uses,
                       const DeleteChoices& choices);
// The record itself.
void removeRecord(EditRecorder& recorder, VnumKind kind, int index);

} // namespace area::recorded
