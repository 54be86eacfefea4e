#pragma once

#include <QDialogButtonBox>

class QDialog;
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

} // namespace area
