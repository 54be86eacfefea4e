#include "gui/widgets/OkCancelRow.h"

#include <QDialog>
#include <QPushButton>

namespace area {

OkCancelRow::OkCancelRow(QDialog* dialog, const QString& okName, const QString& cancelName)
    : QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog) {
    okButton()->setObjectName(okName);
    cancelButton()->setObjectName(cancelName);
    connect(this, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(this, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

QPushButton* OkCancelRow::okButton() const {
    return button(QDialogButtonBox::Ok);
}

QPushButton* OkCancelRow::cancelButton() const {
    return button(QDialogButtonBox::Cancel);
}

} // namespace area
