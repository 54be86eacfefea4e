#pragma once

#include "core/model/Vocabulary.h"

#include <QListWidget>
#include <span>
#include <vector>

namespace area {

// A multiple-selection list of a flag table's names in table order: an entry is selected
// when its bit is set. As wide as its longest name, so no flag name is ever cut off.
class FlagList : public QListWidget {
    Q_OBJECT
  public:
    explicit FlagList(std::span<const FlagEntry> flags, QWidget* parent = nullptr);

    // Selects exactly the entries at these positions; positions off the list are ignored.
    void showPositions(const std::vector<int>& positions);
    // Selects the entries whose bit is set in the flag number.
    void showBits(double value);
    // The selected positions, ascending.
    std::vector<int> selectedPositions() const;
    // The sum of the selected entries' bit values.
    double bits() const;

  private:
    std::span<const FlagEntry> flags_;
};

} // namespace area
