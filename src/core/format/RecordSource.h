#pragma once

// A record that keeps the text it was read from is written back as that text while its
// fields are still what the text reads as: that keeps related games' layouts and the lines
// no field takes exactly where they stood.

#include "core/model/AreaModel.h"

namespace area::detail {

bool readsAsSource(const Room& room);
bool readsAsSource(const Object& object);
bool readsAsSource(const Mobile& mobile);

} // namespace area::detail
