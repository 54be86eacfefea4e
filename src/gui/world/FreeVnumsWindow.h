#pragma once

#include "gui/world/OpenAreas.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QSpinBox;
class QTreeWidget;

namespace area {

// "Free vnum ranges": the ranges no area of the world uses, for rooms, mobiles and objects
// together or each kind apart, of at least a size; beside them the ranges each area uses, in
// the order of the area list. Read afresh whenever the window is shown or a choice changes.
class FreeVnumsWindow : public QWidget {
    Q_OBJECT
  public:
    // `areas` is asked for the open areas at every refresh.
    FreeVnumsWindow(std::function<OpenAreas()> areas, QWidget* parent = nullptr);

    void refresh();
    QTreeWidget* freeList() const { return free_; }
    QTreeWidget* usedList() const { return used_; }
    QComboBox* kindChoice() const { return kind_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::function<OpenAreas()> areas_;
    QComboBox* kind_;
    QSpinBox* size_;
    QTreeWidget* free_;
    QTreeWidget* used_;
};

} // namespace area
