#pragma once

// Moving the references to records whose vnums change: in every area but the one holding
// them, the fields that name a moved record follow it. A field naming a vnum the area holds
// itself names the area's own record and stays.

#include "core/powertoys/ReferenceFields.h"
#include "core/powertoys/VnumShift.h"
#include "core/world/World.h"

#include <cstddef>
#include <vector>

namespace area {

// The records of `model` (area `self` of the world `holdings` describes) holding a field that
// names a moved record, each once, in the order of the parts.
std::vector<FieldSite> movedReferenceSites(const AreaModel& model, const VnumMoves& moves,
                                           const WorldHoldings& holdings, std::size_t self);
// How many fields of `model` name a moved record.
std::size_t countMovedReferences(const AreaModel& model, const VnumMoves& moves,
                                 const WorldHoldings& holdings, std::size_t self);
// Rewrites those fields; returns how many it rewrote.
std::size_t moveReferences(AreaModel& model, const VnumMoves& moves, const WorldHoldings& holdings,
                           std::size_t self);

} // namespace area
