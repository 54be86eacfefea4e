#pragma once

// Where the record of a finding can be shown in the editor.

#include "core/check/Finding.h"
#include "core/model/AreaModel.h"

#include <cstddef>
#include <vector>

namespace area {

enum class RecordEditor { Rooms, Mobiles, Objects };

struct RecordPlace {
    RecordEditor editor;
    std::size_t index; // position in the model's rooms, mobiles or objects
};

// The records a finding can be shown on, nearest first: a room finding's room; a mob
// reset's mobile, then its room; an object reset's object, then its room or container. The
// findings may be older than the model: records are looked up again by vnum, and those that
// are gone are left out. Empty for the area and for helps.
std::vector<RecordPlace> findingPlaces(const AreaModel& model, const Finding& finding);

} // namespace area
