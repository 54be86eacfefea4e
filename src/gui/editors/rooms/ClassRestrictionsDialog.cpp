/*
 * Lets the builder choose which classes may enter the room. The constructor lays out one check box
 * per flag from classRestrictionFlags() in three columns and ticks those already set in the room.
 * accept() reads the boxes back in the same order and passes the checked bits to
 * setClassRestriction before closing, so Cancel leaves the room as it was.
 */
#include "gui/editors/rooms/ClassRestrictionsDialog.h"

#include "core/editing/RestrictionEditing.h"
#include "core/model/Vocabulary.h"
#include "gui/widgets/FlagCheckBoxes.h"
#include "gui/widgets/OkCancelRow.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace area {

ClassRestrictionsDialog::ClassRestrictionsDialog(Room& room, QWidget* parent)
    : QDialog(parent), room_(room) {
    setObjectName("classRestrictionsDialog");
    setWindowTitle(tr("Class restrictions"));
    const auto flags = classRestrictionFlags();
    constexpr int kColumns = 3;
    auto* group = new FlagCheckBoxes(tr("Allow following classes:"), flags, kColumns,
                                     QStringLiteral("classBit"), this);
    group->showBits(room.classRestrictionBits);
    for (std::size_t i = 0; i < flags.size(); ++i)
        boxes_.push_back(group->box(static_cast<int>(i)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(
        new OkCancelRow(this, QStringLiteral("classOk"), QStringLiteral("classCancel")));
}

void ClassRestrictionsDialog::accept() {
    std::vector<int> bits;
    // Fetched again rather than kept; it must list the flags in the constructor's order, or a box
    // would store the wrong bit.
    const auto flags = classRestrictionFlags();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]->isChecked())
            bits.push_back(flags[i].bit);
    }
    // The vector is the whole new set of bits, empty when no box is ticked.
    setClassRestriction(room_, bits);
    QDialog::accept();
}

} // namespace area
