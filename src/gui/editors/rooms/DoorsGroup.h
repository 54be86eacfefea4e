#pragma once

#include "core/model/AreaModel.h"

#include <QGroupBox>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace area {

// The "Doors" group: six direction radio buttons with the destination of each exit laid out
// around them like a compass (north above, south below, west left, east right, up upper
// right, down lower left), and the three door commands.
class DoorsGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit DoorsGroup(QWidget* parent = nullptr);

    // The checked direction, -1 when none is.
    int pickedDirection() const;
    // Shows the destinations of the room's six slots; nullptr clears them.
    void showExits(const Room* room);
    void setCommandsEnabled(bool enabled);
    void setDirectionsEnabled(bool enabled);

    QPushButton* createEditButton() const { return createEdit_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* quickExitsButton() const { return quickExits_; }

  private:
    std::array<QRadioButton*, kDirectionCount> directions_{};
    std::array<QLabel*, kDirectionCount> destinations_{};
    QPushButton* createEdit_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* quickExits_ = nullptr;
};

} // namespace area
