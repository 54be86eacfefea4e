#include "gui/editors/mobiles/CopyMobDialog.h"

#include "core/editing/MobileEditing.h"
#include "gui/base/FieldText.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/OkCancelRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace area {

CopyMobDialog::CopyMobDialog(AreaModel& model, int mobileIndex, Interaction& interaction,
                             QWidget* parent)
    : QDialog(parent), model_(model), interaction_(interaction), mobileIndex_(mobileIndex),
      vnum_(new QLineEdit(this)) {
    setWindowTitle(tr("Dialog"));
    vnum_->setObjectName("copyVnum");
    vnum_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), vnum_));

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
    MobileCopyOutcome outcome = copyMobile(model_, mobileIndex_, modelText(vnum_->text()));
    switch (outcome.result) {
    case MobileCopyResult::Copied:
        copiedIndex_ = outcome.index;
        QDialog::accept();
        return;
    case MobileCopyResult::Exists:
        interaction_.message(tr("Mob with that vnum already exits."), tr("Mob copy failed!"));
        break;
    case MobileCopyResult::EmptyVnum:
        interaction_.message(tr("No vnum entered"), tr("Mob copy failed!"));
        break;
    case MobileCopyResult::NoMobile:
        break;
    }
    reject();
}

} // namespace area
