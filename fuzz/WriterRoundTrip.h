#pragma once

// The writer fuzz target's check, shared with the test that replays the inputs it once broke.

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area::fuzzing {

// An area built the way the editor builds one: every field typed from `bytes` (any bytes,
// `~` and line ends included, vnums too) goes through the core's edit operations, which
// decide what each field may hold. Rooms with a door and an extra description, mobiles with
// a spawn and a mob reset, objects with an apply and an extra description, helps, the area
// header and area data, one of each per few lines of input.
AreaModel areaFromBytes(std::string_view bytes);

// Empty when saving the area built from `bytes` and opening the file again gives the same
// area (texts compared as the loader leaves them: TABs as blanks, no trailing blanks or
// empty last lines, and without the `#` the writer drops from names and descriptions), and
// saving the reopened area again gives the same bytes each time. Otherwise, the first
// difference.
std::string writerRoundTripDifference(std::string_view bytes);

} // namespace area::fuzzing
