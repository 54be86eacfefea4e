#pragma once

#include <functional>

class QListWidget;

namespace area {

// Keeps a list's highlight on the entry its form shows. A dialog that refuses to leave an
// entry (its typing would not read back) puts the row back when the pick is announced, but
// a mouse press selects the clicked row only after that announcement; this puts the row on
// show back once the press has made its selection, so the highlight and "Remove" agree with
// the form.
void keepRowOnShow(QListWidget& list, std::function<int()> rowOnShow);

// Moves the list's current row and highlight to `row` (none for -1) without announcing it.
void showRow(QListWidget& list, int row);

} // namespace area
