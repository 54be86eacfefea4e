#pragma once

#include "core/map/LiveLayout.h"

namespace area {

class Document;

// The cells of an open area's rooms, kept with its document while the area stays open, so
// closing and opening the map again shows the same picture. Another area in the document's
// place (New, Open, the text editor's export) is laid out afresh.
LiveLayout& liveLayoutOf(Document& document);

} // namespace area
