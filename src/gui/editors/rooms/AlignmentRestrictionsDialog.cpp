#include "gui/editors/rooms/AlignmentRestrictionsDialog.h"

#include "core/editing/RestrictionEditing.h"
#include "core/model/Vocabulary.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

AlignmentRestrictionsDialog::AlignmentRestrictionsDialog(Room& room, QWidget* parent)
    : QDialog(parent), room_(room) {
    setObjectName("alignmentRestrictionsDialog");
    setWindowTitle(tr("Alignment restrictions"));
    auto* layout = new QVBoxLayout(this);
    for (const FlagEntry& flag : alignmentRestrictionFlags()) {
        auto* box = new QCheckBox(QString::fromUtf8(flag.name.data(), flag.name.size()), this);
        box->setObjectName(QString("alignmentBit%1").arg(flag.bit));
        box->setChecked(hasBit(room.alignmentRestrictionBits, flag.bit));
        layout->addWidget(box);
        boxes_.push_back(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("alignmentOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("alignmentCancel");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AlignmentRestrictionsDialog::accept() {
    std::vector<int> bits;
    const auto flags = alignmentRestrictionFlags();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]->isChecked())
            bits.push_back(flags[i].bit);
    }
    setAlignmentRestriction(room_, bits);
    QDialog::accept();
}

} // namespace area
