#pragma once

#include "core/model/Vocabulary.h"

#include <QGroupBox>
#include <span>
#include <vector>

class QCheckBox;

namespace area {

// A group of check boxes, one per entry of a flag table, laid out in columns in table order
// (down the first column, then the next). Box objectName: the prefix and the entry's bit,
// "roomFlag3" for bit 3.
class FlagCheckBoxes : public QGroupBox {
    Q_OBJECT
  public:
    FlagCheckBoxes(const QString& title, std::span<const FlagEntry> flags, int columns,
                   const QString& namePrefix, QWidget* parent = nullptr);

    // Checks the boxes whose bit is set in the flag number.
    void showBits(double value);
    // The bits of the checked boxes, in table order.
    std::vector<int> checkedBits() const;
    // The sum of the checked boxes' bit values; bits without a box are not in it.
    double bits() const;
    void clearBoxes();

    QCheckBox* box(int position) const { return boxes_.at(static_cast<std::size_t>(position)); }

  signals:
    // The builder checked or unchecked a box (not sent by showBits).
    void boxClicked();

  private:
    std::span<const FlagEntry> flags_;
    std::vector<QCheckBox*> boxes_;
};

} // namespace area
