/*
 * Asks for the vnum to copy the selected mob to. A label, a digits-only field and an OK/Cancel row
 * are laid out top to bottom. The overridden accept() runs the `copy` callback with the typed text
 * and maps its outcome. Only Copied accepts. Exists and EmptyVnum first show a message, then every
 * other outcome rejects, so OK always closes the dialog.
 */
#include "gui/editors/mobiles/CopyMobDialog.h"

#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace area {

CopyMobDialog::CopyMobDialog(Copy copy, Interaction& interaction, QWidget* parent)
    : QDialog(parent), copy_(std::move(copy)), interaction_(interaction),
      vnum_(new QLineEdit(this)) {
    setWindowTitle(tr("Dialog"));
    vnum_->setObjectName("copyVnum");
    makeNumberField(vnum_, NumberTyping::Digits);

    auto* label = new QLabel(tr("Copy selected mob to:"), this);
    label->setBuddy(vnum_);

    auto* buttons =
        new OkCancelRow(this, QStringLiteral("okButton"), QStringLiteral("cancelButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(vnum_);
    layout->addWidget(buttons);
}

void CopyMobDialog::accept() {
    // The callback does the copy itself; this dialog only turns its status into a message and a
    // result.
    const MobileCopyOutcome outcome = copy_(modelText(vnum_->text()));
    switch (outcome.status) {
    case MobileCopyStatus::Copied:
        QDialog::accept();
        return;
    case MobileCopyStatus::Exists:
        interaction_.message(tr("Mob with that vnum already exits."), tr("Mob copy failed!"));
        break;
    case MobileCopyStatus::EmptyVnum:
        interaction_.message(tr("No vnum entered"), tr("Mob copy failed!"));
        break;
    case MobileCopyStatus::NoMobile:
        // NoMobile rejects without any message.
        break;
    }
    reject();
}

} // namespace area
