#include "gui/editors/rooms/ClassRestrictionsDialog.h"

#include "core/editing/RestrictionEditing.h"
#include "core/model/Vocabulary.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace area {

ClassRestrictionsDialog::ClassRestrictionsDialog(Room& room, QWidget* parent)
    : QDialog(parent), room_(room) {
    setObjectName("classRestrictionsDialog");
    setWindowTitle(tr("Class restrictions"));
    auto* group = new QGroupBox(tr("Allow following classes:"), this);
    auto* grid = new QGridLayout(group);
    const auto flags = classRestrictionFlags();
    constexpr int kRows = 9;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        auto* box =
            new QCheckBox(QString::fromUtf8(flags[i].name.data(), flags[i].name.size()), group);
        box->setObjectName(QString("classBit%1").arg(flags[i].bit));
        box->setChecked(hasBit(room.classRestrictionBits, flags[i].bit));
        grid->addWidget(box, static_cast<int>(i) % kRows, static_cast<int>(i) / kRows);
        boxes_.push_back(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("classOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("classCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ClassRestrictionsDialog::accept() {
    std::vector<int> bits;
    const auto flags = classRestrictionFlags();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]->isChecked())
            bits.push_back(flags[i].bit);
    }
    setClassRestriction(room_, bits);
    QDialog::accept();
}

} // namespace area
