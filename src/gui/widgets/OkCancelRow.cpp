/*
 * Builds a standard OK/Cancel button box that names its two buttons and forwards accepted and
 * rejected to the dialog. layOutListDialog places two caller-built column layouts side by side
 * above one such row.
 */
#include "gui/widgets/OkCancelRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

OkCancelRow::OkCancelRow(QDialog* dialog, const QString& okName, const QString& cancelName)
    : QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog) {
    okButton()->setObjectName(okName);
    cancelButton()->setObjectName(cancelName);
    // The dialog is the receiver, so these connections end when the dialog is destroyed.
    connect(this, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(this, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

QPushButton* OkCancelRow::okButton() const {
    return button(QDialogButtonBox::Ok);
}

QPushButton* OkCancelRow::cancelButton() const {
    return button(QDialogButtonBox::Cancel);
}

void layOutListDialog(QDialog* dialog, QLayout* left, QLayout* right, int rightStretch) {
    auto* columns = new QHBoxLayout;
    // The stretches share the spare width: with rightStretch 2, the left column gets one part and
    // the right column gets two.
    columns->addLayout(left, 1);
    columns->addLayout(right, rightStretch);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(columns, 1);
    // The names are fixed here, so every list dialog's buttons are found as okButton and
    // cancelButton.
    layout->addWidget(new OkCancelRow(dialog, "okButton", "cancelButton"));
}

} // namespace area
