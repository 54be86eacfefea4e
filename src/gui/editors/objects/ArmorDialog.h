#pragma once

#include "core/editing/ObjectValueLayout.h"

#include <QDialog>
#include <optional>

namespace area {

// Armor's "Edit type": no values of its own, only the way to the charged shield's or the
// archery modifications' dialog.
class ArmorDialog : public QDialog {
    Q_OBJECT
  public:
    ArmorDialog(const ValueLayout& layout, QWidget* parent = nullptr);

    // The follow-on dialog the builder chose; none after Cancel.
    std::optional<ArmorFollowOn> choice() const { return choice_; }

  private:
    void choose(ArmorFollowOn which);

    std::optional<ArmorFollowOn> choice_;
};

} // namespace area
