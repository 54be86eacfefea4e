#include "gui/editors/rooms/KeywordsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace area {

KeywordsDialog::KeywordsDialog(const QString& keywords, QWidget* parent) : QDialog(parent) {
    setObjectName("keywordsDialog");
    setWindowTitle(tr("Edit mob keywords"));
    field_ = new QLineEdit(keywords, this);
    field_->setObjectName("newKeywords");
    field_->setMinimumWidth(260);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("keywordsOk");
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("&New keywords:"), field_);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString KeywordsDialog::keywords() const {
    return field_->text();
}

} // namespace area
