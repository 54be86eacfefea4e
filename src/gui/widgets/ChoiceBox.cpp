/*
 * Pairs a combo box with a caption label created on the same parent. The vocabulary constructor
 * keeps the entry table as a span, so a row position maps to a stored value and back. The
 * destructor deletes the label only when nothing else owns it, and QPointer turns label_ null if a
 * parent deleted it first.
 */
#include "gui/widgets/ChoiceBox.h"

#include "gui/widgets/VocabularyText.h"

#include <QLabel>

namespace area {

ChoiceBox::ChoiceBox(const QString& caption, std::span<const EnumEntry> entries, QWidget* parent)
    : ChoiceBox(caption, parent) {
    // Only a view is kept, so the entry table must outlive the box.
    entries_ = entries;
    for (const EnumEntry& entry : entries)
        addItem(vocabularyText(entry.name));
    // addItem chooses the first entry of an empty box; -1 undoes that so nothing is chosen.
    setCurrentIndex(-1);
}

ChoiceBox::ChoiceBox(const QString& caption, QWidget* parent)
    : QComboBox(parent), label_(new QLabel(caption, parent)) {
    label_->setBuddy(this);
    setMaxVisibleItems(20);
}

ChoiceBox::~ChoiceBox() {
    // A caption that never joined a window is the box's to delete.
    if (label_ && !label_->parent())
        delete label_;
}

void ChoiceBox::showValue(int value) {
    setCurrentIndex(positionOfValue(entries_, value));
}

int ChoiceBox::value() const {
    const int position = currentIndex();
    // A box filled through addItem has an empty entries_, so value() is -1 whatever is chosen
    // there.
    if (position < 0 || position >= static_cast<int>(entries_.size()))
        return -1;
    return entries_[static_cast<std::size_t>(position)].value;
}

void ChoiceBox::setOffered(bool offered) {
    label_->setVisible(offered);
    setVisible(offered);
}

} // namespace area
