#pragma once

// The writer fuzz target's check, shared with the test that replays the inputs it once broke.

#include "core/model/AreaModel.h"

#include <string>
#include <string_view>

namespace area::fuzzing {

// An area as the editor's forms could leave it, its texts cut from `bytes`: rooms with an
// exit and an extra description, mobiles, objects, helps and reset comments, one record of
// each per few lines of input. Texts hold any bytes but `~` (the forms drop it); one-line
// fields hold no line end, multi-line fields end their lines in CR LF, as the forms store
// them. Everything else holds ordinary values.
AreaModel areaFromBytes(std::string_view bytes);

// Empty when saving the area built from `bytes` and opening the file again gives the same
// area (texts compared as the loader leaves them: TABs as blanks, no trailing blanks or
// empty last lines, and without the `#` the writer drops from names and descriptions), and
// saving the reopened area again gives the same bytes each time. Otherwise, the first
// difference.
std::string writerRoundTripDifference(std::string_view bytes);

} // namespace area::fuzzing
