/*
 * A small OK/Cancel dialog holding one line field preloaded with the current keywords. After
 * exec() returns Accepted, the caller reads the edited text with keywords(), exactly as the field
 * holds it and with no conversion.
 */
#include "gui/editors/rooms/KeywordsDialog.h"

#include "gui/widgets/OkCancelRow.h"

#include <QFormLayout>
#include <QLineEdit>

namespace area {

KeywordsDialog::KeywordsDialog(const QString& keywords, QWidget* parent) : QDialog(parent) {
    setObjectName("keywordsDialog");
    setWindowTitle(tr("Edit mob keywords"));
    field_ = new QLineEdit(keywords, this);
    field_->setObjectName("newKeywords");
    field_->setMinimumWidth(260);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("&New keywords:"), field_);
    layout->addRow(
        new OkCancelRow(this, QStringLiteral("keywordsOk"), QStringLiteral("keywordsCancel")));
}

QString KeywordsDialog::keywords() const {
    return field_->text();
}

} // namespace area
