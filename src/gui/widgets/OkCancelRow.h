#pragma once

#include <QDialogButtonBox>

class QDialog;
class QLayout;
class QPushButton;

namespace area {

// The "OK" and "Cancel" buttons at the foot of a dialog, wired to its accept() and reject(),
// so a dialog's OK logic lives in its accept() override and nowhere else.
class OkCancelRow : public QDialogButtonBox {
    Q_OBJECT
  public:
    OkCancelRow(QDialog* dialog, const QString& okName, const QString& cancelName);

    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
};

// The body the list dialogs share: the list column at the left, the detail column at the right
// (`rightStretch` times as wide), and "OK"/"Cancel" (okButton, cancelButton) at the foot.
void layOutListDialog(QDialog* dialog, QLayout* left, QLayout* right, int rightStretch = 1);

} // namespace area
