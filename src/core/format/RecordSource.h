#pragma once

// A record holding lines no field takes, or a string with text after its '~', keeps the text
// it was read from and is written back as that text while its fields are still what it reads
// as: the lines no field takes stay exactly where they stood.

#include "core/model/AreaModel.h"

namespace area::detail {

bool readsAsSource(const Room& room);
bool readsAsSource(const Object& object);
bool readsAsSource(const Mobile& mobile);

} // namespace area::detail
