/*
 * Creates one named check box per flag-table entry in a column-major grid. boxes_ stays parallel
 * to flags_, so position i in each refers to the same flag. showBits and bits convert between the
 * boxes and a flag number held as a double, and bits builds its sum from checkedBits.
 */
#include "gui/widgets/FlagCheckBoxes.h"

#include "gui/widgets/VocabularyText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <algorithm>

namespace area {

FlagCheckBoxes::FlagCheckBoxes(const QString& title, std::span<const FlagEntry> flags, int columns,
                               const QString& namePrefix, QWidget* parent)
    : QGroupBox(title, parent), flags_(flags) {
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    const int count = static_cast<int>(flags.size());
    // Worked example: 10 flags in 3 columns give (10 + 2) / 3 = 4 rows, so the columns hold 4, 4
    // and 2 boxes. A column count below 1 counts as 1, and an empty table still gets one row, so
    // the modulo and division below never divide by zero.
    const int rows = std::max(1, (count + std::max(1, columns) - 1) / std::max(1, columns));
    for (int i = 0; i < count; ++i) {
        const FlagEntry& flag = flags[static_cast<std::size_t>(i)];
        auto* box = new QCheckBox(vocabularyText(flag.name), this);
        box->setObjectName(namePrefix + QString::number(flag.bit));
        // Box i goes to row i % rows and column i / rows, which fills each column from top to
        // bottom before the next.
        grid->addWidget(box, i % rows, i / rows);
        // Only clicked is forwarded. setChecked, as used by showBits and clearBoxes, does not emit
        // clicked, so program updates send no boxClicked.
        connect(box, &QCheckBox::clicked, this, &FlagCheckBoxes::boxClicked);
        boxes_.push_back(box);
    }
}

void FlagCheckBoxes::showBits(double value) {
    // Indexing flags_ by the box position relies on the two staying parallel from the constructor.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(hasBit(value, flags_[i].bit));
}

std::vector<int> FlagCheckBoxes::checkedBits() const {
    std::vector<int> bits;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]->isChecked())
            bits.push_back(flags_[i].bit);
    }
    return bits;
}

double FlagCheckBoxes::bits() const {
    double sum = 0;
    for (int bit : checkedBits())
        sum += bitValue(bit);
    return sum;
}

void FlagCheckBoxes::clearBoxes() {
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
}

} // namespace area
