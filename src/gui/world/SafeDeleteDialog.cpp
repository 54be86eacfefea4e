/*
 * A confirmation dialog for removing a record that other records name. It lists each use with its
 * area, using record and text, and shows one ticked box for each kind of use that occurs; uses
 * that are kept get a note. On Remove, accept groups the uses by area and passes one share per
 * area concerned to editAreas under one title. Each share removes its uses as the boxes choose,
 * and the current area's share also removes the record.
 */
#include "gui/world/SafeDeleteDialog.h"

#include "core/Session.h"
#include "core/world/RecordedWorldEdits.h"
#include "gui/base/Document.h"
#include "gui/base/TextConvert.h"
#include "gui/widgets/DialogButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace area {

namespace {

// Latin-1 text, such as the core's kind names, as a QString.
QString latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SafeDeleteDialog::SafeDeleteDialog(const OpenAreas& areas, VnumKind kind, int index,
                                   std::vector<Reference> uses, QWidget* parent)
    : QDialog(parent), areas_(areas), kind_(kind), index_(index), uses_(std::move(uses)),
      list_(new QTreeWidget(this)), exits_(new QCheckBox(tr("Remove the exits into it"), this)),
      resets_(new QCheckBox(tr("Remove the resets that load it"), this)),
      shops_(new QCheckBox(tr("Remove its shops and specials"), this)) {
    setWindowTitle(tr("Remove %1").arg(latin(vnumKindName(kind))));
    list_->setObjectName("usesList");
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("Area"), tr("Record"), tr("Use")});
    list_->setRootIsDecorated(false);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    exits_->setObjectName("removeExitsBox");
    resets_->setObjectName("removeResetsBox");
    shops_->setObjectName("removeShopsBox");

    // One flag per kind of use, indexed by the UseKind value, set for each kind that occurs among
    // the uses.
    bool has[4] = {};
    QList<QTreeWidgetItem*> items;
    for (const Reference& r : uses_) {
        has[static_cast<int>(useKind(r))] = true;
        // A use's area index picks both its document and its name, so every use must index an area
        // of this OpenAreas.
        const AreaModel& model = areas.documents[r.area]->session().model;
        QString record = latin(recordKindName(usingKind(r)));
        if (const std::string vnum = usingVnum(model, r); !vnum.empty())
            record += QLatin1Char(' ') + toQString(vnum);
        items << new QTreeWidgetItem(
            {areas.names[r.area], record, toQString(referenceText(model, r))});
    }
    list_->addTopLevelItems(items);
    const bool kept = has[static_cast<int>(UseKind::Kept)];
    for (auto [box, kindOfUse] : {std::pair{exits_, UseKind::Exits},
                                  {resets_, UseKind::Resets},
                                  {shops_, UseKind::ShopsAndSpecials}}) {
        box->setChecked(true);
        // A box for a kind with no use stays hidden but ticked, and its choice still goes into
        // choices.
        box->setVisible(has[static_cast<int>(kindOfUse)]);
    }

    // The record's own vnum, read from the current area; index must be a valid position in the
    // list of that kind.
    const std::string_view vnum = [&]() -> std::string_view {
        const AreaModel& model = areas.currentModel();
        if (kind == VnumKind::Room)
            return model.rooms[static_cast<std::size_t>(index)].vnum;
        if (kind == VnumKind::Mobile)
            return model.mobiles[static_cast<std::size_t>(index)].vnum;
        return model.objects[static_cast<std::size_t>(index)].vnum;
    }();
    auto* intro = new QLabel(tr("%1 %2 is named in %3 places:")
                                 .arg(latin(vnumKindName(kind)), toQString(vnum))
                                 .arg(uses_.size()),
                             this);
    auto* remove = dialogButton(tr("Remove"), QStringLiteral("removeButton"), this);
    auto* cancel = dialogButton(tr("Cancel"), QStringLiteral("cancelButton"), this);
    remove->setDefault(true);
    connect(remove, &QPushButton::clicked, this, &SafeDeleteDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addWidget(exits_);
    layout->addWidget(resets_);
    layout->addWidget(shops_);
    // Kept uses have no box: they stay in place whatever is ticked.
    if (kept)
        layout->addWidget(new QLabel(
            tr("Keys, spawns, object values and area data that name it stay; the check lists "
               "them."),
            this));
    layout->addLayout(buttons);
    resize(560, 360);
}

DeleteChoices SafeDeleteDialog::choices() const {
    return {.removeExits = exits_->isChecked(),
            .removeResets = resets_->isChecked(),
            .removeShopsAndSpecials = shops_->isChecked()};
}

void SafeDeleteDialog::accept() {
    const DeleteChoices chosen = choices();
    std::vector<std::vector<Reference>> byArea(areas_.documents.size());
    for (const Reference& r : uses_)
        byArea[r.area].push_back(r);
    std::vector<AreaShare> shares;
    for (std::size_t a = 0; a < byArea.size(); ++a) {
        // The current area holds the record, so it gets a share even when nothing there names it.
        const bool own = static_cast<int>(a) == areas_.current;
        if (byArea[a].empty() && !own)
            continue;
        // a and own are copied into each share as the loop moves on. byArea and chosen are held by
        // reference and must outlive the editAreas call below.
        shares.push_back({static_cast<int>(a), [&, a, own](EditRecorder& recorder) {
                              recorded::removeUses(recorder, byArea[a], chosen);
                              // In its own area the uses are removed first, then the record.
                              if (own)
                                  recorded::removeRecord(recorder, kind_, index_);
                          }});
    }
    editAreas(areas_, tr("Remove %1").arg(latin(vnumKindName(kind_))), shares);
    QDialog::accept();
}

} // namespace area
