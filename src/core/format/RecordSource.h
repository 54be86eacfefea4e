#pragma once

// A record holding lines no field takes, or a string with text after its '~', keeps the text
// it was read from and is written back as that text while its fields are still what it reads
// as: the lines no field takes stay exactly where they stood.

#include "core/model/AreaModel.h"

namespace area::detail {

bool readsAsSource(const Room& room);
bool readsAsSource(const Object& object);
bool readsAsSource(const Mobile& mobile);

// A record read with lines no field takes keeps its text only when writing it in the
// writer's form and reading that back would not give the same record (the lines kept among
// its parts landing elsewhere, say); otherwise the text is dropped and the record is written
// in the writer's form like any other.
void keepSourceOnlyWhenNeeded(Room& room);
void keepSourceOnlyWhenNeeded(Object& object);
void keepSourceOnlyWhenNeeded(Mobile& mobile);

} // namespace area::detail
