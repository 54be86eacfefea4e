/*
 * Fills a multi-selection list with flag names in table order, so a row number is a table
 * position. showBits and bits convert through bitsToListPositions and listPositionsToBits, and
 * showPositions and selectedPositions do the actual selecting.
 */
#include "gui/widgets/FlagList.h"

#include "gui/widgets/VocabularyText.h"

#include <QScrollBar>

namespace area {

FlagList::FlagList(std::span<const FlagEntry> flags, QWidget* parent)
    : QListWidget(parent), flags_(flags) {
    setSelectionMode(QAbstractItemView::MultiSelection);
    for (const FlagEntry& flag : flags)
        addItem(vocabularyText(flag.name));
    // The minimum width is the widest name plus both frame edges plus a vertical scroll bar, so
    // names still fit when the bar appears.
    setMinimumWidth(sizeHintForColumn(0) + 2 * frameWidth() +
                    verticalScrollBar()->sizeHint().width());
}

void FlagList::showPositions(const std::vector<int>& positions) {
    // Clearing first makes the selection exactly the given positions rather than adding them to
    // the old ones.
    clearSelection();
    for (int position : positions) {
        if (position >= 0 && position < count())
            item(position)->setSelected(true);
    }
    // Scrolls back to the top after every display, whatever was selected.
    scrollToTop();
}

void FlagList::showBits(double value) {
    showPositions(bitsToListPositions(flags_, value));
}

std::vector<int> FlagList::selectedPositions() const {
    std::vector<int> positions;
    // Walking the rows upward is what makes the result ascending.
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected())
            positions.push_back(row);
    }
    return positions;
}

double FlagList::bits() const {
    return listPositionsToBits(flags_, selectedPositions());
}

} // namespace area
