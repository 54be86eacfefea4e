#pragma once

#include <functional>

class QWidget;

namespace area {

// The rule of every list dialog's key field (the level, keywords or vnum an entry is added
// by): Return there runs `add`, as its "Add" or "Add/edit" button does, and never reaches the
// dialog's "OK", so a builder who types or picks a key and presses Return adds the entry and
// the dialog stays open. For a drop-down that may be typed in, the key may reach its line
// edit as well. An open drop-down still takes Return for its own list.
void addOnReturn(QWidget& keyField, std::function<void()> add);

} // namespace area
