#pragma once

#include <functional>

class QListWidget;

namespace area {

// Keeps a list's highlight on the entry its form shows. A dialog that refuses to leave an
// entry (its typing would not read back) puts the row back when the pick is announced, but
// the list selects the new row only after that announcement, whether a click, an arrow key,
// Page Down, Home or a typed letter moved it; and a list entered by Tab makes its first row
// current without highlighting it. This puts the highlight back on the row on show once the
// key or press has been handled (and, for anything else, as soon as control returns to the
// event loop), so the highlight and "Remove" always agree with the form.
void keepRowOnShow(QListWidget& list, std::function<int()> rowOnShow);

// Moves the list's current row and highlight to `row` (none for -1) without announcing it.
void showRow(QListWidget& list, int row);

} // namespace area
