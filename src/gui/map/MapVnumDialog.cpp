/*
 * Builds a small modal dialog that asks for one room vnum: a wrapped prompt that labels a
 * digits-only line edit, above an OK/Cancel row. Callers run it with exec and then read the
 * trimmed text.
 */
#include "gui/map/MapVnumDialog.h"

#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace area {

MapVnumDialog::MapVnumDialog(const QString& caption, const QString& prompt, QWidget* parent)
    : QDialog(parent), vnum_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("mapVnumDialog"));
    setWindowTitle(caption);
    vnum_->setObjectName(QStringLiteral("mapVnumField"));
    makeNumberField(vnum_, NumberTyping::Digits);
    auto* label = new QLabel(prompt, this);
    label->setWordWrap(true);
    label->setBuddy(vnum_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(vnum_);
    layout->addWidget(
        new OkCancelRow(this, QStringLiteral("okButton"), QStringLiteral("cancelButton")));
}

// Trimmed, so a field of only spaces reads as empty, which the map's callers treat like Cancel.
QString MapVnumDialog::vnum() const {
    return vnum_->text().trimmed();
}

} // namespace area
