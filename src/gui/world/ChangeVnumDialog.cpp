/*
 * Asks for a new vnum for one record of the current area and carries the change through every open
 * area. Each keystroke reruns planVnumChange on the open areas' models. The preview then shows
 * either the refusal or how many references would follow. accept plans once more from the text at
 * that moment and builds the shares. The current area gets one that moves the record, and each
 * other area with references gets one that moves them. editAreas then runs them all as one linked
 * change.
 */
#include "gui/world/ChangeVnumDialog.h"

#include "core/world/RecordedWorldEdits.h"
#include "gui/base/Interaction.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/NumberField.h"
#include "gui/widgets/OkCancelRow.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace area {

namespace {

// Turns the kind's ASCII name into a QString for the field's caption.
QString kindName(VnumKind kind) {
    const std::string_view name = vnumKindName(kind);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

ChangeVnumDialog::ChangeVnumDialog(const OpenAreas& areas, VnumKind kind, int index,
                                   Interaction& interaction, QWidget* parent)
    : QDialog(parent), areas_(areas), kind_(kind), index_(index), interaction_(interaction),
      vnum_(new QLineEdit(this)), preview_(new QLabel(this)) {
    setWindowTitle(tr("Change vnum"));
    vnum_->setObjectName("newVnumEdit");
    makeNumberField(vnum_, NumberTyping::Digits);
    preview_->setObjectName("changeVnumPreview");
    preview_->setWordWrap(true);

    const AreaModel& model = areas.currentModel();
    std::string vnum;
    // An index outside the chosen kind's list leaves vnum empty, so the field starts blank and the
    // caption names no vnum.
    if (kind == VnumKind::Room && index >= 0 && index < static_cast<int>(model.rooms.size()))
        vnum = model.rooms[static_cast<std::size_t>(index)].vnum;
    else if (kind == VnumKind::Mobile && index >= 0 &&
             index < static_cast<int>(model.mobiles.size()))
        vnum = model.mobiles[static_cast<std::size_t>(index)].vnum;
    else if (kind == VnumKind::Object && index >= 0 &&
             index < static_cast<int>(model.objects.size()))
        vnum = model.objects[static_cast<std::size_t>(index)].vnum;
    vnum_->setText(toQString(vnum));
    // The whole current vnum is selected so that typing replaces it.
    vnum_->selectAll();

    auto* form = new QFormLayout;
    form->addRow(tr("New vnum for %1 %2:").arg(kindName(kind), toQString(vnum)), vnum_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(preview_);
    layout->addWidget(
        new OkCancelRow(this, QStringLiteral("okButton"), QStringLiteral("cancelButton")));
    connect(vnum_, &QLineEdit::textChanged, this, &ChangeVnumDialog::updatePreview);
    // Run once here so the preview is filled before the builder types anything.
    updatePreview();
}

void ChangeVnumDialog::updatePreview() {
    const VnumChangePlan plan =
        planVnumChange(areas_.models(), static_cast<std::size_t>(areas_.current), kind_, index_,
                       toBytes(vnum_->text()));
    // Any status other than Changed, including an unchanged vnum, shows the text from
    // vnumChangeRefusal instead of a count.
    if (plan.status != VnumChangeStatus::Changed) {
        preview_->setText(toQString(vnumChangeRefusal(plan, areas_.nameList())));
        return;
    }
    // Sums the references over the areas in the plan. E.g. 4 in the current area and 3 in another
    // read "7 references in 2 areas follow it."
    std::size_t total = 0;
    for (const AreaReferenceCount& change : plan.changes)
        total += change.references;
    preview_->setText(
        tr("%1 references in %2 areas follow it.").arg(total).arg(plan.changes.size()));
}

void ChangeVnumDialog::accept() {
    const std::vector<AreaModel*> models = areas_.models();
    const auto area = static_cast<std::size_t>(areas_.current);
    const VnumChangePlan plan = planVnumChange(models, area, kind_, index_, toBytes(vnum_->text()));
    // Keeping the same vnum closes the dialog with the record where it was, and records no step.
    if (plan.status == VnumChangeStatus::Unchanged) {
        newIndex_ = index_;
        QDialog::accept();
        return;
    }
    // Any other refusal is told in a message, and the method returns without closing so another
    // vnum can be typed.
    if (plan.status != VnumChangeStatus::Changed) {
        interaction_.message(toQString(vnumChangeRefusal(plan, areas_.nameList())), windowTitle());
        return;
    }
    const WorldHoldings holdings(models);
    std::vector<AreaShare> shares;
    // Sets newIndex_ from changeRecordVnum. plan, holdings and this are captured by reference,
    // which holds because editAreas runs every share before accept returns.
    shares.push_back({areas_.current, [&](EditRecorder& recorder) {
                          newIndex_ = recorded::changeRecordVnum(recorder, plan, index_);
                      }});
    for (const AreaReferenceCount& change : plan.changes) {
        // The current area already has its share above; only other areas get a share that moves
        // references.
        if (change.area == area)
            continue;
        const std::size_t self = change.area;
        // self is copied into each lambda because it differs per share; the rest is captured by
        // reference.
        shares.push_back({static_cast<int>(self), [&, self](EditRecorder& recorder) {
                              recorded::moveReferences(recorder, plan.moves, holdings, self);
                          }});
    }
    editAreas(areas_, tr("Change vnum"), shares);
    QDialog::accept();
}

} // namespace area
