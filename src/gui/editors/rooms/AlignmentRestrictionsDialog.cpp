/*
 * Lets the builder toggle the room's alignment restriction bits. The constructor builds one check
 * box per flag from alignmentRestrictionFlags() and ticks those already set in the room. accept()
 * reads the boxes back in the same order and hands the checked bits to setAlignmentRestriction
 * before closing, so the room changes only when the dialog is accepted.
 */
#include "gui/editors/rooms/AlignmentRestrictionsDialog.h"

#include "core/editing/RestrictionEditing.h"
#include "core/model/Vocabulary.h"
#include "gui/widgets/FlagCheckBoxes.h"
#include "gui/widgets/OkCancelRow.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace area {

AlignmentRestrictionsDialog::AlignmentRestrictionsDialog(Room& room, QWidget* parent)
    : QDialog(parent), room_(room) {
    setObjectName("alignmentRestrictionsDialog");
    setWindowTitle(tr("Alignment restrictions"));
    const auto flags = alignmentRestrictionFlags();
    auto* group = new FlagCheckBoxes(QString(), flags, 1, QStringLiteral("alignmentBit"), this);
    group->setFlat(true);
    group->showBits(room.alignmentRestrictionBits);
    // boxes_ keeps the boxes in flag order, so index i in accept() matches flags[i].
    for (std::size_t i = 0; i < flags.size(); ++i)
        boxes_.push_back(group->box(static_cast<int>(i)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(
        new OkCancelRow(this, QStringLiteral("alignmentOk"), QStringLiteral("alignmentCancel")));
}

void AlignmentRestrictionsDialog::accept() {
    std::vector<int> bits;
    // The flag list is fetched again rather than kept; it must come back in the same order as in
    // the constructor, or a box would map to the wrong bit.
    const auto flags = alignmentRestrictionFlags();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]->isChecked())
            bits.push_back(flags[i].bit);
    }
    // The vector is the full new set of bits, empty when no box is ticked.
    setAlignmentRestriction(room_, bits);
    QDialog::accept();
}

} // namespace area
