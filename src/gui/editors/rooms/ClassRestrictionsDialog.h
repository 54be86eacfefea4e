#pragma once

#include "core/model/AreaModel.h"

#include <QDialog>
#include <vector>

class QCheckBox;

namespace area {

// "Class restrictions": one check box per bit of the room's class restriction; "OK" stores
// the checked bits, "Cancel" and the close box change nothing.
class ClassRestrictionsDialog : public QDialog {
    Q_OBJECT
  public:
    ClassRestrictionsDialog(Room& room, QWidget* parent = nullptr);

    void accept() override;

  private:
    Room& room_;
    std::vector<QCheckBox*> boxes_;
};

} // namespace area
