/*
 * Builds the mass dialog for rooms: the shared flag row for room flags, plus a sector choice with
 * its own button under the tool column. Pressing "Set sector" reads the chosen sector and the
 * selected rooms, then applies the sector to them as one recorded edit named after the window
 * title.
 */
#include "gui/powertoys/MassRoomFlagDialog.h"

#include "core/Session.h"
#include "core/powertoys/RecordedPowerToys.h"
#include "gui/base/Document.h"
#include "gui/base/Interaction.h"
#include "gui/widgets/ChoiceBox.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace area {

MassRoomFlagDialog::MassRoomFlagDialog(Document& document, Interaction& interaction,
                                       QWidget* parent)
    : MassFlagDialog(document, interaction, tr("Mass flag/sector modify"), tr("Rooms:"),
                     RecordListSource::of(document.session().model.rooms, &Room::vnum, &Room::name),
                     parent) {
    setObjectName("massRoomFlagDialog");
    addFlagRow(MassFlagField::RoomFlags, tr("Flag to add/remove:"), "room");

    sector_ = new ChoiceBox(tr("Sector flag:"), massRoomSectors(), this);
    sector_->setObjectName("sectorCombo");
    auto* set = new QPushButton(tr("Set sector"), this);
    set->setObjectName("setSectorButton");
    // Not auto-default, so pressing Return elsewhere in the dialog does not set a sector on every
    // selected room.
    set->setAutoDefault(false);
    connect(set, &QPushButton::clicked, this, &MassRoomFlagDialog::setSector);
    toolColumn()->addWidget(sector_->label());
    toolColumn()->addWidget(sector_);
    toolColumn()->addWidget(set);
}

void MassRoomFlagDialog::setSector() {
    const int sector = sector_->value();
    // Both inputs are read before the edit opens, so the recorded step uses the values shown at
    // the click.
    const std::vector<int> selected = selectedRecords();
    const MassSectorOutcome outcome = document().edit(windowTitle(), [&](EditRecorder& recorder) {
        return recorded::setMassSector(recorder, sector, selected);
    });
    // This is the only outcome reported; any other status returns without a message.
    if (outcome.status == MassSectorStatus::NoSectorChosen)
        interaction().message(tr("No sector type selected"), tr("No sector selected"));
}

} // namespace area
