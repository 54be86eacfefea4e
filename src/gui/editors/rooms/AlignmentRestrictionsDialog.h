#pragma once

#include "core/model/AreaModel.h"

#include <QDialog>
#include <vector>

class QCheckBox;

namespace area {

// "Alignment restrictions": one check box per bit of the room's alignment restriction; "OK" stores
// the checked bits, "Cancel" and the close box change nothing.
class AlignmentRestrictionsDialog : public QDialog {
    Q_OBJECT
  public:
    AlignmentRestrictionsDialog(Room& room, QWidget* parent = nullptr);

    void accept() override;

  private:
    Room& room_;
    std::vector<QCheckBox*> boxes_;
};

} // namespace area
