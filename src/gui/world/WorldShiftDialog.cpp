/*
 * The vnum shifter for the current area of a world. shift reads the amount and asks planWorldShift
 * what would change. It then shows the refusal, or a preview per area and a question. After a Yes
 * it applies one editAreas step. In that step the current area shifts its own records, and each
 * other area with changes moves its references by the plan, read against holdings taken before the
 * shift.
 */
#include "gui/world/WorldShiftDialog.h"

#include "core/world/RecordedWorldEdits.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/ShiftControls.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace area {

WorldShiftDialog::WorldShiftDialog(const OpenAreas& areas, Interaction& interaction,
                                   QWidget* parent)
    : QDialog(parent), areas_(areas), interaction_(interaction), amount_(new QLineEdit(this)),
      references_(new QCheckBox(tr("Also move the references in the other areas"), this)),
      summary_(new QLabel(this)), preview_(new QTreeWidget(this)) {
    setWindowTitle(tr("Vnum shifter"));
    references_->setObjectName("moveReferencesBox");
    // Moving the references in the other areas is on by default.
    references_->setChecked(true);
    summary_->setObjectName("shiftSummary");
    summary_->setWordWrap(true);
    preview_->setObjectName("shiftPreview");
    preview_->setColumnCount(2);
    preview_->setHeaderLabels({tr("Area"), tr("References")});
    preview_->setRootIsDecorated(false);
    preview_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    // The controls call shift with a direction, which sets the sign of the amount.
    const ShiftControls controls =
        makeShiftControls(this, amount_, [this](int direction) { shift(direction); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls.field);
    layout->addWidget(references_);
    layout->addWidget(summary_);
    layout->addWidget(preview_, 1);
    layout->addLayout(controls.buttons);
    resize(480, 360);
}

void WorldShiftDialog::showPreview(const WorldShiftPlan& plan) {
    preview_->clear();
    QList<QTreeWidgetItem*> items;
    std::size_t total = 0;
    // One row per area with changes, then one row per vnum in unread parts that stays; total sums
    // only the first kind.
    for (const AreaReferenceCount& change : plan.changes) {
        items << new QTreeWidgetItem({areas_.names[change.area],
                                      QString::number(static_cast<qulonglong>(change.references))});
        total += change.references;
    }
    for (const UnreadVnum& unread : plan.unread)
        items << new QTreeWidgetItem(
            {areas_.names[unread.area],
             unread.record
                 ? tr("kept record #%1 names %2, which stays").arg(unread.record).arg(unread.vnum)
                 : tr("kept text names %1, which stays").arg(unread.vnum)});
    preview_->addTopLevelItems(items);
    // For example, 12 references over 3 areas for a shift of 100 read "Shifting <area> by 100
    // changes 12 references in 3 areas."
    summary_->setText(tr("Shifting %1 by %2 changes %3 references in %4 areas.")
                          .arg(areas_.names[plan.area])
                          .arg(plan.amount)
                          .arg(total)
                          .arg(plan.changes.size()));
}

void WorldShiftDialog::shift(int direction) {
    // For example, text that reads as 100 with direction -1 gives -100.
    const std::int64_t amount = shiftAmountFromText(toBytes(amount_->text())) * direction;
    // A zero amount closes the dialog without any edit.
    if (amount == 0) {
        accept();
        return;
    }
    const bool references = references_->isChecked();
    const std::size_t area = static_cast<std::size_t>(areas_.current);
    const std::vector<AreaModel*> models = areas_.models();
    const WorldShiftPlan plan = planWorldShift(models, area, amount, {.references = references});
    // A refused plan is explained and the dialog stays open for another amount.
    if (plan.refused()) {
        interaction_.message(toQString(worldShiftRefusal(plan, areas_.nameList())), windowTitle());
        return;
    }
    showPreview(plan);
    QString question = summary_->text();
    // What the reader kept unread keeps its vnums when only the area moves.
    const std::string leftAlone = vnumShiftLeftAloneText(vnumShiftLeftAlone(*models[area]));
    // When references are not moved, the note on what stays unread in the current area replaces
    // the general one.
    if (!references && !leftAlone.empty())
        question += QLatin1Char('\n') + toQString(leftAlone) + QLatin1Char('.');
    else if (!plan.unread.empty())
        question += tr("\nNumbers in text the reader kept unread stay as they are (listed).");
    if (interaction_.question(question + tr("\n\nShift?"), windowTitle(),
                              Interaction::Buttons::YesNo) != Interaction::Answer::Yes)
        return;

    const WorldHoldings holdings(models); // as the world stands before the shift
    const WorldShiftOptions options{.references = references};
    std::vector<AreaShare> shares;
    // The current area's share comes first. The lambdas hold amount, options, plan and holdings by
    // reference, so they must run within this call.
    shares.push_back({areas_.current, [&](EditRecorder& recorder) {
                          recorded::shiftArea(recorder, amount, areaShiftOptions(options));
                      }});
    for (const AreaReferenceCount& change : plan.changes) {
        // The current area is shifted by its own share above, not moved as one of the other areas.
        if (change.area == area)
            continue;
        const std::size_t self = change.area;
        shares.push_back({static_cast<int>(self), [&, self](EditRecorder& recorder) {
                              recorded::moveReferences(recorder, plan.moves, holdings, self);
                          }});
    }
    editAreas(areas_, tr("Vnum shift"), shares);
    accept();
}

} // namespace area
